#pragma once
// The colour table: the indexed colours of the interface and the panel, the
// light falling on the cockpit, and the night lighting the colours follow.

inline constexpr int colr_count = 128;
// Indices up to this one are panel colours and take the cockpit ambient
// colour; higher ones are interface colours and are never tinted.
inline constexpr int colr_last_tinted = 42;

class colr_class {
 public:
  // Sets the default colour of every slot and builds the gamma ramps.
  colr_class();

  // The display gamma setting.
  float gamma = 1.8f;
  // Map an 8-bit channel of an image made for display gamma 1.8 (or 2.2)
  // to the current display gamma; built by rebuild_gamma.
  unsigned char gamma_18[256] = {};
  unsigned char gamma_22[256] = {};

  // Red, green and blue of each index, 0 to 1.
  // Slots 0 to 42 are cockpit colours, 43 to 56 the interface colours
  // taken from the interface image, 61 the (white) tint of interface
  // images; slots from 119 up are spare and start black.
  float rgb[colr_count][3] = {};
  // The panel tint: one multiplier per channel for indices up to 42, each
  // the greater of the daylight and the front-light contribution.
  float ambient[3] = {1.0f, 1.0f, 1.0f};
  // The outside light falling on the cockpit, 0 to 1 per channel.
  float daylight[3] = {1.0f, 1.0f, 1.0f};
  // Red night lighting: active above 0.
  float red_tint = 0.0f;
  // Green monochrome ("sim/cockpit/electrical/night_vision_on"), used when
  // the red tint is not above 0.
  int night_vision = 0;
  int sunglasses = 0;  // "sim/cockpit/electrical/sunglasses_on"
  // The highlight pulse, 0.6 to 1.0, written every frame with slots 93 to 98.
  float pulse_brightness = 1.0f;

  // Rebuilds the two gamma ramps from the gamma setting.
  void rebuild_gamma();
  // Sets one index (components 0 to 1); an index outside the table is
  // ignored.
  void col_assign(int col, float r, float g, float b);
  // Sets the current OpenGL colour of an index by the indexed colour rule:
  // three components when alpha is above 0.99, else four.
  void set_index(int col, float alpha) const;
};

extern colr_class colr;
