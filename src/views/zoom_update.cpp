#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {
constexpr double deg_to_rad = 0.017453294;
// The chase camera stands behind the aircraft and a little above it, far
// enough back to show the whole aircraft.
constexpr double chase_least_dist = 12.0;
constexpr double chase_radii = 2.6;
constexpr double chase_rise = 0.3;  // metres up per metre back

// The aircraft is heard from where this frame's camera stands, so its sounds
// follow the camera; sound switched off or a pause stops them all once.
void sound_upkeep()
{
  static bool was_heard = false;
  const bool heard = soun.sound_on != 0 && xtim.sim_speed != 0.0f;
  if (heard)
    soun.SOUND_maintain();
  else if (was_heard)
    soun.SOUND_stop_all();
  was_heard = heard;
}
}  // namespace

// The least camera until the view modes exist: the pilot's eye of the
// user's aircraft looking along the nose, or the chase camera behind it.
void zoom_class::update_per_frame()
{
  if (flt.empty()) return;
  place_camera();
  sound_upkeep();
}

void zoom_class::place_camera()
{
  const flt_class& f = flt[0];
  const double h = f.psi * deg_to_rad;
  if (view_type == view_type_chase) {
    const double r = veh.empty() ? 0.0 : veh[0].bound_sphere[3];
    const double d = cmd_dist > 0.0 ? cmd_dist : std::max(chase_least_dist, chase_radii * r);
    view_x = f.local_x - d * std::sin(h);
    view_y = f.local_y + d * chase_rise;
    view_z = f.local_z + d * std::cos(h);
    view_psi = f.psi;
    view_the = -std::atan(chase_rise) / deg_to_rad;
    view_phi = 0.0;
    return;
  }
  // The eye point is right (x), up (y) and aft (z) of the aircraft's origin;
  // only the heading turns it, which is exact in level flight.
  view_x = f.local_x + acf_peX * std::cos(h) - acf_peZ * std::sin(h);
  view_y = f.local_y + acf_peY;
  view_z = f.local_z + acf_peX * std::sin(h) + acf_peZ * std::cos(h);
  view_psi = f.psi;
  view_the = f.theta;
  view_phi = f.phi;
}
