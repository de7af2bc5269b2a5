#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "veh/veh.h"

namespace {
inline constexpr int flap_kind_flaps = 10;
inline constexpr int flap_kind_motion = 12;  // the per-step motion toward the request
}

void flt_class::del_flap_slat(int kind, int direction)
{
  if (kind == flap_kind_motion) {
    flap_motion_per_step();
    return;
  }
  if (kind != flap_kind_flaps || flt.empty()) return;
  const auto slot = this - flt.data();
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size() || static_cast<std::size_t>(slot) >= veh.size()) return;
  // A design without detents moves in one step from up to down.
  const float detents = static_cast<float>(std::max(veh[static_cast<std::size_t>(slot)].acf_flap_detents, 1));
  const float notch = std::round(flaprqst * detents) + static_cast<float>(direction);
  flaprqst = std::clamp(notch, 0.0f, detents) / detents;
}
