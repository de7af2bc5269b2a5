#pragma once
// The state of one terrain-shaded draw, what the set-up reports back about
// texture units, and the culling state the terrain shader shares with the
// passes that cull on their own.
#include <cstdint>

#include "render/ogl_proj.h"
#include "shaders/std_shader.h"

class TEX_obj;

// Takes no texture references: whoever fills it keeps the textures alive.
// Callers copy whole states by assignment.
struct OGL_terrain_shader {
  int geom_mode = 0;  // GEOM_MODE, 0 to 5; 4 instanced objects, 5 as 4
  int tex_mode = 0;   // TEXTURE_MODE, 0 to 15; 0 to 11 need a base texture
  TEX_obj* base_tex = nullptr;
  TEX_obj* comp_tex = nullptr;
  TEX_obj* comp2_tex = nullptr;
  TEX_obj* noise_tex = nullptr;
  OGL_decal_params decal1;  // DECAL1 when it has a texture
  OGL_decal_params decal2;  // DECAL2 when it has a texture
  OGL_alpha_params alpha;   // alpha.alpha_mode is ALPHA_MODE
  TEX_obj* normal_tex = nullptr;  // NORMAL_MODE
  float bump_scale = 0.0f;
  float bump_level = 0.0f;
  float specular = 0.0f;  // 0 = none
  ogl_proj_struct proj;
  int proj_type = proj_none;  // projection of the base texture
  int tex_scale = 0;          // TEX_SCALE, 0 or 1
  float color[3] = {};        // the solid colour of texture mode 13
  float tex_params[4] = {};
  float tex_params2[4] = {};
  int border_mode = 0;  // BORDER_MODE, 0 to 2
  TEX_obj* border_tex = nullptr;
  int nite_mode = 0;  // NITE_MODE, 0 to 2
  TEX_obj* nite_tex = nullptr;
  float night_level = 0.0f;  // 0 turns the lit texture off
  int blend_mode = 0;        // 0 opaque, 1 blended with alpha cut, 2 alpha test only, 3 blended
  float alpha_cutoff = 0.0f;
  uint8_t two_sided = 0;  // nonzero: no back-face culling
  int poly_offset = 0;    // nonzero also turns depth writes off
};

// The state a standard definition draws with: its textures, decals, alpha and
// bumps carry over, the lit texture becomes a lit texture with alpha, and a
// negative specular resolves to 1 with a normal map, else 0.
OGL_terrain_shader OGL_terrain_shader_from_std(const OGL_std_shader& s, int poly_offset);

// Which texture units take which vertex texture coordinates, and where the
// per-instance transform rows go.
struct OGL_terrain_shader_slots {
  int base_unit = 0;
  int border_unit = 0;
  int lit_unit = 0;
  uint8_t coord1_units = 0;  // bit mask
  uint8_t coord2_units = 0;  // bit mask
  int transform_locs[3] = {-1, -1, -1};  // "transform_x", "transform_y", "transform_z"
};

// 1 = face culling off. Code that switches culling itself stores its value
// here too, so this cache and GL always agree.
extern int old_two_sided;

// Changes GL_CULL_FACE only when the value differs from old_two_sided.
void OGL_set_twosided(int two_sided);
