#pragma once
// The head-up display: the combiner glass and the conformal symbology of
// the user aircraft's HUD elements, over the 2-D panel, into the panel
// textures of the 3-D cockpit and full-screen in the forward-with-HUD view.
// Main thread only.
class phud_class {
 public:
  // Draws the HUD of the panel-record set which (0 the 2-D panel, else the
  // 3-D cockpit's), advancing the combiner's deployment.
  void HUD_reg_plot(int which);
  // Draws the approach hoops and runway outlines of the airports near the
  // camera into the 3-D world, clipped to the HUD glass in the panel view.
  void HUD_HOOPS_plot();
};

inline phud_class phud;
