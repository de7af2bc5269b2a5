/*
 * Steers one computer-flown aircraft along its cleared path, turning mode and crumbs into a target
 * heading, altitude and speed. The numbered steps of natc_per_frame depend on their order: reached
 * crumbs are dropped first, then targets are set for the mode, and speed limits come last. A mode
 * changed in one step decides which later steps run in the same call. Taxi goes over to take-off
 * once lined up; landing goes on to rollout, then to taxi or another take-off.
 */
#include <algorithm>
#include <cmath>

#include "atc/natc.h"
#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "shell/shell_records.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

constexpr float kt_per_ms = 1.9438444f;
constexpr float ft_per_m = 3.28084f;
constexpr double deg_to_rad = 0.017453292519943295;
constexpr float look_ahead_sec = 4.0f;
constexpr float taxi_speed_max_ms = 14.0f;
const float sin_3deg = static_cast<float>(std::sin(3.0 * deg_to_rad));
const float tan_30deg = static_cast<float>(std::tan(30.0 * deg_to_rad));

float lerp_clamped(float x, float x0, float y0, float x1, float y1)
{
  if (x1 == x0) return y0;
  const float t = std::clamp((x - x0) / (x1 - x0), 0.0f, 1.0f);
  return y0 + (y1 - y0) * t;
}

// True heading (degrees) of a move dx east, dz south in the local frame.
float heading_of(float dx, float dz) { return fm_wrap_360(std::atan2(dx, -dz) / static_cast<float>(deg_to_rad)); }

float distance(float dx, float dz) { return std::sqrt(dx * dx + dz * dz); }

}  // namespace

void natc_class::natc_per_frame()
{
  // flying_crumbs, ground_steering and landing_speeds use both pointers unchecked and rely on this
  // test.
  if (!owner_flt || !owner_veh) return;
  flt_class& f = *owner_flt;
  const veh_class& v = *owner_veh;

  // 1. Where the aircraft and its nose wheel will be in a few seconds.
  const float ahead = look_ahead_sec * xtim.ground_speed;
  const float ahead_x = static_cast<float>(f.local_x) + f.local_vx * ahead;
  const float ahead_z = static_cast<float>(f.local_z) + f.local_vz * ahead;
  float nose_x = 0.0f, nose_y = 0.0f, nose_z = 0.0f;
  f.get_nosegear_xyz_wrl(&nose_x, &nose_y, &nose_z);
  const float nose_ahead_x = nose_x + f.local_vx * ahead;
  const float nose_ahead_z = nose_z + f.local_vz * ahead;

  // 2. How tight the aircraft turns on the ground.
  if (v.acf_fly_like_a_helo)
    taxi_turn_radius = 2.0f * v.acf_size_tot;
  else
    taxi_turn_radius =
        0.5f * v.acf_size_tot /
        std::max(static_cast<float>(std::sin(f.max_nose_wheel_steering_ever() * deg_to_rad)), 0.1f);

  // 3, 4. Crumbs reached.
  float taxi_limit = taxi_speed_max_ms;
  if (natc_mode == natc_taxi && crumb_count() > 0) taxi_crumbs(nose_x, nose_z, &taxi_limit);
  // flying_crumbs reads crumbs 0 and 1, so it needs two; the last crumb stays as the point steered
  // to.
  if ((natc_mode == natc_fly_pts || natc_mode == natc_landing || natc_mode == natc_rollout) && crumb_count() >= 2)
    flying_crumbs(ahead_x, ahead_z);

  // 5. A cleared approach brings the altitude down to the glide path.
  if (approach_cleared) {
    float tx, ty, tz;
    geoid.lle_to_xyz(tdz_lon, tdz_lat, tdz_ele, tx, ty, tz);
    const float d = distance(tx - static_cast<float>(f.local_x), tz - static_cast<float>(f.local_z));
    // The minimum lets the target only come down: 10000 m from a touchdown point at 100 m, the
    // slope stands at about 623 m, or 2045 ft, and a lower target is kept.
    target_alt_ft = std::min(target_alt_ft, (tdz_ele + sin_3deg * d) * ft_per_m);
  }

  // 6. En-route speed, slowing as the landing nears.
  const float vs0 = (2.0f * v.acf_Vso_kts + 0.75f * v.acf_Vfem_kts) * 0.5f;
  if (v.acf_fly_like_a_helo)
    target_kias = 0.75f * v.acf_Vne_kts;
  else
    target_kias = lerp_clamped(enroute_dis_m, 4000.0f, vs0, 40000.0f, v.acf_Vno_kts);

  // 7, 8. Steering and speed on the ground.
  if (natc_mode == natc_taxi || natc_mode == natc_takeoff) {
    float d1 = 0.0f;
    // During a hold the target stays where taxi_traffic put it instead of returning to the first
    // crumb.
    if (!taxi_hold) {
      float ty;
      crumb_xyz(0, &target_x, &ty, &target_z);
      target_y = ty;
    }
    d1 = distance(target_x - nose_x, target_z - nose_z);
    float offset = 0.0f;
    ground_steering(nose_ahead_x, nose_ahead_z, d1, &offset);
    if (natc_mode == natc_taxi) {
      // Full speed with no steering offset, 0.6 of it at 15 degrees and 0.2 from 30 degrees on.
      target_kias = std::clamp(0.2f + (30.0f - std::fabs(offset)) * 0.026666667f, 0.2f, 1.0f) * taxi_limit *
                    kt_per_ms;
      taxi_traffic();
      if (taxi_slow) target_kias *= 0.25f;
      if (taxi_hold) target_kias = 0.0f;
      if (takeoff_cleared && std::fabs(fm_wrap_180(f.psi - leg_psi)) < 4.0f) natc_mode = natc_takeoff;
    }
  }

  // 9. Take-off: climb away at full speed.
  if (natc_mode == natc_takeoff) {
    target_alt_ft = 50000.0f;
    target_kias = v.acf_Vne_kts;
  }

  // 10. Along the crumbs in the air, doubling the intercept to the leg.
  if (natc_mode == natc_fly_pts || natc_mode == natc_landing || natc_mode == natc_rollout) {
    float ty;
    crumb_xyz(0, &target_x, &ty, &target_z);
    target_y = ty;
    const float b = heading_of(target_x - ahead_x, target_z - ahead_z);
    // With the leg at 90 degrees and the crumb bearing 95, the error is 5 and the heading 105
    // before drift and variation, which closes on the leg sooner than aiming at the crumb.
    const float e = fm_wrap_180(b - leg_psi);
    target_psi = fm_wrap_360(b + 2.0f * e + f.drift_smooth + magv.value);
  }

  // 11. Landing speeds, flaps, rollout and the go-again kinds.
  if (natc_mode == natc_landing || natc_mode == natc_rollout) landing_speeds(vs0);

  // 12. Limits.
  if (f.ele_mtr * ft_per_m < 10000.0f) target_kias = std::min(target_kias, 250.0f);
  // The limits only lower the speed, so the -1 of the rollout passes through and still asks for
  // braking.
  target_kias = std::min(target_kias, atc_speed_limit_kias);
}

