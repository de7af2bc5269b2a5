#pragma once
// The weather as it is shown: the cloud and precipitation state derived
// from the weather region each frame.

class wxr_display_class {
 public:
  // Follows the weather region by one frame.
  void wxr_display_math_per_frame();
  // Draws the 3-D clouds in one pass; nothing until clouds are drawn.
  void wxr_display_plot_per_frame(int pass);
};

extern wxr_display_class wxr_display;
