#pragma once
// A unit of background work for the worker pool.

class UTL_pool_task {
 public:
  virtual ~UTL_pool_task() = default;
  // `worker` is 1..n on the pool's own threads, 0 when the main thread runs
  // the task through help_a_bit, and -1 when a thread helping a swarm (or an
  // asynchronous call on a pool without workers) runs it. Nonzero asks
  // whoever ran the task to delete it straight away; 0 leaves it to its
  // owner.
  virtual int do_it(int worker) = 0;
  virtual const char* get_debug_name() = 0;
};

// Runs a task and deletes it when it asks for that.
inline void UTL_pool_task_run(UTL_pool_task* task, int worker)
{
  if (task->do_it(worker)) delete task;
}
