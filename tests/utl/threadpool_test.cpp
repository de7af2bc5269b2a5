/*
 * Checks the order, counting, deletion and withdrawal of tasks in the pool. Most tests either use
 * a pool without workers, where help_a_bit runs tasks on the calling thread, or block the workers
 * behind a gate so the queue can be arranged undisturbed. A task returns 1 to be deleted by the
 * pool and 0 to stay with its owner. pool.empty() turns 1 only when nothing is queued or running,
 * so waiting for it makes the results complete.
 */
#include "utl/threadpool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "support/test_tasks.h"
#include "support/watchdog.h"

namespace {

// Records the order in which tasks ran.
struct run_log {
  // Tasks append from worker threads while the test reads from its own.
  std::mutex mutex;
  std::string order;
  void add(char c)
  {
    std::lock_guard<std::mutex> lock(mutex);
    order += c;
  }
  std::string get()
  {
    std::lock_guard<std::mutex> lock(mutex);
    return order;
  }
};

// Occupies a worker until the gate opens.
fn_task blocker(gate& g, std::atomic<int>& started)
{
  // Holds references, so the gate and the counter must outlive the task. A started count of 1
  // tells the test that the worker is taken and no longer picks from the queue.
  return fn_task([&g, &started](int) {
    ++started;
    g.wait();
    return 0;
  });
}

}  // namespace

TEST(Threadpool, WithoutWorkersTheMainThreadRunsOneTaskPerHelp)
{
  UTL_threadpool pool(0);
  EXPECT_EQ(pool.get_num_threads(), 0);
  // A value no worker number here takes, so it shows that queueing alone runs nothing.
  int ran_as = 99;
  fn_task task([&](int worker) {
    ran_as = worker;
    return 0;
  });
  pool.queue_task(&task, 0);
  EXPECT_EQ(pool.empty(), 0);
  EXPECT_EQ(ran_as, 99);
  EXPECT_EQ(pool.help_a_bit(), 1);
  EXPECT_EQ(ran_as, 0);
  EXPECT_EQ(pool.empty(), 1);
  EXPECT_EQ(pool.help_a_bit(), 0);
}

TEST(Threadpool, FrontTasksOvertakeWaitingOnes)
{
  watchdog dog("front order");
  UTL_threadpool pool(1);
  gate g;
  std::atomic<int> started{0};
  // Keeps the only worker busy; otherwise it could take A before C is put in front.
  fn_task busy = blocker(g, started);
  pool.queue_task(&busy, 0);
  ASSERT_TRUE(wait_until([&] { return started.load() == 1; }));

  run_log log;
  fn_task a([&](int) { log.add('A'); return 0; });
  fn_task b([&](int) { log.add('B'); return 0; });
  fn_task c([&](int) { log.add('C'); return 0; });
  fn_task x([&](int) { log.add('X'); return 0; });
  UTL_pool_task* back[] = {&a, &b};
  pool.queue_tasks(back, back + 2, 0);
  pool.queue_task(&x, 0);
  pool.queue_task(&c, 1);
  // Zero copies add nothing. The queue went from A B X to C A B X, and C still runs once.
  pool.queue_task_multi(&c, 0, 1);
  g.open();
  ASSERT_TRUE(wait_until([&] { return pool.empty() == 1; }));
  EXPECT_EQ(log.get(), "CABX");
}

TEST(Threadpool, MultiQueueOfOneTaskGoesInAsABlock)
{
  UTL_threadpool pool(0);
  // No lock is needed, since without workers the tasks run on this thread.
  std::string order;
  fn_task x([&](int) { order += 'X'; return 0; });
  fn_task t([&](int) { order += 'T'; return 0; });
  pool.queue_task(&x, 0);
  pool.queue_task_multi(&t, 3, 1);
  while (pool.help_a_bit()) {
  }
  EXPECT_EQ(order, "TTTX");
}

TEST(Threadpool, TasksAskingForDeletionAreDeletedByWhoeverRanThem)
{
  watchdog dog("deletion");
  std::atomic<int> deleted{0};
  UTL_threadpool pool(2);
  for (int i = 0; i < 10; ++i) pool.queue_task(new fn_task([](int) { return 1; }, &deleted), 0);
  // Lives on the stack, so it has to return 0 to keep the pool from deleting it.
  fn_task kept([](int) { return 0; }, &deleted);
  pool.queue_task(&kept, 0);
  ASSERT_TRUE(wait_until([&] { return pool.empty() == 1; }));
  EXPECT_EQ(deleted.load(), 10);
}

TEST(Threadpool, EmptyCountsTheRunningTask)
{
  watchdog dog("empty while running");
  UTL_threadpool pool(1);
  gate g;
  std::atomic<int> started{0};
  fn_task busy = blocker(g, started);
  pool.queue_task(&busy, 0);
  ASSERT_TRUE(wait_until([&] { return started.load() == 1; }));
  // The worker has taken the task off the list, yet the pool must not count as empty until it
  // finishes.
  EXPECT_TRUE(pool.queue->list.empty());
  EXPECT_EQ(pool.empty(), 0);
  g.open();
  EXPECT_TRUE(wait_until([&] { return pool.empty() == 1; }));
}

