#pragma once
// The annunciators of the user aircraft.

inline constexpr int warn_annunciators = 8;

class warn_class {
 public:
  // "sim/cockpit/warnings/annunciators/": master_caution, master_warning,
  // autopilot_disconnect, low_vacuum, low_voltage, fuel_quantity,
  // hydraulic_pressure, speedbrake.
  int annunciator[warn_annunciators] = {};
  int master_caution_on = 0;  // "sim/cockpit/warnings/master_caution_on"
  int master_warning_on = 0;  // "sim/cockpit/warnings/master_warning_on"
  int master_accept_on = 0;   // "sim/cockpit/warnings/master_accept_on"
};

inline warn_class warn;
