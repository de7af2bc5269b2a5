#pragma once
// The warning items of the user aircraft: 183 annunciator states made
// from its state each frame, the master caution, warning and accept
// latches, and the aircraft's own sound when an item comes on.
#include <string>

inline constexpr int warn_items = 183;
inline constexpr int warn_annunciators = 8;

// Some item indices the rest of the program reads.
enum warn_item : int {
  warn_master_caution = 0,
  warn_master_warning = 1,
  warn_master_accept = 2,
  warn_autopilot_discon = 3,
  warn_low_vacuum = 4,
  warn_low_voltage = 5,
  warn_fuel_qty = 6,
  warn_hydraulic_press = 7,
  warn_speedbrake = 8,
  warn_transonic_speed = 14,
  warn_engine_fire = 61,  // + engine
};

class warn_class {
 public:
  float master_caution_timeout = 0.0f;  // "sim/cockpit/warnings/master_caution_timeout"
  float master_warning_timeout = 0.0f;
  float master_accept_timeout = 0.0f;
  int master_caution_on = 0;  // "sim/cockpit/warnings/master_caution_on"
  int master_warning_on = 0;  // "sim/cockpit/warnings/master_warning_on"
  int master_accept_on = 0;   // "sim/cockpit/warnings/master_accept_on"
  int items[warn_items] = {};

  // The older annunciator set the panel and snapshots read, kept from the
  // items: master caution, master warning, autopilot disconnect, low
  // vacuum, low voltage, fuel quantity, hydraulic pressure, speedbrake.
  int annunciator[warn_annunciators] = {};
  int engine_fire[8] = {};  // "sim/cockpit2/annunciators/engine_fire", per engine
  int transonic = 0;        // "sim/cockpit/warnings/annunciators/transonic"

  // Recomputes the items of the user aircraft, the latches and the sounds.
  void warn_per_frame();
  // The item's label, translated; empty for the unlabelled slots.
  std::string grab_warn_ui(int index) const;
  // The aircraft's sound for an item: its folder + "sounds/custom/" + name.
  static std::string custom_sound_path(const std::string& acf_path, const std::string& name);

  int per_frame_runs = 0;  // how many times the step has run
  int have_trim = 0;       // the trim of the last update is known
  float last_trim = 0.0f;
};

inline warn_class warn;
