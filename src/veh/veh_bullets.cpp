/*
 * Totals bul_rounds over carried weapons whose type lies between wpn_laser and wpn_gun; any enum
 * value placed between those two would be counted as well.
 */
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
    const bool gun = w.type >= wpn_laser && w.type <= wpn_gun;
    if (w.carried() && gun) rounds += w.bul_rounds;
  }
  return rounds;
}
