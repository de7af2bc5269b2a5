/*
 * Halts a pool by queueing the barrier itself once per worker; each copy then stays in do_it,
 * serving the barrier's own queue until it reads a null. `parked` counts workers in and later out
 * again, so halt_pool_finish has to use up the entering units before restart_pool waits for the
 * leaving ones.
 */
#include "utl/threadpool_barrier.h"

#include <vector>

#include "utl/threadpool.h"

UTL_threadpool_barrier::UTL_threadpool_barrier(UTL_threadpool* pool, const char* name)
    : queue(std::make_unique<UTL_message_queue<UTL_pool_task*>>()), pool(pool), name(name)
{
  UTL_semaphore_create(&parked, 0);
}

UTL_threadpool_barrier::~UTL_threadpool_barrier() { UTL_semaphore_destroy(parked); }

void UTL_threadpool_barrier::halt_pool_start(int front)
{
  pool->queue_task_multi(this, pool->get_num_threads(), front);
}

void UTL_threadpool_barrier::take_one_per_worker()
{
  for (int k = 0; k < pool->get_num_threads(); ++k) UTL_semaphore_dec(parked, -1);
}

void UTL_threadpool_barrier::halt_pool_finish() { take_one_per_worker(); }

void UTL_threadpool_barrier::queue_task(UTL_pool_task* task) { UTL_message_queue_write(queue.get(), task); }

void UTL_threadpool_barrier::restart_pool()
{
  const int n = pool->get_num_threads();
  if (n == 0) return;
  const std::vector<UTL_pool_task*> stops(n, nullptr);
  // Queued at the back, so work handed over earlier is taken before the stop orders.
  UTL_message_queue_multi_write(queue.get(), stops.data(), n, 0);
  take_one_per_worker();
}

int UTL_threadpool_barrier::do_it(int worker)
{
  // A worker inside the barrier cannot take another copy, so each unit stands for a different
  // worker.
  UTL_semaphore_inc(parked);
  while (UTL_pool_task* task = UTL_message_queue_read(queue.get(), -1)) UTL_pool_task_run(task, worker);
  UTL_semaphore_inc(parked);
  return 0;
}
