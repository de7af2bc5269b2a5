#pragma once
// The weather's driver: the region's step, its grid upkeep and publication
// each frame, and the drawing of the clouds in each pass.
#include <climits>

class wxr_display_class {
 public:
  // Once per frame (and once more when an aircraft is placed, before it
  // reads the weather): the real-weather step, the noise tables, the grid
  // upkeep around the user's aircraft and the publication for workers.
  void wxr_display_math_per_frame();
  // Draws the 3-D clouds in one pass; nothing until clouds are drawn.
  void wxr_display_plot_per_frame(int pass);

  // The coarse cell indices at the aircraft at the last upkeep; the first
  // upkeep refills the whole grid.
  int coarse_last[3] = {INT_MAX, INT_MAX, INT_MAX};
};

extern wxr_display_class wxr_display;
