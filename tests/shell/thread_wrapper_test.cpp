/*
 * Exercises the thread layer: how many workers it makes, and how errors raised off the main thread
 * reach the main thread. Helper functions throw or alert on a wrapped thread or a pool worker, and
 * the report is held until the main thread calls THREAD_check_exception. There alert_catcher
 * records the alert and turns a fatal one into a C++ exception that the tests can expect. The
 * fixture brings the layer up before each test and afterwards resets the command line and the
 * threaded OpenGL flag.
 */
#include "shell/thread_wrapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "ogl/gl_ext.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "support/test_tasks.h"
#include "support/watchdog.h"
#include "utl/cmdline.h"
#include "utl/processor_count.h"
#include "utl/threadpool.h"
#include "utl/threadpool_swarm.h"

namespace {

class ThreadLayer : public ::testing::Test {
 protected:
  void SetUp() override { THREAD_init(); }
  void TearDown() override
  {
    THREAD_shutdown();
    cmdline.clear();
    glExt.threaded_avail = 1;
  }
};

void set_command_line(std::vector<const char*> args)
{
  // The program name goes in first, so that the options start at index 1 as on a real command
  // line.
  args.insert(args.begin(), "zarvex");
  cmdline.clear();
  cmdline.init_unix(static_cast<int>(args.size()), args.data());
}

// Starts `func` through the wrapper and waits until its thread has ended.
void run_wrapped(void* (*func)(void*), void* arg = nullptr)
{
  unsigned long id = 0, copy1 = 0, copy2 = 0;
  THREAD_create(func, arg, &id, &copy1, &copy2, 0);
  // Joining before returning means that whatever the thread reported is already waiting when the
  // caller checks, so these tests need no polling.
  UTL_thread_join(&id, nullptr);
}

void* throw_standard(void*) { throw std::runtime_error("bad"); }
void* throw_int(void*) { throw 7; }
void* throw_warning_exce(void*) { throw exce_class("w", "", "", "", "src/w.cpp", 9, t_warn); }

void* warn_then_go_on(void* went_on)
{
  MACIBM_alert(0, "careful", "second", "", "", t_warn);
  *static_cast<bool*>(went_on) = true;
  return nullptr;
}

void* fail_then_go_on(void* went_on)
{
  // The flag below stays false if the alert ends the thread, which is how the caller tells a fatal
  // alert from a warning.
  MACIBM_alert(0, "broken", "", "", "", t_exit);
  *static_cast<bool*>(went_on) = true;
  return nullptr;
}

// The first fatal report, taken from THREAD_check_exception.
alert_message first_fatal(alert_catcher& catcher)
{
  EXPECT_THROW(THREAD_check_exception(0), alert_catcher::fatal);
  // An empty message stands in when nothing was caught, so the caller's comparisons fail instead
  // of reading a missing element.
  return catcher.alerts().empty() ? alert_message{} : catcher.alerts().front();
}

}  // namespace

TEST_F(ThreadLayer, KnowsTheMainThread)
{
  EXPECT_EQ(THREAD_is_inited(), 1);
  EXPECT_EQ(THREAD_is_main_thread(), 1);
  int other = -1;
  run_wrapped([](void* out) -> void* {
    *static_cast<int*>(out) = THREAD_is_main_thread();
    return nullptr;
  }, &other);
  EXPECT_EQ(other, 0);
}

TEST_F(ThreadLayer, WorkerCountFollowsProcessorsOptionAndThreadedOpenGL)
{
  struct row {
    int processors;
    const char* option;
    int threaded;
    int want;
  };
  // Without an option the count is one less than the processors, held between 1 and 32: 8 gives 7,
  // 1 gives 1 and 48 gives 32. An option replaces that count but keeps to the same range, and a
  // missing or non-numeric value comes out as 1. With threaded OpenGL off the count is 0, whatever
  // the option says.
  const row rows[] = {
      {8, nullptr, 1, 7},
      {1, nullptr, 1, 1},
      {48, nullptr, 1, 32},
      {2, "--num_workers=4", 1, 4},
      {64, "--num_workers=4", 1, 4},
      {8, "--num_workers=0", 1, 1},
      {8, "--num_workers", 1, 1},
      {8, "--num_workers=x3", 1, 1},
      {8, "--num_workers=100", 1, 32},
      {8, "--num_workers=99999999999999999999", 1, 32},
      {8, nullptr, 0, 0},
      {8, "--num_workers=4", 0, 0},
  };
  for (const row& r : rows) {
    if (r.option)
      set_command_line({r.option});
    else
      set_command_line({});
    glExt.threaded_avail = r.threaded;
    EXPECT_EQ(THREAD_worker_count(r.processors), r.want)
        << r.processors << " " << (r.option ? r.option : "-") << " threaded " << r.threaded;
  }
}

TEST_F(ThreadLayer, MakeWorkersLogsTheCountAndShutdownCleansUp)
{
  temp_dir dir;
  xer.open(dir.path() / "Log.txt");
  set_command_line({"--num_workers=2"});
  THREAD_make_workers();
  ASSERT_NE(g_threadpool, nullptr);
  EXPECT_EQ(g_threadpool->get_num_threads(), 2);
  // Shut down here and not only in TearDown, because the exit line must be in the log before it is
  // closed and read.
  THREAD_shutdown();
  EXPECT_EQ(g_threadpool, nullptr);
  EXPECT_EQ(THREAD_is_inited(), 0);
  xer.close();

  std::ifstream in(dir.path() / "Log.txt");
  std::stringstream text;
  text << in.rdbuf();
  // The logged figure is the number of processors of this machine, not the two workers asked for.
  EXPECT_NE(text.str().find("CPU count        : " + std::to_string(UTL_count_processors()) + "\n"),
            std::string::npos);
  EXPECT_NE(text.str().find("Clean exit from threads.\n"), std::string::npos);
  THREAD_init();  // for TearDown
}

