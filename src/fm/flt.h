#pragma once
// Flight state of every aircraft; slot 0 is the user's.
#include <vector>

inline constexpr int flt_slots = 20;

class flt_class {
 public:
  float lat = 0.0f;  // degrees
  float lon = 0.0f;  // degrees
  float ele = 0.0f;  // metres above mean sea level
  // What moves the aircraft: 0 not initialised, 4 incoming network data,
  // other values the local flight model.
  int update_source = 0;

  // Weapon triggers held by a key ("sim/weapons/fire_guns",
  // "sim/weapons/fire_air_to_air", "sim/weapons/fire_air_to_ground",
  // "sim/weapons/fire_any_armed"), and the last three as the previous
  // weapons pass saw them.
  int fire_guns_held = 0;
  int fire_air_held = 0;
  int fire_gnd_held = 0;
  int fire_any_held = 0;
  int fire_air_was = 0;
  int fire_gnd_was = 0;
  int fire_any_was = 0;

  // Resets the flight state of the slot to that of an empty slot.
  void flt_clear(int slot);
};

extern std::vector<flt_class> flt;
