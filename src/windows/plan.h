#pragma once
// The planet view: the whole planet drawn behind the scenery.

class plan_class {
 public:
  // Draws the planet beyond the scenery for one pass, with the camera and
  // its projection already set for it; ends with the depth buffer cleared,
  // so whatever the pass draws next lies in front.
  void plan_plot(int pass);
  // The planet window (window 16): a globe the arrow and +/- keys turn and
  // zoom; a click on it starts a flight at the airport nearest the point.
  void plan_wind();
};

extern plan_class plan;
