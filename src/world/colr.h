#pragma once
// The colour table, with the night lighting the interface colours follow.
class colr_class {
 public:
  // Red night lighting: active above 0.
  float red_tint = 0.0f;
  // Green monochrome ("sim/cockpit/electrical/night_vision_on"), used when
  // the red tint is not above 0.
  int night_vision = 0;
};

extern colr_class colr;
