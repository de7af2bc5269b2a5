#pragma once
// The fuel block of an aircraft's flight state: selectors and valves.

class veh_class;

// Side codes of selectors and transfers.
inline constexpr int fuel_side_none = 0;
inline constexpr int fuel_side_left = 1;
inline constexpr int fuel_side_center = 2;
inline constexpr int fuel_side_right = 3;
inline constexpr int fuel_side_all = 4;

class fuel_class {
 public:
  int fuel_tank_selector_left = 0;   // "sim/cockpit2/fuel/fuel_tank_selector_left"
  int fuel_tank_selector_right = 0;  // "sim/cockpit2/fuel/fuel_tank_selector_right"
  int fuel_tank_transfer_to = 0;     // "sim/cockpit2/fuel/fuel_tank_transfer_to": 0 off, 1 left, 2 centre, 3 right
  int fuel_tank_transfer_from = 0;   // "sim/cockpit2/fuel/fuel_tank_transfer_from"

  // Whether some tank of the aircraft's design lies on the centreline. The
  // design is passed in rather than kept, since the design slots can move.
  static bool has_ctr_tank(const veh_class& design);

  // Whether engine e gets fuel this frame; draws the fuel it burns.
  int get_tank(int engine);
  // Dump, leak, transfer and tank limits, once per frame.
  void transfer_and_dump_per_frame();
};
