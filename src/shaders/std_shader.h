#pragma once
// The standard shader definition that art-file readers fill from the shader
// lines of objects, draped polygons and other art, and the parameter records
// it shares with the terrain shader state.
#include <cstddef>
#include <cstdint>
#include <iosfwd>

class TEX_obj;

// One detail decal; a null texture means no decal.
struct OGL_decal_params {
  TEX_obj* tex = nullptr;
  int32_t separate_scales = 0;  // 0: one scale, aspect-corrected by the set-up
  float scale_s = 0.0f;
  float scale_t = 0.0f;  // only with separate_scales
  float dither = 0.0f;
  float rgb_key[4] = {};
  float rgb_m = 0.0f;
  float rgb_k = 0.0f;
  float a_key[4] = {};
  float a_m = 0.0f;
  float a_k = 0.0f;
};

struct OGL_alpha_params {
  int32_t alpha_mode = 0;  // 0 none, 1 ordinary, 2 dithered
  float width[2] = {};     // the two numbers of the dithered form
};

// Owns one reference to each texture it names. Default-constructed it is
// the cleared definition.
struct OGL_std_shader {
  TEX_obj* base_tex = nullptr;
  TEX_obj* lit_tex = nullptr;
  int32_t blend_mode = 1;  // 2 for "NO_BLEND"
  float alpha_cutoff = 0.0f;
  int32_t two_sided = 0;
  OGL_alpha_params alpha{1, {}};
  OGL_decal_params decal1;
  OGL_decal_params decal2;
  TEX_obj* normal_tex = nullptr;
  float bump_scale = 0.0f;
  float bump_level = 0.0f;
  float specular = -1.0f;  // negative: 1 with a normal map, else 0

  // Gives back the references; the pointers stay for the owner to clear.
  void release_texes();
};

// Whole-record byte order: it only groups identical definitions, so every
// field takes part, pointers by value.
bool operator<(const OGL_std_shader& a, const OGL_std_shader& b);

// "base/lit/normal" texture names, "null" for a missing one, no end of line.
std::ostream& operator<<(std::ostream& os, const OGL_std_shader& s);
