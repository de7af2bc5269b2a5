#include <cmath>

#include "fm/flt.h"
#include "obj/obj_draw.h"
#include "sim/stuf.h"
#include "weapons/boat.h"
#include "weapons/boat_wake.h"
#include "world/colr.h"
#include "world/yter.h"

namespace {

constexpr float full_light = 1.0f;
constexpr int shadow_pass = 3;
constexpr float ship_wake_speed = 15.0f;  // every ship's wake is laid as if at the carrier's speed
constexpr float object_cull_m = 500.0f;

void plot_a_boat(obj_mod_struct* o, int i, xcam_class* cam)
{
  if (o == nullptr) return;  // never loaded: nothing to draw
  const boat_class& b = boat[static_cast<std::size_t>(i)];
  if (!boat_in_view(b.x, b.y, b.z, object_cull_m)) return;
  plot_obj(o, nullptr, b.x, b.y, b.z, b.psi, b.theta, b.phi, full_light, 0.0f, cam);
}

}  // namespace

// The balloons fly in warm, clear daylight only.
bool boat_balloon_weather()
{
  if (stuf.draw_fire_ball == 0 || flt.empty()) return false;
  const wxr_envelope_class& w = flt[0].wxr;
  const float* l = colr.outside_light_level;
  return w.temperature_sealevel_c > 10.0f && w.visibility_sm > 5.0f && l[0] + l[1] + l[2] > 1.0f;
}

// The wakes first (not into the shadow map), then the carrier after its
// deck service, the frigate, the sail boats with one shared object, the
// balloons, the platform and the rig.
void boat_class::plot_boats(xcam_class* cam, int pass)
{
  const bool ships = stuf.draw_boats != 0;
  if (pass != shadow_pass) {
    if (!flt.empty()) {
      const flt_class& f = flt[0];
      const float x = static_cast<float>(f.local_x), z = static_cast<float>(f.local_z);
      plot_wake(boat_wake_user, x, yter.ret_ter_y_hs(x, z, yter_checker_general), z, f.groundspeed, f.hpath);
    }
    if (ships)
      for (int i = boat_carrier; i <= boat_last_sail; ++i) {
        const boat_class& b = boat[static_cast<std::size_t>(i)];
        plot_wake(i, b.x, b.y, b.z, ship_wake_speed, b.psi);
      }
  }
  if (ships) {
    plot_a_carr(cam);
    plot_a_boat(obj[boat_carrier], boat_carrier, cam);
    plot_a_boat(obj[boat_frigate], boat_frigate, cam);
    for (int i = boat_first_sail; i <= boat_last_sail; ++i) plot_a_boat(obj[boat_first_sail], i, cam);
  }
  if (boat_balloon_weather())
    for (int i = boat_first_balloon; i < boat_oil_rig; ++i) plot_a_boat(obj[i], i, cam);
  if (ships) {
    plot_a_boat(obj[boat_platform], boat_platform, cam);
    plot_a_boat(obj[boat_oil_rig], boat_oil_rig, cam);
  }
}
