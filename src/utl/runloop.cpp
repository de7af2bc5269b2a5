#include "utl/runloop.h"

#include <cstdio>
#include <limits>

#include "utl/message_queue.h"

namespace {

UTL_message_queue<UTL_runloop_task*>* s_runloop_q = nullptr;

int run_at_most(int n)
{
  int ran = 0;
  while (ran < n) {
    UTL_runloop_task* task = UTL_message_queue_read(s_runloop_q, 0);
    if (!task) break;
    task->do_runloop_work();
    ++ran;
  }
  return ran;
}

}  // namespace

void UTL_runloop_init() { s_runloop_q = new UTL_message_queue<UTL_runloop_task*>; }

bool UTL_runloop_ready() { return s_runloop_q != nullptr; }

void UTL_runloop_queue(UTL_runloop_task* task) { UTL_message_queue_write(s_runloop_q, task); }

int UTL_runloop_run(int n) { return s_runloop_q ? run_at_most(n) : 0; }

int UTL_runloop_drain() { return s_runloop_q ? run_at_most(std::numeric_limits<int>::max()) : 0; }

void UTL_runloop_shutdown()
{
  if (!s_runloop_q) return;
  if (UTL_message_queue_read(s_runloop_q, 0)) std::printf("WARNING: runloop not empty.\n");
  delete s_runloop_q;
  s_runloop_q = nullptr;
}
