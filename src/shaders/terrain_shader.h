#pragma once
// The per-draw request of the uber-shader, as far as its optimiser and
// callers use it.

class TEX_obj;

struct OGL_terrain_shader {
  int texture_mode = 0;  // TEXTURE_MODE, 0 to 15
  TEX_obj* base_tex = nullptr;
  TEX_obj* decal1 = nullptr;  // DECAL1
  TEX_obj* decal2 = nullptr;  // DECAL2
  int alpha_mode = 0;         // ALPHA_MODE, 0 to 2
  TEX_obj* normal_tex = nullptr;  // NORMAL_MODE
  int border_mode = 0;        // BORDER_MODE, 0 to 2
  int nite_mode = 0;          // NITE_MODE, 0 to 2
  TEX_obj* nite_tex = nullptr;
  float nite_level = 0.0f;
  int blend_mode = 0;  // 0 opaque, 1 blended, 2 alpha-tested, 3
};
