/*
 * Runs tasks on worker threads that read one shared queue, where a null entry is the order to
 * stop. Tasks are added and withdrawn through that queue, and `pending` follows each change so
 * that empty() can answer without looking into it. Workers and help_a_bit both go through
 * finish_task, which lowers the count only after the task has run.
 */
#include "utl/threadpool.h"

#include <algorithm>

#include "shell/thread_wrapper.h"
#include "utl/thread.h"

namespace {

struct worker_start {
  UTL_threadpool* pool;
  int worker;
};

}  // namespace

UTL_threadpool::UTL_threadpool(int count)
    : threads(count, 0),
      thread_copies1(count, 0),
      thread_copies2(count, 0),
      queue(std::make_unique<UTL_message_queue<UTL_pool_task*>>())
{
  // The start record is on the heap because it must outlive this pass of the loop; the worker
  // deletes it. The identifier vectors already have their full size, so the element addresses
  // handed out stay valid.
  for (int k = 0; k < count; ++k)
    THREAD_create(worker_main, new worker_start{this, k + 1}, &threads[k], &thread_copies1[k],
                  &thread_copies2[k], 1);
}

UTL_threadpool::~UTL_threadpool()
{
  // Stop orders go to the front, so workers stop ahead of waiting tasks.
  const std::vector<UTL_pool_task*> stops(threads.size(), nullptr);
  // One null per worker is enough: a worker leaves its loop at the first null and never reads a
  // second.
  UTL_message_queue_multi_write(queue.get(), stops.data(), static_cast<int>(stops.size()), 1);
  for (unsigned long& thread : threads) UTL_thread_join(&thread, nullptr);
}

void* UTL_threadpool::worker_main(void* start_record)
{
  const worker_start start = *static_cast<worker_start*>(start_record);
  delete static_cast<worker_start*>(start_record);
  while (UTL_pool_task* task = UTL_message_queue_read(start.pool->queue.get(), -1))
    start.pool->finish_task(task, start.worker);
  return nullptr;
}

void UTL_threadpool::finish_task(UTL_pool_task* task, int worker)
{
  UTL_pool_task_run(task, worker);
  pending.fetch_sub(1);
}

void UTL_threadpool::queue_task(UTL_pool_task* task, int front)
{
  // Counted before the write, since a worker could otherwise finish the task first and take
  // `pending` below zero.
  pending.fetch_add(1);
  UTL_message_queue_multi_write(queue.get(), &task, 1, front);
}

void UTL_threadpool::queue_tasks(UTL_pool_task** first, UTL_pool_task** last, int front)
{
  const int n = static_cast<int>(last - first);
  pending.fetch_add(n);
  UTL_message_queue_multi_write(queue.get(), first, n, front);
}

void UTL_threadpool::queue_task_multi(UTL_pool_task* task, int count, int front)
{
  if (count <= 0) return;
  pending.fetch_add(count);
  UTL_message_queue_copies_write(queue.get(), task, count, front);
}

int UTL_threadpool::edit_nuke(std::vector<UTL_pool_task*>& items, void* task_set)
{
  const auto& doomed = *static_cast<const std::set<UTL_pool_task*>*>(task_set);
  // Every queued copy goes and the rest keep their order: A, B, A, C with A doomed becomes B, C
  // and returns 2.
  const auto kept_end = std::remove_if(items.begin(), items.end(),
                                       [&](UTL_pool_task* t) { return doomed.count(t) != 0; });
  const int removed = static_cast<int>(items.end() - kept_end);
  items.erase(kept_end, items.end());
  return removed;
}

void UTL_threadpool::remove_tasks(const std::set<UTL_pool_task*>* tasks)
{
  const int removed = UTL_message_queue_edit(queue.get(), edit_nuke,
                                             const_cast<std::set<UTL_pool_task*>*>(tasks));
  // Subtracts the entries really removed, not the size of the set, which may name tasks that are
  // already taken or queued several times.
  pending.fetch_sub(removed);
}

int UTL_threadpool::remove_copies(UTL_pool_task* task, int at_most)
{
  const int removed = UTL_message_queue_remove(queue.get(), task, at_most);
  pending.fetch_sub(removed);
  return removed;
}

int UTL_threadpool::help_a_bit()
{
  UTL_pool_task* task = UTL_message_queue_read(queue.get(), 0);
  if (!task) return 0;
  // Worker number 0 is free for the helper because the pool's own workers count from 1.
  finish_task(task, 0);
  return 1;
}

int UTL_threadpool::empty() { return pending.load() == 0 ? 1 : 0; }