void natc_class::taxi_crumbs(float nose_x, float nose_z, float* speed_limit)
{
  const int count = static_cast<int>(crumb_count());
  float prev_x = nose_x, prev_z = nose_z;
  float sum = 0.0f;
  float d1 = 0.0f;
  for (int i = 0; i < count; ++i) {
    float x, y, z;
    crumb_xyz(i, &x, &y, &z);
    const float leg = distance(x - prev_x, z - prev_z);
    const float leg_in = heading_of(x - prev_x, z - prev_z);
    float turn = 0.0f;
    float leg_out = leg_in;
    const bool last = i == count - 1;
    if (!last) {
      float nx, ny, nz;
      crumb_xyz(i + 1, &nx, &ny, &nz);
      leg_out = heading_of(nx - x, nz - z);
      turn = std::fabs(fm_wrap_180(leg_out - leg_in));
    }
    sum += leg;
    if (i == 0) d1 = leg;
    if (!takeoff_cleared) {
      // Allows 0.1 m/s more per metre still to go before each corner. A 20-degree turn 50 m away
      // gives 5 + 6 = 11 m/s, a 90-degree turn gets the 2 m/s floor, and the last crumb brings the
      // limit to zero.
      const float limit = last ? sum * 0.1f : sum * 0.1f + std::clamp(14.0f - 0.4f * turn, 2.0f, 14.0f);
      *speed_limit = std::min(*speed_limit, limit);
    }
    if (i == 0) {
      // A sharper corner is cut earlier: 45 degrees with a 20 m radius takes the crumb inside 10
      // m. A straight or last crumb has no turn, so only the passed test can take it.
      const bool close = d1 < std::clamp(turn / 90.0f, 0.0f, 1.0f) * taxi_turn_radius;
      // The distance is growing again near the crumb. The count must be unchanged, or
      // crumb_dis_prev would belong to another crumb.
      const bool passed = d1 > crumb_dis_prev && d1 < (owner_veh ? owner_veh->acf_size_tot : 0.0f) &&
                          count == crumb_count_prev;
      if (close || passed) {
        if (last)
          natc_mode = natc_stopped;
        else
          leg_psi = leg_out;
        if (crumb_lon.size() >= 2 && crumb_lat.size() >= 2 && crumb_ele.size() >= 2) {
          crumb_lon.erase(crumb_lon.begin());
          crumb_lat.erase(crumb_lat.begin());
          crumb_ele.erase(crumb_ele.begin());
        }
        break;
      }
    }
    prev_x = x;
    prev_z = z;
  }
  crumb_dis_prev = d1;
  // This is the count before any removal, so the call after a removal skips the passed test.
  crumb_count_prev = count;
}

