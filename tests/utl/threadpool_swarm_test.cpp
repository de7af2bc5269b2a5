#include "utl/threadpool_swarm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "support/held_workers.h"
#include "support/test_tasks.h"
#include "support/watchdog.h"
#include "utl/threadpool.h"

TEST(Swarm, WithoutWorkersTheCallerRunsTheWholeBatch)
{
  UTL_threadpool pool(0);
  UTL_threadpool_swarm swarm("fm_swarm");
  EXPECT_STREQ(swarm.get_debug_name(), "fm_swarm");
  std::vector<int> workers;
  std::atomic<int> deleted{0};
  for (int i = 0; i < 5; ++i)
    swarm.add_task(new fn_task([&](int w) { workers.push_back(w); return 1; }, &deleted));
  swarm.launch_workers(&pool);
  EXPECT_EQ(pool.empty(), 1);
  swarm.help_and_wait();
  EXPECT_EQ(workers, std::vector<int>(5, -1));
  EXPECT_EQ(deleted.load(), 5);
}

// Workers that do not come (asleep, or busy elsewhere) hold nothing up: the
// caller runs the whole batch, and the copies none of them took are
// withdrawn, so they never run on a later batch or a destroyed swarm.
TEST(Swarm, ReturnsWithoutWaitingForWorkersThatDidNotCome)
{
  watchdog dog("swarm with held workers");
  UTL_threadpool pool(3);
  held_workers held(pool);

  std::atomic<int> swarm_deleted{0};
  {
    UTL_threadpool_swarm swarm("region_per_frame");
    std::multiset<int> ran_by;
    std::vector<std::unique_ptr<fn_task>> batch;
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < 10; ++i) {
        batch.push_back(std::make_unique<fn_task>([&](int w) {
          ran_by.insert(w);
          return 0;
        }));
        swarm.add_task(batch.back().get());
      }
      swarm.launch_workers(&pool);
      swarm.help_and_wait();
    }
    EXPECT_EQ(ran_by.count(-1), 30u);
    EXPECT_TRUE(pool.queue->list.empty());
    EXPECT_EQ(pool.pending.load(), 3);  // only the held tasks
  }
  held.g.open();
  EXPECT_TRUE(wait_until([&] { return pool.empty() == 1; }));
}

// A worker that has claimed a task is waited for: the caller returns only
// after that task has finished, whatever else it ran meanwhile.
TEST(Swarm, WaitsForATaskAWorkerClaimed)
{
  watchdog dog("swarm with a long task");
  UTL_threadpool pool(1);
  UTL_threadpool_swarm swarm("fm_swarm");
  gate g;
  std::atomic<int> long_ran_by{0};
  std::atomic<bool> long_started{false}, long_finished{false};
  fn_task long_task([&](int w) {
    long_ran_by = w;
    long_started = true;
    g.wait();
    long_finished = true;
    return 0;
  });
  std::atomic<int> short_runs{0};
  fn_task short_task([&](int) { ++short_runs; return 0; });
  swarm.add_task(&long_task);
  for (int i = 0; i < 5; ++i) swarm.add_task(&short_task);
  swarm.launch_workers(&pool);
  ASSERT_TRUE(wait_until([&] { return long_started.load(); }));
  EXPECT_EQ(long_ran_by.load(), 1);

  std::atomic<bool> returned{false};
  bool finished_at_return = false;
  std::thread caller([&] {
    swarm.help_and_wait();
    finished_at_return = long_finished.load();
    returned = true;
  });
  ASSERT_TRUE(wait_until([&] { return short_runs.load() == 5; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // room for an early return to show
  EXPECT_FALSE(returned.load());
  g.open();
  caller.join();
  EXPECT_TRUE(finished_at_return);
  EXPECT_TRUE(wait_until([&] { return pool.empty() == 1; }));
}

// Many rounds of swarms on many workers, with tasks of uneven length: every
// task runs exactly once per round and every round ends.
TEST(Swarm, StressEveryTaskRunsExactlyOncePerRound)
{
  watchdog dog("swarm stress");
  UTL_threadpool pool(8);
  UTL_threadpool_swarm swarm("stress");
  constexpr int tasks_per_round = 37;
  std::vector<std::atomic<int>> runs(tasks_per_round);
  std::vector<std::unique_ptr<fn_task>> batch;
  for (int i = 0; i < tasks_per_round; ++i)
    batch.push_back(std::make_unique<fn_task>([&runs, i](int) {
      volatile int spin = 0;
      for (int k = 0; k < (i % 5) * 200; ++k) spin = spin + k;
      ++runs[i];
      return 0;
    }));

  for (int round = 1; round <= 2000; ++round) {
    for (auto& t : batch) swarm.add_task(t.get());
    swarm.launch_workers(&pool);
    swarm.help_and_wait();
    for (int i = 0; i < tasks_per_round; ++i) ASSERT_EQ(runs[i].load(), round) << "task " << i;
  }
  EXPECT_TRUE(wait_until([&] { return pool.empty() == 1; }));
}
