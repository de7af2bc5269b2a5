/*
 * Checks how a file, or a stretch of one, is mapped into memory and handed to the scanners, and
 * what happens when it is missing, empty, too short or badly named. The fixture points app_path
 * and the log into a temporary folder, so relative paths resolve there and warnings can be read
 * back. Opening sets begin, cur and end; check_file then reads the header and leaves the cursor on
 * the first data. Fatal errors are caught as exceptions by an alert_catcher, which must exist
 * before the failing call.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "utl/check_len.h"
#include "utl/file_header.h"
#include "utl/xmap.h"

namespace {

// A temporary install folder; app_path and the log point into it for the
// life of the test (each test runs in its own process).
class xmap_test : public ::testing::Test {
 protected:
  xmap_test() : saved_app_path_(app_path)
  {
    app_path = tmp.str();
    xer.open(tmp.path() / "Log.txt", std::ios::out | std::ios::trunc);
  }
  ~xmap_test() override
  {
    xer.close();
    app_path = saved_app_path_;
    // The granularity is shared by the whole class, so a test's 4096 must not outlive it.
    xmap_class::set_granularity(0);
  }
  std::string log()
  {
    xer.flush();
    std::ifstream in(tmp.path() / "Log.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  temp_dir tmp;

 private:
  std::string saved_app_path_;
};

TEST_F(xmap_test, reads_a_file_by_its_install_relative_path_with_case_repaired)
{
  tmp.write("Resources/default data/nums.dat", "I\r\n1000 version\r\nNUMS\r\n  3 -1.25\r\n7e-2 word");
  // The accepted versions form a list closed by 0. check_file returns the one it found, or 0 when
  // the file is refused.
  const int versions[] = {1000, 0};
  xmap_class x("resources/DEFAULT DATA/Nums.dat", 0, 0);
  ASSERT_NE(x.begin, nullptr);
  EXPECT_EQ(x.path, "resources/DEFAULT DATA/Nums.dat");
  ASSERT_EQ(x.check_file(ouf_type_text, versions, "NUMS"), 1000);
  EXPECT_EQ(x.TXT_line_num(), 4);
  EXPECT_EQ(x.TXT_int_scan(), 3);
  EXPECT_DOUBLE_EQ(x.TXT_dob_scan(), -1.25);
  // Moves from behind -1.25 over the line end to the last line, which has none of its own.
  x.TXT_str_scan_eoln();
  EXPECT_DOUBLE_EQ(x.TXT_dob_scan_sci(), 0.07);
  std::string w;
  x.TXT_str_scan_space(&w);
  EXPECT_EQ(w, "word");
  EXPECT_TRUE(x.at_end());
}

TEST_F(xmap_test, a_missing_file_gives_nothing_to_scan)
{
  const int versions[] = {1, 0};
  xmap_class x("Resources/none.txt");
  EXPECT_EQ(x.begin, nullptr);
  // A missing file is no fatal error: the object stays empty and the scanners return zeros.
  EXPECT_EQ(x.fd, -1);
  EXPECT_EQ(x.check_file(ouf_type_text, versions), 0);
  EXPECT_EQ(x.TXT_int_scan(), 0);
  EXPECT_EQ(x.TXT_dob_scan(), 0.0);
  EXPECT_TRUE(x.at_end());
}

TEST_F(xmap_test, an_empty_file_is_logged_and_holds_no_bytes)
{
  tmp.write("empty.txt", "");
  const int versions[] = {1, 0};
  xmap_class x("empty.txt");
  EXPECT_EQ(x.begin, nullptr);
  EXPECT_EQ(x.check_file(ouf_type_text, versions), 0);
  std::string s = "x";
  x.TXT_str_scan_eoln(&s);
  EXPECT_EQ(s, "");
  EXPECT_EQ(log(), "Warning: remaining file space is 0 and offset is 0 for file " + app_path + "empty.txt\n");
}

TEST_F(xmap_test, a_stretch_is_mapped_from_the_page_before_it)
{
  std::string contents(10000, '.');
  contents[5000] = 'X';
  tmp.write("big.bin", contents);
  xmap_class::set_granularity(4096);
  xmap_class x("big.bin", 5000, 100);
  ASSERT_NE(x.begin, nullptr);
  // A mapping must start at a multiple of the granularity, here 4096. Offset 5000 lies 904 bytes
  // further on, so those bytes are mapped as well and cur is set past them.
  EXPECT_EQ(x.end - x.begin, 904 + 100);
  EXPECT_EQ(x.cur - x.begin, 904);
  EXPECT_EQ(*x.cur, 'X');
}

TEST_F(xmap_test, a_stretch_past_the_end_of_the_file_is_cut_or_empty)
{
  tmp.write("small.txt", "0123456789");
  xmap_class::set_granularity(4096);
  xmap_class x("small.txt", 4, 100);
  ASSERT_NE(x.begin, nullptr);
  EXPECT_EQ(std::string(x.cur, x.end), "456789");
  // Offset 20 lies beyond the ten bytes of the file. The object gives up its earlier mapping and
  // is left empty.
  EXPECT_EQ(x.retry("small.txt", 20, 5), nullptr);
  EXPECT_TRUE(x.at_end());
  EXPECT_NE(log().find("Warning: remaining file space is "), std::string::npos);
}

TEST_F(xmap_test, a_number_at_the_very_end_of_a_page_sized_file)
{
  const long page = sysconf(_SC_PAGESIZE);
  // The text fills one page exactly, so no zero padding follows the digits. A scanner that relied
  // on a terminator would read outside the mapping.
  std::string contents(static_cast<size_t>(page) - 4, ' ');
  contents += "-123";
  tmp.write("edge.txt", contents);
  xmap_class x("edge.txt");
  ASSERT_EQ(x.end - x.begin, page);
  EXPECT_EQ(x.TXT_int_scan(), -123);
  x.cur = x.begin;
  EXPECT_DOUBLE_EQ(x.TXT_dob_scan_sci(), -123.0);
  x.cur = x.begin;
  EXPECT_EQ(x.TXT_str_scan_match("-123", 1, 0), 1);
}

TEST_F(xmap_test, close_keeps_path_and_swap)
{
  // The leading 'a' marks big-endian data, so the four bytes after it are version 2. On a
  // little-endian machine that sets swap. The length 5 is given because the string holds zero
  // bytes.
  tmp.write("b.bin", std::string("a\x00\x00\x00\x02", 5));
  const int versions[] = {2, 0};
  xmap_class x("b.bin");
  ASSERT_EQ(x.check_file(ouf_type_binary, versions), 2);
  x.close();
  EXPECT_EQ(x.begin, nullptr);
  EXPECT_EQ(x.fd, -1);
  EXPECT_EQ(x.path, "b.bin");
  EXPECT_EQ(x.swap, 1);
}

TEST_F(xmap_test, resource_paths_are_looked_up_and_not_found)
{
  // A plain file of that name exists, yet the prefixed path must not fall back to it.
  tmp.write("a.txt", "file");
  xmap_class x("RESOURCE:a.txt");
  EXPECT_EQ(x.begin, nullptr);
  EXPECT_EQ(x.is_resource, 0);
  EXPECT_EQ(x.path, "RESOURCE:a.txt");
}

TEST_F(xmap_test, a_relative_path_holding_the_install_folder_is_fatal)
{
  alert_catcher catcher;
  xmap_class x;
  // The install folder appears in the middle of this path, behind an "x", which makes it neither
  // relative nor absolute.
  const std::string path = "x" + app_path + "a.txt";
  EXPECT_THROW(x.retry(path, 0, 0), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "retry: We are getting a file string that is not Velmora relative!");
  EXPECT_EQ(catcher.alerts()[0].lines[3], path);
  EXPECT_EQ(catcher.alerts()[0].kind, t_crash);
  // Absolute paths are taken as they are.
  tmp.write("abs.txt", "1");
  xmap_class y(app_path + "abs.txt");
  EXPECT_NE(y.begin, nullptr);
}

// Paths from files and peers: a colon is an ordinary character, a
// backslash reads as a missing file (logged) for the caller to report.
TEST_F(xmap_test, colons_are_read_and_backslashes_read_as_missing)
{
  tmp.write("Aircraft/a:b/p.acf", "colon");
  tmp.write("C:a.txt", "drive");
  // Here the backslash is part of a real file's name, so the refusal comes from the character and
  // not from an absent file.
  tmp.write("Resources\\a.txt", "backslash");
  const alert_catcher catcher;
  const struct {
    const char* path;
    bool read;
  } rows[] = {{"Aircraft/a:b/p.acf", true}, {"C:a.txt", true}, {"Resources\\a.txt", false}, {"a\\..\\b", false}};
  for (const auto& r : rows) {
    xmap_class x(r.path);
    EXPECT_EQ(x.begin != nullptr, r.read) << r.path;
  }
  EXPECT_TRUE(catcher.alerts().empty());
  EXPECT_NE(log().find("A file path with a '\\' in it is read as missing: Resources\\a.txt"), std::string::npos);
}

TEST_F(xmap_test, reading_binary_data_past_the_end_is_fatal)
{
  tmp.write("short.bin", "abc");
  alert_catcher catcher;
  xmap_class x("short.bin");
  char out[4] = {};
  EXPECT_THROW(x.read_n_rev(out, 4), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Invalid read_n_rev read!");
  // The cursor has not moved: the length is checked before anything is consumed.
  EXPECT_EQ(x.cur, x.begin);
}

TEST_F(xmap_test, the_line_report_goes_to_the_log)
{
  tmp.write("r.txt", "first\r\nsecond line\r\nthird");
  xmap_class x("r.txt");
  x.TXT_str_scan_eoln();
  x.TXT_int_scan();
  x.TXT_xer_line();
  EXPECT_EQ(log(), "r.txt:2\nsecond line\n");
}

TEST(check_len, allows_499_characters_and_stops_at_500)
{
  alert_catcher catcher;
  // The limit counts characters without the closing zero, which would bring this string to 500
  // bytes.
  EXPECT_NO_THROW(check_len(std::string(499, 'x').c_str()));
  const std::string too_long(500, 'x');
  EXPECT_THROW(check_len(too_long.c_str()), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "String too long!");
  EXPECT_EQ(catcher.alerts()[0].lines[1], too_long);
}

}  // namespace
