#pragma once
// Parks every worker of a pool so that the halting thread can change data
// that tasks read, then lets them go again. In order: halt_pool_start(1),
// halt_pool_finish(), change the data (optionally handing work to the
// parked workers with queue_task), restart_pool(). Only the main thread
// halts; a halt started on a worker would wait for itself.
#include <memory>

#include "utl/message_queue.h"
#include "utl/pool_task.h"
#include "utl/semaphore.h"

class UTL_threadpool;

class UTL_threadpool_barrier : public UTL_pool_task {
 public:
  // `name` must outlive the barrier (a literal).
  UTL_threadpool_barrier(UTL_threadpool* pool, const char* name);
  // No worker may be inside the barrier.
  ~UTL_threadpool_barrier() override;
  UTL_threadpool_barrier(const UTL_threadpool_barrier&) = delete;
  UTL_threadpool_barrier& operator=(const UTL_threadpool_barrier&) = delete;

  void halt_pool_start(int front);
  // Returns once every worker is parked.
  void halt_pool_finish();
  // Runs on one of the parked workers, with its own worker number.
  void queue_task(UTL_pool_task* task);
  // Returns once every worker has left the barrier.
  void restart_pool();

  int do_it(int worker) override;
  const char* get_debug_name() override { return name; }

 private:
  void take_one_per_worker();

  std::unique_ptr<UTL_message_queue<UTL_pool_task*>> queue;
  UTL_semaphore* parked = nullptr;  // one unit per worker entering, one per worker leaving
  UTL_threadpool* pool;
  const char* name;
};
