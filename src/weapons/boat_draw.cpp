#include "obj/obj_draw.h"
#include "weapons/boat.h"

namespace {

constexpr float full_light = 1.0f;

}  // namespace

// The carrier's deck service runs first, then every slot with an object is
// drawn where it floats; the sail boats share one object.
void boat_class::plot_boats(xcam_class* cam, int)
{
  plot_a_carr(cam);
  for (int i = 0; i < boat_count; ++i) {
    obj_mod_struct* o = obj[i] != nullptr ? obj[i] : (i > boat_first_sail && i <= boat_last_sail ? obj[boat_first_sail] : nullptr);
    if (o == nullptr) continue;
    const boat_class& b = boat[static_cast<std::size_t>(i)];
    plot_obj(o, nullptr, b.x, b.y, b.z, b.psi, b.theta, b.phi, full_light, 0.0f, cam);
  }
}
