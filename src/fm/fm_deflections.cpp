/*
 * Turns pitch, roll, yaw, trim, flap and speedbrake settings into deflection angles, in degrees,
 * for an aircraft's movable surfaces. One method steps the flaps and lags sbrkrat toward the
 * requested speedbrake ratio; the other reads sbrkrat, so it has to run second to see the current
 * step's value. That second method works out the aircraft-wide commands once, scaled by airspeed,
 * then visits the surfaces one by one and applies side, reversal, mixing and travel limits.
 * Results go into the wing array, where a positive aileron, elevator or flap angle is down and a
 * negative one up.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_app_hooks.h"
#include "fm/fm_fcon_design.h"
#include "fm/fm_fcon_failures.h"
#include "fm/fm_interp.h"
#include "fm/fm_schedule_speed.h"
#include "net/inet.h"
#include "shell/alerts.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

// Deflections are written only for wing slots from this one up; lower slots are left alone.
constexpr int first_surface = 8;
constexpr int flap_motion_step = 12;  // the flap handle's per-step motion
constexpr int max_flap_detent = 9;
// Has to match sbrk_share, which reaches the full ground deflection at exactly this ratio.
constexpr float sbrk_ground_ratio = 1.5f;
// Where the design-check alert reports itself.
constexpr const char* alert_source = "fm/fm_fcon";
constexpr int alert_line_flap_defs = 860;

// Roll spoilers stay down until the roll command passes the start ratio t.
float spoiler_shape(float x, float t)
{
  if (x >= -t) {
    if (x <= t) return 0.0f;
    // Travel beyond the start ratio is stretched to the full range: with t = 0.2 a command of 0.6
    // gives 0.4 / 0.8 = 0.5. A t of 1 would divide by zero, so it gets a fixed half.
    return t == 1.0f ? 0.5f : fm_clamp((x - t) / (1.0f - t), 0.0f, 1.0f);
  }
  return t == 1.0f ? -0.5f : fm_clamp((x + t) / (1.0f - t), -1.0f, 0.0f);
}

// A surface that follows the speedbrake: the flight value up to ratio 1,
// then on to the ground value at 1.5.
float sbrk_share(float S, float flight, float ground)
{
  if (S <= 1.0f) return fm_clamp(flight * S, std::min(0.0f, flight), std::max(0.0f, flight));
  // With 40 in flight and 60 on the ground, a ratio of 1.25 gives 40 + 2 * 20 * 0.25 = 50. Sorting
  // the limits with min and max lets either value be the larger one.
  return fm_clamp(flight + 2.0f * (ground - flight) * (S - 1.0f), std::min(flight, ground), std::max(flight, ground));
}

// Nothing acts within half travel.
float above_half(float x)
{
  // A command of 0.75 gives 0.5 and one of -0.75 gives -0.5, so full travel still yields full
  // output.
  return x <= 0.0f ? fm_clamp(2.0f * x + 1.0f, -1.0f, 0.0f) : fm_clamp(2.0f * x - 1.0f, 0.0f, 1.0f);
}

// Largest fuel-flow fraction of the engines on the right minus that on
// the left: how much the rudder must hold against an engine failure.
float asymmetric_thrust(const flt_class& f, const veh_class& v)
{
  if (f.is_user_acf == 0 || v.acf_num_engn < 1) return 0.0f;
  float left = 0.0f, right = 0.0f;
  const int n = std::min(v.acf_num_engn, flt_engines);
  for (int e = 0; e < n; ++e) {
    const int type = fcon_engine_type(v, e);
    float max_ff = 0.001f;
    if (type == ROC || type == TIP)
      max_ff = v.acf_SFC_ROC * v.acf_rock_max_opt;
    else if (fcon_is_jet(type))
      max_ff = v.acf_SFC_full_hi_JET * (2.0f * v.acf_burner_inc + v.acf_thrust_max_limit);
    else if (type == RCP_CRB || type == RCP_INJ || type == TRB_FRE || type == ELE || type == TRB_FIX)
      max_ff = v.acf_SFC_full_hi_PRP * v.acf_power_max_limit;
    // The negated test also catches a NaN, so the division below has a positive divisor.
    if (!(max_ff > 0.001f)) max_ff = 0.001f;
    const float frac = f.engn[static_cast<std::size_t>(e)].FF / max_ff;
    const veh_part_class* p = fcon_rec(v.part, e);
    const float x = p != nullptr ? p->part_x : 0.0f;
    // Each side counts by its strongest engine, so losing one of two equal engines on a side gives
    // no asymmetry. Engines within 0.01 of the centreline count for neither side.
    if (x < -0.01f) left = std::max(left, frac);
    if (x > 0.01f) right = std::max(right, frac);
  }
  return fm_clamp(right - left, -1.0f, 1.0f);
}

}  // namespace

void flt_class::fcon_flaps_and_speedbrake()
{
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  del_flap_slat(flap_motion_step, 0);

  float target = sbrkrqst;
  const bool ground_deflects_more = v.acf_sbrk1_up_grnd > v.acf_sbrk1_up_flit ||
                                    v.acf_sbrk2_up_grnd > v.acf_sbrk2_up_flit ||
                                    v.acf_spoi1_with_grnd_sbrk > v.acf_spoi1_with_flit_sbrk ||
                                    v.acf_spoi2_with_grnd_sbrk > v.acf_spoi2_with_flit_sbrk;
  // Ratios above 1 are targeted only on the ground with a nearly full request; once airborne the
  // target falls back to the request itself.
  if (onground_any != 0 && sbrkrqst >= 0.99f && ground_deflects_more) target = sbrk_ground_ratio;
  if (target < 0.0f) target = 0.0f;  // armed

  // A lag of time constant T/2; a time too short for the step lands on the
  // target at once instead of overshooting.
  const float T = sbrkrqst > sbrkrat ? v.acf_speedbrake_ext_time : v.acf_speedbrake_ret_time;
  // With T = 2 s and a 0.02 s step, k is 0.02, so each step closes 2% of the remaining gap.
  const float k = T > 0.0f ? std::min(2.0f * dt / T, 1.0f) : 1.0f;
  sbrkrat = sbrkrat * (1.0f - k) + target * k;
}

void flt_class::fcon_surface_deflections()
{
  veh_class& v = *veh_link;
  // A posed aircraft runs no engines, so no thrust asymmetry reaches the rudders.
  const float A = APP_defs_pose_only() ? 0.0f : asymmetric_thrust(*this, v);

  const float ias = fcon_schedule_ias_kt(*this);
  // Interpolates a control's ratio on airspeed between its two speed and ratio pairs.
  auto sched = [ias](float v1, float v2, float r1, float r2) { return fm_interp_clamped(ias, v1, r1, v2, r2); };
  const float k_elev1 = sched(v.acf_elev1_v1, v.acf_elev1_v2, v.acf_elev1_rat1, v.acf_elev1_rat2);
  const float k_elev2 = sched(v.acf_elev2_v1, v.acf_elev2_v2, v.acf_elev2_rat1, v.acf_elev2_rat2);
  const float k_rudd1 = sched(v.acf_rudd1_v1, v.acf_rudd1_v2, v.acf_rudd1_rat1, v.acf_rudd1_rat2);
  const float k_rudd2 = sched(v.acf_rudd2_v1, v.acf_rudd2_v2, v.acf_rudd2_rat1, v.acf_rudd2_rat2);
  const float k_ailn1 = sched(v.acf_ailn1_v1, v.acf_ailn1_v2, v.acf_ailn1_rat1, v.acf_ailn1_rat2);
  const float k_ailn2 = sched(v.acf_ailn2_v1, v.acf_ailn2_v2, v.acf_ailn2_rat1, v.acf_ailn2_rat2);
  const float k_yawbr = sched(v.acf_yawbr_v1, v.acf_yawbr_v2, v.acf_yawbr_rat1, v.acf_yawbr_rat2);
  const float k_spoi1 = sched(v.acf_spoi1_v1, v.acf_spoi1_v2, v.acf_spoi1_rat1, v.acf_spoi1_rat2);
  const float k_spoi2 = sched(v.acf_spoi2_v1, v.acf_spoi2_v2, v.acf_spoi2_rat1, v.acf_spoi2_rat2);

  // Returning before the first write leaves the deflections as they are, so values set elsewhere
  // survive while the override is on.
  if (inet.override_control_surfaces != 0) return;

  const float p = FC_ptch, r = FC_roll, h = FC_hdng;
  // The mixes below follow the handle ratio, whereas the flap surfaces themselves follow flaprat
  // and flap2rat.
  const float F = flap_handle_deploy_ratio;
  const float p_flap = p + F * v.acf_elev_with_flap_rat;
  // Roll is mixed into the rudder command only; the yaw brakes use plain h.
  const float h_roll = h + r * v.acf_rudd_with_ailn_rat;
  const float a1 = k_ailn1 * r, a2 = k_ailn2 * r;
  const float e1 = k_elev1 * p_flap, e2 = k_elev2 * p_flap;
  const float u1 = k_rudd1 * h_roll, u2 = k_rudd2 * h_roll;
  const float y = k_yawbr * h;
  // The left side takes the negated roll, so a left roll command raises the left spoilers. The
  // opposite side gets a negative share, which later reduces its speedbrake deflection.
  const float l1 = spoiler_shape(-r, v.acf_roll_to_eng_spo1) * k_spoi1;
  const float l2 = spoiler_shape(-r, v.acf_roll_to_eng_spo2) * k_spoi2;
  const float r1 = spoiler_shape(r, v.acf_roll_to_eng_spo1) * k_spoi1;
  const float r2 = spoiler_shape(r, v.acf_roll_to_eng_spo2) * k_spoi2;
  const float S = sbrkrat;
  const bool limit = v.acf_add_def_exceeds_base_def == 0;

  for (int i = first_surface; i < flt_wings; ++i) {
    const veh_wing_class* w = fcon_rec(v.wing, i);
    // A skipped surface is not written and keeps its last deflections.
    if (w == nullptr || broken(1, fcon_part_failure(i), 0) || !fcon_part_exists(v, i)) continue;
    flt_wing_class& out = wing[static_cast<std::size_t>(i)];

    const float m = w->is_right_mult;
    const float s = w->rev_con != 0 ? -1.0f : 1.0f;
    const float d = w->dihed_design;
    // Sign of a rudder on this surface: it combines side, hanging fin and reversed controls.
    const float q = (d < 0.0f ? -m : m) * s;
    // A fin hanging below the aircraft turns the other way, so its sides swap.
    const bool hanging = d < 0.0f;
    const float rudd1_pos = hanging ? v.acf_rudd1_lf : v.acf_rudd1_rt;
    const float rudd1_neg = hanging ? v.acf_rudd1_rt : v.acf_rudd1_lf;
    const float rudd2_pos = hanging ? v.acf_rudd2_lf : v.acf_rudd2_rt;
    const float rudd2_neg = hanging ? v.acf_rudd2_rt : v.acf_rudd2_lf;
    const float trim_pos = hanging ? v.acf_rudd_lf_trim : v.acf_rudd_rt_trim;
    const float trim_neg = hanging ? v.acf_rudd_rt_trim : v.acf_rudd_lf_trim;

    // Trims pick the up or down limit by the sign of their own product, as the controls do, but
    // are not scaled by the airspeed schedule.
    const float At = -ail_trim * m * (m * ail_trim < 0.0f ? v.acf_ailn_dn_trim : v.acf_ailn_up_trim);
    const float Et = -elv_trim * s * (s * elv_trim < 0.0f ? v.acf_elev_dn_trim : v.acf_elev_up_trim);
    const float Rt = q * rud_trim * (q * rud_trim < 0.0f ? trim_neg : trim_pos);

    // The sign decides which limit applies: at full right roll with a ratio of 1, the right
    // aileron goes to -acf_ailn1_up and the left one to +acf_ailn1_dn.
    out.aileron1_deg = -a1 * m * (a1 * m < 0.0f ? v.acf_ailn1_dn : v.acf_ailn1_up);
    out.aileron2_deg = -a2 * m * (a2 * m < 0.0f ? v.acf_ailn2_dn : v.acf_ailn2_up);
    out.elevator1_deg = -e1 * s * (e1 * s < 0.0f ? v.acf_elev1_dn : v.acf_elev1_up);
    out.elevator2_deg = -e2 * s * (e2 * s < 0.0f ? v.acf_elev2_dn : v.acf_elev2_up);
    out.rudder1_deg = u1 * q * (u1 * q >= 0.0f ? rudd1_pos : rudd1_neg);
    out.rudder2_deg = u2 * q * (u2 * q >= 0.0f ? rudd2_pos : rudd2_neg);

    // Mixes are added after the base deflection, and the sum is clamped to the surface's own
    // travel unless the design lets mixes exceed it.
    auto add = [limit](float& def, float inc, float neg, float pos) {
      def += inc;
      if (limit) def = fm_clamp(def, -neg, pos);
    };
    // With 20 up, 10 down, full right roll and 15 of flap droop, the right aileron ends at -20 +
    // 15 = -5, while the left asks for 25 and is held at 10.
    add(out.aileron1_deg, At - e1 * v.acf_ailn1_pitch + F * v.acf_ailn1_flaps, v.acf_ailn1_up, v.acf_ailn1_dn);
    add(out.aileron2_deg, At - e2 * v.acf_ailn2_pitch + F * v.acf_ailn2_flaps, v.acf_ailn2_up, v.acf_ailn2_dn);
    // Roll and yaw terms carry m, so they move the two sides in opposite directions, while trim
    // does not depend on side.
    const float elev_mix = Et - a1 * v.acf_stab_roll * m + u2 * m * v.acf_stab_hdng;
    add(out.elevator1_deg, elev_mix, v.acf_elev1_up, v.acf_elev1_dn);
    add(out.elevator2_deg, elev_mix, v.acf_elev2_up, v.acf_elev2_dn);
    add(out.rudder1_deg, A * v.acf_rudd_with_fail + Rt, rudd1_neg, rudd1_pos);
    add(out.rudder2_deg, A * v.acf_rudd_with_fail + Rt, rudd2_neg, rudd2_pos);

    out.speedbrake1_deg = sbrk_share(S, v.acf_sbrk1_up_flit, v.acf_sbrk1_up_grnd);
    out.speedbrake2_deg = sbrk_share(S, v.acf_sbrk2_up_flit, v.acf_sbrk2_up_grnd);
    const float b1 = sbrk_share(S, v.acf_spoi1_with_flit_sbrk, v.acf_spoi1_with_grnd_sbrk);
    const float b2 = sbrk_share(S, v.acf_spoi2_with_flit_sbrk, v.acf_spoi2_with_grnd_sbrk);

    // Surfaces with no side keep their previous spoiler and yaw brake values.
    if (m != 0.0f) {
      const bool left = m < 0.0f;
      const float spo1_top =
          std::max(v.acf_spoi1_up, onground_any != 0 ? v.acf_spoi1_with_grnd_sbrk : v.acf_spoi1_with_flit_sbrk);
      const float spo2_top =
          std::max(v.acf_spoi2_up, onground_any != 0 ? v.acf_spoi2_with_grnd_sbrk : v.acf_spoi2_with_flit_sbrk);
      // With 40 up, a speedbrake share of 30 and a roll shape of half, the two sides ask for 50
      // and 10; a top of 40 cuts the first. The lower limit keeps a spoiler from going below
      // flush.
      out.spoiler1_deg = fm_clamp(v.acf_spoi1_up * (left ? l1 : r1) + b1, 0.0f, spo1_top);
      out.spoiler2_deg = fm_clamp(v.acf_spoi2_up * (left ? l2 : r2) + b2, 0.0f, spo2_top);
      out.yawbrake_deg = fm_clamp((left ? S - y : S + y) * v.acf_yawbr_ud + Rt, 0.0f, v.acf_yawbr_ud);
    }

    const float p1 = v.acf_flap1_ptch_above_50 != 0 ? above_half(p) : p;
    const float p2 = v.acf_flap2_ptch_above_50 != 0 ? above_half(p) : p;
    const float r1f = v.acf_flap1_roll_above_50 != 0 ? above_half(r) : r;
    const float r2f = v.acf_flap2_roll_above_50 != 0 ? above_half(r) : r;
    const veh_part_class* part_rec = fcon_rec(v.part, i);
    // Flips the pitch term, so flaps at positive and negative part_z move in opposite directions.
    const float z = part_rec->part_z >= 0.0f ? 1.0f : -1.0f;

    // The detent table holds ten settings; a design claiming more is broken.
    if (v.acf_flap_detents > max_flap_detent)
      __MACIBM_alert(0, "too many flap defs!", "", "", "", t_crash, alert_source, alert_line_flap_defs);
    // Keeps the index inside the table even if execution continues past the alert. Zero detents
    // make both ends equal, which pins the flap at its first setting.
    const int n = std::clamp(v.acf_flap_detents, 0, max_flap_detent);
    const float* D1 = v.acf_flap1_dn;
    const float* D2 = v.acf_flap2_dn;
    // Only the first and last detents count, with a straight line between. For 0 to 40, half
    // extended and 10 of roll mix, full right roll gives 10 on the right and 30 on the left; fully
    // retracted, the right flap stays at 0 because it cannot rise past its range.
    out.flap1_deg = fm_clamp(D1[0] + (D1[n] - D1[0]) * flaprat - m * r1f * v.acf_flap1_roll - z * p1 * v.acf_flap1_ptch,
                             std::min(D1[0], D1[n]), std::max(D1[0], D1[n]));
    out.flap2_deg = fm_clamp(D2[0] + (D2[n] - D2[0]) * flap2rat - m * r2f * v.acf_flap2_roll - z * p2 * v.acf_flap2_ptch,
                             std::min(D2[0], D2[n]), std::max(D2[0], D2[n]));

    // Comes last so that a failure overrides handle, roll and pitch mixes alike on that side.
    if ((m < 0.0f && broken(1, fcon_fail_left_flap, 0)) || (m > 0.0f && broken(1, fcon_fail_right_flap, 0))) {
      out.flap1_deg = 0.0f;
      out.flap2_deg = 0.0f;
    }
  }
}
