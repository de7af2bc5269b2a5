/*
 * Draws terrain-style states with fixed-function texture units. The set-up first counts the units
 * it can afford, then sets lighting, material and colour, and then binds the stages in the order
 * base, border, cloud shadows, lit texture, with u as the next free unit. Two bit masks collect
 * which units read the first or the second texture coordinate set and go to xdl_texmap at the end.
 * The binding steps must use as many units as were counted, because OGL_setstate has already been
 * given that count.
 */
#include "shaders/terrain_fixed.h"

#include <GL/gl.h>

#include <cmath>

#include "ogl/gl_state.h"
#include "ogl/ogl_xdl.h"
#include "render/reno.h"
#include "render/set_proj_tex.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_setup_detail.h"
#include "tex/tex_bind.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"

namespace {

// Combiner presets of the texture binding layer.
// The lit stages' presets; the one after each also adds the lit alpha.
constexpr int preset_add = 1;                 // lit texture added
constexpr int preset_lerp_tint = 3;           // first of two lit stages
constexpr int preset_scale_tint = 5;          // second of two lit stages
constexpr int preset_composite_base = 14;     // colour modulated, texture alpha
constexpr int preset_composite_border = 15;
constexpr int preset_water_far = 16;
constexpr int preset_water_near = 17;
constexpr int preset_opaque_base = 20;        // colour modulated, alpha 1
constexpr int preset_pavement_overlay = 24;
constexpr int preset_solid_water = 26;
constexpr int preset_primary_colour = 29;

constexpr int slot_plain = 3;
constexpr int slot_second_water = 274;
constexpr int slot_cloud_shadows = 992;

// Lights two to four of num_lites map to GL_LIGHT3, GL_LIGHT4 and GL_LIGHT5; the first light is
// not switched here.
constexpr int extra_light0 = GL_LIGHT3;
constexpr int extra_lights = 3;

// Must agree with the value each case of the later switch on tex_mode leaves in u: 2 for mode 10,
// 3 for 11 and 14, 0 for 12 and 15, otherwise 1.
int base_stage_count(int tex_mode)
{
  switch (tex_mode) {
    case 10: return 2;
    case 11:
    case 14: return 3;
    case 12:
    case 15: return 0;
    default: return 1;
  }
}

void bind(TEX_obj* t, int unit, int mode)
{
  // Without a texture the unit keeps whatever was bound to it, and the preset is not applied
  // either.
  if (t) t->bind(unit, mode);
}

}  // namespace

