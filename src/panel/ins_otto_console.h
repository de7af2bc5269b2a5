#pragma once
// The autopilot mode console's lamps and self-test, kept apart from the
// drawing so the sequence can be stepped alone.

inline constexpr int otto_console_lamps = 16;  // lamp 12 has no place

struct otto_console_state {
  float time_til_toggle = 0.0f;
  int flash = 0;
  int alt_annun = 0;
  float test_clock = 0.0f;
  int test_cycle = 3;  // 0 dark, 1 untested, 2 testing, 3 normal
};

// One frame of dt seconds: the flash clock, the lamps from the autopilot,
// the test sequence and the four test indications written to the
// autopilot. on[k] is lamp k's state.
void otto_console_step(otto_console_state& s, float dt, bool lamps_on[otto_console_lamps]);
