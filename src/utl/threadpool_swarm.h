#pragma once
// A batch of tasks that every worker and the launching thread run
// together: fill, launch, help and wait, then fill again. Workers and the
// launcher claim tasks from one shared index, so the launcher never waits
// for a worker that has not woken up: when no worker comes in time it runs
// the whole batch itself and withdraws the copies nobody took. It waits only
// for the workers that did take a copy, which are running their last task.
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "utl/pool_task.h"
#include "utl/semaphore.h"

class UTL_threadpool;

class UTL_threadpool_swarm : public UTL_pool_task {
 public:
  explicit UTL_threadpool_swarm(const std::string& name);
  // No worker may still hold a copy. Tasks left in the batch are dropped.
  ~UTL_threadpool_swarm() override;
  UTL_threadpool_swarm(const UTL_threadpool_swarm&) = delete;
  UTL_threadpool_swarm& operator=(const UTL_threadpool_swarm&) = delete;

  // Adds to the batch; nothing runs yet. Only while the swarm is not
  // launched, on the thread that launches it.
  void add_task(UTL_pool_task* task);
  // Hands one copy of the swarm to every worker, ahead of waiting tasks.
  void launch_workers(UTL_threadpool* pool);
  // A worker's share: runs batch tasks until none is left unclaimed.
  int do_it(int worker) override;
  // On the launching thread: runs unclaimed batch tasks as worker -1,
  // withdraws the copies no worker has taken, then waits for every taken
  // copy, reporting fatal exceptions forwarded meanwhile.
  void help_and_wait();
  const char* get_debug_name() override { return name.c_str(); }

 private:
  void run_batch(int worker);

  std::string name;
  int launched = 0;
  UTL_threadpool* pool = nullptr;    // the copies were handed to, while launched
  std::vector<UTL_pool_task*> batch;  // unchanged while launched
  UTL_semaphore* done = nullptr;     // one unit per taken copy that found nothing left
  std::atomic<int> entered{0};       // copies that reached a worker since the launch
  // The next task to claim. Every claim writes it, so it has a cache line of
  // its own and the batch's fields stay shared-clean.
  alignas(64) std::atomic<std::size_t> next{0};
};
