/*
 * Moves the loaded scenery to a new region and carries what holds local coordinates into the new
 * frame. load_region marks the degree cells to keep, turns the surviving world through
 * shift_region, then reads the cells still absent; after_load_region settles what depends on the
 * new ground. The shared geoid must already describe the new region, because the old centre is
 * recovered by subtracting the move. One rotation serves the whole shift, in double precision for
 * scenery, paths and camera and in float for aircraft, animations and wakes.
 */
#include "placement/load_region.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>

#include "files/nav_data.h"
#include "fm/flt.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "obj/obj_registry.h"
#include "placement/forest_fires.h"
#include "tex/tman.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "utl/runloop.h"
#include "utl/threadpool_barrier.h"
#include "views/zoom.h"
#include "weapons/anim.h"
#include "weapons/boat_place.h"
#include "weapons/boat_wake.h"
#include "world/yter.h"

namespace {

constexpr int probe_navaid_refresh = 2753;
constexpr int plugin_event_scenery_loaded = 6;
// An attitude this far from unit length is scaled up, not normalised.
constexpr float min_quat_norm_sq = 0.1f;
constexpr float rad_to_deg_f = 57.29578f;

void show(const char* text)
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << text << "\n";
}

// Half away from zero.
float round_whole(float v) { return static_cast<float>(static_cast<int>(v < 0.0f ? v - 0.5f : v + 0.5f)); }

// Brings a into lo to lo + 360 with both ends allowed, so 360 stays 360 when lo is 0.
float wrap(float a, float lo)
{
  while (a < lo) a += 360.0f;
  while (a > lo + 360.0f) a -= 360.0f;
  return a;
}

// The frame-change rotation of the move (d_lon, d_lat) that ended at the
// present centre of g, in single and double precision.
void frame_change(const UTL_geoid& g, float d_lon, float d_lat, float qf[4], double qd[4])
{
  const double lon = g.lon_ctr;
  const double dl = lon - (lon - d_lon);
  // The old latitude is the present one less the move. h, dp and sp are half angles, as a
  // quaternion needs: no move gives the identity, and one degree of latitude alone gives about
  // (0.99996, 0, 0.0087, 0).
  const double pn = g.lat_ctr, po = g.lat_ctr - d_lat;
  constexpr double k = 0.017453292519943295;
  const double h = dl * k / 2.0, dp = (pn - po) * k / 2.0, sp = (pn + po) * k / 2.0;
  qd[0] = std::cos(h) * std::cos(dp);
  qd[1] = -std::sin(h) * std::cos(sp);
  qd[2] = std::cos(h) * std::sin(dp);
  qd[3] = std::sin(h) * std::sin(sp);
  constexpr float kf = 0.017453294f;
  const float hf = static_cast<float>(dl) * kf / 2.0f;
  const float of = static_cast<float>(po) * kf / 2.0f, nf = static_cast<float>(pn) * kf / 2.0f;
  // The same rotation in float, with the sums and differences of latitude built from angle
  // identities.
  const float cos_diff = std::cos(of) * std::cos(nf) + std::sin(of) * std::sin(nf);
  const float sin_diff = std::sin(nf) * std::cos(of) - std::cos(nf) * std::sin(of);
  const float cos_sum = std::cos(of) * std::cos(nf) - std::sin(of) * std::sin(nf);
  const float sin_sum = std::sin(nf) * std::cos(of) + std::cos(nf) * std::sin(of);
  qf[0] = std::cos(hf) * cos_diff;
  qf[1] = -std::sin(hf) * cos_sum;
  qf[2] = std::cos(hf) * sin_diff;
  qf[3] = std::sin(hf) * sin_sum;
}

// Rotates one double triple by the double quaternion q.
void rotate_dob(const UTL_geoid& g, const double q[4], double& x, double& y, double& z, bool direction)
{
  // Positions turn about the planet's centre, so the radius is added to y and taken off again
  // afterwards; directions only turn. The triple is reordered to north, east, down (-z, x, -y) for
  // the product and put back below.
  const double r = direction ? 0.0 : g.radius;
  const double v[4] = {0.0, -z, x, -(y + r)};
  const double qc[4] = {q[0], -q[1], -q[2], -q[3]};
  double t[4], o[4];
  mul_quat_dob(q, v, t);
  mul_quat_dob(t, qc, o);
  x = o[2];
  y = -o[3] - r;
  z = -o[1];
}

