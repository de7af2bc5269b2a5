#pragma once
// The user aircraft's instrument indications.

class indi_class {
 public:
  float baro_set_in_hg_pilot = 0.0f;    // barometer setting, inches of mercury
  float baro_set_in_hg_copilot = 0.0f;
};

inline indi_class indi;
