/*
 * Runs the stage profiler against a real log file and checks the text it leaves there. Each call
 * names a stage, and a call with 1 as its second argument ends the frame's line with a total. The
 * switch in the shell globals decides whether a call writes anything.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/temp_dir.h"

namespace {

class profiler_log : public ::testing::Test {
 protected:
  void SetUp() override { xer.open(dir.path() / "Log.txt", std::ios::trunc); }
  void TearDown() override
  {
    mnw.dump_timer_data = 0;
    // The stream is already closed when the test has read its log.
    if (xer.is_open()) xer.close();
  }

  std::string log_text()
  {
    // Closing flushes what is still buffered, so the read sees the whole log. Nothing can be
    // logged afterwards, so a test calls this once, at its end.
    xer.close();
    std::ifstream in(dir.path() / "Log.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  temp_dir dir;
};

TEST_F(profiler_log, SwitchOffWritesNothing)
{
  mnw.dump_timer_data = 0;
  xtim.profile_chart("init", 0);
  xtim.profile_chart("finish", 1);
  EXPECT_EQ(log_text(), "");
}

TEST_F(profiler_log, OneLinePerFrameWithStagesAndTotal)
{
  mnw.dump_timer_data = 1;
  for (int frame = 0; frame < 2; ++frame) {
    xtim.profile_chart("init", 0);
    xtim.profile_chart("event", 0);
    xtim.profile_chart("finish", 1);
  }
  // Stage times in fixed notation, at least six wide; totals five wide with
  // three decimals.
  const std::regex line(
      "init=[ 0-9]{5,}[0-9] \\| event=[ 0-9]{5,}[0-9] \\| finish=[ 0-9]{5,}[0-9] \\|    total: [ 0-9]*[0-9]\\.[0-9]{3}\n");
  const std::string text = log_text();
  std::istringstream in(text);
  std::string one;
  int lines = 0;
  // Reading by line strips the newline that the pattern requires, so it is put back here.
  for (; std::getline(in, one); ++lines) EXPECT_TRUE(std::regex_match(one + "\n", line)) << one;
  EXPECT_EQ(lines, 2) << text;
  EXPECT_EQ(text.back(), '\n');
}

TEST_F(profiler_log, SwitchedOnMidFrameStartsWithTheNextStage)
{
  xtim.profile_chart("init", 0);
  mnw.dump_timer_data = 1;
  xtim.profile_chart("oglwork", 0);
  xtim.profile_chart("finish", 1);
  const std::string text = log_text();
  // A reverse search limited to position 0 matches only at the very start of the text.
  EXPECT_EQ(text.rfind("oglwork=", 0), 0u) << text;
  EXPECT_EQ(text.find("init"), std::string::npos);
}

}  // namespace
