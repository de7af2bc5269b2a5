// Starts the real programs in the assembled install folder and checks that
// they come up, log and shut down cleanly.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Waits for the program to end and returns its exit code, or -1 if a signal ended it. A program
// that could not be started gives 127.
int run_program(const std::string& path, const std::string& arg)
{
  const pid_t pid = fork();
  if (pid == 0) {
    execl(path.c_str(), path.c_str(), arg.c_str(), static_cast<char*>(nullptr));
    // Reached when execl fails. _exit leaves the child without running the exit handlers or
    // flushing the buffers it inherited from the test process.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_file(const std::string& path)
{
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

TEST(ProgramStart, ZarvexStartsScansSceneryAndExitsCleanly)
{
  const std::string dir = std::string(ZV_INSTALL_DIR) + "/";
  // Stops the test on failure, since the log read below would then not come from a completed run.
  ASSERT_EQ(run_program(dir + "Zarvex", "--num_workers=2"), 0);

  const std::string log = read_file(dir + "Log.txt");
  EXPECT_NE(log.find("log.txt for Zarvex 10.00 Beta 5"), std::string::npos);
  EXPECT_NE(log.find("'--num_workers'='2'"), std::string::npos);
  EXPECT_NE(log.find("I found the following scenery packages"), std::string::npos);
  EXPECT_NE(log.find("Clean exit from threads."), std::string::npos);
}
