#pragma once
// Chaff and flares released by the aircraft.

class flar_class {
 public:
  // Moves chaff and flares and lets them decoy missiles, once per frame.
  void calc_chaff_flare_per_frame();
  // Draws the chaff and flares of one pass; nothing until they have art.
  void plot_chaff_flare_per_render();
};

extern flar_class flar;
