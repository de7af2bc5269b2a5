/*
 * Redraws the panel background at once or hands it to the pool, with busy deciding which thread
 * may use the stored lighting.
 */
#include "world/async_panel_update.h"

#include "ogl/gl_ext.h"
#include "shell/thread_wrapper.h"
#include "utl/processor_count.h"
#include "utl/threadpool.h"

int async_panel_update::do_it(int)
{
  OGL_make_back_tex(lite);
  int expected = 1;
  // Comes after the drawing, because a 0 here lets the main thread overwrite lite.
  busy.compare_exchange_strong(expected, 0);
  return 0;
}

panel_rebuild async_panel_rebuild(async_panel_update& task, UTL_threadpool* pool, int changed, int cpu_count,
                                  int threaded_gl)
{
  if (!pool || !changed || cpu_count <= 1 || !threaded_gl) {
    OGL_make_back_tex();
    return panel_rebuild::synchronous;
  }
  int expected = 0;
  // Claiming the task comes before lite is written; a failed claim leaves the running task's
  // colours untouched.
  if (!task.busy.compare_exchange_strong(expected, 1)) return panel_rebuild::dropped;
  task.lite = back_tex_lite;
  pool->queue_task(&task, 1);
  return panel_rebuild::queued;
}

panel_rebuild WORLD_rebuild_panel_back(int changed)
{
  static const int cpu_count = UTL_count_processors();
  // Only queued tasks hold it, never the pool: it outlives every queuing.
  static async_panel_update update_task;
  return async_panel_rebuild(update_task, g_threadpool, changed, cpu_count, glExt.threaded_avail);
}
