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

  // Moves and draws every open floating window, lowest slot first, each in
  // its own panel with close boxes; a click inside one starts dragging it.
  void fwin_per_frame();

  // The stability tuning page of a tab (0 stability, 1 autopilot, 2
  // governor; any other draws nothing) for the design in slot 0, drawn
  // shift units higher; reserve is kept free above boxes that reach the top.
  void astb_win(int tab, float reserve, float shift);
  // The guided weapon of the user's aircraft last fired and still flying:
  // where its target lies, how it steers, and its numbers.
  void wpns_win();
  // The pilot's inputs and the flight-control commands of each axis, and
  // the displacement of the chosen bouncer, as strip charts of the last 200
  // frames; reset clears the history and draws nothing.
  void defl_win(int reset);
  void boun_win(int reset);
  // The sky colour state: the condition weights, one condition forced on
  // request, the colours, distances and cloud fill they give.
  void skyc_win();
  // The projector warp: corner offsets, edge bows and distortions, and the
  // widths of the fade to black at the screen's edges.
  void proj_win();
};

extern fwin_class fwin;
