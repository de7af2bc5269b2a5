#include <algorithm>

#include "fm/flt.h"
#include "fm/fm_interp.h"
#include "veh/veh.h"

namespace {

// What an aircraft without a design is allowed: no limit to warn about.
inline constexpr float no_flap_limit_kt = 999.0f;

// The first notch on the lever's scale; a design without detents counts
// as one notch, so its first notch is full flaps.
float first_notch(const veh_class& v) { return 1.0f / static_cast<float>(std::max(v.acf_flap_detents, 1)); }

}  // namespace

// Never-exceed with the flaps up, the first notch's limit up to the first
// notch, then straight down to the full-flap limit.
float flt_class::max_v_for_flaps()
{
  if (veh_link == nullptr) return no_flap_limit_kt;
  const veh_class& v = *veh_link;
  const float f = flap_handle_deploy_ratio;
  const float d = first_notch(v);
  if (f <= 0.0f) return v.acf_Vne_kts;
  if (f <= d) return v.acf_Vfe1_kts;
  return fm_interp_clamped(f, d, v.acf_Vfe1_kts, 1.0f, v.acf_Vfem_kts);
}

// The other way round: none above the first notch's limit, full flaps
// below the full-flap limit, straight between.
float flt_class::max_flaps_for_v()
{
  if (veh_link == nullptr) return 0.0f;
  const veh_class& v = *veh_link;
  const float kt = equivalent_airspeed_kt;
  if (kt >= v.acf_Vfe1_kts) return 0.0f;
  const float d = first_notch(v);
  return fm_interp_clamped(kt, v.acf_Vfe1_kts + 0.1f, d, v.acf_Vfem_kts - 0.1f, 1.0f);
}
