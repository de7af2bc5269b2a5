/*
 * Queues itself once per worker and counts arrivals; the last one runs the callback and releases
 * the others.
 */
#include "utl/threadpool_sync.h"

#include "utl/threadpool.h"

UTL_threadpool_sync::UTL_threadpool_sync(UTL_threadpool* pool, const char* name) : pool(pool), name(name)
{
  UTL_semaphore_create(&release, 0);
}

UTL_threadpool_sync::~UTL_threadpool_sync() { UTL_semaphore_destroy(release); }

void UTL_threadpool_sync::queue_me(callback_t cb, void* arg, int delete_flag, int front)
{
  arrived.store(0);
  callback = cb;
  argument = arg;
  delete_when_done = delete_flag;
  expected = pool->get_num_threads();
  pool->queue_task_multi(this, expected, front);
}

int UTL_threadpool_sync::do_it(int /*worker*/)
{
  // fetch_add returns the old count: with 4 workers the last one sees 3 + 1. Nobody leaves before
  // that, so just one copy brings the count back to 0.
  if (arrived.fetch_add(1) + 1 == expected) {
    if (callback) callback(argument);
    // Starts at 1 because the last arrival does not wait itself.
    for (int k = 1; k < expected; ++k) UTL_semaphore_inc(release);
  } else {
    UTL_semaphore_dec(release, -1);
  }
  // Whoever leaves last is the only one still touching the sync.
  if (arrived.fetch_sub(1) - 1 == 0) return delete_when_done;
  return 0;
}
