#pragma once
// The head-up display. Its elements come with the glass displays; until
// then drawing them draws nothing.
class phud_class {
 public:
  // Draws the HUD elements of the panel (panel3d 0: the 2-D forward view).
  void HUD_reg_plot(int /*panel3d*/) {}
};

inline phud_class phud;
