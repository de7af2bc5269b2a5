#include "shell/alerts.h"

#include <gtest/gtest.h>

#include "shell/shell_globals.h"
#include "support/alert_catcher.h"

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
