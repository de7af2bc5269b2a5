/*
 * Each call turns one contact point into a normal force and a friction force, and adds them with
 * their moments to the aircraft's gear totals. The ground probe gives depth and velocity, spring
 * and damper give the normal force, and friction is bounded by that force times the
 * runway-adjusted coefficients. For a tire the call also advances the wheel: spin, brake grip,
 * lock flag and wear persist in the gear record, so brakes and lock are judged on the rolling
 * speed left by an earlier call. Torque already in tire_torque on entry counts as applied, and
 * braking is subtracted from it.
 */
#include "fm/tire.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_contact_frame.h"
#include "fm/fm_interp.h"
#include "fm/fm_noise.h"
#include "fm/fm_quat.h"
#include "fm/tire_hold.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "veh/veh.h"
#include "world/yter.h"

tire_class tire;

namespace {

constexpr float g_std = 9.79828f;
// Tied to the checker layout: each aircraft has 95 part checkers and 10 tire checkers, so a larger
// index would land in the next aircraft's block.
constexpr int max_contact_index = 94;  // the part records
constexpr int max_tire_index = 9;      // the gear records
constexpr int fail_tire = 100;         // + gear: flat tire
constexpr int gear_type_skids = 1;
constexpr float skid_blow_limit = 100.0f;

// Touchdown thumps, by sink rate.
constexpr int sound_boom1 = 58;  // "boom1.wav"
constexpr int sound_boom2 = 59;  // "boom2.wav"
constexpr int sound_boom3 = 60;  // "boom3.wav"
constexpr int sound_boom4 = 61;  // "boom4.wav", upside down

// Puff kinds of ground contact.
constexpr int puff_tire_smoke = 22;
constexpr int puff_dust = 23;
constexpr int puff_spray = 32;
// Gear 9 gives 85 + 9 = 94, still the last part index, so a tire's puff stays inside the part
// records.
constexpr int first_fairing_part = 85;  // the wheel fairing of gear 0

// Runway conditions.
constexpr int rwy_dry = 0;
constexpr int rwy_damp = 1;
constexpr int rwy_wet = 2;

// Surfaces hard enough to lay tire smoke.
bool is_hard_surface(int s)
{
  return s == yter_concrete || s == yter_asphalt || s == yter_shoulder || s == yter_blastpad || s == yter_object;
}

// Wheels of each gear type: none, skids, single, 2 lateral, 2 long, 4 truck,
// 6 truck, 4 lateral, 2/4 truck, 3 lateral. Skids have no tire.
constexpr int wheels_of_type[] = {0, 0, 1, 2, 2, 4, 6, 4, 4, 3};

// The contact point in the local frame, its speed over the ground and the
// ground under it.
struct contact_geometry {
  fm_vec3 W;       // point
  fm_vec3 V;       // velocity relative to the ground
  fm_vec3 normal;  // unit ground normal
  float depth = 0.0f;
};

// Position is the body offset turned into local axes and added to the aircraft's position.
// Velocity adds the rotation rates times the arms: a point 5 m ahead (rz = -5) at a yaw rate of
// 0.1 rad/s moves 0.5 m/s to the right.
contact_geometry probe_contact(flt_class& f, int checker, float x0, float vx0, float rx, float dvx, float y0,
                               float vy0, float ry, float dvy, float z0, float vz0, float rz, float dvz)
{
  contact_geometry c;
  const fm_vec3 off = fm_body_to_local(f, rx, ry, rz);
  c.W = {x0 + off.x, y0 + off.y, z0 + off.z};
  float point[3], normal[3], ground_v[3];
  float h = yter.ret_ter_y_full(c.W.x, c.W.y, c.W.z, checker, point, normal, ground_v);
  // Water is never ground; floats and hulls have their own forces.
  if (yter.wheels_are_wet(checker)) h -= 1000.0f;
  const fm_vec3 vb = fm_body_to_local(f, f.Prad * ry - f.Rrad * rz + dvx, -f.Prad * rx - f.Qrad * rz + dvy,
                                      f.Rrad * rx + f.Qrad * ry + dvz);
  // Subtracting the ground's own velocity means friction sees relative motion, so a point riding
  // along with a moving surface counts as standing still.
  c.V = {vb.x + vx0 - ground_v[0], vb.y + vy0 - ground_v[1], vb.z + vz0 - ground_v[2]};
  c.normal = {normal[0], normal[1], normal[2]};
  // Positive when the point is below the surface, negative in the air; the drop of 1000 over water
  // therefore reads as far above ground.
  c.depth = h - c.W.y;
  return c;
}

// The weight-based strut: compression between empty and gross weight.
float custom_strut_force(const veh_class& v, const veh_gear_class& gr, float d)
{
  // Two straight lines meet at the empty-weight deflection. With 1000 kg at 0.1 m and 1500 kg at
  // 0.2 m, a depth of 0.15 m carries 1250 kg, times the gear's load share and g. Past the gross
  // deflection the second line simply continues; the caller caps the result. Equal or zero
  // deflections take a mean or half mass instead of dividing by zero.
  const float e = gr.gear_def_empty;
  const float g2 = gr.gear_def_gross;
  float w;
  if (d < e) {
    w = e == 0.0f ? v.acf_m_empty * 0.5f : fm_clamp(v.acf_m_empty * d / e, 0.0f, v.acf_m_empty);
  } else if (g2 == e) {
    w = (v.acf_m_max + v.acf_m_empty) * 0.5f;
  } else {
    w = v.acf_m_empty + (v.acf_m_max - v.acf_m_empty) * (d - e) / (g2 - e);
  }
  return w * gr.gear_load_fraction * g_std;
}

// Wet, icy and patchy runways scale both friction coefficients.
void apply_runway_condition(const flt_class& f, const fm_vec3& W, float* mu, float* mu_slide)
{
  const int cond = f.wxr.runway_friction;
  const bool on_patch = f.runway_is_patchy == 0 || tire_class::patch_noise(W.x, W.z, 0.05f) >= 0.0f;
  float k = 1.0f;
  // Above freezing a dry runway keeps full friction; at or below freezing even a dry one drops to
  // 0.8, and patches matter only for damp and wet.
  if (f.temperature_ambient_c > 0.0f) {
    if (cond == rwy_damp && on_patch) k = 0.75f;
    if (cond == rwy_wet && on_patch) k = 0.5f;
    *mu *= k;
    *mu_slide *= k;
    if (f.wxr.rain_percent > 0.75f && cond == rwy_wet && tire_class::patch_noise(W.x, W.z, 0.025f) < -0.5f) {
      // No contact area means no speed at which the tires float.
      const float area = f.veh_link ? tire_class::tire_contact_area(*f.veh_link) : 0.0f;
      // Floating replaces both coefficients instead of scaling them. With 1000 kg, gravity 9.81
      // and 0.05 m2 of contact, the threshold is 0.0116 * sqrt(196200), about 5.1 m/s.
      if (area > 0.0f && f.m_total > 0.0f &&
          f.groundspeed > 0.0116f * std::sqrt(f.m_total * f.gravity_mss / area)) {
        *mu = 0.05f;
        *mu_slide = 0.05f;
      }
    }
  } else {
    if (cond == rwy_dry) k = 0.8f;
    if (cond == rwy_damp && on_patch) k = 0.5f;
    if (cond == rwy_wet && on_patch) k = 0.2f;
    *mu *= k;
    *mu_slide *= k;
  }
}

}  // namespace

