#pragma once
// The fuel block of an aircraft's flight state: selectors, valves, pumps,
// transfer and dump, the totals, the fill, and the feed of each engine.
// The tank contents are the owner's m_fuel and the firewall valves its
// firewall_closed_lft and firewall_closed_rgt, which many other steps read.

class flt_class;
class veh_class;

// Side codes of selectors and transfers.
inline constexpr int fuel_side_none = 0;
inline constexpr int fuel_side_left = 1;
inline constexpr int fuel_side_center = 2;
inline constexpr int fuel_side_right = 3;
inline constexpr int fuel_side_all = 4;

inline constexpr int fuel_tanks = 9;

class fuel_class {
 public:
  // Bound by flt_clear at every flight start; a block not yet bound
  // feeds every engine and moves no fuel.
  flt_class* owner = nullptr;
  veh_class* design = nullptr;
  // The switches start as reset_valves leaves them, so an aircraft flies on
  // all its tanks even before its first flight start.
  int fuel_tank_pump_on[fuel_tanks] = {1, 1, 1, 1, 1, 1, 1, 1, 1};  // "sim/cockpit2/fuel/fuel_tank_pump_on"
  int fuel_tank_selector_left = fuel_side_all;   // "sim/cockpit2/fuel/fuel_tank_selector_left"
  int fuel_tank_selector_right = fuel_side_all;  // "sim/cockpit2/fuel/fuel_tank_selector_right"
  int fuel_tank_transfer_to = 0;     // "sim/cockpit2/fuel/fuel_tank_transfer_to": 0 off, 1 left, 2 centre, 3 right
  int fuel_tank_transfer_from = 0;   // "sim/cockpit2/fuel/fuel_tank_transfer_from"
  int dump_fuel = 0;                 // "sim/cockpit2/fuel/fuel_dump"
  // The running time until which the gauges show the auxiliary tanks
  // ("sim/cockpit2/fuel/showing_aux" is 1 while it lies ahead).
  float showing_aux_until = 0.0f;

  // Time since fuel was last drawn; one accumulator for every engine's
  // feed, so each crossing of a second charges one engine's flow.
  static inline double sip_time = 0.0;

  // Whether some tank of the aircraft's design lies on the centreline. The
  // design is passed in rather than kept, since the design slots can move.
  static bool has_ctr_tank(const veh_class& design);
  bool has_ctr_tank() const;

  // Capacity and contents of the tanks on a side: -9 all, -1 left, 0 centre, 1 right.
  float m_fuel_max_tot(int side) const;
  float m_fuel_now_tot(int side) const;
  // Whether tank lies on a selector side (1 left, 2 centre, 3 right, 4 any).
  bool tank_is_side(int tank, int side) const;
  // Feed priority: pressure first, then contents; -1 for an empty tank.
  float tank_score(int tank) const;
  // Fills every tank to ratio of its capacity.
  void fuel_plane(float ratio);
  // Selectors, transfer, dump and pumps to their flight-start settings.
  void reset_valves();
  // Hours of fuel on board at a nominal burn.
  float util_hours_fuel() const;

  // Whether engine e gets fuel this frame; draws the fuel it burns.
  int get_tank(int engine);
  // Dump, leak, transfer and tank limits, once per frame.
  void transfer_and_dump_per_frame();

 private:
  float tank_capacity(int tank) const;
};
