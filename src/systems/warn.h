#pragma once
// The annunciators of the user aircraft.

inline constexpr int warn_annunciators = 8;

class warn_class {
 public:
  // "sim/cockpit/warnings/annunciators/": master_caution, master_warning,
  // autopilot_disconnect, low_vacuum, low_voltage, fuel_quantity,
  // hydraulic_pressure, speedbrake.
  int annunciator[warn_annunciators] = {};
};

inline warn_class warn;
