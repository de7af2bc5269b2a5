// Region changes: which tiles stay, which go, the region's airport, navaid
// and fix lists, moving tiles into a re-centred frame, and the synchronous
// preload around a position. Main thread.
#include <cstdio>
#include <thread>
#include <unordered_set>

#include "apt/apt_bounds.h"
#include "apt/apt_tables.h"
#include "atc/atc_init.h"
#include "files/nav_data.h"
#include "obj/obj_registry.h"
#include "ogl/gl_ext.h"
#include "shell/shell_globals.h"
#include "shell/show_init.h"
#include "shell/thread_wrapper.h"
#include "sim/xtim.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_location_task.h"
#include "tiles/ren_region.h"

#include "obj/obj_registry.h"
#include "ui/mbar.h"
#include "utl/geoid.h"
#include "utl/runloop.h"
#include "utl/threadpool.h"
#include "utl/threadpool_barrier.h"

namespace {

// Airports reaching this far beyond the region still count as inside.
constexpr double airport_margin_deg = 0.05;
// Menus from this index on belong to the region and are rebuilt with it.
constexpr int region_menus_from = 3;

void log_line(const std::string& text) { xer_write(text); }

bool contains(float lo, float hi, float v) { return v >= lo && v <= hi; }

}  // namespace

void REN_region::mark_all_for_death()
{
  for (REN_degree* t : degrees)
    if (owns(t)) t->set_for_death(1);
  for (REN_degree* t : pending_degrees) t->set_for_death(1);
}

void REN_region::mark_for_life(int lon, int lat)
{
  // A default tile is read again: scenery may have arrived meanwhile.
  if (REN_degree* t = find_lon_lat(lon, lat)) t->set_for_death(t->has_scenery_file ? 0 : 1);
  for (REN_degree* t : pending_degrees)
    if (t->lat == lat && t->lon == lon) t->set_for_death(0);
}

void REN_region::yank_inflatables()
{
  for (REN_degree* t : degrees)
    if (t->is_marked_for_death()) t->yank_inflatables();
}

void REN_region::start_region()
{
  log_line("Starting scenery shift at " + std::to_string(xtim.real_elapsed_time) + "\n");
  mbar.mbar_nuke_menus(region_menus_from);
  MACIBM_show_init("Finding airports in region.");
  apt_lcl_to_wrl.clear();
  for (std::size_t i = 0; i < vec_apt.size(); ++i) {
    const lat_lon_bounds b = bounds_of(vec_apt[i]);
    if (b.south >= geoid.south - airport_margin_deg && b.north <= geoid.north + airport_margin_deg &&
        b.west >= geoid.west - airport_margin_deg && b.east <= geoid.east + airport_margin_deg)
      apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
  }

  MACIBM_show_init("Purging old degrees.");
  std::vector<bool> ours;
  for (const REN_degree* t : degrees) ours.push_back(owns(t));
  degree_table.clear();
  std::vector<REN_degree*> kept;
  for (std::size_t i = 0; i < degrees.size(); ++i) {
    REN_degree* t = degrees[i];
    if (!ours[i]) {
      kept.push_back(t);
    } else if (t->is_marked_for_death()) {
      std::printf("Deleting degree: %d,%d\n", t->lon, t->lat);
      delete t;
    } else {
      std::printf("Keeping degree: %d,%d\n", t->lon, t->lat);
      kept.push_back(t);
      degree_table[REN_tile_key(t->lon, t->lat)] = t;
    }
  }
  degrees.swap(kept);
  for (auto it = pending_degrees.begin(); it != pending_degrees.end();) {
    if ((*it)->is_marked_for_death()) {
      delete *it;
      it = pending_degrees.erase(it);
    } else {
      ++it;
    }
  }
  // Slots of destroyed tiles are compared, never followed.
  const std::unordered_set<REN_degree*> alive(degrees.begin(), degrees.end());
  for (REN_degree* t : degrees)
    if (owns(t))
      for (REN_degree*& n : t->neighbors)
        if (n && !alive.count(n)) n = nullptr;
}

