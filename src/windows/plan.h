#pragma once
// The planet view: the whole planet drawn behind the scenery.

class plan_class {
 public:
  // Draws the planet background beyond the scenery for one pass; nothing
  // until the planet view is built (the sea-level sphere of the world pass
  // stands in for it meanwhile).
  void plan_plot(int pass);
  // The planet window (window 16): a globe the arrow and +/- keys turn and
  // zoom; a click on it starts a flight at the airport nearest the point.
  void plan_wind();
};

extern plan_class plan;
