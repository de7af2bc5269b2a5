#pragma once
// The dimming of the pilot's view under load and without oxygen: red-out
// below -2.5 g, black-out above 7 g and hypoxia above a 12,500 ft cabin,
// each a level 0 to 1 that follows its cause with a first-order lag.
class overlay_dimming {
 public:
  float g_redout = 0.0f;
  float g_blackout = 0.0f;
  float o2_blackout = 0.0f;

  // One frame of dt seconds at load factor g. The hypoxia level moves only
  // for a pressurised design; an unpressurised one keeps its last value.
  void step(float dt, float g, bool pressurised, float cabin_alt_ft);
  void clear() { g_redout = g_blackout = o2_blackout = 0.0f; }
  // The three together, at most 1.
  float total() const;
  // The share of red in the fill, 0 to 1.
  float redness() const;
};

// The overlay's dimming: steps it from the user's aircraft (cleared in the
// outside views, with the setting off and on a flight's first frame) and
// fills the W x H window with it when it shows.
void OVL_dim_view(overlay_dimming& d, float W, float H);
