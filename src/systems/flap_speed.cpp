#include "fm/flt.h"
#include "fm/fm_interp.h"
#include "veh/veh.h"

namespace {
constexpr float no_flap_limit_kt = 999.0f;
}

// From the first notch's limit at the first detent to the full-flap limit
// at full flaps; with the flaps up nothing limits the speed.
float flt_class::max_v_for_flaps()
{
  if (veh_link == nullptr || flap_handle_deploy_ratio <= 0.0f) return no_flap_limit_kt;
  const veh_class& v = *veh_link;
  const float first = v.acf_flap_detents > 0 ? 1.0f / static_cast<float>(v.acf_flap_detents) : 1.0f;
  return fm_interp_clamped(flap_handle_deploy_ratio, first, v.acf_Vfe1_kts, 1.0f, v.acf_Vfem_kts);
}
