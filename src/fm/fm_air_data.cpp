/*
 * Derives one aircraft's flight figures from its state: airflow angles and speeds, path, true
 * attitude, climb rate, load factor, height above ground and force coefficients. derive_air_data
 * samples the air through local_airflow and builds later figures on earlier ones, so its order
 * matters: alpha and true airspeed must precede the sines, the Mach number and the dynamic
 * pressure. It reads the aerodynamic force sums as they stand, so they must be complete and not
 * freshly zeroed by update_flight. update_wing_flex uses the same sums to drive a damped spring
 * whose state is kept in the vehicle record.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_quat.h"
#include "net/dout.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "world/yter.h"

namespace {

constexpr float g0 = 9.79828f;
constexpr float ms_to_kt = 1.9438444f;
constexpr float ms_to_fpm = 196.85039f;

}  // namespace

void flt_class::derive_air_data()
{
  const float dt = xtim.frame_period;

  // The world velocity in aircraft axes.
  {
    const fm_vec3 v_acf = fm_local_to_body(*this, local_vx, local_vy, local_vz);
    vx_acf_axis = v_acf.x;
    vy_acf_axis = v_acf.y;
    vz_acf_axis = v_acf.z;
  }

  // The air at the origin of the aircraft axes: no rotation terms, no wash.
  {
    local_airflow(0.0f, 0.0f, 0.0f, false, &vx_air_on_acf, &vy_air_on_acf, &vz_air_on_acf);
    // Body z runs aft and y up, so air met from ahead and below gives a positive alpha: 5 m/s up
    // with 50 m/s aft is 5.7 degrees.
    alpha = std::atan2(vy_air_on_acf, vz_air_on_acf) * fm_rad_to_deg;
    beta = std::atan2(vx_air_on_acf, std::sqrt(vy_air_on_acf * vy_air_on_acf + vz_air_on_acf * vz_air_on_acf)) *
           fm_rad_to_deg;
    true_airspeed = std::sqrt(vx_air_on_acf * vx_air_on_acf + vy_air_on_acf * vy_air_on_acf +
                              vz_air_on_acf * vz_air_on_acf);
  }

  const float v_hor = std::sqrt(local_vx * local_vx + local_vz * local_vz);
  // The floor on the horizontal speed avoids a division by zero; a purely vertical 10 m/s climb
  // reads 89.9 degrees.
  vpath = std::atan(local_vy / std::max(v_hor, 0.01f)) * fm_rad_to_deg;
  hpath = fm_wrap_360(std::atan2(local_vx, -local_vz) * fm_rad_to_deg);
  salpha = std::sin(alpha * fm_deg_to_rad);
  calpha = std::cos(alpha * fm_deg_to_rad);
  sbeta = std::sin(beta * fm_deg_to_rad);
  cbeta = std::cos(beta * fm_deg_to_rad);

  // Attitude against true north and the vertical at the aircraft itself,
  // not at the local frame's reference point.
  {
    const float c = 0.5f * geoid.lat_ctr * fm_deg_to_rad;
    const float e = 0.5f * lat_deg * fm_deg_to_rad;
    const float h = 0.5f * (geoid.lon_ctr - lon_deg) * fm_deg_to_rad;
    // This quaternion turns the local frame's axes into those at the aircraft. At the reference
    // point it is (1, 0, 0, 0) and leaves q alone. A longitude difference that is off by 360
    // degrees only flips its sign, which is the same rotation, so no wrap is needed here.
    const float k[4] = {std::cos(h) * std::cos(e - c), std::sin(h) * std::cos(e + c), std::cos(h) * std::sin(e - c),
                        -std::sin(h) * std::sin(e + c)};
    float kq[4];
    fm_quat_mul(k, q, kq);
    fm_quat_normalise(kq);
    fm_euler_from_quat(kq, &true_psi, &true_theta, &true_phi);
  }

  // Climb rate along the true vertical at the aircraft.
  {
    float dlon = lon_deg - geoid.lon_ctr;
    // Takes the short way across the date line: -179 against a reference of 179 is -358, which
    // becomes 2.
    if (dlon > 180.0f) dlon -= 360.0f;
    if (dlon < -180.0f) dlon += 360.0f;
    float dlat = lat_deg - geoid.lat_ctr;
    if (dlat > 90.0f) dlat -= 180.0f;
    if (dlat < -90.0f) dlat += 180.0f;
    const float h = 0.5f * dlon * fm_deg_to_rad;
    const float d = dlat * fm_deg_to_rad;
    const float ref = geoid.lat_ctr * fm_deg_to_rad;
    const float B = std::cos(h) * std::cos(0.5f * d);
    const float A = -std::sin(h) * std::cos(ref - 0.5f * d);
    const float C = std::cos(h) * std::sin(0.5f * d);
    const float D = std::sin(h) * std::sin(ref - 0.5f * d);
    // Projects the velocity on the aircraft's own vertical. At the reference point B is 1 and A, C
    // and D are 0, so 5 m/s of local_vy reads 984 ft/min.
    vvi_fpm = ms_to_fpm * ((B * B - A * A - C * C + D * D) * local_vy - 2.0f * (A * B + C * D) * local_vx +
                           2.0f * (A * D - B * C) * local_vz);
  }

  // Gravity is added back to the vertical acceleration, so an aircraft at rest reads about 1 and
  // one in free fall reads 0.
  g_total = std::sqrt(local_ax * local_ax + (local_ay + gravity_mss) * (local_ay + gravity_mss) +
                      local_az * local_az) /
            g0;
  groundspeed = std::sqrt(local_vx * local_vx + local_vy * local_vy + local_vz * local_vz);
  if (is_user_acf) dout.dist += groundspeed * dt;

  machno = speed_sound_ms > 0.0f ? true_airspeed / speed_sound_ms : 0.0f;
  Qstatic = 0.5f * rho * true_airspeed * true_airspeed;
  equivalent_airspeed_kt = std::sqrt(sigma) * true_airspeed * ms_to_kt;
  // The user's airspeed comes from the pitot-static instruments; every
  // other aircraft flies by a perfect one.
  if (!is_user_acf) indicated_airspeed = equivalent_airspeed_kt;
  magpsi = fm_wrap_360(psi + magv.value);

  const int checker = yter_checker_acf + slot;
  if (is_user_acf && !ren.override_groundplane)
    y_ground = yter.ret_ter_y_full(local_x, local_y, local_z, checker, ren.plugin_ground_center,
                                   ren.plugin_ground_slope_normal, ren.plugin_ground_terrain_velocity);
  else
    y_ground = yter.ret_ter_y_full(local_x, local_y, local_z, checker);
  const veh_class& v = *veh_link;
  y_agl = static_cast<float>(local_y) - v.acf_h_eqlbm - y_ground;

  // Turns the body-axis forces through alpha into path axes. At 10 degrees, 1000 N normal and 100
  // N axial give 967 N of lift.
  lift_path_axis = fnrml_aero * calpha - faxil_aero * salpha;
  drag_path_axis = fside_aero * sbeta + fnrml_aero * salpha + faxil_aero * calpha;
  side_path_axis = fside_aero * cbeta - faxil_aero * sbeta;

  // Published as computed: at zero dynamic pressure these are not finite.
  const float qs = v.acf_S_ref * Qstatic;
  C_m = M_total / (qs * v.acf_C_ref);
  C_n = N_total / (qs * v.acf_B_ref);
  cl_overall = lift_path_axis / qs;
  cd_overall = drag_path_axis / qs;
  l_o_d = lift_path_axis / drag_path_axis;
}

void flt_class::update_wing_flex()
{
  veh_class& v = *veh_link;
  const float f = v.acf_wing_frac_mass;
  const float p = v.acf_wing_mid_dihed_per_g;
  const float r = v.acf_wing_damp_rat;
  const float s = 0.5f * v.acf_size_x;
  // Without a span there is no wing to bend (and nothing to divide by).
  if (!(m_total > 0.99f * v.acf_m_empty) || f <= 0.0f || p <= 0.0f || r <= 0.0f || s <= 0.0f) return;
  const float dt = xtim.frame_period;
  const float w = 0.5f * f * m_total;
  // Stiffness is chosen so that, at maximum mass, the wing settles acf_wing_mid_dihed_per_g
  // degrees higher for each g above 1; at 1 g it rests at zero.
  const float K = s * (1.0f - f) * v.acf_m_max * 0.5f * g0 / p;
  // Half the lift beyond maximum weight bends the wing up; its own inertia, the spring and the
  // damping oppose that. The divisor is the moment of inertia of the wing's mass placed at the
  // half span.
  const float acc = (s * 0.5f * (fnrml_aero - v.acf_m_max * g0) - s * w * (g_nrml * g0 - g0) -
                     K * v.acf_ball_ang_def_deg - 0.025f * r * K * v.acf_ball_ang_spd_deg_s) /
                    (w * s * s);
  v.acf_ball_ang_acc_deg_ss = std::clamp(fm_rad_to_deg * acc, -100.0f, 100.0f);
  v.acf_ball_ang_spd_deg_s = std::clamp(v.acf_ball_ang_spd_deg_s + v.acf_ball_ang_acc_deg_ss * dt, -100.0f, 100.0f);
  // Uses the speed just updated above, not the previous one, which keeps the spring integration
  // steadier. The clamps bound the state in degrees.
  v.acf_ball_ang_def_deg = std::clamp(v.acf_ball_ang_def_deg + v.acf_ball_ang_spd_deg_s * dt, -100.0f, 100.0f);
}
