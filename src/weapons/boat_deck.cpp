/*
 * Works the carrier's deck for the user's aircraft: it eases the blast deflector, catches the
 * tailhook on the wire and attaches the aircraft to the catapult. The wire and catapult states are
 * kept in ren, and the wire is handled first because an engaged wire rules out a hook-up.
 */
#include <cmath>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "weapons/boat.h"

namespace {

constexpr float deg = 0.017453293f;
// Must match the carrier's speed in ship_speed, since it turns ground speed into speed over the
// deck.
constexpr float carrier_speed = 15.0f;
constexpr float hook_down = 0.9f;
constexpr float hook_up_reach_m = 5.0f;
// The landing area around the wires: (right, aft) of the carrier, metres.
constexpr float landing_area[4][2] = {{-17.95f, 132.9f}, {-21.7f, 105.2f}, {8.04f, 101.25f}, {12.14f, 129.16f}};

// Turns the corners by the carrier's heading and checks the point against each edge in turn. The
// corner order makes the inside non-positive: at heading 0, (-5, 117) gives about -418 on the
// first edge. A point on an edge counts as inside.
bool in_landing_area(const boat_class& c, float px, float pz)
{
  const float cp = std::cos(c.psi * deg), sp = std::sin(c.psi * deg);
  float corner[4][2];
  for (int k = 0; k < 4; ++k) {
    const float u = landing_area[k][0], v = landing_area[k][1];
    corner[k][0] = u * cp - v * sp;
    corner[k][1] = u * sp + v * cp;
  }
  for (int k = 0; k < 4; ++k) {
    const float* P = corner[k];
    const float* Q = corner[(k + 1) % 4];
    if ((Q[1] - P[1]) * (px - P[0]) - (Q[0] - P[0]) * (pz - P[1]) > 0.0f) return false;
  }
  return true;
}

}  // namespace

void boat_class::plot_a_carr(xcam_class*)
{
  if (flt.empty()) return;
  const float dt = xtim.frame_period;
  const boat_class& c = boat[boat_carrier];
  flt_class& f = flt[0];
  const float target = ren.cat_attached != 0 ? 1.0f : 0.0f;
  blast_def[0] = blast_def[0] * (1.0f - 0.4f * dt) + 0.4f * dt * target;

  const float gs = f.groundspeed - carrier_speed;
  const float px = static_cast<float>(f.local_x) - c.x, pz = static_cast<float>(f.local_z) - c.z;
  if (f.tailhook_ratio > hook_down && f.onground_any != 0 && ren.arresting_engaged == 0 && std::fabs(f.beta) < 90.0f &&
      gs > 10.0f && in_landing_area(c, px, pz)) {
    ren.arresting_engaged = 1;
    // This is gs squared over 200, the deceleration that stops the aircraft in 100 m: 18 m/s² from
    // 60 m/s.
    ren.arresting_decel = 2.0f * (gs * 0.5f) * (gs * 0.5f) / 100.0f;
  }
  // Rolling back faster than 2 m/s over the deck frees the hook.
  if (ren.arresting_engaged != 0 && gs < -2.0f) ren.arresting_engaged = 0;

  double sx = 0.0, sy = 0.0, sz = 0.0;
  float heading = 0.0f;
  // More than a query: during a launch it also advances the shuttle, so an extra call would
  // shorten the stroke.
  c.current_cat_loc_for_acf(0, &sx, &sy, &sz, &heading);
  const double dx = f.local_x - sx, dz = f.local_z - sz;
  if (ren.arresting_engaged == 0 && ren.cat_launching == 0 && ren.cat_attached == 0 && f.onground_all != 0 && gs < 20.0f &&
      std::sqrt(dx * dx + dz * dz) < hook_up_reach_m) {
    f.parkbrake = 1.0f;
    ren.cat_attached = 1;
  }
}
