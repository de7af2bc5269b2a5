/*
 * Applies flap lever commands and turns the handle position into flap and slat deployments. Kind
 * 10 changes only the request flaprqst, while kinds 11 and 12 add the step from
 * move_flaps_per_frame to flap_handle_deploy_ratio. The surfaces are then recomputed from that
 * ratio by interpolating the detent tables, so they follow the handle's actual position rather
 * than the request.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_interp.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "systems/levers_common.h"
#include "veh/veh.h"

namespace {

inline constexpr int flap_kind_notch = 10;
inline constexpr int flap_kind_pump = 11;
inline constexpr int flap_kind_motion = 12;
inline constexpr int max_detents = 9;  // the detent tables hold 10 entries

// A flap set's deployment from its detent table: the deflection between
// the neighbouring notches, as a share of the table's full travel.
float flap_share(const float* dn, int n, int i0, int i1, float w0, float w1)
{
  const float span = dn[n] - dn[0];
  // A table without travel would divide by zero, so it reports half deployment.
  if (span == 0.0f) return 0.5f;
  return fm_clamp((w0 * dn[i0] + w1 * dn[i1] - dn[0]) / span, 0.0f, 1.0f);
}

}  // namespace

void flt_class::del_flap_slat(int kind, int direction)
{
  if (veh_link == nullptr || inet.override_control_surfaces != 0) return;
  const veh_class& v = *veh_link;
  const int n = std::clamp(v.acf_flap_detents, 0, max_detents);

  if (kind == flap_kind_pump || kind == flap_kind_motion) flap_handle_deploy_ratio += move_flaps_per_frame(kind);
  if (kind == flap_kind_notch) {
    if (v.acf_flaps_are_infinite == 0 && n > 0) {
      // Rounds to the nearest notch before stepping: with 4 detents and a request of 0.6,
      // round(2.4) is 2, one up is 3, giving 0.75.
      const float k = std::round(static_cast<float>(n) * flaprqst) + static_cast<float>(std::clamp(direction, -1, 1));
      flaprqst = k / static_cast<float>(n);
    } else if (v.acf_flaps_are_infinite != 0) {
      const float step = v.acf_flap_deftime > 0.0f ? xtim.frame_period / v.acf_flap_deftime : 1.0f;
      flaprqst += static_cast<float>(direction) * step;
    }
    flaprqst = fm_clamp(flaprqst, 0.0f, 1.0f);
  }

  const float x = static_cast<float>(n) * flap_handle_deploy_ratio;
  const int i0 = std::clamp(static_cast<int>(std::floor(x)), 0, n);
  const int i1 = std::clamp(i0 + 1, 0, n);
  // At the last detent both indices are equal, and the two halves add up to that one entry.
  float w0 = 0.5f, w1 = 0.5f;
  if (i0 != i1) {
    // A ratio of 0.6 over 4 detents gives x = 2.4, so notch 2 weighs 0.6 and notch 3 weighs 0.4.
    w0 = fm_clamp(1.0f - (x - static_cast<float>(i0)) / static_cast<float>(i1 - i0), 0.0f, 1.0f);
    w1 = fm_clamp(1.0f - (x - static_cast<float>(i1)) / static_cast<float>(i0 - i1), 0.0f, 1.0f);
  }
  flaprat = flap_share(v.acf_flap1_dn, n, i0, i1, w0, w1);
  flap2rat = flap_share(v.acf_flap2_dn, n, i0, i1, w0, w1);

  if (v.acf_slat_EQ != 0) {
    const float kt = equivalent_airspeed_kt;
    float s1 = w0 * v.acf_slat1_dn[i0] + w1 * v.acf_slat1_dn[i1];
    float s2 = w0 * v.acf_slat2_dn[i0] + w1 * v.acf_slat2_dn[i1];
    if (v.acf_slat_with_stall_EQ != 0 && kt > 0.25f * v.acf_Vs_kts) {
      // Ramps from 6 to 4 degrees below the stall warning; the larger of this and the table value
      // wins.
      const float stall = fm_clamp((alpha - (v.acf_stall_warn_aoa - 6.0f)) / 2.0f, 0.0f, 1.0f);
      s1 = std::max(s1, stall);
      s2 = std::max(s2, stall);
    }
    // Replaces the table and stall results: with a setting of 100 knots, slats are in at 102, half
    // out at 100 and fully out at 98.
    if (v.acf_slat_with_Vind > 0.0f) s1 = s2 = fm_clamp((kt - (v.acf_slat_with_Vind + 2.0f)) / -4.0f, 0.0f, 1.0f);
    // Failed slats stay where they are.
    if (!broken(1, lever_fail_slats, 0)) {
      slatrat = s1;
      slat2_deploy_ratio = s2;
    }
  }
}
