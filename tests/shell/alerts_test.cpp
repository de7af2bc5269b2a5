#include "shell/alerts.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "utl/cmdline.h"

TEST(Alerts, LocationKeepsOnlyTheFileName)
{
  EXPECT_EQ(MACIBM_alert_location("src/shell/alerts.cpp", 42), "(alerts.cpp:42)");
  EXPECT_EQ(MACIBM_alert_location("plain.cpp", 7), "(plain.cpp:7)");
}

TEST(Alerts, HandlerSeesWarningsAndFatalsUnwind)
{
  alert_catcher catcher;
  MACIBM_alert(0, "one", "two", "", "", t_warn);
  EXPECT_THROW(MACIBM_alert(0, "bad", "", "", "", t_exit), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 2u);
  EXPECT_EQ(catcher.alerts()[0].lines[1], "two");
  EXPECT_EQ(catcher.alerts()[1].kind, t_exit);
}

TEST(Alerts, CopyIntoPathBufferLimitsLength)
{
  alert_catcher catcher;
  char buf[path_buffer_size];
  C_to_C(std::string(499, 'x').c_str(), buf);
  EXPECT_EQ(std::string(buf).size(), 499u);
  C_to_C(nullptr, buf);
  EXPECT_EQ(buf[0], 0);
  EXPECT_THROW(C_to_C(std::string(500, 'x').c_str(), buf), alert_catcher::fatal);
  EXPECT_EQ(catcher.alerts().back().lines[0], "String too long!");
}

// Without a handler a fatal alert ends the process; a script must be able
// to tell that from a clean quit.
TEST(AlertsDeathTest, AFatalEndExitsNonZero)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(MACIBM_alert(0, "Fatal", "", "", "", t_exit), ::testing::ExitedWithCode(1), "");
}

// An unattended run prints the alert and ends at once on a fatal one;
// what it had printed, and the alert, must still reach whoever reads its
// standard output.
TEST(AlertsDeathTest, AnUnattendedFatalEndKeepsStandardOutput)
{
  GTEST_FLAG_SET(death_test_style, "fast");
  const temp_dir dir;
  const std::string out_path = (dir.path() / "stdout.txt").string();
  std::fflush(nullptr);
  const auto print_then_fail = [&out_path] {
    const int fd = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, STDOUT_FILENO);
    const char* args[] = {"zarvex", "--qa_script=none"};
    cmdline.init_unix(2, args);
    std::cout << "frame rates so far";
    std::printf(", and the rest");
    MACIBM_alert(0, "Fatal", "", "", "", t_exit);
  };
  const int alert_line = __LINE__ - 2;
  EXPECT_EXIT(print_then_fail(), ::testing::ExitedWithCode(1), "");
  std::ifstream in(out_path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "frame rates so far, and the restFatal\n\n\n\n(alerts_test.cpp:" + std::to_string(alert_line) + ")\n");
}
