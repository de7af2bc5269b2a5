// The background loader: one tile at a time, read by the region itself as a
// pool task and handed back to the main thread through the finished queue.
#include <GL/gl.h>

#include <cstdio>
#include <set>

#include "ogl/gl_ext.h"
#include "shell/alerts.h"
#include "shell/thread_wrapper.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "utl/cmdline.h"
#include "utl/threadpool.h"

namespace {

constexpr int wait_for_load_ms = 30000;

}  // namespace

void REN_region::read_loading_degree()
{
  std::printf("Loading degree: 0x%08x\n", REN_tile_address(loading_degree));
  read_degree(loading_degree);
  std::printf("Done loading degree: 0x%08x\n", REN_tile_address(loading_degree));
}

int REN_region::do_it(int)
{
  // The main thread may have taken the tile over while this task waited
  // behind a barrier.
  if (load_claimed.exchange(true)) return 0;
  read_loading_degree();
  // The main thread's context draws what this worker's context made.
  if (glExt.threaded_avail) glFlush();
  UTL_message_queue_write(finished_queue.get(), loading_degree);
  return 0;
}

void REN_region::load_dsf_per_frame()
{
  if (!finished_queue) return;
  REN_degree* finished = UTL_message_queue_read(finished_queue.get(), 0);
  if (finished) {
    loading_degree = nullptr;
    std::printf("Adding degree 0x%08x\n", REN_tile_address(finished));
    add_degree(finished);
  }
  if (loading_degree) return;
  if (!pending_degrees.empty()) {
    loading_degree = pending_degrees.front();
    pending_degrees.pop_front();
    wire_degree(loading_degree);
    std::printf("Staring thread 0x%08x (%d,%d)\n", REN_tile_address(loading_degree), loading_degree->lat,
                loading_degree->lon);
    load_claimed = false;
    g_threadpool->queue_task(this, 1);
    return;
  }
  if (finished) post_load_processing(0);
}

void REN_region::clear_pending_degrees(int force)
{
  bool loaded_any = false;
  if (loading_degree) {
    std::printf("A degee is loading now as we go to shift.  Waiting...\n");
    REN_degree* tile = nullptr;
    if (!load_claimed.exchange(true)) {
      // No worker has started the read: with the pool halted the task may
      // sit behind the barrier for good, so this thread reads the tile.
      const std::set<UTL_pool_task*> self{this};
      if (g_threadpool) g_threadpool->remove_tasks(&self);
      read_loading_degree();
      tile = loading_degree;
    } else if (finished_queue) {
      tile = UTL_message_queue_read(finished_queue.get(),
                                    cmdline.has_option("--wait_forever") ? -1 : wait_for_load_ms);
    }
    if (!tile) {
      MACIBM_alert(0, "Error: an asynchronous load did not finish in 30 seconds.", "", "", "", t_exit);
      return;
    }
    add_degree(tile);
    loading_degree = nullptr;
    loaded_any = true;
  }
  if (!force) {
    if (loaded_any) post_load_processing(0);
    return;
  }
  while (!pending_degrees.empty()) {
    REN_degree* tile = pending_degrees.front();
    pending_degrees.pop_front();
    std::printf("Handling degree IMMEDIATELY: 0x%08x (%d,%d)\n", REN_tile_address(tile), tile->lat, tile->lon);
    wire_degree(tile);
    read_degree(tile);
    add_degree(tile);
    loaded_any = true;
  }
  std::printf("Queueing tex load for any pending degrees we just forced ourselves to do.\n");
  if (loaded_any) post_load_processing(0);
}
