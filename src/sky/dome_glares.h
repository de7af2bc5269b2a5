#pragma once
// The sun's glare drawn over a pass.

class dome_class {
 public:
  // Draws the glare for one pass with the six glare values of the pass;
  // nothing until the sky dome draws.
  static void plot_2d_glares(int pass, float g1, float g2, float g3, float g4, float g5, float g6);
};
