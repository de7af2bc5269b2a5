#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_interp.h"
#include "sim/xtim.h"
#include "systems/levers_common.h"
#include "veh/veh.h"

namespace {

inline constexpr int flap_kind_pump = 11;
inline constexpr int flap_kind_motion = 12;
inline constexpr float stall_flap_margin_deg = 5.0f;  // flaps come out this far below the stall warning
inline constexpr float moving_threshold = 0.0001f;

}  // namespace

float flt_class::move_flaps_per_frame(int kind)
{
  if (veh_link == nullptr) return 0.0f;
  const veh_class& v = *veh_link;
  const float pos = flap_handle_deploy_ratio;
  const float kt = equivalent_airspeed_kt;

  float t = flaprqst;
  if (v.acf_flaps_with_gear_EQ != 0) t = static_cast<float>(gear_handle_down);
  if (v.acf_flaps_with_vec_EQ != 0) t = vect_rat;
  if (v.acf_flap_with_stall_EQ != 0 && kt > 0.25f * v.acf_Vs_kts &&
      alpha - (v.acf_stall_warn_aoa - stall_flap_margin_deg) > 0.05f)
    t = 1.0f;
  if (v.acf_flap_retract_protect != 0) {
    t = std::min(t, max_flaps_for_v());
  } else if (v.acf_flap_extend_protect != 0 && pos < t && t > max_flaps_for_v()) {
    t = pos;
  }

  // A design without a pump count or a travel time moves in one go.
  float rate = 1.0f;
  if (kind == flap_kind_pump) {
    if (v.acf_flap_pumps > 0.0f) rate = 1.0f / v.acf_flap_pumps;
  } else if (v.acf_flap_deftime > 0.0f) {
    rate = xtim.frame_period / v.acf_flap_deftime;
  }
  // Ask about the electric actuator only while it has to move, so it loads
  // its bus only then.
  if (v.acf_esys_amperage[lever_fail_flap_actuator] > 0.0f && std::fabs(t - pos) > moving_threshold &&
      broken(1, lever_fail_flap_actuator, 0))
    rate = 0.0f;
  if (v.acf_hyd_flaps != 0) {
    const float p = v.acf_hyd_max_p > 0.0f
                        ? std::max(hydraulic_pressure_ratio, hydraulic_pressure_ratio2) / v.acf_hyd_max_p
                        : 0.0f;
    rate *= fm_clamp((p - 0.25f) * 4.0f, 0.0f, 1.0f);
  }
  return fm_clamp(t - pos, -rate, rate);
}

void flt_class::flap_motion_per_step() { del_flap_slat(flap_kind_motion, 0); }
