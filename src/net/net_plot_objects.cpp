/*
 * Advances the network objects by one frame, then walks arr_objc once to seat ground objects on
 * the terrain, draw each and puff its smoke. Entries without an object are skipped.
 */
#include "net/net_plot_objects.h"

#include <string>

#include "net/net_debug.h"
#include "net/net_objects.h"
#include "obj/obj_draw.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "sky/sky_colors.h"
#include "world/yter.h"

namespace {

constexpr int terrain_probe_flags = 2753;
constexpr float min_smoke = 0.01f;
constexpr int smoke_colour = 25;

}  // namespace

void plot_objects(xcam_class* cam)
{
  net_objects_advance(xtim.frame_period);
  const float lit = skyc.lights_on;
  // Any positive lights_on becomes a full 1 here: at 0.2, lit is 0.2 and lights is 1.
  const float lights = skyc.lights_on > 0.0f ? 1.0f : 0.0f;
  for (std::size_t n = 0; n < arr_objc.size(); ++n) {
    net_object& o = arr_objc[n];
    if (!o.object) continue;
    // Stored back in o.y, so the drawing and the smoke below use the same height.
    if (o.on_ground) o.y = yter.ret_ter_y_hs(o.x, o.z, terrain_probe_flags);
    net_debug_block("PLOT object #" + std::to_string(n) + " which is Zarvex index " + std::to_string(n) + " at location:",
                    {{"  x=", o.x, " m"}, {"  y=", o.y, " m"}, {"  z=", o.z, " m"}});
    plot_obj(o.object, nullptr, o.x, o.y, o.z, o.psi, o.theta, o.phi, lit, lights, cam);
    if (o.smoke > min_smoke && xtim.sim_tick[tick_0_1s])
      puff.puff_spawn(o.x, o.y, o.z, 0.0f, 0.0f, 0.0f, o.smoke, smoke_colour, 1.0f);
  }
}