void OGL_terrain_shader_fixed(const OGL_terrain_shader& s, OGL_terrain_shader_slots* slots)
{
  const OGL_shader_state& g = g_shader_state;
  const int units = reno.num_tex_units;

  // Steps 1 and 2: how many units the state takes, optional stages in order
  // while units are free.
  int count = base_stage_count(s.tex_mode);
  // Each test sees the units taken so far, so the order here is the priority. With 4 units, a
  // one-stage base, everything wanted and night level 0.5, base, border, lit and cloud use 1 + 1 +
  // 1 + 1 and the second lit stage is dropped.
  const bool border = s.border_mode != 0 && count < units;
  count += border;
  const bool lit = s.nite_mode != 0 && s.night_level > 0.0f && count < units;
  count += lit;
  const bool cloud = g.use_shad != 0 && count < units;
  count += cloud;
  const bool lit2 = lit && s.night_level < 1.0f && count < units;
  count += lit2;

  // Blend mode 1 has no alpha cut to go with it here: drawn opaque.
  const int alpha_mode = s.blend_mode == 2 ? 2 : s.blend_mode == 3 ? 1 : 0;
  OGL_setstate(g.fog_mode == 1 ? 0 : 1, count, g.lighting_mode != 0 ? 0 : 1, alpha_mode, 0, s.poly_offset != 0 ? 1 : 0);
  terrain_tinted_color(1.0f, 1.0f, 1.0f);
  // The current normal serves draws that supply no normals of their own; it points straight up.
  glNormal3f(0.0f, 1.0f, 0.0f);

  for (int i = 0; i < extra_lights; ++i) {
    // With per-vertex lighting and num_lites 3, i = 0 and 1 are enabled and i = 2 is disabled. In
    // other lighting modes all three go off, so none lingers from an earlier pass.
    const bool on = g.lighting_mode == 1 && g.num_lites > i + 1;
    (on ? glEnable : glDisable)(static_cast<GLenum>(extra_light0 + i));
  }
  // The sign is dropped because specular may be negative, which would be no usable reflectance.
  const float spec = std::fabs(s.specular);
  const float material[4] = {spec, spec, spec, 1.0f};
  glMaterialfv(GL_FRONT, GL_SPECULAR, material);
  glMaterialf(GL_FRONT, GL_SHININESS, s.specular != 0.0f ? 128.0f : 0.0f);
  if (s.alpha_cutoff != 0.0f) glAlphaFunc(GL_GREATER, s.alpha_cutoff);

  // Bit n stands for unit n. A unit that takes s.proj_type sets no bit when that is a projection,
  // since its coordinates then do not come from the vertex data.
  unsigned m1 = 0, m2 = 0;
  const bool projected = s.proj_type != proj_none;
  // Border mode 2 decides first, then the alpha mode: 0 forces alpha to 1, and other values keep
  // the texture's alpha by plain modulation.
  const int b = s.border_mode == 2 ? preset_composite_base : s.alpha.alpha_mode == 0 ? preset_opaque_base : GL_MODULATE;
  int u = 0;
  const auto base_on_unit0 = [&](int mode) {
    bind(s.base_tex, 0, mode);
    set_proj_tex(s.proj_type, 0, &s.proj);
    if (!projected) m1 |= 1;
  };
  switch (s.tex_mode) {
    case 10:
      base_on_unit0(b);
      m2 = 2;
      bind(s.comp_tex, 1, GL_MODULATE);
      set_proj_tex(proj_none, 1);
      u = 2;
      break;
    case 11:
      base_on_unit0(GL_REPLACE);
      m2 = 2;
      bind(s.comp_tex, 1, preset_pavement_overlay);
      set_proj_tex(proj_none, 1);
      tman.bind_ref(slot_plain, 2, preset_primary_colour);
      u = 3;
      break;
    case 12:
    case 15:
      break;
    case 13:
      terrain_tinted_color(s.color[0], s.color[1], s.color[2]);
      bind(s.base_tex, 0, preset_solid_water);
      set_proj_tex(proj_wave, 0);
      u = 1;
      break;
    case 14:
      terrain_tinted_color(1.0f, 1.0f, 1.0f);
      tman.bind_ref(slot_second_water, 0, GL_MODULATE);
      set_proj_tex(proj_far_water, 0);
      bind(s.base_tex, 1, preset_water_far);
      set_proj_tex(proj_wave, 1);
      bind(s.base_tex, 2, preset_water_near);
      u = 3;
      break;
    default:
      base_on_unit0(b);
      u = 1;
      break;
  }
  const int border_unit = u;
  // The border reads the second coordinate set while the base uses the first. When the base is
  // projected, the first set is free and the border takes that.
  if (border) {
    bind(s.border_tex, u, s.border_mode == 2 ? preset_composite_border : GL_REPLACE);
    (projected ? m1 : m2) |= 1u << u;
    set_proj_tex(proj_none, u);
    ++u;
  }
  if (cloud) {
    tman.bind_ref(slot_cloud_shadows, u, GL_MODULATE);
    set_proj_tex(proj_cloud_shadow, u);
    ++u;
  }
  // Recorded even when no lit stage follows, as border_unit is; the caller then gets simply the
  // next unit number at that point.
  const int lit_unit = u;
  if (lit) {
    const int a = s.nite_mode == 2;
    if (!lit2) {
      bind(s.nite_tex, u, preset_add + a);
      set_proj_tex(s.proj_type, u, &s.proj);
      if (!projected) m1 |= 1u << u;
    } else {
      // With scale 1 and level 0.5, f is 1 / 1.5 = 0.667 and back is 0.25 / 0.667 = 0.375. Their
      // product is 0.25 at every level, so the second stage undoes the darkening of the first up
      // to that constant, and back stays within 1 as long as scale times level is at most 3.
      const float f = 1.0f / (g.night_scale * s.night_level + 1.0f);
      bind(s.nite_tex, u, preset_lerp_tint + a);
      set_proj_tex(s.proj_type, u, &s.proj);
      if (!projected) m1 |= 1u << u;
      TEX_set_tint(u, f, f, f, f);
      bind(s.nite_tex, u + 1, preset_scale_tint + a);
      const float back = 0.25f / f;
      TEX_set_tint(u + 1, back, back, back, back);
    }
  }
  // The casts lose nothing: at most seven units are counted, three for the base and one each for
  // border, cloud and the two lit stages.
  xdl_texmap(static_cast<unsigned char>(m1), static_cast<unsigned char>(m2), s.tex_mode == 4 ? 1 : 0);
  if (!slots) return;
  slots->base_unit = 0;
  slots->border_unit = border_unit;
  slots->lit_unit = lit_unit;
  slots->coord1_units = static_cast<uint8_t>(m1);
  slots->coord2_units = static_cast<uint8_t>(m2);
}
