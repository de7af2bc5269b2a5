#pragma once
// Painted lines, draped polygons and object strings as far as a tile's
// queues read them; their readers and builders come with the airport
// scenery builders.
#include <cstdint>
#include <vector>

#include "files/model_set.h"
#include "render/ren_std_shader_block.h"
#include "shaders/std_shader.h"

// One line paint: per line index (one draw layer each, from layer up) the
// texture s of its left edge, centre and right edge.
struct REN_line_paint_def {
  float lod_far = -1.0f;
  OGL_std_shader shader;
  std::vector<float> s_left, s_center, s_right;
  float scale_s = 0.0f, scale_t = 0.0f;  // metres per texture unit across and along
  int layer = 1920;
  bool mirror = false;
};

struct REN_draped_poly_def {
  int layer = 0;
  int surface = 0;  // terrain-probe surface code of the draped triangles
  float scale_s = 0.0f, scale_t = 0.0f;  // metres per texture repeat
  REN_multi_shader shader;
};

// One object string: per accepted "OBJECT" line a range of objects and a
// range of extra rotation, and one lateral offset (metres, to the right).
struct REN_obj_string_def {
  std::vector<obj_mod_struct*> objects;  // not owned: the reader's resource manager holds them
  std::vector<asset_range> ranges;
  std::vector<float> heading_min, heading_max;
  float offset = 0.0f;
};

// One placed object string, painted line or draped polygon, kept by the
// tile for its builders in the file's own degrees. Per point a ring holds
// longitude, latitude, then texture s, t when textured, then the control
// point's longitude, latitude (and s, t) when curved.
struct REN_bezier_placement {
  int def_index = 0;
  float param = 0.0f;
  std::vector<std::vector<double>> rings;
  int curved = 0;
  int textured = 0;
};
