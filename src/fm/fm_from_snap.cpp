/*
 * Recomputes an aircraft's derived flight values from its stored position, attitude, velocity and
 * airspeed. The order matters: the geodetic position feeds magnetic variation, gravity and
 * density, density feeds pressure and equivalent airspeed, and the variation feeds magnetic
 * heading. Ambient temperature is an input and is not written here. update_defs runs last, once
 * the rest is stored.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_air.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_geodetic.h"
#include "fm/fm_mag_var.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "world/yter.h"

namespace {

constexpr int moved_weapon_stations = 24;
constexpr float deg_to_rad = 0.0174533f;
constexpr float kelvin = 273.15f;
constexpr float rho_sea_level_ref = 1.225f;
constexpr float gas_constant_air = 287.0f;
constexpr float gamma_r = 401.8f;
constexpr float ms_to_kt = 1.9438444f;
constexpr float ms_to_fpm = 196.8504f;

// Shifts an angle by whole spans of twice half_range until it lies within plus or minus
// half_range: 190 with a half range of 180 becomes -170.
float wrap(float a, float half_range)
{
  while (a < -half_range) a += 2.0f * half_range;
  while (a > half_range) a -= 2.0f * half_range;
  return a;
}

}  // namespace

// What the force build-up would have left as by-products, derived from the
// state a snapshot put into the record.
void flt_class::update_from_snap()
{
  cp = std::cos(theta * deg_to_rad);
  sp = std::sin(theta * deg_to_rad);
  ch = std::cos(psi * deg_to_rad);
  sh = std::sin(psi * deg_to_rad);
  cr = std::cos(phi * deg_to_rad);
  sr = std::sin(phi * deg_to_rad);

  if (veh_link) {
    const int stations = std::min(moved_weapon_stations, static_cast<int>(veh_link->wpn.size()));
    for (int w = 0; w < stations; ++w) {
      wpn_class& x = veh_link->wpn[static_cast<std::size_t>(w)];
      // exists is tested again before integ_wpn, so a weapon that force_wpn removed is not
      // integrated.
      if (x.exists) x.force_wpn(slot, w);
      if (x.exists) x.integ_wpn(slot, w);
    }
  }

  const fm_geodetic g = fm_local_to_geodetic(local_x, local_y, local_z);
  lat_deg = g.lat_deg;
  lon_deg = g.lon_deg;
  ele_mtr = g.ele_mtr;

  if (is_user_acf) magv.value = fm_mag_var_at(lat_deg, lon_deg);

  const int planet = geoid.planet;
  const float r = ele_mtr + static_cast<float>(geoid.radius);
  gravity_mss = r > 0.0f ? geoid.gm / (r * r) : 0.0f;

  // The ambient temperature stays what the snapshot left.
  float p_rat = 1.0f, t_rat = 1.0f;
  if (planet == fm_planet_earth) {
    p_rat = wxr.barometer_sealevel_pa / 101325.0f;
    t_rat = (wxr.temperature_sealevel_c + kelvin) / 288.15f;
  } else if (planet == fm_planet_mars) {
    p_rat = wxr.barometer_sealevel_pa / 920.0f;
    t_rat = (wxr.temperature_sealevel_c + kelvin) / 213.15f;
  }
  // Density scales with sea-level pressure and inversely with sea-level temperature. On earth, 30
  // C gives t_rat = 303.15 / 288.15 = 1.052, so about 5 % thinner air. Other planets than earth
  // and mars keep both ratios at 1.
  rho = t_rat > 0.0f ? get_ISA_rho_kgmmm(planet, ele_mtr) * p_rat / t_rat : 0.0f;
  sigma = rho / rho_sea_level_ref;
  const float t_k = temperature_ambient_c + kelvin;
  pressure_pa = t_k * rho * gas_constant_air;
  // At 15 C this is the root of 401.8 * 288.15, about 340 m/s.
  speed_sound_ms = std::sqrt(std::max(gamma_r * t_k, 0.0f));

  y_ground = yter.ret_ter_y_full(static_cast<float>(local_x), static_cast<float>(local_y),
                                 static_cast<float>(local_z), yter_checker_acf + slot);

  Qstatic = 0.5f * rho * true_airspeed * true_airspeed;
  // With sigma 0.25, a true airspeed of 200 m/s gives 100 m/s equivalent, or 194 kt.
  equivalent_airspeed_kt = std::sqrt(std::max(sigma, 0.0f)) * true_airspeed * ms_to_kt;

  // Up at the aircraft is not the frame's y axis away from the reference
  // point: turn the velocity into the aircraft's own vertical.
  const float h = wrap(lon_deg - geoid.lon_ctr, 180.0f) * 0.5f * deg_to_rad;
  const float d = wrap(lat_deg - geoid.lat_ctr, 90.0f) * deg_to_rad;
  const float pr = geoid.lat_ctr * deg_to_rad;
  // A to D form a unit quaternion built from half angles, which is why h is already halved. At the
  // reference point B is 1 and the others 0, so vvi_fpm is just local_vy converted.
  const float B = std::cos(h) * std::cos(d * 0.5f);
  const float A = -std::sin(h) * std::cos(pr - d * 0.5f);
  const float C = std::cos(h) * std::sin(d * 0.5f);
  const float D = std::sin(h) * std::sin(pr - d * 0.5f);
  vvi_fpm = ms_to_fpm * ((B * B - A * A - C * C + D * D) * local_vy - 2.0f * (A * B + C * D) * local_vx +
                         2.0f * (A * D - B * C) * local_vz);

  magpsi = psi + magv.value;
  xtim.local_time_sec = xtim.locl_from_zulu();

  const fm_vec3 v_acf = fm_local_to_body(*this, local_vx, local_vy, local_vz);
  vx_acf_axis = v_acf.x;
  vy_acf_axis = v_acf.y;
  vz_acf_axis = v_acf.z;

  update_defs(0);
}
