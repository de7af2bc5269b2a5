#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "fm/fm_interp.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

constexpr int max_detent = 9;

// The table value at handle position F (0 to 1) over detents 0 to n,
// straight between neighbouring detents.
float detent_value(const float* table, int n, float F)
{
  if (n <= 0) return table[0];
  const float pos = fm_clamp(F, 0.0f, 1.0f) * static_cast<float>(n);
  const int i = std::min(static_cast<int>(pos), n - 1);
  return table[i] + (table[i + 1] - table[i]) * (pos - static_cast<float>(i));
}

// The share of full travel of a flap whose table runs from D[0] to D[n].
float flap_share(const float* table, int n, float F)
{
  const float span = table[n] - table[0];
  if (span == 0.0f) return fm_clamp(F, 0.0f, 1.0f);
  return fm_clamp((detent_value(table, n, F) - table[0]) / span, 0.0f, 1.0f);
}

}  // namespace

// The handle runs from up to full in the design's flap time; the flaps and
// slats follow the detent tables at the handle's position.
void flt_class::flap_motion_per_step()
{
  if (veh_link == nullptr || inet.override_control_surfaces != 0) return;
  const veh_class& v = *veh_link;
  const float dt = xtim.frame_period;
  const float step = v.acf_flap_deftime > 0.0f ? dt / v.acf_flap_deftime : 1.0f;
  flap_handle_deploy_ratio = fm_move_toward(flap_handle_deploy_ratio, fm_clamp(flaprqst, 0.0f, 1.0f), step);

  const int n = std::clamp(v.acf_flap_detents, 0, max_detent);
  const float F = flap_handle_deploy_ratio;
  flaprat = flap_share(v.acf_flap1_dn, n, F);
  flap2rat = flap_share(v.acf_flap2_dn, n, F);
  slatrat = fm_clamp(detent_value(v.acf_slat1_dn, n, F), 0.0f, 1.0f);
}
