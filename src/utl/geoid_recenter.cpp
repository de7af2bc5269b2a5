#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "fm/flt.h"
#include "placement/load_region.h"
#include "shell/thread_wrapper.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "utl/geoid_app_hooks.h"
#include "utl/geoid_math.h"
#include "utl/stats.h"
#include "utl/threadpool_barrier.h"

namespace {

// Nominal terrain visibility per planet, statute miles.
constexpr float max_vis_ter_sm[] = {100.0f, 50.0f};
constexpr int planet_count = sizeof max_vis_ter_sm / sizeof max_vis_ter_sm[0];
constexpr float nm_per_sm = 0.86897624f;
// Share of the half-region, less its centre tile, the margin may take.
constexpr float max_margin_share = 0.9f;

// Keeps the pool halted for the life of the object and lets it go again on
// every way out: workers still parked when the barrier is destroyed would
// be left waiting on a queue that no longer exists.
class pool_halt {
 public:
  explicit pool_halt(UTL_threadpool_barrier& barrier) : barrier_(barrier)
  {
    barrier_.halt_pool_start(1);
    barrier_.halt_pool_finish();
  }
  ~pool_halt() { restart(); }
  pool_halt(const pool_halt&) = delete;
  pool_halt& operator=(const pool_halt&) = delete;

  void restart()
  {
    if (halted_) {
      halted_ = false;
      barrier_.restart_pool();
    }
  }

 private:
  UTL_threadpool_barrier& barrier_;
  bool halted_ = true;
};

struct margins_deg {
  float lon;
  float lat;
};

float margin(float vis_deg, int size)
{
  if (vis_deg < 0.0f)
    return 0.0f;
  return std::min(vis_deg, static_cast<float>(size - 1) * 0.5f * max_margin_share);
}

// How close to the region's edge the aircraft may come, in degrees along
// each axis, at latitude lat.
margins_deg edge_margins(const UTL_geoid& g, float lat)
{
  // A planet without a visibility entry gets no margin rather than a read
  // past the table.
  const float vis_sm = (g.planet >= 0 && g.planet < planet_count) ? max_vis_ter_sm[g.planet] : 0.0f;
  const float vis_nm = vis_sm * nm_per_sm;
  const float vis_lat = vis_nm / g.nm_per_deg;
  const float vis_lon =
      vis_nm / (g.nm_per_deg * static_cast<float>(std::cos(lat * geoid_deg_to_rad)));
  return {margin(vis_lon, g.width), margin(vis_lat, g.height)};
}

}  // namespace

UTL_stat g_override_geoid_vis_limit("geoid/override_vis_limit", stat_control, 0.0f);

void UTL_geoid::check_ref(float lon, float lat)
{
  // Without scenery there is nothing to re-centre for.
  if (!APP_geoid_follows_aircraft()) {
    files_wanted = true;
    return;
  }
  const margins_deg m = edge_margins(*this, lat);
  int new_west = west_i;
  int new_south = south_i;
  // Comparisons with a NaN position are false; an infinite one is kept out
  // as well, since no corner follows from it.
  if (std::isfinite(lon) && (lon < west + m.lon || lon > east - m.lon))
    new_west = static_cast<int>(geoid_wrap_lon(std::round(lon - width / 2.0), -179.0));
  if (std::isfinite(lat) && (lat < south + m.lat || lat > north - m.lat))
    new_south = static_cast<int>(std::clamp(std::round(lat - height / 2.0), -90.0, 90.0));

  const bool below_limit = flt[0].ele_mtr < geoid_file_altitude_limit_mtr;
  if (below_limit && !files_wanted)
    exec_shift(new_west, new_south, scenery_shift_refile);
  else if (new_west != west_i || new_south != south_i)
    exec_shift(new_west, new_south, scenery_shift_auto);
  files_wanted = below_limit;
}

void UTL_geoid::exec_shift(int new_west, int new_south, scenery_shift_t kind)
{
  UTL_threadpool_barrier barrier(g_threadpool, "halt_for_scenery_shift");
  // Workers read the world frame, so it changes only with the pool parked;
  // a private frame belongs to its maker alone. Before the pool exists
  // there is nobody to halt.
  const bool is_world = this == &geoid && APP_geoid_follows_aircraft();
  std::optional<pool_halt> halt;
  if (is_world) {
    if (g_threadpool)
      halt.emplace(barrier);
    master_region.clear_pending_degrees(0);
  }

  const int old_west = west_i;
  const int old_south = south_i;
  west_i = new_west;
  south_i = new_south;
  place_center(static_cast<float>(new_west + width / 2.0), static_cast<float>(new_south + height / 2.0));

  const int d_west = new_west - old_west;
  const int d_south = new_south - old_south;
  const double h1 = d_west * geoid_deg_to_rad / 2.0;
  const double h2 = (lat_ctr - d_south) * geoid_deg_to_rad / 2.0;  // the old centre latitude
  const double h3 = lat_ctr * geoid_deg_to_rad / 2.0;
  const float q0 = static_cast<float>(std::cos(h1) * std::cos(h3 - h2));
  const float q1 = static_cast<float>(-std::sin(h1) * std::cos(h2 + h3));
  const float q2 = static_cast<float>(std::cos(h1) * std::sin(h3 - h2));
  const float q3 = static_cast<float>(std::sin(h1) * std::sin(h2 + h3));
  // By index: a listener may register another one.
  for (std::size_t i = 0; i < listeners.size(); ++i)
    listeners[i]->notify_shift(*this, kind, old_west, old_south, new_west, new_south, d_west,
                               d_south, q0, q1, q2, q3);

  if (is_world) {
    load_region(&barrier, static_cast<float>(d_west), static_cast<float>(d_south), kind);
    if (halt)
      halt->restart();
  }
}

float UTL_geoid::get_max_tile_vis_mtr(float view_height) const
{
  if (g_override_geoid_vis_limit.value > 0.0f)
    return g_override_geoid_vis_limit.value;
  const margins_deg m = edge_margins(*this, lat_ctr);
  const float reach_nm = std::min(m.lon * nm_per_deg * static_cast<float>(std::cos(lat_ctr * geoid_deg_to_rad)),
                                  m.lat * nm_per_deg);
  const float reach = reach_nm * static_cast<float>(geoid_mtr_per_nm);
  return std::sqrt(reach * reach + view_height * view_height);
}
