#pragma once
// The failure settings: random failures by mean time between failures.
#include <string>

class fail_class {
 public:
  int use_MTBF = 1;                  // "_use_MTBF": fail equipment at random
  float real_MTBF_hours = 10000.0f;  // "_real_MTBF_hours"

  // Fails equipment at random and runs the failures that follow others;
  // the argument is passed on by the frame (0 there).
  void fail_per_frame(int flag);
  // Set by the fail-now command: the next failure step fails everything set
  // to fail on that command, then clears it.
  int fail_now = 0;

  // Repairs the aircraft in slot; the repairs come with the failure step.
  void fail_reset(int slot, int);

  // Whether failure index i (0 to 497) belongs to the electrical system.
  static int fail_is_esys(int i);
  // The label of failure index i as aircraft files use it: the shown label
  // with blanks, colons, slashes and backslashes made underscores. Only the
  // electrical failures are listed so far; others give an empty text.
  static std::string grab_label_io(int i);
  // The label of failure index i as the user sees it ("lites: nav"); empty
  // for an index without an electrical label.
  static std::string grab_label_ui(int i);
};

extern fail_class fail;
