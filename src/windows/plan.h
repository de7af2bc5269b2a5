#pragma once
// The planet view: the whole planet drawn behind the scenery.

class plan_class {
 public:
  // Draws the planet background beyond the scenery for one pass; nothing
  // until the planet view is built (the sea-level sphere of the world pass
  // stands in for it meanwhile).
  void plan_plot(int pass);
};

extern plan_class plan;
