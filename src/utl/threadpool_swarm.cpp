#include "utl/threadpool_swarm.h"

#include "shell/thread_wrapper.h"
#include "utl/threadpool.h"

namespace {

// Only a chance to look for fatal reports from workers; a batch may take
// as long as it needs.
constexpr int exception_check_ms = 5000;

}  // namespace

UTL_threadpool_swarm::UTL_threadpool_swarm(const std::string& name) : name(name) { UTL_semaphore_create(&done, 0); }

UTL_threadpool_swarm::~UTL_threadpool_swarm() { UTL_semaphore_destroy(done); }

void UTL_threadpool_swarm::add_task(UTL_pool_task* task) { batch.push_back(task); }

void UTL_threadpool_swarm::launch_workers(UTL_threadpool* to)
{
  pool = to;
  launched = to->get_num_threads();
  entered.store(0, std::memory_order_relaxed);
  // The pool's queue lock publishes the batch to the workers.
  to->queue_task_multi(this, launched, 1);
}

void UTL_threadpool_swarm::run_batch(int worker)
{
  for (;;) {
    const std::size_t claimed = next.fetch_add(1, std::memory_order_relaxed);
    if (claimed >= batch.size()) return;
    UTL_pool_task_run(batch[claimed], worker);
  }
}

int UTL_threadpool_swarm::do_it(int worker)
{
  entered.fetch_add(1, std::memory_order_relaxed);
  run_batch(worker);
  UTL_semaphore_inc(done);
  return 0;
}

void UTL_threadpool_swarm::help_and_wait()
{
  run_batch(-1);
  // Every task is claimed. A copy still queued would find nothing to do, so
  // it is withdrawn rather than waited for; at most the copies that have not
  // reached a worker can still be queued.
  int taken = launched;
  const int not_entered = launched - entered.load(std::memory_order_relaxed);
  if (not_entered > 0) taken -= pool->remove_copies(this, not_entered);
  for (int copy = 0; copy < taken; ++copy) {
    for (;;) {
      const int took = UTL_semaphore_dec(done, exception_check_ms);
      THREAD_check_exception(0);
      if (took) break;
    }
  }
  launched = 0;
  pool = nullptr;
  batch.clear();
  next.store(0, std::memory_order_relaxed);
}
