/*
 * Writes the log header into a string stream and checks its text. log_header_sources lets a test
 * put its own files in place of cpuinfo and meminfo: one test supplies small samples, the other
 * names paths that do not exist.
 */
#include "shell/log_header.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "support/temp_dir.h"

TEST(log_header, lines_in_order_with_build_line_and_install_folder)
{
  temp_dir dir;
  log_header_sources sources;
  sources.cpuinfo = dir.write("cpuinfo", "processor\t: 0\nvendor_id\t: x\nmodel name\t: Test CPU\ncpu MHz\t\t: 1.0\n").string();
  sources.meminfo = dir.write("meminfo", "MemTotal:  100 kB\nMemFree:  1 kB\n").string();
  std::ostringstream log;
  MACIBM_write_log_header(log, "Zarvex ", "/opt/zv/", 1, sources);
  const std::string text = log.str();

  // The compile date and time change with each build, so they are matched by pattern. A day below
  // 10 is padded with a space, hence the space in [ 1-3].
  const std::regex build_line(
      "log\\.txt for Zarvex 10\\.00 Beta 5 Zarvex 100005 compiled on [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} "
      "[0-9]{2}:[0-9]{2}:[0-9]{2}\n\nThis log file is generated automatically by Tessaly Research");
  // match_continuous ties the match to the start of the text, so nothing may come before this
  // line.
  EXPECT_TRUE(std::regex_search(text, build_line, std::regex_constants::match_continuous)) << text;
  EXPECT_NE(text.find("as well!\n\nprocessor\t: 0\nmodel name\t: Test CPU\ncpu MHz\t\t: 1.0\nMemTotal:  100 kB\n"
                      "\nVelmora folder:'/opt/zv/', case sensitive=1\n\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("vendor_id"), std::string::npos);
  EXPECT_EQ(text.find("MemFree"), std::string::npos);
}

TEST(log_header, missing_proc_files_are_logged_and_the_editor_names_itself)
{
  log_header_sources sources;
  sources.cpuinfo = "/nonexistent/cpuinfo";
  sources.meminfo = "/nonexistent/meminfo";
  std::ostringstream log;
  MACIBM_write_log_header(log, "Hullwright ", "/opt/zv/", 1, sources);
  // The name passed in replaces the second Zarvex, not the one in the version text.
  EXPECT_NE(log.str().find("Zarvex 10.00 Beta 5 Hullwright 100005 compiled on "), std::string::npos);
  EXPECT_NE(log.str().find("Unable to read CPU information.\nUnable to read mem information.\n"), std::string::npos);
}
