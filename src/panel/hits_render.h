#pragma once
// The screens that show the outside world: the synthetic-vision display,
// which renders the loaded terrain from the aircraft into its screen, and
// the two camera screens (the aircraft's camera and a guided weapon's),
// which show video noise under their bezel and let a drag on the weapon
// screen steer a TV-guided weapon. Main thread, inside the panel pass.
#include <vector>

class veh_class;
class wpn_class;

// Drawn against the sky and the terrain, the screen's colour set: the sky
// (before the night filters) and the light on the terrain.
struct hits_look {
  float sky[3];
  float light[3];
};

// The synthetic view's colours for brightness b: dark below 0.01 or with
// the instrument lights failed, dim green with the night look.
hits_look hits_look_for(float brightness, bool lights_failed, bool night_look);

// The camera's field of view of the design made usable (below 0.1 it is
// 90, then 1 to 100000), stored back into the design and returned.
float hits_valid_fov(veh_class& design);

// The near plane for a camera height_agl metres above the ground: half of
// it, 1 to 10 m.
float hits_near_plane(float height_agl);

// The weapon slot whose camera the weapon screen shows: a camera weapon
// in flight before one on board, the higher slot first; -1 for none.
int hits_camera_weapon(const std::vector<wpn_class>& weapons);

// Steers weapon w toward the pointer at (dx, dy) instrument units from the
// centre of a screen of half-size (hw, hh), damped by its turn rates.
void hits_steer_weapon(wpn_class& w, float dx, float dy, float hw, float hh);

// The panel family of "EFIS_camera", "EFIS_tvguide" and "EFIS_HITS".
void HITS_render();