float tire_class::patch_noise(float x, float z, float k)
{
  // The scale k sets the patch size: 0.05 spreads one noise unit over 20 m, 0.025 over 40 m.
  return 2.0f * fm_smooth_noise(z * k, x * k, 0u) - 1.0f;
}

float tire_class::tire_contact_area(const veh_class& v)
{
  const float s4 = std::sin(4.0f * fm_deg_to_rad);
  float area = 0.0f;
  const std::size_t n = std::min<std::size_t>(v.gear.size(), veh_gears);
  for (std::size_t g = 0; g < n; ++g) {
    const veh_gear_class& gr = v.gear[g];
    // This range check also guards the index into wheels_of_type, which has ten entries.
    if (gr.gear_type < 0 || gr.gear_type > 9) continue;
    area += static_cast<float>(wheels_of_type[gr.gear_type]) * s4 * gr.tire_radius * gr.tire_swidth;
  }
  return area;
}

float tire_class::handle_contact_point(int slot, int n, int is_tire, float x0, float vx0, float rx, float dvx,
                                       float roll_co, float y0, float vy0, float ry, float dvy, float mu,
                                       float k_spring, int steerable, float z0, float vz0, float rz, float dvz,
                                       float mu_slide, float k_damp, int castoring, float brake)
{
  // A wrong index would read another contact's checker and state: stop.
  if (n < 0 || n > max_contact_index) {
    __MACIBM_alert(0, "Out of bounds checker enum!", "partDIM", "", "", t_crash, "veh/veh_planes_flt", 1289);
    return 0.0f;
  }
  if (is_tire && n > max_tire_index) {
    __MACIBM_alert(0, "Out of bounds checker enum!", "gearDIM", "", "", t_crash, "veh/veh_planes_flt", 1288);
    return 0.0f;
  }
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return 0.0f;
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  if (!f.veh_link) return 0.0f;
  const veh_class& v = *f.veh_link;
  if (is_tire && static_cast<std::size_t>(n) >= v.gear.size()) return 0.0f;
  const float dt = xtim.frame_period;
  // The parameter slot selects the flight record, while s selects the checker block and decides
  // whether this is the user's aircraft.
  const int s = f.slot;

  // 1-5: the point, the ground under it and how deep it sits.
  const int checker = is_tire ? yter_checker_tire + 10 * s + n : yter_checker_part + 95 * s + n;
  const contact_geometry c = probe_contact(f, checker, x0, vx0, rx, dvx, y0, vy0, ry, dvy, z0, vz0, rz, dvz);
  const fm_vec3& W = c.W;
  const fm_vec3& V = c.V;
  float d = c.depth;

  flt_gear_class* tg = is_tire ? &f.gear[static_cast<std::size_t>(n)] : nullptr;
  const veh_gear_class* gr = is_tire ? &v.gear[static_cast<std::size_t>(n)] : nullptr;

  // 6: a multi-axle truck tilts to meet the ground.
  if (tg) {
    const float clearance = std::max(-d, 0.0f);
    float L = 0.0f;
    if (gr->gear_type == 4 || gr->gear_type == 5 || gr->gear_type == 8)
      L = 0.8f * gr->tire_radius * v.acf_truck_lon_sep * 0.5f;
    else if (gr->gear_type == 6)
      L = 0.8f * gr->tire_radius * v.acf_truck_lon_sep;
    // The tilt is only ever reduced, to the angle at which the truck's end touches: 0.1 m of
    // clearance on a 0.4 m lever gives about 14.5 degrees. Requiring clearance below L keeps asin
    // within its domain.
    if (L > 0.0f && clearance < L) tg->truck_tilt = std::min(tg->truck_tilt, std::asin(clearance / L) * fm_rad_to_deg);
  }

  // 7-10: spring and damper.
  float vn = -(V.x * c.normal.x + V.y * c.normal.y + V.z * c.normal.z);
  float F = (tg && v.acf_use_cus_gear_defs) ? custom_strut_force(v, *gr, d) : d * k_spring;
  // Off the ground the closing speed is cleared too, otherwise the damper would push on a point
  // that is descending but has not touched yet.
  if (d <= 0.0f) {
    F = 0.0f;
    d = 0.0f;
    vn = 0.0f;
  }
  float N = vn * k_damp + F;
  // The ground cannot pull. A spring force of 10000 N with 12000 N of rebound damping gives zero,
  // not -2000 N. The cap on the next line limits one contact to four times the maximum weight.
  if (N < 0.0f) N = 0.0f;
  N = std::min(N, 4.0f * g_std * v.acf_m_max);

  // 11: runway condition.
  apply_runway_condition(f, W, &mu, &mu_slide);

  // 12-14: wheel terms and the travel in body axes.
  const float omega = tg ? tg->tire_rotation_speed_rad_sec : 0.0f;
  const float r = tg ? gr->tire_radius : 0.2f;
  const float ur = omega * r;
  float Fmax = mu * N;
  const fm_vec3 nb = fm_local_to_body(f, c.normal.x, c.normal.y, c.normal.z);
  const fm_vec3 Vb = fm_local_to_body(f, V.x, V.y, V.z);
  const float vx_b = Vb.x;
  float u = -Vb.z;
  float vz2 = Vb.z * Vb.z;
  // Near standstill the longitudinal speed is held at 1 mm/s, so the slip angle stays defined and
  // S never reaches zero.
  if (std::fabs(Vb.z) <= 0.001f) {
    u = Vb.z < 0.0f ? 0.001f : -0.001f;
    vz2 = 0.000001f;
  }
  const float S = std::sqrt(vx_b * vx_b + vz2);
  // Drift to the right gives a negative angle: 10 m/s forward with 1 m/s right is about -5.7
  // degrees. The side speed taken from it later thus already has the sign of the force opposing
  // the drift.
  const float beta = std::atan2(-vx_b, u) * fm_rad_to_deg;

  // 15: steering.
  float delta = 0.0f;
  float theta = beta;
  if ((steerable || castoring) && N > 0.0f) {
    float steer;
    if (castoring) {
      // A castoring wheel turns fully into its travel from 0.1 m/s up and partly below that, half
      // way at 0.05 m/s. Its slip angle theta is then set to zero, so it makes no side force of
      // its own.
      steer = -std::min(std::max(10.0f * S, 0.0f), 1.0f) * beta;
    } else if (rz < 0.0f) {
      // Ahead of the reference point the wheel gradually gives way to the drift as it spins up. At
      // k = 1 the drift cancels out and theta equals the steering command alone; a zero transition
      // speed fixes k at one half.
      const float w = v.acf_nw_transition_omega;
      const float k = w == 0.0f ? 0.5f : fm_clamp(omega / w, 0.0f, 1.0f);
      steer = (tg ? tg->tire_steer_cmd : 0.0f) - k * beta;
    } else {
      steer = tg ? tg->tire_steer_cmd : 0.0f;
    }
    if (tg) tg->tire_steer_act = steer;
    delta = steer;
    theta = castoring ? 0.0f : beta + steer;
  }

  // 16-17: rolling and side speeds, and the side-force gain.
  const float u_w = S * std::cos(theta * fm_deg_to_rad);
  const float v_w = S * std::sin(theta * fm_deg_to_rad);
  const float slip = u_w - ur;
  const float slide = std::sqrt(v_w * v_w + slip * slip);
  // Above 2 m/s the gain makes the side force reach Fmax at 10 degrees of slip: at 10 m/s the side
  // speed there is 1.74 m/s and G is 0.576, whose product is 1. Below 1 m/s G is 1, avoiding a
  // steep gain near standstill; between the two it blends.
  const float s10 = std::sin(10.0f * fm_deg_to_rad) * S;
  const float k10 = s10 > 0.1f ? 1.0f / s10 : 10.0f;
  const float G = fm_clamp((S - 1.0f) * (k10 - 1.0f) + 1.0f, std::min(1.0f, k10), std::max(1.0f, k10));

  // 18: brakes.
  if (tg) {
    // Grip works as an anti-skid factor. A wheel more than 1 rad/s off its rolling speed loses
    // grip at 1 per second, and otherwise regains it at a tenth of that rate. In the air or with
    // little brake it restarts from 0.5.
    float grip = tg->brake_grip;
    if (tg->tire_speed_term < 0.0f)
      grip = 1.0f;
    else if (std::fabs(omega - tg->tire_speed_term) > 1.0f)
      grip -= dt;
    else
      grip += 0.1f * dt;
    grip = fm_clamp(grip, 0.01f, 1.0f);
    if (N <= 0.0f) grip = 0.5f;
    if (brake <= 0.1f) grip = 0.5f;
    tg->brake_grip = grip;
    tg->tire_locked = (brake > 0.01f && tg->tire_speed_term < 10.0f && omega < 10.0f) ? 1 : 0;
    const float e = fm_clamp(brake * grip, 0.002f, 1.0f);
    // A design without braking wheels counts as one, so the torque stays finite.
    const float wheels = v.acf_num_braking_wheels >= 1.0f ? v.acf_num_braking_wheels : 1.0f;
    // Brake torque opposes the spin, and full braking asks for 1.25 times this wheel's share of
    // the grip at maximum mass.
    const float sgn = omega >= 0.0f ? 1.0f : -1.0f;
    tg->tire_torque -= sgn * (v.acf_m_max * g_std * mu / wheels) * r * 1.25f * e;
  }

  // 19: friction and the force totals.
  float Fx_t = 0.0f, Fz_t = 0.0f, Fy = 0.0f;
  bool held = false;
  if (tg) {
    // Clearing the hold offset whenever the wheel is unlocked or unloaded makes the next hold
    // start from where the wheel then stands.
    if (tg->tire_locked && N > 0.0f)
      held = tire_hold_braked_wheel(f, *tg, c.V, c.normal, N, Fmax, dt, &Fx_t, &Fz_t);
    else
      tg->hold_shift[0] = tg->hold_shift[1] = tg->hold_shift[2] = 0.0f;
  }
  if (N > 0.0f && !held) {
    const float uc = fm_clamp(u_w, -1.0f, 1.0f);
    float Fl = Fmax * G * v_w;
    // A locked wheel that has broken away slides against its motion with
    // all its friction, at any speed: a force growing with the speed would
    // balance a steady push at a steady creep.
    float Fg = tg && tg->tire_locked ? std::copysign(Fmax, u_w) : Fmax * uc;
    if (tg && !tg->tire_locked) {
      const float rr = r <= 0.01f ? 0.01f : r;
      // Brake torque is negative for forward spin, so it comes out as an aft force: -500 N m on a
      // 0.25 m radius adds 2000 N.
      Fg = N * roll_co * uc - tg->tire_torque / rr;
    }
    // Side and rolling forces share one grip budget. Beyond it the tire slides, with the lower or
    // higher sliding coefficient as given, along the direction of scrub. The replaced Fmax also
    // limits the ground torque on the wheel further down.
    if (std::sqrt(Fl * Fl + Fg * Fg) > 0.999f * Fmax) {
      Fmax = mu_slide * N;
      const float a = std::atan2(v_w, slip);
      Fl = Fmax * std::sin(a);
      Fg = Fmax * std::cos(a);
    }
    // Forces were found in the wheel's axes; turning them by the steering angle gives body axes,
    // where x is right and z is aft.
    const float cd = std::cos(delta * fm_deg_to_rad);
    const float sd = std::sin(delta * fm_deg_to_rad);
    Fx_t = Fl * cd - Fg * sd;
    Fz_t = Fg * cd + Fl * sd;
    if (tg && steerable && v.acf_nw_side_k > 0.01f) {
      const float lim = v.acf_nw_side_k * std::fabs(theta);
      Fx_t = fm_clamp(Fx_t, -lim, lim);
    }
  }
  if (N > 0.0f) {
    const float Fx = N * nb.x + Fx_t;
    Fy = N * nb.y;
    const float Fz = N * nb.z + Fz_t;
    f.fside_gear += Fx;
    f.fnrml_gear += Fy;
    f.faxil_gear += Fz;
    // The force acts at the ground surface, not at the sunken point: ry = -1.5 with 0.1 m of depth
    // gives an arm of -1.4.
    const float arm_y = ry + d;
    f.L_gear += arm_y * Fx - rx * Fy;
    f.M_gear += arm_y * Fz - rz * Fy;
    f.N_gear += rx * Fz - rz * Fx;
  }

  // 20: the wheel's own state.
  if (tg) {
    if (is_hard_surface(yter.get_surface_for_find(yter_checker_acf + s)))
      tg->skid_ratio = fm_clamp((0.2f * slide) * (0.2f * slide), 0.0f, 1.0f);
    if (tg->skid_ratio < 0.1f) tg->skid_ratio = 0.0f;
    tg->tire_vrt_frc_veh = Fy;
    tg->tire_vertical_deflection_mtr = d * nb.y;
    tg->tire_long_force = N > 0.0f ? -Fz_t : 0.0f;
    tg->tire_long_power = N > 0.0f ? -u_w * Fz_t : 0.0f;
    // While locked, tire_speed_term is not refreshed here and keeps its low value, so the lock
    // test goes on passing until the brake is released.
    if (gr->gear_type == gear_type_skids || tg->tire_locked) {
      tg->tire_rotation_speed_rad_sec = 0.0f;
    } else {
      tg->tire_speed_term = u_w / std::max(r, 0.01f);
      // This is the ground torque that would close half the gap to rolling speed in one step of
      // 0.01 s or longer: 10 rad/s of slip becomes 5. The clamp to the available grip slows that
      // down, and in the air Fmax is zero, leaving only tire_torque.
      const float T = 0.5f * gr->tire_mi * (tg->tire_rotation_speed_rad_sec - tg->tire_speed_term) /
                          std::max(dt, 0.01f) +
                      tg->tire_torque;
      const float Tf = fm_clamp(T, -r * Fmax, r * Fmax);
      const float I = gr->tire_mi <= 0.01f ? 0.01f : gr->tire_mi;
      const float was = tg->tire_rotation_speed_rad_sec;
      float now = was + dt * (tg->tire_torque - Tf) / I;
      // Off the ground only the brake acts: it stops the wheel, it cannot
      // spin it the other way.
      if (N <= 0.0f && was * now <= 0.0f) now = 0.0f;
      tg->tire_rotation_speed_rad_sec = now;
    }
    float ang = tg->tire_prop_rot + tg->tire_rotation_speed_rad_sec * 57.29578f * dt;
    ang = std::fmod(ang, 360.0f);
    // fmod keeps the sign, so a wheel rolling backward to -10 degrees is stored as 350.
    if (ang < 0.0f) ang += 360.0f;
    tg->tire_prop_rot = ang;
    tg->tire_rot_slip = tg->tire_rotation_speed_rad_sec - tg->tire_speed_term;
    if (gr->gear_type != gear_type_skids && N > 0.0f && f.wxr.runway_friction == rwy_dry) {
      // Wear breaks even at 10 m/s of scrub and recovers below it. At 30 m/s it grows by 2 per
      // second, so a fresh tire fails after about 50 seconds.
      tg->tire_drag_dis = std::max(0.0f, tg->tire_drag_dis + (std::fabs(0.1f * slide) - 1.0f) * dt);
      if (tg->tire_drag_dis > skid_blow_limit) f.fail.state[static_cast<std::size_t>(fail_tire + n)] = fail_state_failed;
    }
  }

  // 21: dust, spray and tire smoke.
  if (N > 0.0f) {
    const float e = slide - 0.8f;
    // The signed root makes alpha negative below 0.8 m/s of scrub, which suppresses smoke; 4.8 m/s
    // gives q = 2 and alpha 0.6. Dust and spray depend on rolling speed instead, and spray
    // overrides dust.
    const float q = e >= 0.0f ? std::sqrt(e) : -std::sqrt(-e);
    int kind = puff_tire_smoke;
    float alpha = 0.3f * q;
    if (yter.wheels_are_puffy(checker)) {
      kind = puff_dust;
      alpha = 0.3f * std::sqrt(std::fabs(u_w));
    }
    if (f.wxr.runway_friction > 0) {
      kind = puff_spray;
      alpha = 0.3f * std::sqrt(std::fabs(u_w));
    }
    if (alpha > 0.01f) {
      flt_part_class& p = f.part[static_cast<std::size_t>(tg ? first_fairing_part + n : n)];
      // Tread velocity at the contact runs backward, cancelling the travel of a freely rolling
      // wheel, so its puff starts almost at rest; a locked wheel's puff moves off with the
      // aircraft.
      const fm_vec3 tv =
          fm_body_to_local(f, -ur * std::sin(delta * fm_deg_to_rad), 0.0f, ur * std::cos(delta * fm_deg_to_rad));
      p.x = W.x - x0;
      p.y = W.y - y0;
      p.z = W.z - z0;
      p.vx = V.x + tv.x;
      p.vy = V.y + tv.y;
      p.vz = V.z + tv.z;
      p.puff_kind = kind;
      p.puff_size = r * alpha;
      p.puff_alpha = alpha;
    }
  }

  // 22: touchdown thumps of the user's aircraft.
  if (s == 0 && N > 0.0f && xtim.total_flight_time > 1.0f) {
    // Tests run from hardest to softest so the strongest match wins. An upright hit at 4.5 m/s
    // falls through to boom3, because boom4 also needs a bank beyond 90 degrees.
    int snd = -1;
    if (vn > 4.0f && std::fabs(f.phi) > 90.0f)
      snd = sound_boom4;
    else if (vn > 3.0f)
      snd = sound_boom3;
    else if (vn > 2.0f)
      snd = sound_boom2;
    else if (vn > 1.0f)
      snd = sound_boom1;
    if (snd >= 0) soun.SOUND_set(snd, 1.0f, 1.0f);
  }
  return N;
}