void shift_aircraft(flt_class& f, const float qf[4])
{
  auto point = [&](double& px, double& py, double& pz) {
    float x = static_cast<float>(px), y = static_cast<float>(py), z = static_cast<float>(pz);
    geoid.shift_xyz_quat(qf, &x, &y, &z, 0);
    px = x;
    py = y;
    pz = z;
  };
  point(f.local_x, f.local_y, f.local_z);
  // The last good position is held in local coordinates as well; left
  // behind it would pull the aircraft back across the old frame.
  point(f.good_x, f.good_y, f.good_z);
  // The final 1 marks a direction: the velocity turns with the frame but is not displaced.
  geoid.shift_xyz_quat(qf, &f.local_vx, &f.local_vy, &f.local_vz, 1);

  const float a[4] = {f.q[0], f.q[1], f.q[2], f.q[3]};
  float n[4];
  // The frame change multiplies the attitude from the left. Without it the aircraft would keep its
  // old angles against a turned north.
  n[0] = qf[0] * a[0] - qf[1] * a[1] - qf[2] * a[2] - qf[3] * a[3];
  n[1] = qf[0] * a[1] + qf[1] * a[0] + qf[2] * a[3] - qf[3] * a[2];
  n[2] = qf[0] * a[2] - qf[1] * a[3] + qf[2] * a[0] + qf[3] * a[1];
  n[3] = qf[0] * a[3] + qf[1] * a[2] - qf[2] * a[1] + qf[3] * a[0];
  const float norm_sq = n[0] * n[0] + n[1] * n[1] + n[2] * n[2] + n[3] * n[3];
  const float scale = 1.0f / std::sqrt(std::max(norm_sq, min_quat_norm_sq));
  for (int i = 0; i < 4; ++i) f.q[i] = n[i] * scale;

  const float q0 = f.q[0], q1 = f.q[1], q2 = f.q[2], q3 = f.q[3];
  f.psi = wrap(std::atan2(2.0f * (q1 * q2 + q0 * q3), q0 * q0 + q1 * q1 - q2 * q2 - q3 * q3) * rad_to_deg_f, 0.0f);
  // Rounding can push the sine just past 1, where asin would return NaN.
  const float s = std::clamp(2.0f * (q1 * q3 - q0 * q2), -1.0f, 1.0f);
  f.theta = wrap(-std::asin(s) * rad_to_deg_f, -180.0f);
  f.phi = wrap(std::atan2(2.0f * (q2 * q3 + q0 * q1), q0 * q0 - q1 * q1 - q2 * q2 + q3 * q3) * rad_to_deg_f, -180.0f);
}

// Slot 0 always, then each further slot in use that the simulator moves.
template <typename F>
void for_handled_slots(F&& visit)
{
  const int count = ZVPGetNumberPlanesToHandle(static_cast<int>(flt.size()), 0);
  for (int p = 0; p < count && static_cast<std::size_t>(p) < flt.size(); ++p)
    if (p == 0 || flt_occupied(p)) visit(p);
}

}  // namespace

// Quaternion product a * b, scalar part first. The results wait in locals, so out may be the same
// array as a or b.
void mul_quat_dob(const double* a, const double* b, double* out)
{
  const double w = a[0] * b[0] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3];
  const double x = a[0] * b[1] + a[1] * b[0] + a[2] * b[3] - a[3] * b[2];
  const double y = a[0] * b[2] - a[1] * b[3] + a[2] * b[0] + a[3] * b[1];
  const double z = a[0] * b[3] + a[1] * b[2] - a[2] * b[1] + a[3] * b[0];
  out[0] = w;
  out[1] = x;
  out[2] = y;
  out[3] = z;
}

// Callback that turns count float triples in place. stride is counted in floats, not bytes, and
// ref must point to a shift_path_ref that outlives the call.
void shift_path_func(float* xyz, int stride, int count, int is_direction, void* ref)
{
  const shift_path_ref& r = *static_cast<const shift_path_ref*>(ref);
  for (int i = 0; i < count; ++i) {
    float* p = xyz + static_cast<std::ptrdiff_t>(i) * stride;
    double x = p[0], y = p[1], z = p[2];
    rotate_dob(*r.frame, r.q, x, y, z, is_direction != 0);
    p[0] = static_cast<float>(x);
    p[1] = static_cast<float>(y);
    p[2] = static_cast<float>(z);
  }
}

// A step of exactly one degree is still partial; 1.5 degrees, or an explicit request at any
// distance, is full.
bool full_reset(float d_lon, float d_lat, scenery_shift_t kind)
{
  return std::fabs(d_lon) > 1.0f || std::fabs(d_lat) > 1.0f || kind == scenery_shift_explicit;
}

// Scenery, aircraft, their recorded paths, the camera, animations and wakes all take the same
// rotation; one left out would appear displaced against the rest. Anything new that keeps local
// coordinates across a move has to be turned here too.
void shift_region(UTL_threadpool_barrier* barrier, float d_lon, float d_lat, scenery_shift_t)
{
  float qf[4];
  double qd[4];
  frame_change(geoid, d_lon, d_lat, qf, qd);
  master_region.rotate_whole_region(barrier, &geoid, qd, d_lon, d_lat);
  for_handled_slots([&](int p) { shift_aircraft(flt[static_cast<std::size_t>(p)], qf); });
  shift_path_ref ref{&geoid, qd};
  for_handled_slots([&](int p) {
    if (static_cast<std::size_t>(p) < snap.size()) snap[static_cast<std::size_t>(p)].update_all_xyz(shift_path_func, &ref);
  });
  rotate_dob(geoid, qd, zoom.cam_x, zoom.cam_y, zoom.cam_z, false);
  anim.anim_shift(qf);
  boat_wake_shift(qf);
}

