#pragma once
// The approach selected on the navigation radios.

class appr_class {
 public:
  int ints[2] = {};
  float flts[3] = {};
  float category = 0.0f;  // in [0, 6]
};

inline appr_class appr;
