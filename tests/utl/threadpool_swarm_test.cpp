#include "utl/threadpool_swarm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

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

// A free worker may take several copies, so only a pool whose every worker
// is busy shows the wait: the caller runs the whole batch, then waits until
// each copy has run.
TEST(Swarm, WaitsUntilEveryLaunchedCopyHasRun)
{
  watchdog dog("swarm with busy workers");
  UTL_threadpool pool(3);
  gate g;
  std::atomic<int> started{0};
  std::vector<std::unique_ptr<fn_task>> busy;
  for (int i = 0; i < 3; ++i) {
    busy.push_back(std::make_unique<fn_task>([&](int) { ++started; g.wait(); return 0; }));
    pool.queue_task(busy.back().get(), 0);
  }
  ASSERT_TRUE(wait_until([&] { return started.load() == 3; }));

  UTL_threadpool_swarm swarm("region_per_frame");
  std::mutex m;
  std::multiset<int> ran_by;
  std::vector<std::unique_ptr<fn_task>> batch;
  for (int i = 0; i < 10; ++i) {
    batch.push_back(std::make_unique<fn_task>([&](int w) {
      std::lock_guard<std::mutex> lock(m);
      ran_by.insert(w);
      return 0;
    }));
    swarm.add_task(batch.back().get());
  }
  swarm.launch_workers(&pool);
  std::atomic<bool> returned{false};
  std::thread caller([&] {
    swarm.help_and_wait();
    returned = true;
  });
  ASSERT_TRUE(wait_until([&] {
    std::lock_guard<std::mutex> lock(m);
    return ran_by.size() == 10;
  }));
  EXPECT_EQ(ran_by.count(-1), 10u);
  EXPECT_FALSE(returned.load());  // three copies still wait behind the busy tasks
  g.open();
  caller.join();
  EXPECT_TRUE(pool.queue->list.empty());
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
