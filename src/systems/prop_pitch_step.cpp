#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "systems/levers_common.h"
#include "veh/veh.h"

namespace {

inline constexpr float deg_to_rad = 0.017453293f;
inline constexpr float feather_mixture = 0.05f;      // mixture below this is cut-off
inline constexpr float beta_exit_throttle = 0.05f;   // throttle above this leaves beta
inline constexpr float unfeather_rpm = 50.0f;        // a feathered blade needs this much windmilling
inline constexpr float sync_limit_rad = 5.235988f;   // 50 rpm of synchronisation trim
inline constexpr float ospeed_test_share = 0.875f;   // the overspeed test's governed speed
inline constexpr float governor_lead_sec = 1.5f;     // how far ahead the governor looks at the speed trend
inline constexpr float governor_max_rate = 30.0f;    // degrees per second
inline constexpr float mean_pitch_k = 0.1f;          // per second, toward the mean pitch of all propellers
inline constexpr float tip_mach_k = 0.1f;            // per second, the lever toward the tip-Mach speed

// The mean levers and torque of the engines driving one propeller.
struct engine_means {
  float thro = 0.0f, mixt = 0.0f, trq = 0.0f;
};

engine_means means_for(const flt_class& f, const veh_class& v, int p)
{
  engine_means m;
  int n = 0;
  for (int e = 0; e < lever_engine_count(v); ++e) {
    if (!lever_same_xmsn(v, e, p)) continue;
    const flt_engn_class& en = f.engn[static_cast<std::size_t>(e)];
    m.thro += en.thro;
    m.mixt += en.mixt;
    m.trq += en.TRQ;
    ++n;
  }
  if (n > 0) {
    m.thro /= static_cast<float>(n);
    m.mixt /= static_cast<float>(n);
    m.trq /= static_cast<float>(n);
  }
  return m;
}

float between(float x, float a, float b) { return std::clamp(x, std::min(a, b), std::max(a, b)); }

// Whether the automatic feathering system arms propeller p.
bool auto_feather_arms(const flt_class& f, const veh_class& v, int p, const engine_means& m)
{
  const float q = v.acf_trq_max_eng_nm_limit;
  bool armed = false;
  if (f.auto_feather_mode > 0) {
    const int engines = lever_engine_count(v);
    if (engines == 2) {
      if (lever_prop_count(v) == 2) {
        const bool hi0 = f.engn[0].TRQ > 0.114f * q;
        const bool hi1 = f.engn[1].TRQ > 0.114f * q;
        const bool scheme = (f.auto_feather_mode == 1 && f.engn[0].thro >= 0.5f && f.engn[1].thro >= 0.5f) ||
                            f.auto_feather_mode == 2;
        if (scheme) {
          if (hi0 && hi1) armed = true;
          else if (hi0) armed = p == 1;
          else if (hi1) armed = p == 0;
          else armed = f.auto_feather_mode == 2;
        }
      }
    } else {
      armed = m.thro > 0.5f && m.trq < 0.1f * q;
    }
  }
  return armed || m.mixt < feather_mixture;
}

}  // namespace

