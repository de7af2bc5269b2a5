#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "systems/levers_common.h"
#include "veh/veh.h"

// A hardware throttle axis: above the beta threshold it is the throttle,
// between the reverse and beta thresholds the propellers sit in beta, and
// below the reverse threshold it is the amount of reverse, full at the back stop.
void flt_class::set_thro_joy(int engine, float x)
{
  if (veh_link == nullptr || engine < 0 || engine >= flt_engines) return;
  const veh_class& v = *veh_link;
  flt_engn_class& en = engn[static_cast<std::size_t>(engine)];
  const float b = v.acf_go_to_beta_below_thro;
  const float r = v.acf_go_to_revr_below_thro;
  if (b <= 0.0f && r <= 0.0f) {
    en.thro = std::clamp(x, 0.0f, 1.0f);
    return;
  }
  int mode = prop_mode_beta;
  if (x < r && v.acf_rev_thrust_EQ != 0) {
    en.thro = lever_share(r - x, r);
    mode = prop_mode_reverse;
  } else if (x >= b) {
    en.thro = lever_share(x - b, 1.0f - b);
    mode = prop_mode_normal;
  } else {
    en.thro = 0.0f;
  }
  // Propellers geared to this engine follow its lever into beta and reverse.
  for (int p = 0; p < lever_prop_count(v); ++p)
    if (lever_same_xmsn(v, engine, p)) engn[static_cast<std::size_t>(p)].propmode = mode;
}
