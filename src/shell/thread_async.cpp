/*
 * Wraps a function and its argument as a pool task whose completion travels through the call's own
 * message queue. The caller starts it, polls until done, then collects the result, which also
 * frees the call.
 */
#include "shell/thread_async.h"

#include "shell/thread_wrapper.h"
#include "utl/threadpool.h"

namespace {

bool pool_has_workers() { return g_threadpool && g_threadpool->get_num_threads() > 0; }

}  // namespace

THREAD_call::THREAD_call(UTL_thread_func func, void* arg)
    : done_q(std::make_unique<UTL_message_queue<void*>>()), func(func), arg(arg)
{
}

int THREAD_call::do_it(int /*worker*/)
{
  result = func(arg);
  // Must stay the last use of this object: once signalled, the caller may delete it.
  UTL_message_queue_write(done_q.get(), static_cast<void*>(this));
  return 0;
}

THREAD_call* THREAD_run_async(UTL_thread_func func, void* arg)
{
  auto* call = new THREAD_call(func, arg);
  if (pool_has_workers())
    g_threadpool->queue_task(call, 1);
  else
    call->do_it(-1);
  return call;
}

int THREAD_is_done(THREAD_call* call, int timeout_ms)
{
  THREAD_check_exception(0);
  // Without workers the function already ran inside THREAD_run_async, so there is nothing to wait
  // for.
  if (!pool_has_workers()) return 1;
  void* signal = UTL_message_queue_read(call->done_q.get(), timeout_ms);
  THREAD_check_exception(0);
  return signal ? 1 : 0;
}

void* THREAD_cleanup(THREAD_call* call)
{
  THREAD_check_exception(0);
  void* result = call->result;
  delete call;
  return result;
}
