#pragma once
// Rebuilding the 2-D panel's lit background off the main thread: one
// reusable pool task that the world frame queues when the cockpit lighting
// changes, and never waits for. The panel shows the previous picture until
// the task has replaced it.
#include <atomic>
#include <cstdint>

#include "ogl/ogl_back_tex.h"
#include "utl/pool_task.h"

class UTL_threadpool;

class async_panel_update : public UTL_pool_task {
 public:
  // Rebuilds with the colours copied when the task was queued, then
  // becomes idle; 0 keeps the pool from deleting the task.
  int do_it(int worker) override;
  const char* get_debug_name() override { return "make back texes async"; }

  // 0 idle, 1 queued or running; changed only by compare-and-swap.
  std::atomic<int32_t> busy{0};
  // The lighting of the moment it was queued. Written by the main thread
  // only while busy is 1 and before the task is queued, so the worker reads
  // a settled copy.
  back_tex_lighting lite;
};

// How the frame rebuilt the panel picture.
enum class panel_rebuild { synchronous, queued, dropped };

// Step of the world frame when the panel needs a refresh: a lighting change
// on a machine with more than one processor and threaded OpenGL queues the
// task at the head of the pool (or drops the change while the task is still
// busy); anything else, or no pool, rebuilds here on the main thread.
// Never waits.
panel_rebuild async_panel_rebuild(async_panel_update& task, UTL_threadpool* pool, int changed, int cpu_count,
                                  int threaded_gl);

// The same with the frame's one task, the global pool, the processor count
// asked once and the probe's threaded-OpenGL flag. Main thread, after
// GOL_set_back_tex_lighting has computed this refresh's colours.
panel_rebuild WORLD_rebuild_panel_back(int changed);
