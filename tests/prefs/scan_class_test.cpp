/*
 * Exercises scan_class, which moves single named values between variables and a text file of "key
 * value" lines. In read mode the constructor loads the lines into the values map, and the typed
 * calls (int_io, flt_io, str_io and others) look keys up there. In write mode the same calls
 * append lines, and the file takes its final name when the scanner is destroyed. That is why
 * writing tests put the scanner in a block of its own before they look at the result.
 */
#include "prefs/scan_class.h"

#include <clocale>

#include "prefs_fixture.h"
#include "support/comma_locale.h"

namespace {

const std::string prf = prefs_path + "test.prf";

using scan_test = prefs_test;

// Reads one key with a fresh scanner, so the file and the command line options are consulted anew.
// The result equals start when the key is found in neither place.
std::string read_value(const std::string& key, int (scan_class::*io)(int*, const std::string&), int start)
{
  scan_class scan(prf, scan_read);
  int v = start;
  (scan.*io)(&v, key);
  return std::to_string(v);
}

// Blanks or a tab between key and value are dropped but trailing blanks stay, and a Windows line
// end is not part of the value. Empty lines add no key, a key alone has an empty value, and the
// later of two equal keys wins.
TEST_F(scan_test, ReadingSplitsKeyAndValueByTheLineRules)
{
  dir.write(prf,
            "I\n10 version\n"
            "_log_pilot   Ann Smith  \n"
            "\n   \n"
            "_sound_on\n"
            "_twice 1\r\n_twice 2\n"
            "_tab\tvalue\n");
  scan_class scan(prf, scan_read);
  EXPECT_EQ(scan.values.at("_log_pilot"), "Ann Smith  ");
  EXPECT_EQ(scan.values.at("_sound_on"), "");
  EXPECT_EQ(scan.values.at("_twice"), "2");
  EXPECT_EQ(scan.values.at("_tab"), "value");
  EXPECT_EQ(scan.values.size(), 4u);
}

// "_a7" is a key of its own and must not be taken for "_a" with the value 7. The absent "_c"
// returns 0 and leaves its variable at 5.
TEST_F(scan_test, GarbledLinesAreSkippedAndTheRestIsRead)
{
  dir.write(prf,
            "I\n10 version\n"
            "_a 1\n"
            "\x01\x02 junk \xff\n"
            "_a7\n"
            "= =\n"
            "_b 2\n");
  scan_class scan(prf, scan_read);
  int a = 0, b = 0, c = 5;
  EXPECT_EQ(scan.int_io(&a, "_a"), 1);
  EXPECT_EQ(scan.int_io(&b, "_b"), 1);
  EXPECT_EQ(scan.int_io(&c, "_c"), 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 5);
}

TEST_F(scan_test, HeaderDecidesWhetherTheFileCounts)
{
  struct header_case {
    const char* text;
    bool accepted;
  };
  // The file counts only with "I" or "A" on its first line, after an optional UTF-8 byte order
  // mark, and version 10 on the second. The mark is a separate literal because "A" is a hex digit
  // and would otherwise be read as part of the \xBF escape.
  const header_case cases[] = {
      {"I\n10 version\n_k 3\n", true},
      {"\xEF\xBB\xBF" "A\n10 version\n_k 3\n", true},
      {"I\n9 version\n_k 3\n", false},
      {"X\n10 version\n_k 3\n", false},
      {"", false},
  };
  for (const header_case& c : cases) {
    dir.write(prf, c.text);
    scan_class scan(prf, scan_read);
    EXPECT_EQ(scan.values.size(), c.accepted ? 1u : 0u) << c.text;
  }
  std::filesystem::remove(dir.path() / prf);
  scan_class missing(prf, scan_read);
  EXPECT_TRUE(missing.values.empty());
}

// An option without "=" acts as a key with an empty value, so "_bare" reads as 0 and not as the
// start value 7. Options still apply when the file is gone.
TEST_F(scan_test, CommandLineOptionWinsOverTheFile)
{
  dir.write(prf, "I\n10 version\n_sound_on 1\n_other 4\n");
  set_command_line({"--pref:_sound_on=0", "--pref:_bare"});
  EXPECT_EQ(read_value("_sound_on", &scan_class::int_io, 7), "0");
  EXPECT_EQ(read_value("_bare", &scan_class::int_io, 7), "0");
  EXPECT_EQ(read_value("_other", &scan_class::int_io, 7), "4");
  std::filesystem::remove(dir.path() / prf);
  EXPECT_EQ(read_value("_sound_on", &scan_class::int_io, 7), "0");
  EXPECT_EQ(read_value("_other", &scan_class::int_io, 7), "7");
}

// Floating point values get six decimals. An empty std::string writes no line at all, while an
// empty fixed buffer still writes its key and a blank.
TEST_F(scan_test, WritingFormatsEveryKind)
{
  {
    scan_class scan(prf, scan_write);
    int i = -12;
    float f = 1.0f;
    double d = 2.5;
    std::string empty, text = "Ann";
    char fixed[6] = "";
    std::uint64_t id = 18446744073709551615ull;
    scan.int_io(&i, "_i");
    scan.flt_io(&f, "_f");
    scan.dbl_io(&d, "_d");
    scan.str_io(&empty, "_empty");
    scan.str_io(&text, "_text");
    scan.fixed_io(fixed, sizeof fixed, "_fixed");
    scan.u64_io(&id, "_id");
  }
  std::ifstream in(dir.path() / prf, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(),
            "I\n10 version\n_i -12\n_f 1.000000\n_d 2.500000\n_text Ann\n_fixed \n_id 18446744073709551615\n");
}

// A line break kept in a value would start a new line and turn its rest into a key, here
// "_sound_on". Each break character becomes one blank, so "\r\n" leaves two.
TEST_F(scan_test, LineBreaksInAValueAreWrittenAsBlanks)
{
  {
    scan_class scan(prf, scan_write);
    std::string text = "one\ntwo\r\n_sound_on 1";
    int after = 3;
    scan.str_io(&text, "_message_1");
    scan.int_io(&after, "_after");
  }
  scan_class scan(prf, scan_read);
  EXPECT_EQ(scan.values.at("_message_1"), "one two  _sound_on 1");
  EXPECT_EQ(scan.values.count("_sound_on"), 0u);
  EXPECT_EQ(scan.values.at("_after"), "3");
}

// A buffer of 16 takes 15 of the 21 characters, with the last byte kept for the terminator.
TEST_F(scan_test, FixedTextIsCutToItsCapacity)
{
  dir.write(prf, "I\n10 version\n_ip 123456789012345678901\n");
  scan_class scan(prf, scan_read);
  char ip[16] = "x";
  EXPECT_EQ(scan.fixed_io(ip, sizeof ip, "_ip"), 1);
  EXPECT_STREQ(ip, "123456789012345");
}

// One above the 64-bit maximum wraps to 0. The start values of 5 show that both the wrapped and
// the empty value really overwrite the variable.
TEST_F(scan_test, DeviceIdentityReadsUnsignedAndWraps)
{
  dir.write(prf, "I\n10 version\n_max 18446744073709551615\n_wrap 18446744073709551616\n_empty\n");
  scan_class scan(prf, scan_read);
  std::uint64_t max = 0, wrap = 5, empty = 5;
  scan.u64_io(&max, "_max");
  scan.u64_io(&wrap, "_wrap");
  scan.u64_io(&empty, "_empty");
  EXPECT_EQ(max, 18446744073709551615ull);
  EXPECT_EQ(wrap, 0u);
  EXPECT_EQ(empty, 0u);
}

TEST_F(scan_test, CommaLocaleLeavesNumbersInTheCForm)
{
  if (!use_comma_locale(dir)) GTEST_SKIP() << "no comma locale";
  {
    scan_class scan(prf, scan_write);
    float f = 1.5f;
    double d = -0.25;
    scan.flt_io(&f, "_f");
    scan.dbl_io(&d, "_d");
  }
  scan_class scan(prf, scan_read);
  EXPECT_EQ(scan.values.at("_f"), "1.500000");
  EXPECT_EQ(scan.values.at("_d"), "-0.250000");
  float f = 0.0f;
  double d = 0.0;
  scan.flt_io(&f, "_f");
  scan.dbl_io(&d, "_d");
  // The locale belongs to the whole process. It is restored after the two reads, which have to run
  // under the comma locale, and before the checks.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(d, -0.25);
}

// A write goes to a ".tmp" file beside the target, which replaces the target when the scanner
// closes. A reader that opens the file in between still gets the complete old one.
TEST_F(scan_test, FileIsReplacedOnlyWhenTheWriteCompletes)
{
  dir.write(prf, "I\n10 version\n_old 1\n");
  {
    scan_class scan(prf, scan_write);
    int v = 2;
    scan.int_io(&v, "_new");
    scan.flush();
    // Until the scanner closes the old file stands, the new one is aside.
    EXPECT_EQ(scan_class(prf, scan_read).values.count("_old"), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / (prf + ".tmp")));
  }
  scan_class after(prf, scan_read);
  EXPECT_EQ(after.values.count("_old"), 0u);
  EXPECT_EQ(after.values.at("_new"), "2");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / (prf + ".tmp")));
}

TEST_F(scan_test, FailedWriteKeepsTheOldFile)
{
  dir.write(prf, "I\n10 version\n_old 1\n");
  // A folder where the temporary file should go makes the open fail.
  std::filesystem::create_directories(dir.path() / (prf + ".tmp"));
  {
    scan_class scan(prf, scan_write);
    int v = 2;
    scan.int_io(&v, "_new");
  }
  // The failure is reported once, and the int_io call on the unopened scanner must do no harm.
  EXPECT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(scan_class(prf, scan_read).values.count("_old"), 1u);
}

}  // namespace