void natc_class::flying_crumbs(float ahead_x, float ahead_z)
{
  const flt_class& f = *owner_flt;
  const int count = static_cast<int>(crumb_count());
  // Radius of a turn at 30 degrees of bank: about 1766 m at 100 m/s and a gravity of 9.81. The
  // floor on gravity avoids dividing by zero.
  const float turn_radius = f.true_airspeed * f.true_airspeed / (tan_30deg * std::max(f.gravity_mss, 0.1f));
  // The capture radius shrinks along the landing path, from 0.2 of the autoland distance with all
  // 81 crumbs left to 0.005 once 60 are gone.
  const float path_k = std::clamp(0.2f - 0.00325f * static_cast<float>(natc_landing_points - count), 0.005f, 0.2f);
  const float path_radius = path_k * owner_veh->acf_autoland_dis_req_mtr;
  for (int i = 0; i < count; ++i) {
    float radius = turn_radius;
    if (natc_mode != natc_fly_pts && !(i == 0 && count == natc_landing_points)) radius = path_radius;
    float x, y, z;
    crumb_xyz(i, &x, &y, &z);
    // Any crumb within reach, not just the first, removes crumb 0, so crumbs that were missed are
    // worked off one per call.
    if (distance(x - ahead_x, z - ahead_z) >= radius) continue;
    float x0, y0, z0, x1, y1, z1;
    crumb_xyz(0, &x0, &y0, &z0);
    crumb_xyz(1, &x1, &y1, &z1);
    leg_psi = heading_of(x0 - x1, z0 - z1);
    if (crumb_lon.size() >= 2 && crumb_lat.size() >= 2 && crumb_ele.size() >= 2) {
      crumb_lon.erase(crumb_lon.begin());
      crumb_lat.erase(crumb_lat.begin());
      crumb_ele.erase(crumb_ele.begin());
    }
    break;
  }
}

void natc_class::ground_steering(float nose_x, float nose_z, float d1, float* offset_deg)
{
  const flt_class& f = *owner_flt;
  const veh_class& v = *owner_veh;
  const float h = leg_psi * static_cast<float>(deg_to_rad);
  // Right of the leg in the local frame (x east, z south).
  const float cross = (target_x - nose_x) * std::cos(h) + (target_z - nose_z) * std::sin(h);
  // A target 5 m to the right across the leg, with a 20 m radius, gives 0.25: an offset of 11.25
  // degrees, or about 2.8 for a helicopter, whose curve is squared with the sign kept.
  const float n = taxi_turn_radius > 0.0f ? std::clamp(cross / taxi_turn_radius, -1.0f, 1.0f) : 0.0f;
  float offset = v.acf_fly_like_a_helo ? 45.0f * n * std::fabs(n) : 45.0f * n;
  if (f.groundspeed > 14.0f) offset *= 14.0f / f.groundspeed;
  *offset_deg = offset;

  float wanted = leg_psi + offset;
  if (std::fabs(fm_wrap_180(wanted - f.psi)) > 90.0f) wanted = heading_of(target_x - nose_x, target_z - nose_z);
  // A weave of up to 20 degrees that repeats about every 18 m and fades out between 30 and 15 m
  // from the target.
  if (f.is_tail_dragger())
    wanted += 20.0f * std::sin(0.35f * d1) * std::clamp((d1 - 15.0f) / 15.0f, 0.0f, 1.0f);
  // A helicopter keeps its nose along the leg; the offset still reaches natc_per_frame and slows
  // the taxi.
  if (v.acf_fly_like_a_helo) wanted = leg_psi;
  target_psi = fm_wrap_360(wanted + magv.value);
}

