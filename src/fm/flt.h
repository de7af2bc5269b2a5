#pragma once
// Flight state of every aircraft; slot 0 is the user's.
#include <vector>

inline constexpr int flt_slots = 20;

class flt_class {
 public:
  float lat = 0.0f;  // degrees
  float lon = 0.0f;  // degrees
  float ele = 0.0f;  // metres above mean sea level
};

extern std::vector<flt_class> flt;
