#pragma once
// One weapon carried at a station of an aircraft.
#include <string>

#include "veh/veh_part.h"

inline constexpr int wpn_stations = 25;
inline constexpr int wpn_type_drop_tank = 23;

class wpn_class {
 public:
  int loaded = 0;     // the weapon's drawing object is loaded
  int in_flight = 0;  // fired and flying
  int released = 0;   // has left the aircraft
  int wpn_type = 0;   // the weapon kind: 3 gun, 4 rockets, 8 to 10 air-to-air, 14 to 22 air-to-ground, ...
  int bul_rounds = 0;  // "sim/weapons/bul_rounds"
  int free_flyer = 0;     // "sim/weapons/free_flyer": guided or flying on its own once fired
  int fire_selected = 0;  // picked on the weapon selector to fire
  int target_index = 0;   // "sim/weapons/target_index": the aircraft slot it is aimed at
  float Qrad = 0.0f, Rrad = 0.0f;  // pitch and yaw rates, rad/s ("sim/weapons/Qrad", "sim/weapons/Rrad")
  // Steering of a guided weapon, -1 to 1 ("sim/weapons/rudd_rat", "sim/weapons/elev_rat").
  float rudd_rat = 0.0f, elev_rat = 0.0f;
  // Masses, kg: the fuel or warhead (the fuel of a drop tank) and the whole
  // weapon, now and full.
  float fuel_warhead_mass_now = 0.0f, fuel_warhead_mass_max = 0.0f;
  float total_weapon_mass_now = 0.0f, total_weapon_mass_max = 0.0f;
  std::string file_path;  // the weapon file read into this station
  veh_part_class body;  // the weapon's body, painted like an aircraft part
  // The weapon's own centre of gravity from its attachment point, m.
  float cg_x = 0.0f, cg_y = 0.0f, cg_z = 0.0f;

  // Still carried: loaded and not both released and flying away.
  bool on_board() const { return loaded != 0 && (released == 0 || in_flight == 0); }
  // With write 0, reads the weapon file at path into this station.
  void IO_wpn(int write, int slot, int station, const std::string& path, int flags);
  // Loads the weapon's drawing object again.
  void reload_wpn(int slot);
  // Releases the drawing object; the weapon is then not loaded.
  void unload_wpn();
  // The weapon's present mass, kg: itself, its load and its rounds while
  // carried. Weapon files carry no masses yet, so it is 0.
  float mass_wpn() const;
  // The estimated range (m) of weapon station w of aircraft slot. Weapon
  // files carry no motor data yet, so it is 0: nothing is in range.
  float range_wpn(int slot, int w) const;
  // Moves station w of aircraft slot with the aircraft, or on its own
  // path once released.
  void integ_wpn(int slot, int w);
  // Adds the aerodynamic and thrust forces of station w to aircraft slot
  // while carried, or flies the weapon once released.
  void force_wpn(int slot, int w);
  // Puts station w of aircraft slot on its attachment point.
  void attach_wpn(int slot, int w);
  // Draws the weapon of station w of aircraft slot; nothing until the
  // aircraft drawer can draw a weapon body.
  void plot_wpn(int slot, int w, int lit);
};

// A drop tank carried at its station: a loaded weapon file of the drop-tank
// kind.
inline bool wpn_is_drop_tank(const wpn_class& w) { return w.wpn_type == wpn_type_drop_tank && !w.file_path.empty(); }
