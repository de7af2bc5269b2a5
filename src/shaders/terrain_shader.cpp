/*
 * Turns a standard shader definition into a terrain state and keeps a cached culling flag, so that
 * the state call is made only when two-sidedness changes.
 */
#include "shaders/terrain_shader.h"

#include "ogl/gl_state.h"

int old_two_sided = 0;

void OGL_set_twosided(int two_sided)
{
  // Reduced to 0 or 1 first, so that 2 after 1 counts as no change and returns early.
  const int want = two_sided != 0 ? 1 : 0;
  if (want == old_two_sided) return;
  old_two_sided = want;
  // Through the fixed-function cache, so that it stays true as well.
  OGL_set_two_sided(want);
}

OGL_terrain_shader OGL_terrain_shader_from_std(const OGL_std_shader& s, int poly_offset)
{
  OGL_terrain_shader t;
  t.base_tex = s.base_tex;
  t.decal1 = s.decal1;
  t.decal2 = s.decal2;
  t.alpha = s.alpha;
  t.normal_tex = s.normal_tex;
  t.bump_scale = s.bump_scale;
  t.bump_level = s.bump_level;
  t.specular = s.specular >= 0.0f ? s.specular : (s.normal_tex ? 1.0f : 0.0f);
  if (s.lit_tex) {
    t.nite_tex = s.lit_tex;
    t.nite_mode = 2;
  }
  t.night_level = 1.0f;
  t.blend_mode = s.blend_mode;
  t.alpha_cutoff = s.alpha_cutoff;
  t.two_sided = static_cast<uint8_t>(s.two_sided & 0xff);
  t.poly_offset = poly_offset;
  return t;
}
