/*
 * Turns stick, trim and airspeed into cyclic blade angles and lets the rotor disc tilt in
 * response. rotor_cyclic_angles sets the blade amplitudes from the command less the disc's present
 * tilt, and rotor_flapping later integrates that tilt from the hub moments, so the two form a
 * feedback loop carried from step to step in the engine record. Moments that reach the fuselage
 * are added to the L_prop, M_prop and N_prop totals. The ground, buffet and vortex-ring functions
 * keep no state and only return factors for the inflow.
 */
#include "systems/rotor_cyclic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "systems/prop_common.h"
#include "veh/veh.h"

namespace {

constexpr float deg = 0.017453292f;
constexpr float rad_to_deg = 57.295776f;
constexpr float ground_effect_full_kts = 15.0f;
constexpr float ground_effect_gone_span_kts = 10.0f;
constexpr float buffet_band_kts = 2.0f;
constexpr float tilt_restoring = 0.01f;
constexpr float stop_factor = 2.0f;

// Ramp up from 0 at lo0 to 1 at lo1, 1 up to hi0, down to 0 at hi1.
float trapezoid(float x, float lo0, float lo1, float hi0, float hi1)
{
  if (x < lo0 || x > hi1) return 0.0f;
  // Equal ends of a ramp never divide by zero, since the comparisons before each division already
  // catch that case.
  if (x < lo1) return (x - lo0) / (lo1 - lo0);
  if (x <= hi0) return 1.0f;
  return (hi1 - x) / (hi1 - hi0);
}

}  // namespace

bool rotor_is_cyclic(const veh_class& v, int p)
{
  if (!prop_is_rotor_kind(prop_rec(v, p).prop_type)) return false;
  return v.acf_cyclic_def_elev > 0.0f || v.acf_cyclic_def_ailn > 0.0f || v.acf_diff_cycl_with_hdng_lon > 0.0f ||
         v.acf_diff_cycl_with_hdng_lat > 0.0f || v.acf_rotor_trim_max_fwd > 0.0f || v.acf_rotor_trim_max_aft > 0.0f ||
         v.acf_pitch_cyc_with_v2_deg > 0.0f;
}

float rotor_ground_effect(float h, bool disc_up, float vk)
{
  // Near the ground the factor runs from 0.8 to 1.2 and fades to 1 between 15 and 25 knots. With h
  // = 0.25, g is 0.9, and at 20 knots G is 0.95. The clamp holds G at g below 15 knots, where the
  // line would run past it.
  const float g = disc_up && h > 0.0f && h <= 1.0f ? 0.8f + 0.4f * h : 1.2f;
  const float G = g + (1.0f - g) * (vk - ground_effect_full_kts) / ground_effect_gone_span_kts;
  return std::clamp(G, std::min(g, 1.0f), std::max(g, 1.0f));
}

float rotor_turbulence_share(float vk)
{
  const float d = std::fabs(vk - ground_effect_full_kts);
  return d <= buffet_band_kts ? 0.1f * (buffet_band_kts - d) : 0.0f;
}

float rotor_vortex_ring(float dv, float va, float vp)
{
  const float w = 0.7071f * dv;
  // Written as a negated test so that a NaN input also gives 0. With dv = 10, w is 7.07, and
  // sinking at 5.3 gives a ratio of 0.75, halfway up the first ramp.
  if (!(w > 1.0f && -va > 1.0f && vp < w)) return 0.0f;
  return trapezoid(-va / w, 0.6f, 0.9f, 1.1f, 1.4f);
}

void rotor_cyclic_angles(const flt_class& f, const veh_class& v, flt_engn_class& e, int p, float a, float vk_eas)
{
  const veh_part_class& pt = v.part[static_cast<std::size_t>(p)];
  const float xlat = f.FC_roll + f.ail_trim * (f.ail_trim < 0.0f ? v.acf_cyclic_lf_trim_rat : v.acf_cyclic_rt_trim_rat);
  const float xlon = f.FC_ptch + f.elv_trim * (f.elv_trim < 0.0f ? v.acf_cyclic_dn_trim_rat : v.acf_cyclic_up_trim_rat);
  const float sz = pt.part_z >= 0.0f ? 1.0f : -1.0f;
  const float sx = pt.part_x >= 0.0f ? 1.0f : -1.0f;

  e.cyclic_ailn_command = v.acf_cyclic_def_ailn * xlat * a - sz * v.acf_diff_cycl_with_hdng_lat * f.FC_hdng * a;

  const float fwd = v.acf_rotor_trim_max_fwd, aft = v.acf_rotor_trim_max_aft;
  // std::clamp needs ordered bounds and a design may have fwd above aft, hence the min and max. At
  // xlon = 0 the trim is fwd, at 1 it is aft.
  const float tp = std::clamp(fwd + (aft - fwd) * xlon, std::min(fwd, aft), std::max(fwd, aft));
  const float d = v.acf_pitch_cyc_with_v2_deg;
  const float v1 = v.acf_pitch_cyc_with_v1_kts, v2 = v.acf_pitch_cyc_with_v2_kts;
  // Zero up to v1, d from v2 on; equal speeds would divide by zero and take half of d. With d = 4
  // between 40 and 120 knots, 80 knots gives 2 degrees.
  const float s = v1 == v2 ? 0.5f * d : std::clamp(d * (vk_eas - v1) / (v2 - v1), std::min(0.0f, d), std::max(0.0f, d));
  e.cyclic_elev_command = v.acf_cyclic_def_elev * xlon * a + sx * v.acf_diff_cycl_with_hdng_lon * f.FC_hdng * a +
                          tp * f.rot_trim + s;

  // Pitch-flap coupling: a disc tilted one way feathers the blades the other.
  const float ea = e.cyclic_ailn_command - e.cyclic_ailn_tilt_deg;
  const float ee = e.cyclic_elev_command - e.cyclic_elev_tilt_deg;
  // Zero delta3 leaves each amplitude as command less tilt. At 30 degrees d3 is 0.5, so an
  // elevator difference of 5 degrees adds about 2.5 to the aileron amplitude.
  const float d3 = std::sin(v.acf_delta3 * deg);
  e.cyclic_ailn_blad_alph = std::atan(std::tan(ee * deg) * d3) * rad_to_deg + ea;
  e.cyclic_elev_blad_alph = ee - std::atan(std::tan(ea * deg) * d3) * rad_to_deg;
}