TEST(Threadpool, WithdrawnTasksNeverRun)
{
  watchdog dog("withdraw");
  UTL_threadpool pool(1);
  gate g;
  std::atomic<int> started{0};
  fn_task running = blocker(g, started);
  pool.queue_task(&running, 0);
  ASSERT_TRUE(wait_until([&] { return started.load() == 1; }));

  run_log log;
  fn_task q1([&](int) { log.add('1'); return 0; });
  fn_task q2([&](int) { log.add('2'); return 0; });
  fn_task q3([&](int) { log.add('3'); return 0; });
  for (fn_task* t : {&q1, &q2, &q3}) pool.queue_task(t, 0);
  // pending counts the running task as well as the three queued ones.
  EXPECT_EQ(pool.pending.load(), 4);

  // The running task is named too, but only queued tasks can be withdrawn. So pending drops from 4
  // to 2, the running one and q3, and the item count, which covers queued tasks only, becomes 1.
  const std::set<UTL_pool_task*> doomed{&running, &q1, &q2};
  pool.remove_tasks(&doomed);
  EXPECT_EQ(pool.pending.load(), 2);
  EXPECT_EQ(pool.queue->items->count.load(), 1);
  g.open();
  ASSERT_TRUE(wait_until([&] { return pool.empty() == 1; }));
  EXPECT_EQ(log.get(), "3");
}

// The swarm withdraws the copies of itself no worker has taken, every frame:
// only queued copies go, at most as many as asked, and the other tasks keep
// their order.
TEST(Threadpool, WithdrawingCopiesOfOneTask)
{
  UTL_threadpool pool(0);
  run_log log;
  fn_task copy([&](int) { log.add('c'); return 0; });
  fn_task x([&](int) { log.add('x'); return 0; });
  fn_task y([&](int) { log.add('y'); return 0; });
  pool.queue_task(&x, 0);
  pool.queue_task_multi(&copy, 3, 1);
  pool.queue_task(&copy, 0);
  pool.queue_task(&y, 0);
  // The queue is c c c x c y. Removing three leaves x c y, so asking for five more finds one, and
  // a further call finds none.
  EXPECT_EQ(pool.remove_copies(&copy, 3), 3);
  EXPECT_EQ(pool.pending.load(), 3);
  EXPECT_EQ(pool.queue->items->count.load(), 3);
  EXPECT_EQ(pool.remove_copies(&copy, 5), 1);
  EXPECT_EQ(pool.remove_copies(&copy, 5), 0);
  while (pool.help_a_bit()) {
  }
  EXPECT_EQ(pool.empty(), 1);
  EXPECT_EQ(log.get(), "xy");
}

TEST(Threadpool, WithdrawingFromAPoolWithoutWorkers)
{
  UTL_threadpool pool(0);
  run_log log;
  fn_task a([&](int) { log.add('a'); return 0; });
  fn_task b([&](int) { log.add('b'); return 0; });
  fn_task c([&](int) { log.add('c'); return 0; });
  UTL_pool_task* all[] = {&a, &b, &c};
  pool.queue_tasks(all, all + 3, 0);
  // The null entry matches no queued task and must do no harm.
  const std::set<UTL_pool_task*> doomed{&b, &c, nullptr};
  pool.remove_tasks(&doomed);
  EXPECT_EQ(pool.help_a_bit(), 1);
  EXPECT_EQ(pool.help_a_bit(), 0);
  EXPECT_EQ(pool.empty(), 1);
  EXPECT_EQ(log.get(), "a");
}

TEST(Threadpool, DestroyingStopsWorkersAheadOfQueuedTasks)
{
  watchdog dog("destroy");
  auto pool = std::make_unique<UTL_threadpool>(4);
  gate g;
  std::atomic<int> started{0};
  std::vector<fn_task> running;
  for (int i = 0; i < 4; ++i) running.push_back(blocker(g, started));
  // A second loop, because push_back may move the tasks as the vector grows and the pool keeps
  // their addresses.
  for (fn_task& t : running) pool->queue_task(&t, 0);
  ASSERT_TRUE(wait_until([&] { return started.load() == 4; }));

  std::atomic<int> queued_ran{0};
  std::vector<std::unique_ptr<fn_task>> queued;
  for (int i = 0; i < 10; ++i) {
    queued.push_back(std::make_unique<fn_task>([&](int) { ++queued_ran; return 0; }));
    pool->queue_task(queued.back().get(), 0);
  }
  // Fetched before the destroyer starts, since reset changes the pool pointer on another thread.
  // The queue itself lives on while the blocked workers hold up the destruction.
  UTL_message_queue<UTL_pool_task*>* q = pool->queue.get();
  std::thread destroyer([&] { pool.reset(); });
  // The four stop orders are in once the queue holds fourteen items.
  ASSERT_TRUE(wait_until([&] { return q->items->count.load() == 14; }));
  // Opened only once the stop orders are queued. Earlier, the workers would be free to start on
  // the ten waiting tasks.
  g.open();
  destroyer.join();
  EXPECT_EQ(queued_ran.load(), 0);
}

TEST(Threadpool, WorkersAreNumberedFromOne)
{
  watchdog dog("numbering");
  UTL_threadpool pool(3);
  std::mutex m;
  std::set<int> numbers;
  // Keeps each worker inside its first task, so the three tasks need three different workers.
  gate g;
  std::atomic<int> started{0};
  std::vector<std::unique_ptr<fn_task>> tasks;
  for (int i = 0; i < 3; ++i) {
    tasks.push_back(std::make_unique<fn_task>([&](int worker) {
      {
        std::lock_guard<std::mutex> lock(m);
        numbers.insert(worker);
      }
      // Raised after the insert, so a count of 3 means all numbers are recorded.
      ++started;
      g.wait();
      return 0;
    }));
    pool.queue_task(tasks.back().get(), 0);
  }
  ASSERT_TRUE(wait_until([&] { return started.load() == 3; }));
  g.open();
  ASSERT_TRUE(wait_until([&] { return pool.empty() == 1; }));
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3}));
}