void flt_class::prop_per_frame(int p, float mean_pitch)
{
  if (veh_link == nullptr || p < 0 || p >= lever_prop_count(*veh_link)) return;
  const veh_class& v = *veh_link;
  const veh_prop_class& pr = v.prop[static_cast<std::size_t>(p)];
  flt_engn_class& rec = engn[static_cast<std::size_t>(p)];
  const float dt = xtim.frame_period;
  const engine_means m = means_for(*this, v, p);

  // Const tip Mach: the speed that puts the blade tip at the scheduled Mach
  // number in the present airflow, full throttle the high design number.
  if (pr.prop_type == prop_kind_const_tip_mach && rec.propmode != prop_mode_reverse) {
    const float M = between(v.acf_tip_mach_des_100 + 2.0f * (v.acf_tip_mach_des_50 - v.acf_tip_mach_des_100) * (1.0f - m.thro),
                            v.acf_tip_mach_des_50, v.acf_tip_mach_des_100);
    const veh_wing_class* blade = static_cast<std::size_t>(p) < v.wing.size() ? &v.wing[static_cast<std::size_t>(p)] : nullptr;
    const int tip = blade ? std::clamp(blade->els, 0, wing_ribs - 1) : 0;
    const float R = blade ? std::hypot(blade->crib_x_arm[tip], blade->crib_y_arm[tip]) : 0.0f;
    const float tip_speed = std::sqrt(std::max(0.0f, (M * speed_sound_ms) * (M * speed_sound_ms) - true_airspeed * true_airspeed));
    // A blade without length has no tip to schedule: hold the lowest governed speed.
    const float w = std::clamp(R > 0.0f ? tip_speed / R : 0.0f, 1.05f * v.acf_RSC_mingov_PROP,
                               std::max(1.05f * v.acf_RSC_mingov_PROP, v.acf_RSC_redline_PROP));
    rec.prop = (1.0f - tip_mach_k * dt) * rec.prop + tip_mach_k * dt * w;
  }

  // Thrust vectoring: the propeller speeds up as the disc tilts to hover.
  if (v.acf_auto_rpm_with_tvec != 0) {
    const float angle = std::clamp(between(v.acf_vect_min_disc + (v.acf_vect_max_disc - v.acf_vect_min_disc) * vect_rat,
                                           v.acf_vect_min_disc, v.acf_vect_max_disc),
                                   0.0f, 90.0f);
    const float f = std::sqrt(std::sin(angle * deg_to_rad));
    rec.prop = between(v.acf_RSC_mingov_PROP + (v.acf_RSC_maxgreen_PROP - v.acf_RSC_mingov_PROP) * f, v.acf_RSC_mingov_PROP,
                       v.acf_RSC_maxgreen_PROP);
  }

  switch (pr.prop_type) {
    case prop_kind_fixed:
      rec.propmode = prop_mode_normal;
      ptch_actuator(v, p, 0.0f);
      return;
    case prop_kind_manual_pitch:
      rec.propmode = prop_mode_normal;
      if ((m.mixt < feather_mixture && v.acf_feather_on_mixt_pull_EQ != 0) ||
          (rec.point_pitch_deg > pr.max_pitch - 1.0f && v.acf_feather_on_prop_pull_EQ != 0))
        rec.point_pitch_deg = v.acf_feathered_pitch;
      return;
    case prop_kind_constant_rpm:
    case prop_kind_const_tip_mach:
    case prop_kind_vtol_cyclic: break;
    default: return;
  }

  const bool by_mixture = m.mixt < feather_mixture && v.acf_feather_on_mixt_pull_EQ != 0;
  const bool by_lever =
      rec.prop < v.acf_RSC_mingov_PROP + 0.05f * v.acf_RSC_maxgreen_PROP && v.acf_feather_on_prop_pull_EQ != 0;
  auto_feather_armed[p] = 0;
  if (!broken(1, lever_fail_auto_feather, 0) && v.acf_feather_on_engn_fail_EQ != 0)
    auto_feather_armed[p] = auto_feather_arms(*this, v, p, m) ? 1 : 0;
  const bool automatic = auto_feather_armed[p] != 0 && m.trq < 0.074f * v.acf_trq_max_eng_nm_limit;
  const bool request = by_mixture || by_lever || automatic;

  bool govern = false;
  if (rec.propmode == prop_mode_normal && request) rec.propmode = prop_mode_feathered;
  switch (rec.propmode) {
    case prop_mode_feathered:
      if (!request && rec.point_tacrad * lever_rad_to_rpm > unfeather_rpm) {
        rec.propmode = prop_mode_normal;
        govern = true;
      } else {
        ptch_actuator(v, p, v.acf_feathered_pitch);
      }
      break;
    case prop_mode_beta:
      if (m.thro > beta_exit_throttle) {
        rec.propmode = prop_mode_normal;
        govern = true;
      } else {
        ptch_actuator(v, p, v.acf_beta_pitch);
      }
      break;
    case prop_mode_reverse:
      ptch_actuator(v, p, between(v.acf_beta_pitch + (v.acf_reversed_pitch - v.acf_beta_pitch) * m.thro, v.acf_beta_pitch,
                                  v.acf_reversed_pitch));
      break;
    case prop_mode_normal: govern = true; break;
    default: break;
  }

  if (govern) {
    float target = rec.prop;
    const flt_engn_class& lead = engn[0];
    if (p > 0 && prop_sync_on != 0 && !broken(1, lever_fail_prop_sync, 0) && lead.TRQ > 0.0f && rec.TRQ > 0.0f)
      target += std::clamp(lead.prop - rec.prop, -sync_limit_rad, sync_limit_rad);
    if (prop_ospeed_test_timeout > xtim.total_running_time) target *= ospeed_test_share;
    // A design without a red line has no scale for the error: the blade holds.
    const float err = v.acf_RSC_redline_PROP > 0.0f
                          ? 100.0f * (rec.point_tacrad + governor_lead_sec * rec.POINT_tacrad_acc - target) / v.acf_RSC_redline_PROP
                          : 0.0f;
    ptch_actuator(v, p, rec.point_pitch_deg + std::clamp(err, -governor_max_rate, governor_max_rate) * dt);
  }

  if (lever_prop_count(v) > lever_engine_count(v))
    ptch_actuator(v, p, (1.0f - mean_pitch_k * dt) * rec.point_pitch_deg + mean_pitch_k * dt * mean_pitch);
}
