/*
 * Answers from the propeller count for blade records and from the part table for the rest; an
 * index outside the wing table gives false.
 */
#include "veh/veh_wing_in_use.h"

#include <cstddef>

#include "veh/veh.h"

namespace {

constexpr int blade_wings = 8;  // wings 0 to 7 are propeller blades

}  // namespace

bool veh_wing_in_use(const veh_class& design, int w)
{
  if (w < 0 || static_cast<std::size_t>(w) >= design.wing.size()) return false;
  if (w < blade_wings) return w < design.acf_num_prop;
  return static_cast<std::size_t>(w) < design.part.size() && design.part[static_cast<std::size_t>(w)].part_specs_eq != 0;
}
