// The options the command line acts on itself: the ones that print and end
// the process, and "--dref:" options applied through the plug-in manager.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cmnd/cmnd.h"
#include "support/zvpm_manager.h"
#include "utl/cmdline.h"

namespace {

struct run_result {
  int status;  // exit status, or -1 when the child did not exit normally
  std::string out;
};

// Parses the arguments in a child process and collects what it prints.
run_result parse_in_child(std::vector<const char*> args)
{
  // The parser expects a full argv, so the program name goes in front of the options under test.
  args.insert(args.begin(), "Zarvex");
  int fds[2];
  if (pipe(fds) != 0) return {-1, ""};
  // Some options end the process, so the parse runs in a fork to keep the test runner alive. The
  // child also inherits the commands registered so far.
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    UTL_cmdline line;
    line.init_unix(static_cast<int>(args.size()), args.data());
    // Status 42 is reached only when init_unix returns, which tells that apart from an option that
    // exits with 0. _exit skips the exit handlers and stdio buffers inherited from the test
    // runner.
    _exit(42);
  }
  // The parent has to give up its own write end, or read would never report the end of the output.
  close(fds[1]);
  std::string out;
  char buf[4096];
  // The pipe is drained before waitpid: a child with more output than the pipe holds would
  // otherwise block in write while the parent waits for it.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(CmdlineActions, VersionPrintsOnlyTheVersionAndExits)
{
  // Options act in the order given: the version option ends the process before -h is looked at.
  const run_result r = parse_in_child({"--version", "-h"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Zarvex 10.00 Beta 5\n");
}

TEST(CmdlineActions, HelpPrintsTheUsageText)
{
  for (const char* flag : {"--help", "-h"}) {
    const run_result r = parse_in_child({flag});
    EXPECT_EQ(r.status, 0) << flag;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(r.out.rfind("Usage: Zarvex [options...]\n\n", 0), 0u) << flag;
    for (const char* heading : {"OPTIONS TO AUTO-CONFIGURE ZARVEX", "OPTIONS TO DISABLE HARDWARE ACCELERATION",
                                "OPTIONS TO ENABLE INCOMPATIBLE HARDWARE ACCELERATION", "FRAMERATE TEST",
                                "\n--dref:<ref>=<value>\n", "\n--qa_script=<file>\n"})
      EXPECT_NE(r.out.find(heading), std::string::npos) << heading;
    EXPECT_EQ(r.out.find("--cmnds"), std::string::npos);
  }
}

TEST(CmdlineActions, CmndsAllListsEveryCommandPaddedTo50Columns)
{
  const run_result r = parse_in_child({"--cmnds=all", "--help"});
  EXPECT_EQ(r.status, 0);
  std::string expected;
  for (int i = 0; i < cmnd.count(); ++i) {
    std::string name = cmnd.paths[i];
    // Short names are padded to 50 characters and longer ones stay whole. A name of 20 characters
    // gets 30 blanks, then the separating one, so its description starts at offset 51.
    name.resize(std::max<size_t>(name.size(), 50), ' ');
    expected += name + " " + cmnd.descriptions[i] + "\n";
  }
  EXPECT_EQ(r.out, expected);
}

TEST(CmdlineActions, CmndsWithAPrefixListsTheSortedNextComponents)
{
  // Registered in the parent before the fork, so the child's registry has them.
  for (const char* path : {"sim/test_cmdline/zed", "sim/test_cmdline/a/one", "sim/test_cmdline/a/two"})
    if (cmnd.get_cmnd_by_name(path) == 0) cmnd.add_cmd(path, "test command");

  const run_result r = parse_in_child({"--cmnds=sim/test_cmdline/"});
  EXPECT_EQ(r.status, 0);
  // The two commands below "a" collapse into one entry, whose slash shows that more components
  // follow. "zed" is a complete command and has none.
  EXPECT_EQ(r.out, "a/\nzed\n");

  const run_result top = parse_in_child({"--cmnds"});
  EXPECT_EQ(top.status, 0);
  EXPECT_EQ(top.out, "sim/\n");
}

TEST(CmdlineActions, NoActingOptionReturnsToTheCaller)
{
  const run_result r = parse_in_child({"--no_sound", "--fps_test=3"});
  EXPECT_EQ(r.status, 42);
  EXPECT_EQ(r.out, "");
}

// Every write reaching the test's references, in order.
std::vector<std::pair<char, int>> int_writes;
// The reference pointer leads to a one-letter tag, so each recorded write tells which reference it
// went to.
void record_set_int(void* ref, int v) { int_writes.emplace_back(*static_cast<char*>(ref), v); }
int record_get_int(void*) { return 0; }

TEST(CmdlineActions, DrefOptionsReachRegisteredReferencesThroughTheManager)
{
  // Declared first and therefore destroyed last, so the manager outlives the references registered
  // below.
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  int i = 0;
  float f = 0.0f;
  scoped_dataref ri(register_int("test/cmdline/int", &i));
  scoped_dataref rf(register_float("test/cmdline/float", &f));

  const char* argv[] = {"Zarvex", "--dref:test/cmdline/int=12", "--dref:test/cmdline/float=2.5",
                        "--dref:test/cmdline/missing=4"};
  UTL_cmdline line;
  // Parsing only collects the options. The values are written by set_datarefs, which has to come
  // after the references are registered.
  line.init_unix(4, argv);
  line.set_datarefs();
  EXPECT_EQ(zvpmGetDatai(ri.handle), 12);
  EXPECT_EQ(zvpmGetDataf(rf.handle), 2.5f);
}

TEST(CmdlineActions, SetDatarefsCases)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  char a = 'a', b = 'b';
  const auto reg = [](const char* name, char* tag) {
    return zvpmRegisterDataAccessor(name, zvpm_type_int, 1, record_get_int, record_set_int, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, tag, tag);
  };
  scoped_dataref ra(reg("test/cmdline/a", &a));
  scoped_dataref rb(reg("test/cmdline/b", &b));

  struct dref_case {
    std::vector<const char*> args;
    std::vector<std::pair<char, int>> writes;
  };
  // Values become ints by cutting the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2.
  // Text that is no number gives 0, and 1e30 is held at the largest int. The writes arrive as a, b
  // although the command line names b first. Command names, unregistered names and other option
  // prefixes write nothing.
  const dref_case cases[] = {
      {{"--dref:test/cmdline/a=2.9"}, {{'a', 2}}},
      {{"--dref:test/cmdline/a=-2.9"}, {{'a', -2}}},
      {{"--dref:test/cmdline/a=x"}, {{'a', 0}}},
      {{"--dref:test/cmdline/a=1e30"}, {{'a', 2147483647}}},
      {{"--dref:test/cmdline/b=1", "--dref:test/cmdline/a=2"}, {{'a', 2}, {'b', 1}}},
      {{"--dref:CMND=test/cmdline/a=1"}, {}},
      {{"--dref:=1", "--dref:test/cmdline/c=1", "--pref:test/cmdline/a=1"}, {}},
  };
  for (const dref_case& c : cases) {
    std::vector<const char*> argv{"Zarvex"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    UTL_cmdline line;
    line.init_unix(static_cast<int>(argv.size()), argv.data());
    // Cleared for each case, so the comparison sees only the writes of the next call.
    int_writes.clear();
    line.set_datarefs();
    EXPECT_EQ(int_writes, c.writes) << c.args.front();
  }
}

TEST(CmdlineActions, OneStringFormSplitsAtBlanksAndKeepsQuotedValues)
{
  UTL_cmdline line;
  // Blanks inside quotes belong to the value and the quotes themselves are dropped. A quote left
  // open runs to the end of the string.
  EXPECT_EQ(line.init_win("  --lang=fr --pref:name=\"two words\" =ignored --no_sound --qa_script=\"open"), 0);
  EXPECT_EQ(line.get_option("--lang"), "fr");
  EXPECT_EQ(line.get_option("--pref:name"), "two words");
  EXPECT_EQ(line.has_option(""), 0);
  EXPECT_EQ(line.has_option("--no_sound"), 1);
  EXPECT_EQ(line.get_option("--qa_script"), "open");
}

}  // namespace
