/*
 * Checks that a barrier holds all workers of a pool between halt_pool_finish and restart_pool.
 * Halting takes two steps: halt_pool_start begins it, and halt_pool_finish blocks until running
 * tasks are done. Meanwhile tasks given to the barrier still run on a held worker, while tasks
 * given to the pool wait for the restart.
 */
#include "utl/threadpool_barrier.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "support/test_tasks.h"
#include "support/watchdog.h"
#include "utl/threadpool.h"

TEST(Barrier, HoldsEveryWorkerUntilRestart)
{
  watchdog dog("barrier");
  UTL_threadpool pool(4);
  UTL_threadpool_barrier barrier(&pool, "halt_for_scenery_shift");
  EXPECT_STREQ(barrier.get_debug_name(), "halt_for_scenery_shift");
  barrier.halt_pool_start(1);
  barrier.halt_pool_finish();

  std::atomic<int> pool_task_ran{0};
  fn_task later([&](int) { ++pool_task_ran; return 0; });
  // Queued ahead of the barrier's own task, so a worker that was not held would have had the
  // chance to run it first.
  pool.queue_task(&later, 0);

  std::atomic<int> parked_worker{0};
  std::atomic<int> deleted{0};
  barrier.queue_task(new fn_task([&](int w) { parked_worker = w; return 1; }, &deleted));
  // Deletion follows the run, so once it is counted parked_worker has been written.
  ASSERT_TRUE(wait_until([&] { return deleted.load() == 1; }));
  EXPECT_GE(parked_worker.load(), 1);
  EXPECT_LE(parked_worker.load(), 4);
  EXPECT_EQ(pool_task_ran.load(), 0);

  barrier.restart_pool();
  EXPECT_TRUE(wait_until([&] { return pool.empty() == 1; }));
  EXPECT_EQ(pool_task_ran.load(), 1);
}

TEST(Barrier, HaltWaitsForTheRunningTask)
{
  watchdog dog("barrier behind a running task");
  UTL_threadpool pool(2);
  gate g;
  std::atomic<int> started{0};
  std::atomic<bool> finished{false};
  fn_task long_task([&](int) {
    ++started;
    g.wait();
    finished = true;
    return 0;
  });
  pool.queue_task(&long_task, 0);
  // The task must be running before the halt starts; otherwise there would be nothing to wait for.
  ASSERT_TRUE(wait_until([&] { return started.load() == 1; }));

  UTL_threadpool_barrier barrier(&pool, "explicit load region shift barrier");
  barrier.halt_pool_start(1);
  // Finishing the halt blocks until the gate opens, so it needs its own thread while this one
  // opens the gate.
  std::thread halter([&] {
    barrier.halt_pool_finish();
    EXPECT_TRUE(finished.load());
  });
  g.open();
  halter.join();
  barrier.restart_pool();
}

TEST(Barrier, WithoutWorkersNothingWaits)
{
  UTL_threadpool pool(0);
  UTL_threadpool_barrier barrier(&pool, "b");
  barrier.halt_pool_start(1);
  barrier.halt_pool_finish();
  barrier.restart_pool();
  EXPECT_EQ(pool.empty(), 1);
}

// Tasks stream through the pool while the main thread halts and restarts
// it over and over: no task may run while the pool is held, and every halt
// must finish.
TEST(Barrier, StressNoTaskRunsWhileHeld)
{
  watchdog dog("barrier stress");
  UTL_threadpool pool(6);
  std::atomic<bool> held{false};
  std::atomic<int> ran_while_held{0};
  std::atomic<int> ran{0};
  std::atomic<int> deleted{0};
  UTL_threadpool_barrier barrier(&pool, "stress");
  constexpr int rounds = 500;
  constexpr int tasks_per_round = 20;
  for (int round = 0; round < rounds; ++round) {
    for (int i = 0; i < tasks_per_round; ++i)
      pool.queue_task(new fn_task(
                          [&](int) {
                            // The flag is up only while the pool should be held, so a task that
                            // sees it has slipped past the barrier.
                            if (held.load()) ++ran_while_held;
                            ++ran;
                            return 1;
                          },
                          &deleted),
                      round % 2);
    barrier.halt_pool_start(1);
    barrier.halt_pool_finish();
    held = true;
    // Has to be cleared before the restart, or a properly released task could see it and be
    // counted as an offender.
    held = false;
    barrier.restart_pool();
  }
  ASSERT_TRUE(wait_until([&] { return pool.empty() == 1; }));
  EXPECT_EQ(ran_while_held.load(), 0);
  EXPECT_EQ(ran.load(), rounds * tasks_per_round);
  EXPECT_EQ(deleted.load(), rounds * tasks_per_round);
}
