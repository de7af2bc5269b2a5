/*
 * Checks the run loop, a queue of tasks that any thread may fill and that one thread empties by
 * calling run or drain. The tasks write their names to a shared log, so its text gives the order
 * in which they ran. The loop must be initialised before it is used and shut down afterwards,
 * which the fixture does around each of its tests.
 */
#include "utl/runloop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

class named_task : public UTL_runloop_task {
 public:
  named_task(std::string name, std::string* log) : name_(std::move(name)), log_(log) {}
  void do_runloop_work() override
  {
    *log_ += name_;
    // Queues the next task from inside the running one, the case in which a drain must notice work
    // that was not there when it began.
    if (follow_up) UTL_runloop_queue(follow_up);
  }
  const char* get_runloop_name() override { return name_.c_str(); }

  UTL_runloop_task* follow_up = nullptr;

 private:
  std::string name_;
  // Needs no lock: tasks are queued from other threads in one test but run only in the test's own
  // thread.
  std::string* log_;
};

class RunLoop : public ::testing::Test {
 protected:
  void SetUp() override { UTL_runloop_init(); }
  void TearDown() override { UTL_runloop_shutdown(); }

  named_task* make(const std::string& name)
  {
    tasks_.push_back(std::make_unique<named_task>(name, &log));
    return tasks_.back().get();
  }

  std::string log;

 private:
  // Owns the tasks, since the loop is handed plain pointers. The vector is destroyed after
  // TearDown, so the tasks outlive the loop.
  std::vector<std::unique_ptr<named_task>> tasks_;
};

}  // namespace

TEST_F(RunLoop, RunsAtMostNOldestFirst)
{
  // Queues 25 tasks, a to y, which the limit of 10 splits into runs of 10, 10 and 5.
  for (int i = 0; i < 25; ++i) UTL_runloop_queue(make(std::string(1, static_cast<char>('a' + i))));
  EXPECT_EQ(UTL_runloop_run(0), 0);
  EXPECT_EQ(UTL_runloop_run(10), 10);
  EXPECT_EQ(log, "abcdefghij");
  EXPECT_EQ(UTL_runloop_run(10), 10);
  EXPECT_EQ(UTL_runloop_run(10), 5);
  EXPECT_EQ(UTL_runloop_run(10), 0);
}

TEST_F(RunLoop, DrainRunsTasksQueuedWhileDraining)
{
  named_task* first = make("1");
  first->follow_up = make("2");
  UTL_runloop_queue(first);
  EXPECT_EQ(UTL_runloop_drain(), 2);
  EXPECT_EQ(log, "12");

  named_task* again = make("3");
  again->follow_up = make("4");
  UTL_runloop_queue(again);
  // The limit also covers tasks queued meanwhile: "4" is added while "3" runs, but waits for the
  // drain.
  EXPECT_EQ(UTL_runloop_run(1), 1);
  EXPECT_EQ(log, "123");
  EXPECT_EQ(UTL_runloop_drain(), 1);
}

TEST_F(RunLoop, EachThreadsTasksRunInItsOrder)
{
  named_task* a1 = make("A1");
  named_task* a2 = make("A2");
  named_task* b1 = make("B1");
  std::thread ta([&] {
    UTL_runloop_queue(a1);
    UTL_runloop_queue(a2);
  });
  std::thread tb([&] { UTL_runloop_queue(b1); });
  ta.join();
  tb.join();
  EXPECT_EQ(UTL_runloop_drain(), 3);
  // Only the order within one thread is fixed. B1 may land before, between or after the A tasks,
  // so only its presence is checked.
  EXPECT_LT(log.find("A1"), log.find("A2"));
  EXPECT_NE(log.find("B1"), std::string::npos);
}

TEST(RunLoopShutdown, WarnsOnceWhenTasksAreLeft)
{
  std::string log;
  named_task a("a", &log), b("b", &log);

  UTL_runloop_init();
  testing::internal::CaptureStdout();
  // Shutting down an empty loop must print nothing.
  UTL_runloop_shutdown();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  UTL_runloop_init();
  UTL_runloop_queue(&a);
  UTL_runloop_queue(&b);
  testing::internal::CaptureStdout();
  UTL_runloop_shutdown();
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARNING: runloop not empty.\n");
  // The tasks left over are dropped without being run.
  EXPECT_EQ(log, "");
  UTL_runloop_shutdown();  // a second shut-down does nothing
}
