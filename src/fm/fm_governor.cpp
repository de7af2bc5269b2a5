/*
 * Turns levers, control demands and failures into what the engines and propellers receive each
 * frame: used throttle, afterburner fraction and blade pitch. The lever pass sets engine switches,
 * lets the rotor governor rewrite thro and prop, settles the emergency-thrust state, then shapes a
 * local copy of thro into thro_use. The afterburner pass follows the afterburner_on flag that the
 * lever pass sets, so it lags a frame if called first. The rotor pass derives point_pitch_deg_use
 * from point_pitch_deg and the demands FC_roll, FC_ptch and FC_hdng. State between frames is kept
 * in engn and a few aircraft-wide fields.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_fcon_design.h"
#include "fm/fm_fcon_failures.h"
#include "fm/fm_interp.h"
#include "fm/fm_quat.h"
#include "fm/fm_schedule_speed.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr float rpm_per_rad_s = 9.549295f;
constexpr float rad_s_per_rpm = 0.104719765f;
constexpr int propmode_normal = 1;
constexpr int propmode_reverse = 3;
constexpr int prop_constant_rpm = 1;
constexpr int prop_main_rotor = 3;
constexpr int prop_tail_rotor = 5;
// Manifold pressure that the limiter counts as zero load.
constexpr float mp_floor_inhg = 10.5f;

// The small dead band keeps an engine on the centreline from being given a side by rounding.
float sign_or_zero(float x) { return x > 0.00001f ? 1.0f : (x < -0.00001f ? -1.0f : 0.0f); }
float sign_of(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }

// A missing record gives -1, which matches none of the propeller codes above, so callers need no
// null test.
int prop_type_of(const veh_class& v, int e)
{
  const veh_prop_class* p = fcon_rec(v.prop, e);
  return p != nullptr ? p->prop_type : -1;
}

}  // namespace

void flt_class::fcon_engine_levers()
{
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const int n = fcon_thrust_points(v);

  for (int e = 0; e < n; ++e) {
    flt_engn_class& en = engn[static_cast<std::size_t>(e)];
    const int type = fcon_engine_type(v, e);
    // Without automatic rpm, a constant-speed propeller below 75% of redline cannot stay in
    // reverse; closing the throttle keeps the reverse power from turning into forward thrust.
    if (fcon_is_prop_engine(type) && en.prop < 0.75f * v.acf_RSC_redline_PROP &&
        prop_type_of(v, e) == prop_constant_rpm && v.acf_auto_rpm_EQ == 0 && en.propmode == propmode_reverse) {
      en.propmode = propmode_normal;
      en.thro = 0.0f;
    }
    if (type > RCP_INJ) en.mixture_on = en.mixt > 0.75f ? 1 : 0;
    en.afterburner_on = en.afterburner_enabled != 0 && fcon_is_jet(type) && v.acf_burner_inc > 1.0f &&
                                en.running != 0.0f && en.thro > 0.99f && en.N1 > 50.0f &&
                                en.propmode != propmode_reverse && vect_rat < 0.01f
                            ? 1
                            : 0;
  }

  // Rotor-speed governor: throttle from the speed error, its rate and
  // acceleration, and twin engines drawn toward a shared throttle.
  if (v.acf_govnr_EQ != 0) {
    // Both passes below use this test, so a stopped or failed engine neither counts in the mean
    // nor is moved by it.
    auto governed = [&](int e) {
      const flt_engn_class& en = engn[static_cast<std::size_t>(e)];
      return en.governor_on != 0 && !broken(1, fcon_fail_elec_overhead, 0) &&
             !broken(1, fcon_fail_throttle_governor + e, 0) && en.running != 0.0f;
    };
    float sum = 0.0f;
    int count = 0;
    for (int e = 0; e < n; ++e) {
      if (!governed(e)) continue;
      sum += engn[static_cast<std::size_t>(e)].thro;
      ++count;
    }
    // Taken before any throttle changes, so the result does not depend on the order of the
    // engines.
    const float mean = count > 0 ? sum / static_cast<float>(count) : 0.0f;
    const float gear = v.acf_RSC_redline_PROP > 0.0f ? v.acf_RSC_redline_ENGN / v.acf_RSC_redline_PROP : 1.0f;
    for (int e = 0; e < n; ++e) {
      if (!governed(e)) continue;
      flt_engn_class& en = engn[static_cast<std::size_t>(e)];
      const float trim_rpm = rot_trim > 0.0f ? v.acf_rrpm_trim_rpm_fast : v.acf_rrpm_trim_rpm_slow;
      // Only the size of rot_trim scales the change; whether the rotor speeds up or slows down
      // comes from the sign of the chosen design value.
      en.prop = v.acf_RSC_redline_PROP + trim_rpm * std::fabs(rot_trim) * rad_s_per_rpm;
      // gear turns the propeller target into an engine speed. The correction is added to the old
      // throttle, so a lasting error keeps moving it: 10 rpm slow with acf_govnr_del 0.01 and dt
      // 0.02 adds 0.002 per frame.
      const float err = -(en.tacrad - en.prop * gear) * rpm_per_rad_s;
      const float acc = -en.tacrad_dot * rpm_per_rad_s;
      const float jrk = -en.tacrad_ddot * rpm_per_rad_s;
      en.thro = fm_clamp(en.thro + dt * (err * v.acf_govnr_del + acc * v.acf_govnr_dot + jrk * v.acf_govnr_jrk), 0.0f,
                         1.0f);
      // The weight dt makes the pull toward the mean take about a second at any frame rate.
      if (count > 1) en.thro = (1.0f - dt) * en.thro + dt * mean;
    }
  }

  // Emergency thrust: all levers forward while one engine spools down.
  float n1_hi = 0.0f, n1_lo = 0.0f, t_hi = 0.0f;
  for (int e = 0; e < n; ++e) {
    const flt_engn_class& en = engn[static_cast<std::size_t>(e)];
    n1_hi = e == 0 ? en.N1 : std::max(n1_hi, en.N1);
    n1_lo = e == 0 ? en.N1 : std::min(n1_lo, en.N1);
    t_hi = std::max(t_hi, en.thro);
  }
  // State 1 is high throttle with matched engines, state 2 an N1 spread above 20. One lever at
  // 0.98 is enough, as t_hi is the highest. State 2 latches: pulling the levers back does not end
  // it, only disarming does.
  if (emer_thrust_armed == 0) {
    emer_thrust_state = 0;
  } else if (t_hi >= 0.98f) {
    if (emer_thrust_state != 2) emer_thrust_state = n1_hi - n1_lo > 20.0f ? 2 : 1;
  } else if (emer_thrust_state != 2) {
    emer_thrust_state = 0;
  }
  const float fwd_limit = emer_thrust_state == 2 ? v.acf_throt_max_fwd_emr : v.acf_throt_max_fwd_nrm;
  const float rev_limit = v.acf_throt_max_rev;

  if (inet.override_throttles == 0) {
    for (int e = 0; e < n; ++e) {
      flt_engn_class& en = engn[static_cast<std::size_t>(e)];
      const int type = fcon_engine_type(v, e);
      const bool prop_engine = fcon_is_prop_engine(type);
      float L = en.propmode == propmode_reverse ? rev_limit : fwd_limit;
      float u = en.thro;

      // Each boosting engine spends its share of the frame, so with two engines both at full
      // throttle the store drains one second per second, and with one at half that rate.
      if (u > 0.99f && v.acf_boost_max_seconds > 0.0f && boost_seconds_left > 0.0f) {
        L += v.acf_boost_ratio;
        boost_seconds_left -= dt / static_cast<float>(std::max(v.acf_num_engn, 1));
      }

      // Differential thrust where the engine's thrust line gives a moment.
      const veh_part_class* part_rec = fcon_rec(v.part, e);
      const float vc = en.rotor_vertical_cyclic_deg * fm_deg_to_rad;
      const float sc = en.rotor_side_cyclic_deg * fm_deg_to_rad;
      // Unit thrust direction. With no cyclic it is (0, 0, -1), straight ahead, as z points aft.
      const float dx = std::sin(sc), dy = std::sin(vc) * std::cos(sc), dz = -std::cos(vc) * std::cos(sc);
      const float px = part_rec ? sign_or_zero(part_rec->part_x) : 0.0f;
      const float py = part_rec ? sign_or_zero(part_rec->part_y) : 0.0f;
      const float pz = part_rec ? sign_or_zero(part_rec->part_z) : 0.0f;
      // Cross product of the engine's side signs and the thrust direction, so only the sense of
      // the arm counts, not its length. An engine on the right pushing ahead gives 1 * -1 = -1 in
      // yaw and loses throttle for positive FC_hdng.
      const float m_yaw = px * dz - pz * dx;
      const float m_pitch = py * dz - pz * dy;
      const float m_roll = py * dx - px * dy;
      // With the engine off to one side only, 0.5 means the yaw term drops out once the thrust is
      // tilted more than 60 degrees from straight ahead.
      if (std::fabs(m_yaw) > 0.5f) u += sign_of(m_yaw) * FC_hdng * v.acf_diff_thro_hdng;
      if (std::fabs(m_pitch) > 0.5f) u += sign_of(m_pitch) * FC_ptch * v.acf_diff_thro_ptch;
      if (std::fabs(m_roll) > 0.5f) u += sign_of(m_roll) * FC_roll * v.acf_diff_thro_roll;

      if (prop_engine) {
        const veh_prop_class* pr = fcon_rec(v.prop, e);
        const float dir = pr != nullptr ? pr->prop_dir : 1.0f;
        u += (dir >= 0.0f ? 1.0f : -1.0f) * FC_hdng * v.acf_diff_thro_hdng;
      }

      // One power lever sets the propeller speed as well.
      if (v.acf_auto_rpm_EQ != 0 && prop_engine && prop_type_of(v, e) == prop_constant_rpm &&
          en.propmode == propmode_normal) {
        // k is the lever position where power is full and the propeller reaches its open speed;
        // beyond it only the speed rises. With idle 100, open 150 and fire 200, k is 0.5: lever
        // 0.25 gives speed 125 and throttle 0.5, lever 0.75 gives speed 175 and full throttle.
        const float idle = v.acf_auto_omega_idle, open = v.acf_auto_omega_open, fire = v.acf_auto_omega_fire;
        const float k = idle == fire ? 0.5f : fm_clamp((open - idle) / (fire - idle), 0.0f, 1.0f);
        if (u <= k) en.prop = fm_interp_clamped(u, 0.0f, idle, k, open);
        if (u >= k) en.prop = fm_interp_clamped(u, k, open, 1.0f, fire);
        // Must follow the two speed lines, which need the lever before it is rescaled. A k of 0
        // would divide by zero.
        u = k == 0.0f ? 0.5f : fm_clamp(u / k, 0.0f, 1.0f);
      }

      const bool fadec_ok = en.fadec_on != 0 && !broken(1, fcon_fail_elec_overhead, 0) &&
                            !broken(1, fcon_fail_fadec + e, 0);
      if (prop_engine && v.acf_fadec_EQ_rpm_limit != 0 && fadec_ok && v.acf_RSC_redline_ENGN > 0.0f) {
        const float w = en.tacrad;
        // Proportional push back into the speed band: 2% over redline takes 0.1 off the throttle.
        if (w < v.acf_RSC_idlespeed_ENGN) u += 5.0f * (v.acf_RSC_idlespeed_ENGN - w) / v.acf_RSC_redline_ENGN;
        if (w > v.acf_RSC_redline_ENGN) u += 5.0f * (v.acf_RSC_redline_ENGN - w) / v.acf_RSC_redline_ENGN;
      }

      // A lever time of 0 means the engine follows the lever at once.
      const float T = prop_engine ? v.acf_throt_time_prop : v.acf_throt_time_jet;
      // Largest change per frame. With a time of 4 s and dt 0.02 the throttle may rise 0.005 and
      // fall 0.05.
      const float up = T > 0.0f ? dt / T : 1.0f;
      const float down = T > 0.0f ? 10.0f * dt / T : 1.0f;

      // The other jets are nudged toward engine 0 by at most 0.015, which evens out small
      // differences but leaves a deliberate split in place.
      if (e > 0 && fcon_is_jet(type) && !broken(1, fcon_fail_prop_sync, 0) && jet_sync_mode != 1)
        u += fm_clamp(engn[0].thro - en.thro, -0.015f, 0.015f);

      u = fm_clamp(u, 0.0f, 1.0f);
      const float c = u * L;

      const bool no_limiter = type == ROC || type == TIP || type == ELE || v.acf_fadec_allows_overboost != 0 ||
                              en.fadec_on == 0 || broken(1, fcon_fail_elec_overhead, 0) ||
                              broken(1, fcon_fail_fadec + e, 0);
      if (no_limiter) {
        en.limiter_ratio = 1.0f;
      } else {
        // q is the measured output as a fraction of its limit, to be compared with the command c.
        float q = 1.0f;
        if (fcon_is_jet(type) && v.acf_thrust_max_limit > 0.0f) q = en.point_thrust / v.acf_thrust_max_limit;
        if ((type == TRB_FRE || type == TRB_FIX) && v.acf_trq_max_eng_nm_limit > 0.0f)
          q = en.TRQ / v.acf_trq_max_eng_nm_limit;
        // Measured from the floor: with a limit of 40.5, a pressure of 25.5 gives 15 / 30 = 0.5. A
        // limit equal to the floor would divide by zero.
        if ((type == RCP_CRB || type == RCP_INJ) && v.acf_max_MP_limit != mp_floor_inhg)
          q = (en.MPR - mp_floor_inhg) / (v.acf_max_MP_limit - mp_floor_inhg);
        en.point_thrust_was = en.point_thrust;
        en.TRQ_was = en.TRQ;
        en.MPR_was = en.MPR;
        // The step shrinks with the error, so the ratio eases in instead of hunting around the
        // limit. It is kept between frames, and the 0.01 floor leaves some throttle to recover
        // from.
        const float err = std::fabs(c - q);
        if (q < c) en.limiter_ratio += up * err;
        if (q > c) en.limiter_ratio -= down * err;
        en.limiter_ratio = fm_clamp(en.limiter_ratio, 0.01f, 1.0f);
      }

      const float target = c * en.limiter_ratio;
      // The step is cut off at the target, so the throttle never overshoots it.
      en.thro_use = target > en.thro_use ? std::min(en.thro_use + up, target) : std::max(en.thro_use - down, target);

      // Runs after thro_use is computed, or the new value would undo the jam. While the lever is
      // free its position is recorded; once jammed, that record is written back. Jammed at maximum
      // wins over jammed at idle.
      if (jam_engine >= 0 && jam_engine < flt_engines) {
        flt_engn_class& jam = engn[static_cast<std::size_t>(jam_engine)];
        float& saved = jam_saved_thro[jam_engine];
        if (!broken(1, fcon_fail_thro_jam_current, 0))
          saved = jam.thro_use;
        else
          jam.thro_use = saved;
        if (broken(1, fcon_fail_thro_jam_idle, 0)) jam.thro_use = 0.0f;
        if (broken(1, fcon_fail_thro_jam_max, 0)) jam.thro_use = 1.0f;
      }
    }
  }

  if (inet.override_prop_pitch == 0) {
    const int props = std::clamp(v.acf_num_prop, 0, flt_engines);
    float sum = 0.0f;
    // Summed before the first prop_per_frame call so that all propellers are given the same mean.
    for (int e = 0; e < props; ++e) sum += engn[static_cast<std::size_t>(e)].point_pitch_deg;
    const float mean = props > 0 ? sum / static_cast<float>(props) : 0.0f;
    for (int e = 0; e < props; ++e) prop_per_frame(e, mean);
  }
}

void flt_class::fcon_afterburner_ratio()
{
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const int n = fcon_thrust_points(v);
  for (int e = 0; e < n; ++e) {
    flt_engn_class& en = engn[static_cast<std::size_t>(e)];
    float target = en.afterburner_on != 0 ? (burner_level == 0 ? 0.5f : 1.0f) : 0.0f;
    if (broken(1, fcon_fail_afterburner + e, 0)) target = 0.0f;
    // At the target both lines run and cancel, so the ratio rests within one step of it. Full
    // travel takes two seconds.
    if (en.afterburner_ratio >= target) en.afterburner_ratio -= 0.5f * dt;
    if (en.afterburner_ratio <= target) en.afterburner_ratio += 0.5f * dt;
    en.afterburner_ratio = fm_clamp(en.afterburner_ratio, 0.0f, 1.0f);
  }
}

// Collective and pedals into blade pitch: tail rotors from the pedals,
// collective and speed; other rotors get differential collective for control.
void flt_class::fcon_rotor_pitch()
{
  const veh_class& v = *veh_link;
  const int props = std::clamp(v.acf_num_prop, 0, flt_engines);

  float coll = 0.0f, dir = 1.0f;
  // A pass of its own, so a tail rotor listed before the main rotor still sees this frame's
  // collective. With several main rotors the last one decides.
  for (int e = 0; e < props; ++e) {
    const veh_prop_class* pr = fcon_rec(v.prop, e);
    if (pr == nullptr || pr->prop_type != prop_main_rotor) continue;
    const float span = pr->max_pitch - pr->min_pitch;
    coll = span == 0.0f ? 0.5f
                        : fm_clamp((engn[static_cast<std::size_t>(e)].point_pitch_deg - pr->min_pitch) / span, 0.0f, 1.0f);
    dir = pr->prop_dir;
  }

  const float ias = fcon_schedule_ias_kt(*this);
  for (int e = 0; e < props; ++e) {
    const veh_prop_class* pr = fcon_rec(v.prop, e);
    if (pr == nullptr) continue;
    flt_engn_class& en = engn[static_cast<std::size_t>(e)];
    if (pr->prop_type == prop_tail_rotor) {
      // Centred pedals give the middle of the range, +1 the minimum pitch and -1 the maximum; a
      // main rotor turning the other way swaps the ends.
      float pitch = pr->max_pitch + (pr->min_pitch - pr->max_pitch) * 0.5f * ((rud_trim + FC_hdng) * dir + 1.0f);
      // The design may list its pitch limits in either order. The collective and speed terms are
      // added after this clamp and may go past the limits.
      pitch = fm_clamp(pitch, std::min(pr->min_pitch, pr->max_pitch), std::max(pr->min_pitch, pr->max_pitch));
      pitch += v.acf_tail_with_coll * coll;
      pitch += fm_interp_clamped(ias, v.acf_tail_rot_with_v1_kts, 0.0f, v.acf_tail_rot_with_v2_kts,
                                 v.acf_tail_rot_with_v2_deg);
      en.point_pitch_deg = pitch;
      en.point_pitch_deg_use = pitch;
      continue;
    }
    const veh_part_class* part_rec = fcon_rec(v.part, e);
    const float t = en.rotor_vertical_cyclic_deg * fm_deg_to_rad;
    const float sx = part_rec != nullptr && part_rec->part_x < 0.0f ? -1.0f : 1.0f;
    const float sz = part_rec != nullptr && part_rec->part_z < 0.0f ? -1.0f : 1.0f;
    // Starts from point_pitch_deg, which stays as it was, so the control terms do not pile up from
    // frame to frame. With the shaft level (t = 0) only the heading term remains; with it upright
    // (t = 90) roll works left against right and pitch works front against rear.
    en.point_pitch_deg_use = en.point_pitch_deg + std::sin(-t) * v.acf_diff_coll_with_roll * FC_roll * sx -
                             std::cos(t) * v.acf_diff_coll_with_hdng * FC_hdng * sx +
                             std::sin(-t) * v.acf_diff_coll_with_ptch * FC_ptch * sz;
    // Upright rotors turning opposite ways get opposite pitch changes, so their torques no longer
    // cancel and the aircraft yaws.
    en.point_pitch_deg_use += v.acf_diff_collective * FC_hdng * pr->prop_dir * std::sin(t);
  }
}
