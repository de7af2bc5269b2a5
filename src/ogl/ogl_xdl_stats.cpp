/*
 * Defines the counters that building and drawing add to, with a locked add for those changed while
 * groups are built on several threads.
 */
#include "ogl/ogl_xdl_stats.h"

#include <mutex>

UTL_stat num_xdl_draw("xdl/num_xdl_draw", stat_per_frame, 0.0f);
UTL_stat num_xdl_vert("xdl/num_xdl_vert", stat_per_frame, 0.0f);
UTL_stat num_xdl_inst("xdl/num_xdl_inst", stat_per_frame, 0.0f);
UTL_stat num_xdl("xdl/num_xdl", stat_total, 0.0f);
UTL_stat num_xdl_group("xdl/num_xdl_group", stat_total, 0.0f);
UTL_stat num_xdl_group_map("xdl/num_xdl_group_map", stat_total, 0.0f);
UTL_stat num_vram_xdl_geo_bytes("xdl/geo_bytes_vram", stat_per_second, 0.0f);
UTL_stat num_agp_xdl_geo_bytes("xdl/geo_bytes_agp", stat_per_second, 0.0f);
UTL_stat num_sys_xdl_geo_bytes("xdl/geo_bytes_sys", stat_per_second, 0.0f);
UTL_stat num_vram_xdl_idx_bytes("xdl/idx_bytes_vram", stat_per_second, 0.0f);
UTL_stat num_agp_xdl_idx_bytes("xdl/idx_bytes_agp", stat_per_second, 0.0f);
UTL_stat num_sys_xdl_idx_bytes("xdl/idx_bytes_sys", stat_per_second, 0.0f);
// Read when a group is finalized, so a change affects only groups packed afterwards.
UTL_stat vb_in_vram("xdl/always_use_vram", stat_control, 0.0f);

void xdl_stat_add(UTL_stat& counter, float amount)
{
  // One lock serves every counter passed in. The drawing code adds to its counters directly, which
  // works because it stays on one thread.
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  counter.value += amount;
}