void rotor_flapping(flt_class& f, const veh_class& v, flt_engn_class& e, int p, float a, float mlon, float mlat,
                    const float hub[3])
{
  const veh_wing_class& w = v.wing[static_cast<std::size_t>(p)];
  const veh_prop_class& pr = prop_rec(v, p);
  const int tip = std::clamp(w.els, 0, wing_els);
  const float rt = w.crib_x_arm[tip];
  const float m = pr.prop_mass;
  const float I = std::max(pr.prop_mi_rpm, 0.01f);
  const float omega = std::max(std::fabs(e.point_tacrad), 1.0f);
  const float dt = xtim.frame_period;

  const float mlon2 = mlon - tilt_restoring * rt * m * e.cyclic_elev_tilt_deg;
  const float mlat2 = mlat - tilt_restoring * rt * m * e.cyclic_ailn_tilt_deg;

  // The disc precesses no faster than its moments can turn its spin.
  const float sq = pr.prop_dir > 0.0f ? -1.0f : 1.0f;
  const float sr = -sq;
  const float lq = sq * mlat2 / (omega * I);
  const float lr = sr * mlon2 / (omega * I);
  // Adds the increment, then stops the rate at the limit if it has gone past it in the direction
  // of the increment.
  auto step_rate = [](float& rate, float inc, float limit) {
    rate += inc;
    if ((inc > 0.0f && rate > limit) || (inc < 0.0f && rate < limit)) rate = limit;
  };
  step_rate(e.Q_rotor_rad, dt * mlat2 / I, lq);
  step_rate(e.R_rotor_rad, dt * mlon2 / I, lr);

  // Subtracting the fuselage rates makes the tilt relative to the mast. An upright mast takes all
  // of Qrad and Prad and none of Rrad, which only spins the disc about its own axis.
  const float ax = -e.sin_side, ay = -e.sin_vert * e.cos_side, az = e.cos_vert * e.cos_side;
  e.cyclic_elev_tilt_deg += rad_to_deg * dt * (e.Q_rotor_rad - std::sqrt(ay * ay + az * az) * f.Qrad);
  e.cyclic_ailn_tilt_deg += rad_to_deg * dt *
                            (e.R_rotor_rad - std::sqrt(ax * ax + az * az) * f.Rrad - std::sqrt(ax * ax + ay * ay) * f.Prad);

  const float lim_e = std::fabs(stop_factor * v.acf_cyclic_def_elev * a);
  const float lim_a = std::fabs(stop_factor * v.acf_cyclic_def_ailn * a);
  // This must come before the clamp below, which erases the overshoot that shows the disc is on
  // its stop. Only a moment still pushing into the stop passes to the airframe.
  if ((e.cyclic_elev_tilt_deg > lim_e && mlon2 > 0.0f) || (e.cyclic_elev_tilt_deg < -lim_e && mlon2 < 0.0f))
    f.M_prop += mlon2;
  if ((e.cyclic_ailn_tilt_deg > lim_a && mlat2 > 0.0f) || (e.cyclic_ailn_tilt_deg < -lim_a && mlat2 < 0.0f)) {
    f.N_prop += mlat2 * e.cos_vert;
    f.L_prop += mlat2 * e.sin_vert;
  }
  e.cyclic_elev_tilt_deg = std::clamp(e.cyclic_elev_tilt_deg, -lim_e, lim_e);
  e.cyclic_ailn_tilt_deg = std::clamp(e.cyclic_ailn_tilt_deg, -lim_a, lim_a);

  // Half of mass times tip radius times speed squared, as 0.7071 squared is 0.5. The tilted pull
  // acts at the flap arm, so a zero arm gives no hinge moment.
  const float F = rt * e.point_tacrad * e.point_tacrad * 0.7071f * m * 0.7071f;
  const float hinge_e = F * std::sin(e.cyclic_elev_tilt_deg * deg) * v.acf_flap_arm;
  const float hinge_a = F * std::sin(e.cyclic_ailn_tilt_deg * deg) * v.acf_flap_arm;
  f.M_prop += hinge_e + hub[1];
  f.N_prop += hinge_a * e.cos_vert + hub[2];
  f.L_prop += hinge_a * e.sin_vert + hub[0];
}