void REN_region::finish_region(int force)
{
  MACIBM_show_init("Creating NAVAID menus.");
  nav_lcl_to_wrl.clear();
  for (std::size_t i = 0; i < vec_nav.size(); ++i)
    if (contains(geoid.south, geoid.north, vec_nav[i].lat) && contains(geoid.west, geoid.east, vec_nav[i].lon))
      nav_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
  fix_lcl_to_wrl.clear();
  for (std::size_t i = 0; i < vec_fix.size(); ++i) {
    // Fixes, unlike navaids, follow a region across the antimeridian.
    float lon = vec_fix[i].lon;
    if (geoid.east > 180.0f && lon < 0.0f) lon += 360.0f;
    if (geoid.west < -180.0f && lon > 0.0f) lon -= 360.0f;
    if (contains(geoid.south, geoid.north, vec_fix[i].lat) && contains(geoid.west, geoid.east, lon))
      fix_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
  }
  MACIBM_show_init("Done with finish region.");
  if (force || !REN_region_loads_in_background()) post_load_processing(force);
}

void REN_region::rotate_whole_region(UTL_threadpool_barrier*, UTL_geoid* frame, const double* matrix, float shift_a,
                                     float shift_b)
{
  const std::uint64_t start = xtim_class::microsecs();
  for (REN_degree* t : degrees)
    if (owns(t)) t->rotate_whole_degree(*frame, matrix, shift_a, shift_b);
  // A pending tile was placed in the old frame and grid; the region loader
  // requests it again in the new one.
  for (REN_degree* t : pending_degrees) {
    std::printf("Re-requesting degree after the shift: %d,%d\n", t->lon, t->lat);
    delete t;
  }
  pending_degrees.clear();
  log_line("DSF rotate time: " + std::to_string(xtim_class::microsecs() - start) + " for " +
           std::to_string(degrees.size()) + " DSFs.\n");
}

void REN_region::unload_all_degrees()
{
  {
    UTL_threadpool_barrier barrier(g_threadpool, "explicit load region shift barrier");
    if (g_threadpool) {
      barrier.halt_pool_start(1);
      barrier.halt_pool_finish();
    }
    mark_all_for_death();
    UTL_runloop_drain();
    yank_inflatables();
    if (g_threadpool) barrier.restart_pool();
  }
  release_owned_degrees();
}

void REN_region::destroy_all_degrees()
{
  if (loading_degree) {
    // Posted, or never taken up by a worker: either way it is ours now.
    if (finished_queue)
      while (UTL_message_queue_read(finished_queue.get(), 0)) {
      }
    delete loading_degree;
    loading_degree = nullptr;
  }
  for (REN_degree* t : pending_degrees) delete t;
  pending_degrees.clear();
  release_owned_degrees();
  // The tiles kept their objects registered for a reload; with every tile
  // gone nothing will ask for them again.
  obj_purge_unused();
}

void REN_region::release_owned_degrees()
{
  std::vector<REN_degree*> others;
  for (REN_degree* t : degrees) {
    if (owns(t))
      delete t;
    else
      others.push_back(t);
  }
  degrees.swap(others);
  degree_table.clear();
}

void REN_region::reg_preload_all(float x, float z, int map_preview)
{
  const std::uint64_t start = xtim_class::microsecs();
  clear_pending_degrees(1);
  REN_location_task::evaluate(x, z, 1, 1);
  for (REN_degree* t : degrees) t->do_processing_per_frame(x, z, map_preview);
  MACIBM_show_init("Finishing asynchronous loading.");
  UTL_runloop_drain();
  for (;;) {
    THREAD_check_exception(1);
    UTL_runloop_drain();
    if (g_threadpool && !g_threadpool->empty()) {
      // Tasks already taken by workers leave nothing to help with.
      if (!g_threadpool->help_a_bit()) std::this_thread::yield();
      continue;
    }
    if (!UTL_runloop_drain()) break;
  }
  // The controllers of the new area exist before the aircraft arrives.
  ATCPreloadControllers();
  MACIBM_show_init("Done with pre-loading.");
  log_line("Preload time: " + std::to_string(xtim_class::microsecs() - start) + ".\n");
}
