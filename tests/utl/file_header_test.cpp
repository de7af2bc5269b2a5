#include <gtest/gtest.h>

#include <string>

#include "support/alert_catcher.h"
#include "utl/file_header.h"
#include "utl/memory_scanner.h"

namespace {

using namespace std::string_literals;

// Version lists end with 0, so a list holding nothing else accepts no version.
const int v810[] = {740, 810, 0};
const int v1000[] = {1000, 0};
const int none[] = {0};

// One file beginning and what the check must make of it. For a rejected header an empty rest means
// that the position is not compared.
struct header_row {
  const char* name;
  std::string bytes;
  int type;
  const int* versions;
  // Null when no type word is asked for.
  const char* word;
  // The version found, or 0 for a rejected header.
  int result;
  std::string copyright;  // expected when the version line was reached
  std::string rest;       // what the cursor has in front of it afterwards
};

TEST(check_file, text_and_binary_headers)
{
  // The s suffix keeps zero bytes inside the text; a plain literal would end at the first one. In
  // the binary rows 00 00 03 E8 is 3 * 256 + 232 = 1000, and after the letter i the same bytes
  // come in reverse. A type word that does not match stays unread, as in "OBJECT", while a version
  // that is not listed has already been read past.
  const header_row rows[] = {
      {"copyright kept", "I\n810 Version - cycle 2012\nbody", ouf_type_text, v810, nullptr, 810,
       "Version - cycle 2012", "body"},
      {"byte-order mark", "\xEF\xBB\xBFI\n810 Version - cycle 2012\nbody", ouf_type_text, v810, nullptr, 810,
       "Version - cycle 2012", "body"},
      {"only a byte-order mark", "\xEF\xBB\xBF", ouf_type_text, v810, nullptr, 0, "", ""},
      {"IBM word and trailing blanks", "IBM whatever\n740  text  \n", ouf_type_text, v810, nullptr, 740,
       "text  ", ""},
      {"lower-case letter in text", "i\n810\n", ouf_type_text, v810, nullptr, 0, "", ""},
      {"blank before the letter", " I\n810\n", ouf_type_text, v810, nullptr, 0, "", ""},
      {"CR and CRLF, blank lines, type word", "A\r\n\r\n  1000  \r\n\r\nOBJ\r\nTEXTURE a.png\r\n",
       ouf_type_text, v1000, "OBJ", 1000, "", "TEXTURE a.png\r\n"},
      {"CR only", "A\r1000\rOBJ\rX", ouf_type_text, v1000, "OBJ", 1000, "", "X"},
      {"type word at the end of the file", "I\n1000\nOBJ", ouf_type_text, v1000, "OBJ", 1000, "", ""},
      {"longer type word", "I\n1000\nOBJECT\n", ouf_type_text, v1000, "OBJ", 0, "", "OBJECT\n"},
      {"missing type word", "I\n1000\n", ouf_type_text, v1000, "OBJ", 0, "", ""},
      {"type word cut short", "I\n1000\nOB", ouf_type_text, v1000, "OBJ", 0, "", "OB"},
      {"type word case matters", "I\n1000\nobj\n", ouf_type_text, v1000, "OBJ", 0, "", "obj\n"},
      {"type word with rest of line", "I\n1000\nOBJ extra words\nX", ouf_type_text, v1000, "OBJ", 1000, "",
       "X"},
      {"version not listed", "I\n900\nX", ouf_type_text, v810, nullptr, 0, "", "X"},
      {"empty list", "I\n810\n", ouf_type_text, none, nullptr, 0, "", ""},
      {"version 0", "I\n0\n", ouf_type_text, v810, nullptr, 0, "", ""},
      {"no version line", "I", ouf_type_text, v810, nullptr, 0, "", ""},
      {"version without line end", "I\n810", ouf_type_text, v810, nullptr, 810, "", ""},
      {"letters count as digits", "I\n10a\n", ouf_type_text, v810, nullptr, 0, "", ""},
      {"binary, high byte first", "a\x00\x00\x03\xE8rest"s, ouf_type_binary, v1000, nullptr, 1000, "", "rest"},
      {"binary, low byte first", "i\xE8\x03\x00\x00rest"s, ouf_type_binary, v1000, nullptr, 1000, "", "rest"},
      {"binary with type word", "i\xE8\x03\x00\x00 OBJ\nX"s, ouf_type_binary, v1000, "OBJ", 1000, "", "X"},
      {"binary upper-case letter", "I\xE8\x03\x00\x00"s, ouf_type_binary, v1000, nullptr, 0, "", ""},
      {"binary letter only", "i", ouf_type_binary, v1000, nullptr, 0, "", ""},
      {"binary version cut short", "i\xE8\x03"s, ouf_type_binary, v1000, nullptr, 0, "", ""},
      {"empty", "", ouf_type_text, v810, nullptr, 0, "", ""},
  };
  for (const header_row& r : rows) {
    memory_scanner m(r.bytes);
    std::string copyright = "untouched";
    EXPECT_EQ(m.x.check_file(r.type, r.versions, r.word, &copyright), r.result) << r.name;
    if (r.type == ouf_type_text && r.result != 0) {
      EXPECT_EQ(copyright, r.copyright) << r.name;
    }
    // Rejected rows with an empty rest are left out here, because where the cursor stops is not
    // laid down for them.
    if (r.result != 0 || !r.rest.empty()) {
      EXPECT_EQ(m.rest(), r.rest) << r.name;
    }
  }
}

TEST(check_file, swap_flag_follows_the_binary_letter_only)
{
  // After the letter come 1000 and then 7, both with the high byte first. Reading the 7 correctly
  // afterwards shows that the flag really steers later reads.
  memory_scanner apple("a\x00\x00\x03\xE8\x00\x00\x00\x07"s);
  ASSERT_EQ(apple.x.check_file(ouf_type_binary, v1000), 1000);
  EXPECT_EQ(apple.x.swap, 1);
  int value = 0;
  apple.x.read_n_rev(&value, 4);
  EXPECT_EQ(value, 7);

  memory_scanner ibm("i\xE8\x03\x00\x00"s);
  // Set to the opposite beforehand, so that the 0 must come from the check.
  ibm.x.swap = 1;
  ASSERT_EQ(ibm.x.check_file(ouf_type_binary, v1000), 1000);
  EXPECT_EQ(ibm.x.swap, 0);

  memory_scanner text("A\n1000\n");
  // The letter A in a text header must leave the flag alone, hence a value that a reset would
  // change.
  text.x.swap = 1;
  ASSERT_EQ(text.x.check_file(ouf_type_text, v1000), 1000);
  EXPECT_EQ(text.x.swap, 1);
}

TEST(check_file, copyright_is_filled_even_when_the_version_is_rejected)
{
  // Version 900 is missing from the list, yet the rest of its line is still handed over.
  memory_scanner m("I\n900 some text\n");
  std::string copyright;
  EXPECT_EQ(m.x.check_file(ouf_type_text, v810, nullptr, &copyright), 0);
  EXPECT_EQ(copyright, "some text");
}

TEST(check_file, starts_over_from_the_first_byte)
{
  memory_scanner m("I\n810\nbody");
  // Moves past both header lines; the check can then find the version only by going back to the
  // start.
  m.x.TXT_str_scan_eoln();
  m.x.TXT_str_scan_eoln();
  EXPECT_EQ(m.x.check_file(ouf_type_text, v810), 810);
  EXPECT_EQ(m.rest(), "body");
}

TEST(check_file, a_scanner_without_data_is_rejected)
{
  // Never given any data, so both forms have to notice that before reading the first letter.
  xmap_class nothing;
  EXPECT_EQ(nothing.check_file(ouf_type_text, v810), 0);
  EXPECT_EQ(nothing.check_file(ouf_type_binary, v810), 0);
}

TEST(check_file, bad_type_is_fatal)
{
  // Must exist before the call: it turns the fatal alert into an exception that the test can
  // catch.
  alert_catcher catcher;
  memory_scanner m("I\n810\n");
  // The path is reported as the second line of the alert.
  m.x.path = "Resources/x.txt";
  EXPECT_THROW(m.x.check_file(10002, v810), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Bad check_file type!");
  EXPECT_EQ(catcher.alerts()[0].lines[1], "Resources/x.txt");
  EXPECT_EQ(catcher.alerts()[0].kind, t_crash);
}

// Every prefix of every header form: under AddressSanitizer a read past the
// end of the data fails the test.
TEST(check_file, truncated_headers_never_read_past_the_data)
{
  // The first literal is split after the byte-order mark because the letter A is a hex digit and
  // would otherwise be taken into the last escape.
  const std::string samples[] = {
      "\xEF\xBB\xBF" "A\r\n\r\n  1000  text\r\n\r\nOBJ\r\nX",
      "I\n810 Version\nOBJ",
      "a\x00\x00\x03\xE8 OBJ\n"s,
  };
  for (const std::string& sample : samples)
    for (size_t len = 0; len <= sample.size(); ++len)
      for (int type : {ouf_type_text, ouf_type_binary})
        for (const char* word : {static_cast<const char*>(nullptr), "OBJ"}) {
          // Lengths run from 0 to the full size, so both the empty file and the whole header are
          // included.
          memory_scanner m(sample.substr(0, len));
          std::string copyright;
          // The result does not matter here, only that the cursor stays within the data.
          m.x.check_file(type, v1000, word, &copyright);
          EXPECT_LE(m.x.cur, m.x.end);
        }
}

}  // namespace
