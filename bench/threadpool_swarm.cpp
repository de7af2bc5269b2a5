// A swarm of 20 tiny tasks launched, helped and waited for, as the flight
// model does every frame. Reports the median time of one round besides the
// mean, since a round's cost is dominated by waking the workers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <vector>

#include "utl/threadpool.h"
#include "utl/threadpool_swarm.h"

namespace {

// Each task on its own cache line, as real tasks work on their own data.
class alignas(64) tiny_task : public UTL_pool_task {
 public:
  int do_it(int) override
  {
    work.fetch_add(1, std::memory_order_relaxed);
    return 0;
  }
  const char* get_debug_name() override { return "tiny_task"; }
  std::atomic<int> work{0};
};

void BM_swarm_of_20(benchmark::State& state)
{
  UTL_threadpool pool(static_cast<int>(state.range(0)));
  UTL_threadpool_swarm swarm("fm_swarm");
  std::array<tiny_task, 20> tasks;
  std::vector<double> rounds_us;
  rounds_us.reserve(1 << 20);

  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (tiny_task& t : tasks) swarm.add_task(&t);
    swarm.launch_workers(&pool);
    swarm.help_and_wait();
    const auto end = std::chrono::steady_clock::now();
    rounds_us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }

  std::sort(rounds_us.begin(), rounds_us.end());
  if (!rounds_us.empty()) {
    state.counters["median_us"] = rounds_us[rounds_us.size() / 2];
    state.counters["p90_us"] = rounds_us[rounds_us.size() * 9 / 10];
  }
}

}  // namespace

BENCHMARK(BM_swarm_of_20)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(7)->UseRealTime();
