#include <algorithm>
#include <cstddef>

#include "veh/veh.h"

int veh_class::bullets_on_board() const
{
  // Station 24 is never a carried weapon.
  const std::size_t stations = std::min(wpn.size(), static_cast<std::size_t>(veh_atts));
  int rounds = 0;
  for (std::size_t i = 0; i < stations; ++i) {
    const wpn_class& w = wpn[i];
    const bool gun = w.wpn_type >= 1 && w.wpn_type <= 3;
    const bool gone = w.in_flight != 0 && w.released != 0;
    if (w.loaded != 0 && gun && !gone) rounds += w.bul_rounds;
  }
  return rounds;
}
