#pragma once
// The sky dome around a pass: its two drawing steps and the sun's glare.

class dome_class {
 public:
  // The sky itself, around the camera rotated but not yet moved, depth
  // untouched: shaded from the sky's horizon colour to its zenith colour,
  // the horizon colour below the horizon. x, y, z, psi, the, phi: the pass
  // camera (metres, degrees).
  void dome_plot1(int pass, float x, float y, float z, float psi, float the, float phi);
  // What stands in front of the sky (sun, moon, stars); nothing until the
  // sky's bodies are drawn.
  void dome_plot2(int pass, float x, float y, float z, float psi, float the, float phi);

  // Draws the glare for one pass with the six glare values of the pass;
  // nothing until the sky dome draws.
  static void plot_2d_glares(int pass, float g1, float g2, float g3, float g4, float g5, float g6);
};

extern dome_class dome;
