/*
 * Maps a mouse-dragged lever position to propeller mode and throttle, and returns where the handle
 * then stands.
 */
#include <cstddef>

#include "fm/flt.h"
#include "systems/levers_common.h"
#include "veh/veh.h"

float flt_class::set_thro_mouse(int engine, float position, int dragging)
{
  if (veh_link == nullptr || engine < 0 || engine >= flt_engines) return 0.0f;
  const veh_class& v = *veh_link;
  flt_engn_class& en = engn[static_cast<std::size_t>(engine)];
  // Without reversers the whole lever is the normal range.
  const bool rev = v.acf_rev_thrust_EQ != 0;
  // With b 0.3 and r 0.2, position 0.65 gives normal thrust 0.5 and position 0.05 gives reverse
  // 0.75; the switch below inverts both.
  const float b = rev ? (v.acf_beta_prop_EQ != 0 ? 0.3f : 0.25f) : 0.0f;
  const float r = rev ? 0.2f : 0.0f;
  if (dragging != 0) {
    if (position >= b) {
      en.propmode = prop_mode_normal;
      en.thro = lever_share(position - b, 1.0f - b);
    } else if (position >= r) {
      en.propmode = prop_mode_beta;
      // Throttle is zero across the whole beta band, so the handle comes back at r.
      en.thro = 0.0f;
    } else {
      en.propmode = prop_mode_reverse;
      en.thro = lever_share(r - position, r);
    }
  }
  switch (en.propmode) {
    case prop_mode_feathered:
    case prop_mode_normal: return b + (1.0f - b) * en.thro;
    case prop_mode_beta: return r + (b - r) * en.thro;
    case prop_mode_reverse: return r * (1.0f - en.thro);
    default: return 0.0f;
  }
}
