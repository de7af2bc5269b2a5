#pragma once
// The floating settings windows drawn over the simulation, each open while
// its flag is set.
#include <array>
#include <cstdint>

// Slots: 0 to 2 the artificial-stability tuning pages, 3 control
// deflections, 4 bouncers, 5 weapons, 6 projector, 7 sky colours.
inline constexpr int fwin_count = 8;

class fwin_class {
 public:
  std::array<std::int32_t, fwin_count> open{};

  // Draws whichever floating window is open. The windows' pages come with
  // their settings; until then nothing is drawn.
  void fwin_per_frame() {}

  // The stability tuning page of a tab (0 stability, 1 autopilot, 2
  // governor; any other draws nothing) for the design in slot 0, drawn
  // shift units higher; reserve is kept free above boxes that reach the top.
  void astb_win(int tab, float reserve, float shift);
};

extern fwin_class fwin;
