#pragma once
// A batch of tasks that every worker and the launching thread run
// together: the launcher helps with the batch, then waits until each worker
// has finished its share. Fill, launch, help and wait, then fill again.
#include <memory>
#include <string>

#include "utl/message_queue.h"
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

  // Adds to the batch; nothing runs yet.
  void add_task(UTL_pool_task* task);
  // Hands one copy of the swarm to every worker, ahead of waiting tasks.
  void launch_workers(UTL_threadpool* pool);
  // A worker's share: runs batch tasks until the batch is empty.
  int do_it(int worker) override;
  // On the launching thread: runs batch tasks as worker -1, then waits for
  // every launched copy, reporting fatal exceptions forwarded meanwhile.
  void help_and_wait();
  const char* get_debug_name() override { return name.c_str(); }

 private:
  void run_batch(int worker);

  std::string name;
  int launched = 0;
  std::unique_ptr<UTL_message_queue<UTL_pool_task*>> queue;
  UTL_semaphore* done = nullptr;  // one unit per copy that found the batch empty
};
