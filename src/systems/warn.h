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
  int engine_fire[8] = {};    // "sim/cockpit2/annunciators/engine_fire", per engine
  int transonic = 0;          // "sim/cockpit/warnings/annunciators/transonic"

  // The per-frame annunciator and sound step of the warning items.
  void warn_per_frame();
  int per_frame_runs = 0;  // how many times the step has run
};

inline warn_class warn;