void natc_class::taxi_traffic()
{
  const flt_class& own = *owner_flt;
  int slow = 0, hold = 0;
  const int handled = std::min(ZVPGetNumberPlanesToHandle(stg.num_acf, 0), static_cast<int>(flt.size()));
  for (int q = 0; q < handled; ++q) {
    if (q == own.slot) continue;
    const flt_class& o = flt[static_cast<std::size_t>(q)];
    if (o.traffic_kind == 0) continue;
    const float dx = o.traffic_x - own.traffic_x;
    const float dz = o.traffic_z - own.traffic_z;
    const float own_off = std::fabs(fm_wrap_180(heading_of(dx, dz) - own.traffic_dir));
    const float other_off = std::fabs(fm_wrap_180(heading_of(-dx, -dz) - o.traffic_dir));
    // Only traffic within 45 degrees of the own direction counts, and only if this aircraft faces
    // it more directly than it faces back: at 10 degrees against 80 this one gives way. So two
    // aircraft do not both wait for each other.
    if (own_off > 45.0f || own_off >= other_off) continue;
    const float gap = distance(dx, dz) - own.traffic_radius - o.traffic_radius;
    if (gap < 50.0f) slow = 1;
    if (gap < 0.0f) hold = 1;
  }
  // Only the start of a hold fixes the target. The test needs the old taxi_hold, so the flags are
  // written afterwards.
  if (hold && !taxi_hold) {
    target_x = static_cast<float>(own.local_x);
    target_y = static_cast<float>(own.local_y);
    target_z = static_cast<float>(own.local_z);
  }
  taxi_slow = slow;
  taxi_hold = hold;
}

void natc_class::landing_speeds(float vs0)
{
  flt_class& f = *owner_flt;
  const veh_class& v = *owner_veh;
  // Landing crumbs used so far: 0 at the start, 60 with the threshold next, 80 with one left.
  const float c = static_cast<float>(natc_landing_points - static_cast<int>(crumb_count()));
  const int go_again = landing_type;
  if (v.acf_fly_like_a_helo) {
    target_kias = lerp_clamped(c, 30.0f, 0.65f * v.acf_Vne_kts, 60.0f, 0.25f * v.acf_Vne_kts);
    if (go_again != atc_full_stop && f.y_agl < 25.0f) {
      cleared_takeoff(landing_rwy, landing_rwy_end);
      natc_mode = natc_takeoff;
    } else if (go_again == atc_full_stop && f.y_agl < 15.0f) {
      natc_mode = natc_taxi;
    }
    return;
  }
  if (c <= 0.0f) {
    target_kias = vs0;
    return;
  }
  f.flaprqst = std::clamp(c / 30.0f, 0.0f, 1.0f);
  if (c < 30.0f)
    target_kias = lerp_clamped(c, 0.0f, vs0, 30.0f, 1.4f * v.acf_Vso_kts);
  else if (c < 60.0f)
    target_kias = lerp_clamped(c, 30.0f, 1.4f * v.acf_Vso_kts, 60.0f, 1.2f * v.acf_Vso_kts);
  else
    target_kias = lerp_clamped(c, 60.0f, 1.2f * v.acf_Vso_kts, 80.0f, 0.0f);
  // Adds 2 kt for each degree above a quarter of the stall warning angle and takes 2 kt off for
  // each below: with a warning at 16 degrees, 6 degrees gives 4 kt more.
  target_kias += 2.0f * (f.alpha_smooth - 0.25f * v.acf_stall_warn_aoa);

  if (f.onground_any) natc_mode = natc_rollout;
  if (natc_mode == natc_rollout) {
    // A stop-and-go keeps braking until it can go again below 5 m/s
    // instead of turning off to taxi at 10 m/s, which it would never leave.
    if (f.groundspeed <= 10.0f && go_again != atc_stop_and_go) {
      target_kias = 0.0f;
      natc_mode = natc_taxi;
    } else {
      target_kias = -1.0f;
    }
  }
  // Tested after the rollout, so a touch-and-go leaves rollout for take-off in the same call it
  // touches down.
  const bool again = (go_again == atc_low_approach && f.y_agl < 25.0f) ||
                     (go_again == atc_touch_and_go && f.onground_any) ||
                     (go_again == atc_stop_and_go && f.groundspeed < 5.0f);
  if (again) {
    cleared_takeoff(landing_rwy, landing_rwy_end);
    // Overrides the natc_taxi that cleared_takeoff sets, which skips the line-up test.
    natc_mode = natc_takeoff;
  }
}
