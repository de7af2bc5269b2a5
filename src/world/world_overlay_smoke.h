#pragma once
// Smoke in the cockpit: a grey veil and 150 soft puffs that drift, swell
// and turn over the window, thickening while the user's aircraft has its
// cockpit-smoke failure and thinning away after it.
#include <array>

inline constexpr int smoke_puff_count = 150;

// One puff: centre and size (window pixels), turn (degrees), opacity and
// its cell of the smoke texture.
struct smoke_puff {
  float puff_x = 0.0f, puff_y = 0.0f, puff_siz = 0.0f, puff_phi = 0.0f, puff_alp = 0.0f;
  float puff_s1 = 0.0f, puff_s2 = 0.0f, puff_t1 = 0.0f, puff_t2 = 0.0f;
};

class overlay_smoke {
 public:
  float srat = 0.0f;  // how thick the smoke is, 0 to 1
  bool inited = false;
  std::array<smoke_puff, smoke_puff_count> puffs{};

  // One frame of dt seconds: thicker while burning, thinner otherwise;
  // none in the first second of a flight.
  void step(float dt, bool burning, float flight_time);
  // Scatters the puffs over and just around a W x H window.
  void scatter(float W, float H);
  // Moves every puff by smooth noise at running time t over dt seconds.
  void drift(float t, float dt, float W, float H);
};

// The overlay's smoke: steps it from the user's aircraft and draws it over
// the W x H window unless the view is outside.
void OVL_draw_smoke(overlay_smoke& s, float W, float H);
