/*
 * Runs small texts through the IF/ELSE/ENDIF scanner and checks which lines a reader still sees,
 * what is logged and which sections remain open. The scanner and the reader share one cursor: the
 * scanner moves it past keywords and switched-off text, and the reader takes the line it then
 * points at. This only works if the scanner gets its turn before the first line and again after
 * each line, which lines_read takes care of. Messages go to the global xer stream, which the
 * fixture points at a temporary file.
 */
#include "utl/conditional_scanner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/shell_globals.h"
#include "support/temp_dir.h"
#include "utl/memory_scanner.h"

namespace {

// HDR is the true flag and SHADOWS the false one in all the cases below. The row with a null name
// ends the table.
const conditional_t flags[] = {{"HDR", 1}, {"SHADOWS", 0}, {nullptr, 0}};

// The log goes to a file of the test's own (each test runs in its own
// process).
class conditional_scanner_test : public ::testing::Test {
 protected:
  conditional_scanner_test() { xer.open(tmp.path() / "Log.txt", std::ios::out | std::ios::trunc); }
  // The log is closed here, before the member tmp is destroyed.
  ~conditional_scanner_test() override { xer.close(); }

  std::string log()
  {
    // The file is read back through a second stream, which sees only what has been flushed.
    xer.flush();
    std::ifstream in(tmp.path() / "Log.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The lines a reader sees, read the way the object reader does. The data
  // lies in an exactly-sized block, so any read past its end is caught.
  std::vector<std::string> lines_read(const std::string& text, std::vector<int>* sections_left = nullptr)
  {
    memory_scanner m(text);
    // Construction already handles keywords at the start of the text, so a text that is just
    // "ENDIF" gives the loop no line to read.
    conditional_scanner c(&m.x, flags);
    std::vector<std::string> out;
    while (!m.x.at_end()) {
      std::string line;
      m.x.TXT_str_scan_eoln(&line);
      out.push_back(line);
      // Has to follow each line read, since a keyword on the next line would otherwise reach the
      // reader as text.
      c.scan_more();
    }
    // The first entry stands for the file itself and is 1. Each open IF adds one: positive while
    // its lines are read, negative while they are skipped, and -2 once ELSE has switched off a
    // true branch.
    if (sections_left) *sections_left = c.sections;
    return out;
  }

  temp_dir tmp;
};

using lines = std::vector<std::string>;

TEST_F(conditional_scanner_test, sections_nest_and_branch)
{
  // An IF or ELSE that switches reading on leaves its line end behind, which the reader gets as an
  // empty line. A matched ENDIF is taken with its whole line. So "IF HDR, a, ELSE, b, ENDIF, c"
  // reads as an empty line, "a" and "c".
  const struct {
    const char* text;
    lines read;
  } cases[] = {
      {"IF HDR\na\nELSE\nb\nENDIF\nc\n", {"", "a", "c"}},
      {"IF NOT SHADOWS\na\nENDIF\n", {"", "a"}},
      {"IF NOT HDR\na\nELSE\nb\nENDIF\n", {"", "b"}},
      // The inner IF of a false section stays off through its ELSE.
      {"IF SHADOWS\nIF HDR\na\nELSE\nb\nENDIF\nELSE\nc\nENDIF\n", {"", "c"}},
      // ELSE IF does not care whether an earlier branch was taken.
      {"IF HDR\na\nELSE IF HDR\nb\nELSE\nc\nENDIF\n", {"", "a", "", "b"}},
      {"IF SHADOWS\na\nELSE IF SHADOWS\nb\nELSE\nc\nENDIF\n", {"", "c"}},
      {"IF HDR\n  IF SHADOWS\n  a\n  ENDIF\n  b\nENDIF\nc", {"", "b", "c"}},
      // Keywords are upper case, whole words, with a blank after IF.
      {"IF\nif HDR\nIFHDR\nELSEWHERE\nENDIFS\n", {"IF", "if HDR", "IFHDR", "ELSEWHERE", "ENDIFS"}},
      {"a\r\nIF SHADOWS\r\nb\r\nENDIF\r\nc", {"a", "c"}},
  };
  for (const auto& c : cases) {
    std::vector<int> left;
    EXPECT_EQ(lines_read(c.text, &left), c.read) << c.text;
    EXPECT_EQ(left, std::vector<int>{1}) << c.text;
  }
  EXPECT_EQ(log(), "");
}

TEST_F(conditional_scanner_test, deep_nesting_unwinds_to_the_file_level)
{
  std::string text;
  constexpr int depth = 500;
  for (int i = 0; i < depth; ++i) text += i % 2 ? "IF HDR\n" : "IF NOT SHADOWS\n";
  text += "deep\n";
  for (int i = 0; i < depth; ++i) text += "ENDIF\n";
  text += "out\n";
  std::vector<int> left;
  const lines read = lines_read(text, &left);
  ASSERT_FALSE(read.empty());
  EXPECT_EQ(read.back(), "out");
  // The 500 ENDIF lines give the reader nothing, so "deep" comes directly before "out".
  EXPECT_EQ(read[read.size() - 2], "deep");
  EXPECT_EQ(left, std::vector<int>{1});
}

TEST_F(conditional_scanner_test, an_unknown_variable_is_logged_and_counts_as_true)
{
  // An unknown name is not consumed, so the reader gets "FOG" as the rest of the IF line.
  EXPECT_EQ(lines_read("IF FOG\nx\nELSE\ny\nENDIF\n"), (lines{"FOG", "x"}));
  EXPECT_EQ(log(), "ERROR: unknown variable for IF statement.\nmemory:1\nIF FOG\n");
}

TEST_F(conditional_scanner_test, an_unknown_variable_after_not_also_counts_as_true)
{
  EXPECT_EQ(lines_read("IF NOT FOG\nx\nENDIF\n"), (lines{"FOG", "x"}));
  EXPECT_NE(log().find("ERROR: unknown variable for IF statement.\n"), std::string::npos);
}

TEST_F(conditional_scanner_test, stray_keywords_are_logged_and_ignored)
{
  // The number after "memory:" is the line of the keyword, counted from 1. In the last case the
  // second ELSE is ignored, so the section stays off and "c" is skipped up to ENDIF.
  const struct {
    const char* text;
    lines read;
    const char* message;
  } cases[] = {
      {"ENDIF\na\n", {"", "a"}, "WARNING: ENDIF in file is not matched by an IF statement.\nmemory:1\nENDIF\n"},
      {"a\nELSE\nb\n", {"a", "", "b"}, "WARNING: ELSE statement is not inside an IF statement.\nmemory:2\nELSE\n"},
      {"IF HDR\na\nELSE\nb\nELSE\nc\nENDIF\nd\n", {"", "a", "d"},
       "WARNING: more than one ELSE statement for an IF statement.\nmemory:5\nELSE\n"},
  };
  for (const auto& c : cases) {
    // Reopening with trunc empties the log, so each case is compared with its own message alone.
    xer.close();
    xer.open(tmp.path() / "Log.txt", std::ios::out | std::ios::trunc);
    EXPECT_EQ(lines_read(c.text), c.read) << c.text;
    EXPECT_EQ(log(), c.message) << c.text;
  }
}

TEST_F(conditional_scanner_test, files_cut_anywhere_end_quietly_without_reading_past_the_data)
{
  // A lone "IF" is plain text because no blank follows, while "IF " opens a section that counts as
  // true. In "IF NOT" the last word is taken as an unknown variable name. The last text needs its
  // explicit length of 9 because it contains zero bytes, which act as line ends.
  const struct {
    std::string text;
    lines read;
    std::vector<int> left;
  } cases[] = {
      {"IF SHADOWS\na\n", {}, {1, -1}},
      {"IF HDR\na", {"", "a"}, {1, 1}},
      {"IF HDR", {}, {1, 1}},
      {"IF NOT HDR", {}, {1, -1}},
      {"IF", {"IF"}, {1}},
      {"IF ", {}, {1, 1}},
      {"IF NOT", {"NOT"}, {1, 1}},
      {"IF HDR\nELSE", {""}, {1, -2}},
      {"IF HDR\nELSE IF", {""}, {1, -2}},
      {"IF SHADOWS\nELSE IF ", {}, {1, 1}},
      {"ELSE", {}, {1}},
      {"ENDIF", {}, {1}},
      {"", {}, {1}},
      {std::string("IF HDR\0a\0", 9), {"", "a"}, {1, 1}},
  };
  for (const auto& c : cases) {
    std::vector<int> left;
    EXPECT_EQ(lines_read(c.text, &left), c.read) << '"' << c.text << '"';
    EXPECT_EQ(left, c.left) << '"' << c.text << '"';
  }
}

TEST_F(conditional_scanner_test, get_conditional_reads_the_named_value)
{
  const struct {
    const char* text;
    bool negate;
    int value;
    const char* rest;
  } cases[] = {
      {"HDR rest", false, 1, " rest"},
      {"  SHADOWS", false, 0, ""},
      {"SHADOWS", true, 1, ""},
      {"HDRX", false, 1, "HDRX"},  // unknown: true, cursor stays
  };
  for (const auto& c : cases) {
    memory_scanner m(std::string("\n") + c.text);
    conditional_scanner s(&m.x, flags);
    // Moves past the added newline, so that get_conditional starts at the text of the case.
    m.seek(1);
    EXPECT_EQ(s.get_conditional(c.negate), c.value) << c.text;
    EXPECT_EQ(m.rest(), c.rest) << c.text;
  }
}

}  // namespace
