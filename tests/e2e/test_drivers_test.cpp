// The simulator run without a person: a test script drives it to the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/program_runner.h"
#include "support/temp_dir.h"
#include "support/watchdog.h"

namespace {

class test_drivers : public ::testing::Test {
 protected:
  void SetUp() override
  {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }

  // Runs Zarvex to its end; its exit status, or -2 when it had to be killed.
  int run_zarvex(const std::vector<std::string>& args, std::chrono::seconds limit)
  {
    const saved_sim_prefs prefs;
    running_program zarvex("Zarvex", args);
    int status = -1;
    if (!wait_until([&] { return zarvex.poll_exit(status); }, limit)) return -2;
    return status;
  }
};

}  // namespace

TEST_F(test_drivers, a_script_runs_its_lines_and_quits)
{
  watchdog guard("script run", std::chrono::seconds(170));
  const temp_dir dir;
  const std::string script = dir.write("script.txt",
                                       "# waits, then times two frames\n"
                                       "WAIT 0.5\n"
                                       "TIMER_START\n"
                                       "NEXT_FRAME\n"
                                       "NEXT_FRAME\n"
                                       "TIMER_STOP two_frames\n"
                                       "DREF sim/time/sim_speed 1\n"
                                       "CMND sim/operation/quit\n")
                                 .string();
  EXPECT_EQ(run_zarvex({"--num_workers=2", "--qa_script=" + script}, std::chrono::seconds(150)), 0);

  const std::string log = read_file(install_dir + "Log.txt");
  EXPECT_NE(log.find("\nTIMER: two_frames 2\n"), std::string::npos) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
  EXPECT_NE(log.find("Clean exit from threads."), std::string::npos);
}

// The frame-rate test's run is rain_frame's dry-air run, which checks its
// verdict.
