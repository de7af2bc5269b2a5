#include "shell/thread_wrapper.h"

#include <cxxabi.h>

#include <algorithm>
#include <exception>
#include <memory>

#include "ogl/gl_ext.h"
#include "shell/alerts.h"
#include "shell/cons.h"
#include "shell/shell_globals.h"
#include "utl/cmdline.h"
#include "utl/message_queue.h"
#include "utl/processor_count.h"
#include "utl/runloop.h"
#include "utl/threadpool.h"

UTL_threadpool* g_threadpool = nullptr;

namespace {

constexpr int min_workers = 1;
constexpr int max_workers = 32;
// Keeps an absurd "--num_workers" value from overflowing before the limit.
constexpr long num_workers_ceiling = 1000000;

unsigned long main_thread = 0;
UTL_message_queue<exce_class*>* quit_exce = nullptr;  // kinds t_exit and t_crash
UTL_message_queue<exce_class*>* warn_exce = nullptr;  // kind t_warn
int threads_inited = 0;

// Lives on the creator's stack until the new thread has signalled its start.
struct launch_record {
  UTL_thread_func func;
  void* arg;
  UTL_message_queue<void*>* start_q;
  int wants_gl;            // cleared by the new thread when its context cannot be made current
  GLXContext loader_ctx;
};

// Ending a thread unwinds its stack with an exception object the library
// keeps to itself; its handler below sees it as a null reference, which is
// how that exception works, not a fault the sanitizer should flag.
__attribute__((no_sanitize("null"))) void* THREAD_launch(void* record_ptr)
{
  auto* record = static_cast<launch_record*>(record_ptr);
  if (record->wants_gl && !MACIBM_set_context_loader(record->loader_ctx)) record->wants_gl = 0;
  const UTL_thread_func func = record->func;
  void* const arg = record->arg;
  UTL_message_queue_write(record->start_q, static_cast<void*>(nullptr));
  // The record may be gone from here on.

  exce_class escaped;
  try {
    return func(arg);
  } catch (abi::__forced_unwind&) {
    throw;  // the thread is being ended (UTL_thread_exit): let it end
  } catch (const exce_class& e) {
    escaped = e;
    escaped.MakeFatal();
  } catch (const std::exception& e) {
    escaped = exce_class("Caught an unhandled C++ exception", e.what(), "", "", "Thread/hl_thread", __LINE__,
                         t_crash);
  } catch (...) {
    escaped = exce_class("Caught an unhandled unknown exception", "", "", "", "Thread/hl_thread", __LINE__,
                         t_crash);
  }
  // Sent outside the handler: a fatal send ends this thread.
  THREAD_send_exception(escaped);
  return nullptr;
}

void report_all(UTL_message_queue<exce_class*>* q)
{
  while (exce_class* raw = UTL_message_queue_read(q, 0)) {
    const std::unique_ptr<exce_class> e(raw);
    e->Report();
  }
}

void discard_all(UTL_message_queue<exce_class*>*& q)
{
  while (exce_class* e = UTL_message_queue_read(q, 0)) delete e;
  delete q;
  q = nullptr;
}

// Leading decimal digits; none counts as 0.
long leading_number(const std::string& text)
{
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = std::min(value * 10 + (c - '0'), num_workers_ceiling);
  }
  return value;
}

}  // namespace

void THREAD_init()
{
  main_thread = UTL_get_current_thread();
  warn_exce = new UTL_message_queue<exce_class*>;
  quit_exce = new UTL_message_queue<exce_class*>;
  threads_inited = 1;
}

int THREAD_is_inited() { return threads_inited; }

int THREAD_is_main_thread() { return pthread_equal(UTL_get_current_thread(), main_thread) ? 1 : 0; }

void THREAD_create(UTL_thread_func func, void* arg, unsigned long* id, unsigned long* id_copy1,
                   unsigned long* id_copy2, int wants_gl)
{
  GLXContext loader_ctx = nullptr;
  if (!glExt.threaded_avail) {
    wants_gl = 0;
  } else if (wants_gl) {
    loader_ctx = cons.cons_make_loader();
    if (!loader_ctx) {
      glExt.threaded_ogl_failed();
      wants_gl = 0;
    }
  }
  const std::unique_ptr<UTL_message_queue<void*>> start_q(new UTL_message_queue<void*>);
  launch_record record{func, arg, start_q.get(), wants_gl, loader_ctx};
  UTL_thread_create(THREAD_launch, &record, id, id_copy1, id_copy2);
  UTL_message_queue_read(start_q.get(), -1);
  // The new thread has written the flag before its start signal.
  if (wants_gl && !record.wants_gl) glExt.threaded_ogl_failed();
}

void THREAD_send_exception(const exce_class& e)
{
  // Before the layer is up (or after it is down) every thread counts as the
  // main thread and reports for itself.
  if (!threads_inited) {
    if (e.kind == t_warn || e.kind == t_exit || e.kind == t_crash) e.Report();
    return;
  }
  switch (e.kind) {
    case t_warn:
      UTL_message_queue_write(warn_exce, new exce_class(e));
      return;
    case t_exit:
    case t_crash:
      UTL_message_queue_write(quit_exce, new exce_class(e));
      if (!THREAD_is_main_thread()) UTL_thread_exit(nullptr);
      return;
    default:
      return;
  }
}

void THREAD_check_exception(int also_warnings)
{
  if (!threads_inited) return;
  report_all(quit_exce);
  if (also_warnings) report_all(warn_exce);
}

int THREAD_worker_count(int processors)
{
  long count = processors;
  if (cmdline.has_option("--num_workers")) count = leading_number(cmdline.get_option("--num_workers")) + 1;
  if (!glExt.threaded_avail) return 0;
  return static_cast<int>(std::clamp(count - 1, static_cast<long>(min_workers), static_cast<long>(max_workers)));
}

void THREAD_make_workers()
{
  const int processors = UTL_count_processors();
  {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << "CPU count        : " << processors << "\n";
  }
  g_threadpool = new UTL_threadpool(THREAD_worker_count(processors));
  UTL_runloop_init();
}

void THREAD_shutdown()
{
  delete g_threadpool;
  g_threadpool = nullptr;
  UTL_runloop_shutdown();
  if (warn_exce) discard_all(warn_exce);
  if (quit_exce) discard_all(quit_exce);
  threads_inited = 0;
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << "Clean exit from threads.\n";
}
