/*
 * Flies an AI aircraft at its target plane and fires on it. ai_attack_targets turns the target's
 * relative position into speed, heading and altitude requests in natc, then tries at most one
 * air-to-air launch per call. With no valid target, or too close to the ground, it asks for a
 * takeoff climb and returns before any of that.
 */
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "shell/shell_globals.h"
#include "systems/ai_pilot.h"
#include "veh/veh.h"

namespace {

constexpr int ai_first_air_to_air = 8;
constexpr int ai_last_air_to_air = 10;
constexpr int ai_stations_used = 24;
constexpr float ai_aim_ahead_mtr = 500.0f;
constexpr float ai_min_launch_mtr = 1000.0f;

bool air_to_air(const wpn_class& w) { return w.type >= ai_first_air_to_air && w.type <= ai_last_air_to_air; }

// Heading (degrees true) and pitch (degrees) of a local-frame direction.
void direction_angles(float dx, float dy, float dz, float* heading, float* pitch)
{
  *heading = fm_wrap_360(std::atan2(dx, -dz) * ai_rad_to_deg);
  *pitch = std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * ai_rad_to_deg;
}

}  // namespace

void flt_class::ai_attack_targets(float floor_ft)
{
  veh_class& v = *veh_link;
  const int t = plane_target_index;
  if (t < 0 || t >= flt_slots || targets[t] == 0 || y_agl < 50.0f) {
    natc.natc_mode = natc_takeoff;
    natc.target_alt_ft = 50000.0f;
    natc.target_kias = v.acf_Vne_kts;
    return;
  }
  natc.natc_mode = natc_fly_hdg;

  const float dx = target_x - static_cast<float>(local_x);
  const float dy = target_ele_mtr - ele_mtr;
  const float dz = target_z - static_cast<float>(local_z);
  const float speed = std::sqrt(local_vx * local_vx + local_vy * local_vy + local_vz * local_vz);
  // Distance to the target along the flight path, negative once the target is behind.
  const float ahead = speed > 0.0f ? (dx * local_vx + dy * local_vy + dz * local_vz) / speed : 0.0f;
  const float target_size =
      static_cast<std::size_t>(t) < veh.size() ? veh[static_cast<std::size_t>(t)].acf_size_tot : 0.0f;
  const float sep = v.acf_size_tot + target_size + 10.0f;
  // With both sizes at 15, sep is 40. At 40 ahead the request equals the target's speed, closer in
  // it drops toward acf_Vs_kts, and at 1290 it is halfway to acf_Vne_kts.
  const float pursuit = ahead <= sep ? ai_lerp(ahead, sep - 100.0f, v.acf_Vs_kts, sep, target_eas_kt)
                                     : ai_lerp(ahead, sep, target_eas_kt, sep + 2500.0f, v.acf_Vne_kts);

  // Aim ahead of the target along its path.
  float aim_psi = 0.0f, aim_the = 0.0f;
  direction_angles(dx + ai_aim_ahead_mtr * target_nose[0], dy + ai_aim_ahead_mtr * target_nose[1],
                   dz + ai_aim_ahead_mtr * target_nose[2], &aim_psi, &aim_the);
  const float aim_err = std::hypot(fm_wrap_180(aim_psi - psi), aim_the - theta);
  // Pointing away from the aim slows the aircraft so it can turn: 5 degrees off asks for the mean
  // of the pursuit speed and 1.5 times acf_Vso_kts.
  natc.target_kias = ai_lerp(aim_err, 0.0f, pursuit, 10.0f, 1.5f * v.acf_Vso_kts);
  // No turn toward the target until the flight path clears the terrain.
  const float turn = ai_clamp((vpath - ai_terrain_path_deg) / 5.0f, 0.0f, 1.0f);
  const float aim_mag = fm_wrap_360(aim_psi + magv.value);
  // Wrapping the difference takes the short way round: from 350 to 10 with turn at 0.5 the request
  // is 0, not 180.
  natc.target_psi = fm_wrap_360(magpsi + fm_wrap_180(aim_mag - magpsi) * turn);
  natc.target_alt_ft = std::max(target_ele_mtr * ai_ft_per_m, floor_ft);
  // Flaps start 5 degrees below the stall warning angle and are full at it. The max keeps a larger
  // request already made.
  flaprqst = std::max(flaprqst, ai_clamp((alpha - (v.acf_stall_warn_aoa - 5.0f)) / 5.0f, 0.0f, 1.0f));

  // Fire the first air-to-air weapon that reaches, one at a time.
  float to_psi = 0.0f, to_the = 0.0f;
  // Measured to the target itself, without the lead used for steering.
  direction_angles(dx, dy, dz, &to_psi, &to_the);
  if (std::hypot(fm_wrap_180(to_psi - psi), to_the - theta) >= 15.0f) return;
  const int stations = std::min(ai_stations_used, static_cast<int>(v.wpn.size()));
  for (int w = 0; w < stations; ++w) {
    const wpn_class& x = v.wpn[static_cast<std::size_t>(w)];
    // A weapon already on its way to this target holds back the next one.
    if (air_to_air(x) && x.exists && x.fired && x.target_index == t) return;
  }
  const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (dist < ai_min_launch_mtr) return;
  for (int w = 0; w < stations; ++w) {
    wpn_class& x = v.wpn[static_cast<std::size_t>(w)];
    if (!air_to_air(x) || !x.carried()) continue;
    // Keeps a 5 percent margin: a range of 10000 counts as 9500.
    if (x.range_wpn(slot, w) * 0.95f < dist) continue;
    wpn_sel_console = w;
    x.target_index = t;
    x.fired = 1;
    return;
  }
}
