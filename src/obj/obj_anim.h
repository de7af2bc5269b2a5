#pragma once
// One animation of an object: where its input comes from and how the input
// maps to a motion, a visibility or a lit level. Held by value in the
// object and addressed by index from the commands.
#include <vector>

#include "utl/data_ref.h"

struct obj_key_frame {
  double in = 0.0;
  double out = 0.0;
};

struct obj_animation_struct {
  data_ref dref;
  float axis[3] = {};
  float loop = 0.0f;  // 0, or the period the input wraps with
  // Rotation uses the first table (degrees), translation all three (x, y, z).
  std::vector<obj_key_frame> key_tables[3];
  double lo = 0.0;  // the input range of hide, show and lit levels
  double hi = 0.0;
};