void load_region(UTL_threadpool_barrier* barrier, float d_lon, float d_lat, scenery_shift_t kind)
{
  const bool full = full_reset(d_lon, d_lat, kind);
  std::unique_ptr<UTL_threadpool_barrier> own;
  // Without a caller's barrier the pool is halted here for the whole change. The restart near the
  // end depends on own, so an early return in between would skip it.
  if (!barrier && g_threadpool) {
    own = std::make_unique<UTL_threadpool_barrier>(g_threadpool, "explicit load region shift barrier");
    own->halt_pool_start(1);
    own->halt_pool_finish();
  }
  if (!barrier) master_region.clear_pending_degrees(0);

  show("Will do region prep.");
  // Everything is condemned first and the cells of the new region are then spared. An explicit
  // load spares none, so even cells that stay in place are read afresh.
  master_region.mark_all_for_death();
  // Cell (c, r) of the region grid, as whole degrees rounded half away
  // from zero.
  auto cell_lon = [](int c) { return static_cast<int>(round_whole(static_cast<float>(c + geoid.west_i))); };
  auto cell_lat = [](int r) { return static_cast<int>(round_whole(static_cast<float>(r + geoid.south_i))); };
  if (kind != scenery_shift_explicit)
    for (int r = 0; r < geoid.height; ++r)
      for (int c = 0; c < geoid.width; ++c) master_region.mark_for_life(cell_lon(c), cell_lat(r));
  UTL_runloop_drain();
  master_region.yank_inflatables();
  master_region.start_region();
  if (kind == scenery_shift_explicit) {
    obj_purge_unused();
    tman.purge_unused_texes();
  }
  // The first region of a run comes from a corner no region ever had (a
  // move of more than a whole turn): nothing holds coordinates of that frame.
  const bool from_a_region = std::fabs(d_lon) <= 360.0f && std::fabs(d_lat) <= 180.0f;
  // The shift comes before any new cell is read: geoid already describes the new frame, so cells
  // loaded earlier would be turned a second time.
  if ((d_lon != 0.0f || d_lat != 0.0f || std::isnan(d_lon) || std::isnan(d_lat)) && from_a_region)
    shift_region(barrier, d_lon, d_lat, kind);
  show("Reading new scenery files.");
  char line[80];
  for (int r = 0; r < geoid.height; ++r)
    for (int c = 0; c < geoid.width; ++c) {
      if (master_region.find_lon_lat(cell_lon(c), cell_lat(r))) continue;
      // A cell is named by its south-west corner, so 89 is the northernmost row. Longitude wraps
      // into -180 to 179: 181 becomes -179.
      const int lat = std::clamp(cell_lat(r), -90, 89);
      int lon = cell_lon(c);
      while (lon < -180) lon += 360;
      while (lon > 179) lon -= 360;
      std::snprintf(line, sizeof line, "Will read scenery file lat=%2.0f, lon=%3.0f.", static_cast<double>(lat),
                    static_cast<double>(lon));
      show(line);
      master_region.load_degree(lon, lat, c, r, full ? 0 : 1);
    }
  master_region.finish_region(full ? 1 : 0);

  if (own) {
    own->restart_pool();
    own.reset();
    // Preloads around the user's aircraft only after the pool is running again; flt must hold slot
    // 0.
    if (full) master_region.reg_preload_all(static_cast<float>(flt[0].local_x), static_cast<float>(flt[0].local_z), 0);
  }
}

// Runs once the new terrain can be probed. Boats, navaid elevations and fires are settled first,
// so plugins hearing of the new scenery find them updated.
void after_load_region(int full)
{
  boat_place_on_water(full);
  for (vec_nav_struct& n : vec_nav) {
    // Strict bounds: a navaid exactly on the region's edge keeps its former elevation.
    if (n.lat > static_cast<float>(geoid.south_i) && n.lat < static_cast<float>(geoid.south_i + geoid.height) &&
        n.lon > static_cast<float>(geoid.west_i) && n.lon < static_cast<float>(geoid.west_i + geoid.width))
      n.elev_mtr = yter.ret_ele_with_lonlat_hs(n.lon, n.lat, probe_navaid_refresh);
  }
  if (geoid.planet == 0) place_forest_fires(full);
  ZVPEventHook(plugin_event_scenery_loaded, xtim.network_time_sec, 0.0f, 0, 0);
}
