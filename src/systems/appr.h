#pragma once
// The approach selected on the navigation radios.

class appr_class {
 public:
  int ints[2] = {};   // the received localizer and glide slope (navaid indices, -1 none)
  float flts[3] = {};  // [0]: the smallest localizer heading error found, degrees
  // The last accepted localizer or glide-slope antenna (local x, elevation,
  // local z, metres) and the glide-path angle (degrees).
  float ant_x = 0.0f, ant_elev = 0.0f, ant_z = 0.0f;
  float gs_path_deg = 3.0f;
  float category = 0.0f;  // in [0, 6]
};

inline appr_class appr;
