#pragma once
// The failure model: the labels of the 498 failures, the global random
// failures, the per-frame triggering of the user's aircraft, the reset and
// the failures window.
#include <string>

class flt_class;

class fail_class {
 public:
  int use_MTBF = 1;                  // "_use_MTBF": fail equipment at random
  float real_MTBF_hours = 10000.0f;  // "_real_MTBF_hours"
  // Set by the fail-now command; the next tenth-second tick fails every
  // failure armed on that command, then clears it.
  int fail_now_hit = 0;

  // Counts down the exact-time failures of slot every frame and, on each
  // tenth-second tick, fires the armed failures whose trigger is met.
  void fail_per_frame(int slot);

  // Repairs the aircraft in slot: full also disarms every failure and
  // restores the trigger values. The user's reset is sent on to the other
  // machines.
  void fail_reset(int slot, int full);
  // The same repair without telling anyone: for a reset that came from
  // another machine, so it is never sent back round.
  void fail_reset_here(int slot, int full);

  // The failures window (main window 7), drawn and applied every frame.
  void fail_wind();

  // Whether failure index i (0 to 497) belongs to the electrical system.
  static int fail_is_esys(int i);
  // The label of failure index i as aircraft files use it: the untranslated
  // label with blanks, colons, slashes and backslashes made underscores.
  static std::string grab_label_io(int i);
  // The label of failure index i as the user sees it ("lites: nav").
  static std::string grab_label_ui(int i);
};

extern fail_class fail;

// The row of widgets that edits failure index of the user's aircraft: the
// mode choice at (x, y) and, for the modes with a value, its field.
void set_fail_sit(int index, float x, float y, const std::string& label);

// The indicated airspeed the speed triggers use, knots: the flight model's
// equivalent airspeed, which a failed or blocked gauge does not change.
float fail_kias_now(const flt_class& f);
