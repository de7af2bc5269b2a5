#include "files/file_ops_launch.h"

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "install_folder_fixture.h"

namespace {

// Runs launch_app in a child of the test and collects every process that
// comes of it: the test adopts the orphaned program, so waiting for all
// children is waiting for the launched program too. Returns the exit
// statuses seen, the launching child's first.
std::vector<int> launch_in_child(const std::string& program, const std::string& args)
{
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  const pid_t child = fork();
  if (child == 0) {
    launch_app(program, args, 0);
    _exit(99);  // launch_app returned: the fork failed
  }
  std::vector<int> statuses;
  int launcher_status = -1;
  int status = 0;
  pid_t pid;
  while ((pid = wait(&status)) > 0) {
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (pid == child)
      launcher_status = code;
    else
      statuses.push_back(code);
  }
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  statuses.insert(statuses.begin(), launcher_status);
  return statuses;
}

}  // namespace

using LaunchApp = install_folder_test;

// The argument text reaches the program as one argument, whatever shell
// syntax it holds.
TEST_F(LaunchApp, RunsTheProgramWithAnArgumentVector)
{
  const std::string out = tmp.str() + "args.txt";
  put("bin/show_args", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" + out + "'\n");
  chmod((tmp.path() / "bin/show_args").c_str(), 0755);

  const std::string tricky = "/my install/'; touch " + tmp.str() + "pwned; echo '$(id)";
  const std::vector<int> statuses = launch_in_child("bin/show_args/", tricky);
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_EQ(statuses[0], 1);
  EXPECT_EQ(statuses[1], 0);
  EXPECT_EQ(slurp("args.txt"), "[-path]\n[" + tricky + "]\n");
  EXPECT_FALSE(exists("pwned"));
}

TEST_F(LaunchApp, EmptyArgumentTextPassesNoArguments)
{
  const std::string out = tmp.str() + "args.txt";
  put("show_args", "#!/bin/sh\necho \"$#\" > '" + out + "'\n");
  chmod((tmp.path() / "show_args").c_str(), 0755);
  const std::vector<int> statuses = launch_in_child("show_args", "");
  EXPECT_EQ(statuses, (std::vector<int>{1, 0}));
  EXPECT_EQ(slurp("args.txt"), "0\n");
}

TEST_F(LaunchApp, MissingProgramEndsTheChildWithTheErrorNumber)
{
  const std::vector<int> statuses = launch_in_child("no/such/program", "x");
  EXPECT_EQ(statuses, (std::vector<int>{1, 2}));
}
