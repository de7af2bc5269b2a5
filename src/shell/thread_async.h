#pragma once
// A function run on the worker pool while the caller carries on and polls
// for the result. Every call from THREAD_run_async ends in THREAD_cleanup.
#include <memory>

#include "utl/message_queue.h"
#include "utl/pool_task.h"
#include "utl/thread.h"

class THREAD_call : public UTL_pool_task {
 public:
  THREAD_call(UTL_thread_func func, void* arg);

  // Runs the function, stores its result and signals completion; the call
  // stays its caller's.
  int do_it(int worker) override;
  const char* get_debug_name() override { return "THREAD_call async call"; }

  std::unique_ptr<UTL_message_queue<void*>> done_q;
  UTL_thread_func func;
  void* arg;
  void* result = nullptr;  // written before the completion signal
};

// At the front of the pool's queue; on a pool without workers the function
// has already run when this returns.
THREAD_call* THREAD_run_async(UTL_thread_func func, void* arg);
// 1 when the call has finished; the time-out is that of every wait. Once it
// has said 1, go on to THREAD_cleanup without asking again.
int THREAD_is_done(THREAD_call* call, int timeout_ms);
// The result of a finished call; deletes the call.
void* THREAD_cleanup(THREAD_call* call);
