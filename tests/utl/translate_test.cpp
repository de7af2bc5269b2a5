/*
 * Checks the path from a language file to a displayed text: loading and complaining about its
 * lines, looking up strings and plurals, filling placeholders, splitting widget labels and
 * choosing the starting language. The fixture gives a test its own install folder, so a test
 * writes files under Resources/text, loads a language by number and then reads back both the
 * lookups and the log. These go through process-wide state (app_path, xer, cmdline, the loaded
 * tables and the environment), which is why files and options are set up before the call that
 * reads them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "ui/btn_label.h"
#include "utl/cmdline.h"
#include "utl/translate.h"
#include "utl/translate_lang.h"
#include "utl/translate_sub.h"

namespace {

const std::string translation_header = "I\r\n900 version\r\nTRANSLATION\r\n";

// A temporary install folder with app_path, the log, the command line and
// the locale variables set for one test (each test runs in its own process,
// so the offered-language list read on first use is this test's own).
class translate_test : public ::testing::Test {
 protected:
  translate_test() : saved_app_path_(app_path)
  {
    // The old path was saved in the initialiser list, before this line overwrites it. The log is
    // opened here too, as loading a language writes to it.
    app_path = tmp.str();
    xer.open(tmp.path() / "Log.txt", std::ios::out | std::ios::trunc);
    cmdline.clear();
    // Locale variables of the shell that runs the tests would otherwise decide the default
    // language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
  }
  ~translate_test() override
  {
    UTL_translate_clear();
    cmdline.clear();
    // The log lies inside tmp, which is destroyed after this body, so the stream is closed first.
    xer.close();
    app_path = saved_app_path_;
  }
  std::string log()
  {
    // Lines still in the stream's buffer would be missing from the file read next.
    xer.flush();
    std::ifstream in(tmp.path() / "Log.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void command_line(std::vector<const char*> args)
  {
    // The first argument is the program's name, as in main, so the options start at index 1.
    args.insert(args.begin(), "zarvex");
    cmdline.init_unix(static_cast<int>(args.size()), args.data());
  }
  temp_dir tmp;

 private:
  std::string saved_app_path_;
};

TEST_F(translate_test, english_returns_keys_until_a_language_is_loaded)
{
  EXPECT_EQ(UTL_translate_string("Cancel"), "Cancel");
  EXPECT_EQ(UTL_translate_plural(0, "mile", "miles"), "miles");
  EXPECT_EQ(UTL_translate_plural(1, "mile", "miles"), "mile");
}

TEST_F(translate_test, loads_entries_and_checks_each_line)
{
  struct entry_case {
    std::string line;
    std::string log_ending;  // empty: no complaint
    std::string key;         // looked up afterwards ...
    std::string expected;    // ... giving this
  };
  // A line without a splitter or right side is dropped, and its key comes back unchanged. The
  // other faults are logged but the translation is still used, except that a second translation
  // leaves the first in place. GENITIVE entries go to a table of their own, so "Cancel" can have
  // both forms.
  const std::vector<entry_case> cases = {
      {"STRING Cancel====Abbrechen", "", "Cancel", "Abbrechen"},
      {"  \tSTRING\t Open==== Öffnen", "", " Open", " Öffnen"},  // blanks after the one separator are text
      {"STRING Line\\none====Zeile\\r\\neins", "", "Line\none", "Zeile\r\neins"},
      {"STRING Go to %1:apt%====Nach %1:apt%", "", "Go to %1:apt%", "Nach %1:apt%"},
      {"STRING No splitter", "' missing ==== splitter.\n", "No splitter", "No splitter"},
      {"STRING Empty====", "' missing right side translation.\n", "Empty", "Empty"},
      {"STRING A %1:x% %2:y%====B %2:y%", "' has incorrect translated parameters.\n", "A %1:x% %2:y%", "B %2:y%"},
      {"STRING Bad====B\xC3", "' contains invalid UTF8 characters.\n", "Bad", "B\xC3"},
      {"STRING |Save{Saves it====|Speichern", "' does not have its help tips correctly formatted.\n", "|Save{Saves it", "|Speichern"},
      {"STRING  Lead==== Vorne  ", "' does not have the same trailing spaces.\n", " Lead", " Vorne  "},
      {"STRING Trail ====Hinten", "' does not have the same trailing spaces.\n", "Trail ", "Hinten"},
      {"STRING   Two====Zwei", "' does not have the same leading spaces.\n", "  Two", "Zwei"},
      {"STRING Cancel====Nochmal", "' is a second translation of Cancel====Abbrechen\n", "Cancel", "Abbrechen"},
      {"GENITIVE Cancel====Abbruchs", "", "Cancel", "Abbrechen"},
      {"# STRING comment====ignored", "", "comment", "comment"},
      {"STRINGS Nope====Nein", "", "Nope", "Nope"},
  };
  std::string body = translation_header;
  for (const auto& c : cases) body += c.line + "\r\n";
  tmp.write("Resources/text/German.txt", body);
  UTL_translate_load(2);

  const std::string text = log();
  EXPECT_NE(text.find(" ==== CHANGING LANGUAGE TO: Deutsch. ====\n"), std::string::npos);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(UTL_translate_string(c.key), c.expected);
    // The log quotes the line without its keyword and the one separator after it, so " Lead" keeps
    // its own leading space. For lines with no expected complaint this string is not used.
    const std::string complaint = "ERROR: language file line '" + c.line.substr(c.line.find(' ') + 1) + c.log_ending;
    if (!c.log_ending.empty()) {
      EXPECT_NE(text.find(complaint), std::string::npos) << text;
    }
  }
  EXPECT_EQ(UTL_translate_string("Cancel", translate_GENITIVE), "Abbruchs");
  // One line per complaint: only the first fault of a line is told.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10) << text;

  UTL_translate_clear();
  EXPECT_EQ(UTL_translate_string("Cancel"), "Cancel");
}

TEST_F(translate_test, a_missing_or_bad_file_leaves_english)
{
  UTL_translate_load(1);
  EXPECT_NE(log().find("Could not find translation file: Resources/text/French.txt; using English.\n"),
            std::string::npos);
  // This file has the right third line but the wrong version; the Italian one below has the right
  // version but LANG where TRANSLATION belongs. Both must be refused.
  tmp.write("Resources/text/Spanish.txt", "I\n800 version\nTRANSLATION\nSTRING Cancel====Cancelar\n");
  UTL_translate_load(5);
  EXPECT_NE(log().find("Translation file Resources/text/Spanish.txt is not version 900 or has a bad header.\n"),
            std::string::npos);
  tmp.write("Resources/text/Italian.txt", "I\n900 version\nLANG\nSTRING Cancel====Annulla\n");
  UTL_translate_load(4);
  EXPECT_NE(log().find("Translation file Resources/text/Italian.txt is not"), std::string::npos);
  EXPECT_EQ(UTL_translate_string("Cancel"), "Cancel");
  // Out-of-range numbers fall back to English instead of indexing past the table.
  UTL_translate_load(6);
  UTL_translate_load(-1);
  EXPECT_EQ(UTL_translate_string("Cancel"), "Cancel");
}

TEST_F(translate_test, missing_texts_are_logged_once_in_file_form_with_the_option)
{
  tmp.write("Resources/text/French.txt", translation_header + "STRING Cancel====Annuler\n");
  UTL_translate_load(1);
  EXPECT_EQ(UTL_translate_string("Two\r\nlines"), "Two\r\nlines");
  EXPECT_EQ(log().find("STRING Two"), std::string::npos);

  command_line({"--missing_strings"});
  UTL_translate_load(1);
  EXPECT_EQ(UTL_translate_string("Cancel"), "Annuler");
  // Missing in the genitive and then in the plain form, the same key is logged a single time, as a
  // STRING line with its line ends escaped, ready to paste into a language file.
  EXPECT_EQ(UTL_translate_string("Two\r\nlines", translate_GENITIVE), "Two\r\nlines");
  EXPECT_EQ(UTL_translate_string("Two\r\nlines"), "Two\r\nlines");
  const std::string text = log();
  const std::string line = "STRING Two\\r\\nlines====Two\\r\\nlines\n";
  const std::size_t first = text.find(line);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find(line, first + 1), std::string::npos);
  EXPECT_EQ(text.find("STRING Cancel"), std::string::npos);
}

TEST_F(translate_test, plural_rules_pick_singular_plural_and_genitive)
{
  tmp.write("Resources/text/Russian.txt", translation_header +
                                              "STRING mile====milya\n"
                                              "STRING miles====mil\n"
                                              "GENITIVE miles====mili\n"
                                              "GENITIVE knots====uzla\n");
  UTL_translate_load(3);
  EXPECT_NE(log().find("WARNING: language file line knots====uzla is provided in genitive but not plural case.\n"),
            std::string::npos);
  // The last digit 2 to 4 takes the genitive, found under the English plural key, unless the last
  // two digits are 12 to 14: 102 ends in 02 and gives "mili", 112 ends in 12 and gives "mil". The
  // negative -2 takes the plural.
  const std::vector<std::pair<int, std::string>> russian = {
      {1, "milya"}, {0, "mil"},   {2, "mili"},  {4, "mili"}, {5, "mil"},    {12, "mil"},
      {14, "mil"},  {21, "mil"},  {22, "mili"}, {102, "mili"}, {112, "mil"}, {-2, "mil"}};
  for (const auto& [n, expected] : russian) EXPECT_EQ(UTL_translate_plural(n, "mile", "miles"), expected) << n;
  // Without a genitive form the plural table is used.
  EXPECT_EQ(UTL_translate_plural(3, "knot", "knots"), "uzla");

  tmp.write("Resources/text/French.txt", translation_header + "STRING mile====mille\nSTRING miles====milles\n");
  UTL_translate_load(1);
  // French uses the singular up to and including 1, while German below uses it for 1 but not for
  // 0.
  for (const auto& [n, expected] : std::vector<std::pair<int, std::string>>{
           {-1, "mille"}, {0, "mille"}, {1, "mille"}, {2, "milles"}}) {
    EXPECT_EQ(UTL_translate_plural(n, "mile", "miles"), expected) << n;
  }
  tmp.write("Resources/text/German.txt", translation_header + "STRING mile====Meile\nSTRING miles====Meilen\n");
  UTL_translate_load(2);
  for (const auto& [n, expected] : std::vector<std::pair<int, std::string>>{
           {0, "Meilen"}, {1, "Meile"}, {3, "Meilen"}}) {
    EXPECT_EQ(UTL_translate_plural(n, "mile", "miles"), expected) << n;
  }
}

TEST_F(translate_test, placeholders_are_substituted_and_listed)
{
  struct sub_case {
    std::string text, expected;
  };
  // The second argument looks like a placeholder itself and must come out untouched, so inserted
  // text is not scanned again. Numbers without an argument, such as 3, 0 and -1 here, stay in the
  // text as written.
  const std::vector<sub_case> cases = {
      {"From %1:apt% to %2:apt%", "From KSEA to %1:x%"},
      {"%2:b% then %1:a% then %2:b%", "%1:x% then KSEA then %1:x%"},
      {"100% sure %1:a%", "100% sure KSEA"},  // the "%" of 100 finds ":" and "%" beyond: N=0, skipped
      {"%3:c% %0:z% %-1:m%", "%3:c% %0:z% %-1:m%"},
      {"no colon %1 here", "no colon %1 here"},
      {"% 2:sp%", "%1:x%"},
  };
  for (const auto& c : cases) EXPECT_EQ(UTL_string_sub(c.text, "KSEA", "%1:x%"), c.expected) << c.text;
  EXPECT_EQ(UTL_string_sub("%6:f%%1:a%", "a", "b", "c", "d", "e", "F"), "Fa");

  std::vector<int> numbers{9};
  // Numbers are appended in the order found, repeats included, behind the 9 already there. Zero, a
  // non-number and an unclosed placeholder add nothing.
  UTL_string_check("%2:b% %1:a% %2:b% %0:z% %x:y% %3", numbers);
  EXPECT_EQ(numbers, (std::vector<int>{9, 2, 1, 2}));

  // Just \r and \n are turned into control characters. A doubled backslash is no escape: the first
  // one stays and the second joins the n, giving a backslash and a line feed, while \t remains two
  // characters.
  std::string text = "a\\r\\nb\\\\n\\t";
  str_unescape(text);
  EXPECT_EQ(text, "a\r\nb\\\n\\t");
}

TEST_F(translate_test, widget_labels_split_into_left_right_and_help)
{
  struct label_case {
    std::string label, left, right, help;
  };
  // The split is made at the last "{" and then at the last "|" before it, so earlier ones stay in
  // the text, as in "a|b" and "c{h".
  const std::vector<label_case> cases = {
      {"Plain", "Plain", "", ""},
      {"|Deutsch", "", "Deutsch", ""},
      {"Name|Value{Help text", "Name", "Value", "Help text"},
      {"Name{Help", "Name", "", "Help"},
      {"a|b|c{h{i", "a|b", "c{h", "i"},
  };
  for (const auto& c : cases) {
    std::string left, right, help;
    BTN_expand_label(c.label, left, right, help);
    EXPECT_EQ(left, c.left) << c.label;
    EXPECT_EQ(right, c.right) << c.label;
    EXPECT_EQ(help, c.help) << c.label;
  }
  EXPECT_EQ(UTL_lang_get_button(0), "|English");
  EXPECT_EQ(UTL_lang_get_button(3), "|Русский");
  EXPECT_EQ(UTL_lang_get_button(6), "");
}

TEST_F(translate_test, only_english_offered_starts_in_english_whatever_the_locale)
{
  // The HELP line and the unknown code xx add no language, which leaves English alone on offer.
  // Then the answer is 0 instead of the -1 that an unoffered locale gives with a longer list.
  tmp.write("Resources/text/lang.txt", "I\n900 version\nLANG\nHELP fr Aide\nLANG en\nLANG xx\n");
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(UTL_get_default_language(), 0);
  // The 7 must be gone afterwards: the list is replaced, not appended to.
  std::vector<int> offered{7};
  UTL_lang_get_languages(offered);
  EXPECT_EQ(offered, std::vector<int>{0});
}

TEST_F(translate_test, the_shipped_language_list_offers_english_only)
{
  // Reads the real install folder in place of the temporary one; the fixture's destructor puts the
  // old path back.
  app_path = std::string(ZV_INSTALL_DIR) + "/";
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  std::vector<int> offered;
  UTL_lang_get_languages(offered);
  EXPECT_EQ(offered, std::vector<int>{0});
  EXPECT_EQ(UTL_get_default_language(), 0);
}

TEST_F(translate_test, a_missing_language_list_offers_all_six)
{
  std::vector<int> offered;
  UTL_lang_get_languages(offered);
  EXPECT_EQ(offered, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(UTL_get_default_language(), -1);  // no locale variable set
}

// The language list is read once per process, so each choice gets its own test.
class default_language_test : public translate_test {
 protected:
  // The base constructor has already made tmp and cleared the locale variables. The list mixes a
  // space and a tab as separators, and its order, German, French, English, is the order in which
  // languages are offered.
  default_language_test()
  {
    tmp.write("Resources/text/lang.txt", "I\r\n900 version\r\nLANG\r\nLANG de\r\nLANG\tfr\r\nLANG en\r\n");
  }
};

TEST_F(default_language_test, lc_all_wins_even_when_empty)
{
  // An empty LC_ALL still counts as set and hides LANG, so German is not chosen although it is on
  // offer.
  setenv("LC_ALL", "", 1);
  setenv("LANG", "de_DE", 1);
  EXPECT_EQ(UTL_get_default_language(), -1);
}

TEST_F(default_language_test, lc_messages_before_lang)
{
  // The part before the underscore decides, so Canadian French selects French.
  setenv("LC_MESSAGES", "fr_CA.UTF-8", 1);
  setenv("LANG", "de_DE", 1);
  EXPECT_EQ(UTL_get_default_language(), 1);
  std::vector<int> offered;
  UTL_lang_get_languages(offered);
  EXPECT_EQ(offered, (std::vector<int>{2, 1, 0}));
}

TEST_F(default_language_test, lang_option_wins_and_must_match_exactly)
{
  setenv("LANG", "de_DE", 1);
  command_line({"--lang=en"});
  EXPECT_EQ(UTL_get_default_language(), 0);
  // Spanish is not on offer, and the option does not fall back to LANG, which would have given
  // German.
  command_line({"--lang=es"});
  EXPECT_EQ(UTL_get_default_language(), -1);
}

TEST_F(default_language_test, unoffered_locale_leaves_the_choice_to_the_caller)
{
  // Russian is known to the program but absent from this list, so -1 is returned.
  setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(UTL_get_default_language(), -1);
}

}  // namespace
