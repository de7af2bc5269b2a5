/*
 * Pins down how the text scanners read numbers, words, keywords and line numbers from a block of
 * memory, including malformed input whose odd results are part of the expected behaviour. Most
 * tests are tables: a row is scanned from its start, then both the value and the unread rest are
 * compared, since the next scanner continues from the cursor the last one left. The final test
 * runs the scanners from many positions in truncated data to show that they stop at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "utl/memory_scanner.h"

namespace {

using namespace std::string_literals;

TEST(txt_scan, integers)
{
  struct row {
    std::string in;
    int value;
    std::string rest;
  };
  // A digit is the character minus '0' with no check: "1.5" gives 1, then 10 - 2 = 8, then 80 + 5
  // = 85. Scanning stops in front of a blank, line end or zero byte; the s suffix keeps that zero
  // byte in the string.
  const row rows[] = {
      {"  -42 x", -42, " x"},
      {"\t17\n", 17, "\n"},
      {"-", 0, ""},
      {"\n5", 0, "\n5"},
      {"+7", 7, ""},
      {"-+7", 7, ""},
      {"12", 12, ""},              // no line end after the last number
      {"1.5", 85, ""},             // "." counts as the digit -2
      {"12a", 169, ""},            // no digit check
      {"10\r\n20", 10, "\r\n20"},
      {"3\x00""4"s, 3, "\x00""4"s},
      {"", 0, ""},
      {"   ", 0, ""},
  };
  for (const row& r : rows) {
    memory_scanner m(r.in);
    EXPECT_EQ(m.x.TXT_int_scan(), r.value) << r.in;
    EXPECT_EQ(m.rest(), r.rest) << r.in;
  }
}

TEST(txt_scan, integer_garbage_wraps_without_overflowing)
{
  // Forty nines far exceed an int. The value is left open; what counts is that the scan gets to
  // the end.
  memory_scanner m(std::string(40, '9'));
  m.x.TXT_int_scan();
  EXPECT_TRUE(m.x.at_end());
}

TEST(txt_scan, decimals)
{
  struct row {
    std::string in;
    double value;
    std::string rest;
  };
  // After the first point later ones are skipped, so "1.2.3" is 1.23. "1.5e-3" adds up 1 + 0.5 +
  // 0.53 + 0.003, and its minus sign negates the whole.
  const row rows[] = {
      {"3.25\n", 3.25, "\n"},
      {"-12.50 x", -12.5, " x"},
      {"-.5", -0.5, ""},
      {"\n", 0.0, "\n"},
      {"  \r\n1", 0.0, "\r\n1"},
      {"1.2.3", 1.23, ""},
      {"5-", -5.0, ""},            // the last sign marker counts, wherever it stands
      {"-5+", 5.0, ""},
      {"1.5e-3", -2.033, ""},      // "e" is the digit 53 here
      {"0.1\t2", 0.1, "\t2"},
      {"123456789012345678901234", 123456789012345678901234.0, ""},
      {"-", 0.0, ""},
      {".", 0.0, ""},
      {"", 0.0, ""},
  };
  for (const row& r : rows) {
    memory_scanner m(r.in);
    EXPECT_DOUBLE_EQ(m.x.TXT_dob_scan(), r.value) << r.in;
    EXPECT_EQ(m.rest(), r.rest) << r.in;
    // The first scanner has moved on, so the float version starts on a fresh one.
    memory_scanner f(r.in);
    EXPECT_FLOAT_EQ(f.x.TXT_flt_scan(), static_cast<float>(r.value)) << r.in;
    EXPECT_EQ(f.rest(), r.rest) << r.in;
  }
}

TEST(txt_scan, scientific)
{
  struct row {
    std::string in;
    double value;
    std::string rest;
  };
  const row rows[] = {
      {"1.5e-3 x", 0.0015, " x"},
      {"7E-2", 0.07, ""},
      {"2.5e3", 2500.0000559, ""},  // 10^-2 rounded to single precision
      {"1e3", 999.9999525, ""},   // 1 / 0.001f
      {"-4.5", -4.5, ""},
      {"6e", 6.0, ""},               // exponent cut off by the end of the data
      {"6e-", 6.0, ""},
      {"0e-99", 0.0, ""},
      {"\n", 0.0, "\n"},
  };
  for (const row& r : rows) {
    memory_scanner m(r.in);
    // The tolerance is relative and tight enough to tell 999.9999525 from 1000. For an expected 0
    // it is 0, which demands an exact match.
    EXPECT_NEAR(m.x.TXT_dob_scan_sci(), r.value, std::abs(r.value) * 1e-10) << r.in;
    EXPECT_EQ(m.rest(), r.rest) << r.in;
  }
}

TEST(txt_scan, words_and_lines)
{
  {
    memory_scanner m("  hello world  \r\n\n  next");
    std::string s;
    m.x.TXT_str_scan_eoln(&s);
    EXPECT_EQ(s, "hello world  ");
    // The line scan keeps trailing blanks but swallows the line end, the empty line after it and
    // the indent of the next text.
    EXPECT_EQ(m.rest(), "next");
    m.x.TXT_str_scan_eoln(&s);
    EXPECT_EQ(s, "next");
    EXPECT_TRUE(m.x.at_end());
    m.x.TXT_str_scan_eoln(&s);
    EXPECT_EQ(s, "");
  }
  {
    memory_scanner m("\tTEXTURE  a.png\nX");
    std::string s;
    m.x.TXT_str_scan_space(&s);
    EXPECT_EQ(s, "TEXTURE");
    m.x.TXT_str_scan_space();
    EXPECT_EQ(m.rest(), "\nX");
    // The word scan stops in front of a line end and does not cross it, so repeating it gives an
    // empty word and no progress.
    m.x.TXT_str_scan_space(&s);
    EXPECT_EQ(s, "");
    EXPECT_EQ(m.rest(), "\nX");
  }
  {
    memory_scanner m("word");
    std::string s;
    m.x.TXT_str_scan_space(&s);
    EXPECT_EQ(s, "word");
    EXPECT_TRUE(m.x.at_end());
  }
}

TEST(txt_scan, match)
{
  struct row {
    std::string in;
    int line_end_ok;
    char extra;
    int result;
    std::string rest;
  };
  // A match needs something after the word: a blank, the extra character or, with line_end_ok, a
  // line end or the end of the data. "ENDING" therefore fails. A match leaves the cursor on what
  // follows; a failure leaves it on the word, with the leading blanks already skipped.
  const row rows[] = {
      {"END\n", 0, 0, 0, "END\n"},
      {"END", 0, 0, 0, "END"},
      {"  END x", 0, 0, 1, " x"},
      {"END\n", 1, 0, 1, "\n"},
      {"END", 1, 0, 1, ""},
      {"END x", 1, 0, 1, " x"},
      {"END;", 0, ';', 1, ";"},
      {"ENDING", 1, 0, 0, "ENDING"},
      {"  EN", 1, 0, 0, "EN"},
      {"", 1, 0, 0, ""},
  };
  for (const row& r : rows) {
    memory_scanner m(r.in);
    EXPECT_EQ(m.x.TXT_str_scan_match("END", r.line_end_ok, r.extra), r.result) << r.in;
    EXPECT_EQ(m.rest(), r.rest) << r.in;
  }
}

TEST(txt_scan, line_numbers_count_lf_cr_and_crlf_alike)
{
  for (const char* text : {"a\r\nb\r\nc", "a\rb\r", "a\nb\n"}) {
    memory_scanner m(text);
    m.seek(std::strlen(text));
    EXPECT_EQ(m.x.TXT_line_num(), 3) << text;
    m.seek(0);
    EXPECT_EQ(m.x.TXT_line_num(), 1);
  }
  // With no data mapped the count still starts at 1.
  xmap_class empty;
  EXPECT_EQ(empty.TXT_line_num(), 1);
}

TEST(txt_scan, read_n_rev_swaps_whole_words_only)
{
  memory_scanner m("\x01\x02\x03\x04\x05\x06");
  unsigned char out[6];
  m.x.swap = 1;
  m.x.read_n_rev(out, 6);
  // The first four bytes are reversed as one word; the two left over are copied in order.
  const unsigned char expected[6] = {4, 3, 2, 1, 5, 6};
  EXPECT_EQ(0, std::memcmp(out, expected, 6));
  EXPECT_TRUE(m.x.at_end());

  memory_scanner plain("\x01\x02\x03\x04");
  plain.x.read_n_rev(out, 4);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[3], 4);
}

// Every scanner started at every byte of awkward data, each cut at every
// length: under AddressSanitizer any read past the data fails the test.
TEST(txt_scan, no_scanner_reads_past_the_data)
{
  const std::string samples[] = {
      "I\r\n810 Version\r\n  -12.5e-3 7 word END;x\n\n",
      "12345678901234567890123 .5- 1e+ e E-- \t\x00\x00 \r"s,
      "\xEF\xBB\xBF" "A\n1000\nOBJ\nTEXTURE a.png",
      "\xff\xfe\x80garbage\x01\x02\x03",
  };
  for (const std::string& sample : samples)
    for (size_t len = 0; len <= sample.size(); ++len) {
      memory_scanner m(sample.substr(0, len));
      // Starting at len itself covers a scan that begins with nothing left.
      for (size_t at = 0; at <= len; ++at) {
        std::string s;
        unsigned char bytes[8];
        m.seek(at); m.x.TXT_int_scan();
        m.seek(at); m.x.TXT_dob_scan();
        m.seek(at); m.x.TXT_flt_scan();
        m.seek(at); m.x.TXT_dob_scan_sci();
        m.seek(at); m.x.TXT_str_scan_space(&s);
        m.seek(at); m.x.TXT_str_scan_eoln(&s);
        m.seek(at); m.x.TXT_str_scan_match("END", 1, ';');
        m.seek(at); m.x.TXT_str_scan_match("END", 0, 0);
        m.seek(at); m.x.TXT_line_num();
        m.seek(at);
        // Asking for more bytes than remain is a fatal error, so short tails are skipped. Five
        // bytes make one whole word and one spare.
        if (len - at >= 5) m.x.read_n_rev(bytes, 5);
        EXPECT_LE(m.x.cur, m.x.end);
      }
    }
}

}  // namespace
