#pragma once
// The compass rose of the 2-D local map: the map object the user selected
// (a navaid, fix or airport), where it is, and where the last drawing put it.
#include <cstdint>

class rose_class {
 public:
  std::int32_t type = -1;   // -1 none, 1 airport, 11 fix, else a navaid type
  std::int32_t index = -1;  // in that object's table, -1 none
  float x = 0.0f, y = 0.0f, z = 0.0f;  // local metres
  float pix_x = 0.0f, pix_y = 0.0f;    // window points, written by the map drawing

  bool selected() const { return type >= 0 && index >= 0; }
  void clear() { type = index = -1; }
  // Draws the rose with its range rings centred on (x, y), window points.
  void plot_rose(float px, float py) const;
};

// Defined by the simulator's entry module.
extern rose_class rose;
