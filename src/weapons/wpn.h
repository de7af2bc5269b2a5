#pragma once
// One weapon carried at a station of an aircraft.
#include <string>

#include "veh/veh_part.h"

inline constexpr int wpn_stations = 25;

class wpn_class {
 public:
  int loaded = 0;     // the weapon's drawing object is loaded
  int in_flight = 0;  // fired and flying
  int released = 0;   // has left the aircraft
  int wpn_type = 0;   // the weapon kind: 3 gun, 4 rockets, 8 to 10 air-to-air, 14 to 22 air-to-ground, ...
  int bul_rounds = 0;  // "sim/weapons/bul_rounds"
  std::string file_path;  // the weapon file read into this station
  veh_part_class body;  // the weapon's body, painted like an aircraft part

  // With write 0, reads the weapon file at path into this station.
  void IO_wpn(int write, int slot, int station, const std::string& path, int flags);
  // Loads the weapon's drawing object again.
  void reload_wpn(int slot);
  // Releases the drawing object; the weapon is then not loaded.
  void unload_wpn();
};