TEST_F(ThreadLayer, EscapingExceptionsBecomeCrashReports)
{
  struct row {
    void* (*func)(void*);
    const char* first_line;
    const char* second_line;
    const char* file;
  };
  const row rows[] = {
      {throw_standard, "Caught an unhandled C++ exception", "bad", "Thread/hl_thread"},
      {throw_int, "Caught an unhandled unknown exception", "", "Thread/hl_thread"},
      {throw_warning_exce, "w", "", "src/w.cpp"},
  };
  for (const row& r : rows) {
    // A new catcher for each row keeps the alerts of the rows apart, so the first one recorded
    // belongs to this row.
    alert_catcher catcher;
    run_wrapped(r.func);
    const alert_message m = first_fatal(catcher);
    EXPECT_EQ(m.lines[0], r.first_line);
    EXPECT_EQ(m.lines[1], r.second_line);
    EXPECT_EQ(m.lines[2] + m.lines[3], "");
    // Holds for the t_warn exception too: once it escapes its thread it is reported as a crash,
    // while its own text and file are kept.
    EXPECT_EQ(m.kind, t_crash);
    EXPECT_EQ(m.file, r.file);
  }
}

TEST_F(ThreadLayer, WarningOffTheMainThreadWaitsForTheMainThread)
{
  alert_catcher catcher;
  bool went_on = false;
  run_wrapped(warn_then_go_on, &went_on);
  EXPECT_TRUE(went_on);
  // With 0 a waiting warning is neither shown nor dropped; the call with 1 below then shows it.
  THREAD_check_exception(0);
  EXPECT_TRUE(catcher.alerts().empty());
  THREAD_check_exception(1);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "careful");
  EXPECT_EQ(catcher.alerts()[0].lines[1], "second");
  EXPECT_EQ(catcher.alerts()[0].kind, t_warn);
  EXPECT_NE(catcher.alerts()[0].file.find("thread_wrapper_test.cpp"), std::string::npos);
}

TEST_F(ThreadLayer, FatalAlertOffTheMainThreadEndsThatThread)
{
  alert_catcher catcher;
  bool went_on = false;
  run_wrapped(fail_then_go_on, &went_on);
  EXPECT_FALSE(went_on);
  const alert_message m = first_fatal(catcher);
  EXPECT_EQ(m.lines[0], "broken");
  EXPECT_EQ(m.kind, t_exit);
}

TEST_F(ThreadLayer, OnlyTheFirstOfTwoFatalReportsIsShown)
{
  alert_catcher catcher;
  run_wrapped(throw_int);
  run_wrapped(throw_standard);
  EXPECT_THROW(THREAD_check_exception(1), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Caught an unhandled unknown exception");
}

TEST_F(ThreadLayer, OtherKindsAreNotForwarded)
{
  alert_catcher catcher;
  run_wrapped([](void*) -> void* {
    THREAD_send_exception(exce_class("lang", "", "", "", "f", 1, t_lang));
    THREAD_send_exception(exce_class("odd", "", "", "", "f", 2, 7));
    return nullptr;
  });
  // Even the call that also shows warnings brings up neither t_lang nor the kind 7.
  THREAD_check_exception(1);
  EXPECT_TRUE(catcher.alerts().empty());
}

TEST_F(ThreadLayer, TaskThrowingOnAWorkerEndsThatWorkerAndIsReported)
{
  glExt.threaded_avail = 0;  // no window here, so no loading contexts for the workers
  watchdog dog("throwing pool task");
  alert_catcher catcher;
  UTL_threadpool pool(1);
  fn_task broken([](int) -> int { throw std::runtime_error("task broke"); });
  pool.queue_task(&broken, 0);
  // The worker throws at some later moment, so the check is repeated until it raises the fatal
  // alert, and the catch turns that into the end of the wait.
  ASSERT_TRUE(wait_until([&] {
    try {
      THREAD_check_exception(0);
    } catch (const alert_catcher::fatal&) {
      return true;
    }
    return false;
  }));
  EXPECT_EQ(catcher.alerts()[0].lines[1], "task broke");
  EXPECT_EQ(pool.empty(), 0);  // the unfinished task stays counted
}

TEST_F(ThreadLayer, SwarmWaitReportsAWorkerThatDied)
{
  glExt.threaded_avail = 0;  // no window here, so no loading contexts for the workers
  watchdog dog("swarm with a dead worker");
  alert_catcher catcher;
  UTL_threadpool pool(1);
  UTL_threadpool_swarm swarm("fm_swarm");
  std::atomic<bool> started{false};
  fn_task broken([&](int) -> int {
    started = true;
    throw std::runtime_error("fm pass broke");
  });
  swarm.add_task(&broken);
  swarm.launch_workers(&pool);
  // Waiting until the worker has begun the task makes sure that the worker dies in it, and not the
  // main thread while it helps.
  ASSERT_TRUE(wait_until([&] { return started.load(); }));
  // The dead worker never gives its unit; the periodic check ends the wait.
  EXPECT_THROW(swarm.help_and_wait(), alert_catcher::fatal);
  EXPECT_EQ(catcher.alerts()[0].lines[1], "fm pass broke");
}
