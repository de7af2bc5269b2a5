#include "utl/threadpool_swarm.h"

#include "shell/thread_wrapper.h"
#include "utl/threadpool.h"

namespace {

// Only a chance to look for fatal reports from workers; a batch may take
// as long as it needs.
constexpr int exception_check_ms = 5000;

}  // namespace

UTL_threadpool_swarm::UTL_threadpool_swarm(const std::string& name)
    : name(name), queue(std::make_unique<UTL_message_queue<UTL_pool_task*>>())
{
  UTL_semaphore_create(&done, 0);
}

UTL_threadpool_swarm::~UTL_threadpool_swarm() { UTL_semaphore_destroy(done); }

void UTL_threadpool_swarm::add_task(UTL_pool_task* task) { UTL_message_queue_write(queue.get(), task); }

void UTL_threadpool_swarm::launch_workers(UTL_threadpool* pool)
{
  launched = pool->get_num_threads();
  pool->queue_task_multi(this, launched, 1);
}

void UTL_threadpool_swarm::run_batch(int worker)
{
  while (UTL_pool_task* task = UTL_message_queue_read(queue.get(), 0)) UTL_pool_task_run(task, worker);
}

int UTL_threadpool_swarm::do_it(int worker)
{
  run_batch(worker);
  UTL_semaphore_inc(done);
  return 0;
}

void UTL_threadpool_swarm::help_and_wait()
{
  run_batch(-1);
  for (int copy = 0; copy < launched; ++copy) {
    for (;;) {
      const int took = UTL_semaphore_dec(done, exception_check_ms);
      THREAD_check_exception(0);
      if (took) break;
    }
  }
  launched = 0;
}
