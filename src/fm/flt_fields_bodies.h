#pragma once
// Flight-state fields of body parts, engine and thruster forces, gear drag, buoyancy, speedbrakes, chutes, cables, wind and icing.
// A base of flt_class, so its fields read as the record's own.

inline constexpr int flt_chutes = 3;

struct flt_fields_bodies {
  float blown_flap_engage_rat = 0.0f;  // "sim/flightmodel/misc/blown_flap_engage_rat"
  // Maneuvering rockets: the mode of the held rocket command (496 to 501)
  // and the running time until which it fires.
  int rocket_mode = 0;           // "sim/flightmodel/misc/rocket_mode"
  float rocket_timeout = 0.0f;   // "sim/flightmodel/misc/rocket_timeout", s of running time
  int jato_on = 0;               // "sim/cockpit/switches/jato_on"
  float jato_left = 0.0f;        // "sim/flightmodel/misc/jato_left", s of burn left
  int puffers_on = 0;            // "sim/cockpit/switches/puffers_on"
  int parachute_on = 0;          // "sim/cockpit/switches/parachute_on", the drag chutes
  float chute_deploy_ratio = 0.0f;
  float chute_dir[flt_chutes][3] = {};  // direction each chute streams in, for drawing
  float ett_size = 0.0f;         // "sim/flightmodel/misc/ett_size", size of the slung load, m
};
