#pragma once
// The colour table: the indexed colours of the interface, the panel and the
// displays, the light falling on the cockpit, night vision, the screen gamma
// with its two 8-bit ramps for images, and a colour spectrum for values on
// a scale. One global instance lives for the whole process; main thread only.

inline constexpr int colr_count = 119;
// Indices up to this one are cockpit colours and take the lit cockpit light
// level; higher ones are used as they are.
inline constexpr int colr_last_tinted = 42;
inline constexpr int colr_spectrum_size = 1000;

class colr_class {
 public:
  // Every default: the slot colours, gamma 2.5 with its ramps, the rainbow
  // spectrum.
  colr_class();

  // The screen gamma ("_screen_gamma"); the shaders' u_gamma carries it.
  float gamma = 2.5f;
  // Map an 8-bit channel of an image made for a display of gamma 1.8 (or
  // 2.2) to the screen gamma; complete for gamma after rebuild_gamma.
  unsigned char ramp18[256] = {};
  unsigned char ramp22[256] = {};

  // Red, green and blue of each slot, 0 to 1. Slots 0 to 42 are cockpit
  // colours, 43 to 56 the interface colours taken from the interface
  // image, 57 the lighting colour of the instrument being drawn, 93 to 98
  // the pulsing colours, 117 a scratch slot drawing code fills right before
  // use.
  float slots[colr_count][3] = {};
  // Per channel: the light on the cockpit colours ("sim/graphics/misc/
  // cockpit_light_level_r", "_g", "_b"), never below the outside light
  // ("sim/graphics/misc/outside_light_level_r", ...).
  float cockpit_light_level[3] = {1.0f, 1.0f, 1.0f};
  float outside_light_level[3] = {1.0f, 1.0f, 1.0f};
  int sunglasses_on = 0;    // "sim/cockpit/electrical/sunglasses_on"
  int night_vision_on = 0;  // "sim/cockpit/electrical/night_vision_on"
  // Red night lighting of maps and 2-D drawing: active above 0, and then
  // it takes the place of night vision there.
  float red_tint = 0.0f;
  // The brightness of the pulsing colours, written with slots 93 to 98.
  float pulse = 0.0f;
  // The scale of the last spectrum bar drawn.
  float spectrum_lo = 0.0f;
  float spectrum_hi = 0.0f;
  float spectrum_range = 0.0f;
  // Colours for values from low (index 0) to high (the last index).
  float spectrum[colr_spectrum_size][3] = {};

  // Rebuilds ramp18 and ramp22 from gamma.
  void rebuild_gamma();
  // Sets one slot (components 0 to 1); a slot outside the table is ignored.
  void col_assign(int col, float r, float g, float b);
  // Slots 58, 59 and 60: the gauge arc colours 11, 14 and 16 lit by the
  // instrument's lighting colour in slot 57.
  void set_lit_arc();
  // Recomputes the lit cockpit light level from the sky, the aircraft's
  // night lighting, the panel brightness and the flood light failure.
  void set_lites_for_cockpit();
  // The level set_lites_for_cockpit would set, without setting it.
  void cockpit_lites_now(float rgb[3]) const;
  // Refills the spectrum: 0 the rainbow, 1 a red, 2 a green, 3 a blue ramp;
  // any other kind leaves it as it is.
  void spectrum_init(int kind);
  // A vertical spectrum bar of height h at (x, y) in window points, with
  // its end values beside it. high must differ from low.
  void spectrum_plot_scale(float x, float y, float h, float low, float high, int decimals);

  // (r, g, b) becomes (0, L, 0), L = r + g + b within 0.01 to 1, while
  // night vision is on; unchanged otherwise.
  void apply_night_vision(float rgb[3]) const;
  // Sets the current OpenGL colour of a slot by the indexed colour rule:
  // three components when alpha is above 0.99, else four.
  void set_index(int col, float alpha) const;
  // Sets the current OpenGL colour for aircraft drawing: lit by the cockpit
  // light level unless unlit is set, then night vision.
  void set_rgba(float r, float g, float b, float a, int unlit) const;
};

extern colr_class colr;
