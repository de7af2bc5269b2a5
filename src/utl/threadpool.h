#pragma once
// The worker pool: a fixed set of worker threads taking tasks from one
// first-in, first-out queue. Urgent work goes to the front; queued tasks can
// be withdrawn until a worker has taken them. With no workers, nothing runs
// until the main thread calls help_a_bit.
#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "utl/message_queue.h"
#include "utl/pool_task.h"

class UTL_threadpool {
 public:
  // Starts `count` workers, numbered 1 to count in that order.
  explicit UTL_threadpool(int count);
  // Stops every worker after the task it is running and joins them; tasks
  // still queued are neither run nor deleted.
  ~UTL_threadpool();
  UTL_threadpool(const UTL_threadpool&) = delete;
  UTL_threadpool& operator=(const UTL_threadpool&) = delete;

  void queue_task(UTL_pool_task* task, int front);
  // The tasks [first, last) as one block, in their order.
  void queue_tasks(UTL_pool_task** first, UTL_pool_task** last, int front);
  // The same task `count` times as one block: one copy per worker.
  void queue_task_multi(UTL_pool_task* task, int count, int front);
  // Withdraws every queued task in the set; tasks already taken by a worker
  // are not affected. Withdrawn tasks stay their owner's.
  void remove_tasks(const std::set<UTL_pool_task*>* tasks);
  static int edit_nuke(std::vector<UTL_pool_task*>& items, void* task_set);
  // Withdraws up to `at_most` queued copies of one task, without allocating;
  // returns how many it withdrew. Copies a worker has taken are not affected.
  int remove_copies(UTL_pool_task* task, int at_most);

  // Main thread only: runs the oldest task as worker 0. 1 when one ran.
  int help_a_bit();
  // 1 when nothing is queued and nothing is running.
  int empty();
  int get_num_threads() const { return static_cast<int>(threads.size()); }

  // The pool's state, open to inspection (tests look at the queue).
  std::vector<unsigned long> threads;  // worker k is entry k-1
  std::vector<unsigned long> thread_copies1;
  std::vector<unsigned long> thread_copies2;
  std::unique_ptr<UTL_message_queue<UTL_pool_task*>> queue;
  // Queued and not yet finished; the null stop orders are not counted.
  std::atomic<int32_t> pending{0};

 private:
  static void* worker_main(void* start_record);
  void finish_task(UTL_pool_task* task, int worker);
};
