#include "sim/xtim.h"
#include "sky/puff.h"
#include "weapons/flar.h"

namespace {

constexpr float trail_size = 0.5f;
constexpr int trail_colour = 27;
constexpr float trail_alpha = 2.0f;

}  // namespace

// Burning flares leave a smoke trail; chaff leaves none and is not drawn.
void flar_class::plot_chaff_flare_per_render()
{
  if (xtim.sim_tick[tick_0_025s] == 0) return;
  for (const flare_struct& e : vec_flare)
    if (e.active != 0 && (e.kind == flar_flare || e.kind == flar_parachute))
      puff.puff_spawn(e.x, e.y, e.z, e.vx, e.vy, e.vz, trail_size, trail_colour, trail_alpha);
}
