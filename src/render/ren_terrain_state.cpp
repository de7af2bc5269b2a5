/*
 * Fills one terrain-shader record, plus a few flags, for each kind of surface drawn: terrain,
 * planet, forest, snow, wires, signs and pavement. The setters start with common, most go on to
 * plain_textures, and then they write what differs, so the shared helpers must run first. A setter
 * leaves the fields it does not write as they were, and it stores texture pointers without taking
 * a reference. The comparison, wants_pass and get_draw_func then read the finished state to tell
 * whether two states draw alike, in which passes, and with which function.
 */
#include "render/ren_terrain_state.h"

#include <cstring>

#include "render/ren_std_shader_block.h"
#include "render/ren_switches.h"
#include "render/ren_terrain_def.h"
#include "render/reno.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "ogl/ogl_render_switches.h"
#include "ogl/ogl_xdl.h"
#include "ogl/ogl_vertex_stream.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_setup.h"
#include "shaders/terrain_switch.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"

namespace {

constexpr int geom_forest = 1;
constexpr int geom_dynamic = 2;
constexpr int geom_tree_instances = 5;
constexpr int tex_mode_pavement_builtin = 10;
constexpr int tex_mode_pavement_second = 11;
constexpr int tex_mode_detail = 7;
constexpr int tex_mode_tiled = 2;
constexpr int last_textured_mode = 11;
constexpr rendering_pass shadow_pass = 3;
constexpr float border_cutoff = 0.1f;

// Comparing bytes lets a NaN equal itself, where == would make a state differ from its own copy.
// In return, 0.0 and -0.0 count as different.
bool same_bytes(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

// Specular left negative (or NaN) means: 1 with a normal map, else 0.
void auto_specular(OGL_terrain_shader& s)
{
  if (!(s.specular > 0.0f) && !(s.specular == 0.0f)) s.specular = s.normal_tex ? 1.0f : 0.0f;
}

}  // namespace

void draw_tess_multi(xdl* list, float fade) { xdl_draw(list, fade); }

REN_graphstate_terrain::REN_graphstate_terrain()
{
  shader.alpha.alpha_mode = 1;
  shader.proj_type = proj_none;
  shader.night_level = 1.0f;
  shader.blend_mode = 1;
}

void REN_graphstate_terrain::common(int is_pavement, int is_planet)
{
  pavement = is_pavement;
  planet = is_planet;
  // Clears the forest fields, so set_for_forest has to set them after this call.
  forest = 0;
  tree_stream = nullptr;
  shader.night_level = 1.0f;
  shader.tex_scale = 0;
}

void REN_graphstate_terrain::plain_textures(TEX_obj* base, TEX_obj* lit)
{
  // Resets mode, composite, border, geometry and projection, so callers set their own values for
  // these afterwards. Noise, normal map and decals are not touched.
  shader.tex_mode = 0;
  shader.base_tex = base;
  shader.comp_tex = shader.comp2_tex = shader.border_tex = nullptr;
  shader.nite_tex = lit;
  shader.nite_mode = lit ? 2 : 0;
  shader.border_mode = 0;
  shader.geom_mode = 0;
  shader.proj_type = proj_none;
}

void REN_graphstate_terrain::surface(int blend, float cutoff, int alpha_mode, int two_sided, int offset)
{
  shader.blend_mode = blend;
  shader.alpha_cutoff = cutoff;
  shader.alpha.alpha_mode = alpha_mode;
  shader.two_sided = static_cast<uint8_t>(two_sided);
  shader.poly_offset = offset;
}

void REN_graphstate_terrain::set_for_terrain(TEX_obj* base, TEX_obj* lit, TEX_obj* border, int offset)
{
  common(0, 0);
  plain_textures(base, lit);
  // Comes after plain_textures, which has just cleared both border fields.
  shader.border_tex = border;
  shader.border_mode = border ? 1 : 0;
  surface(1, 0.0f, 1, 0, offset);
}

void REN_graphstate_terrain::set_for_std_shader(const OGL_std_shader& s, int offset)
{
  common(0, 0);
  plain_textures(s.base_tex, s.lit_tex);
  shader.decal1 = s.decal1;
  shader.decal2 = s.decal2;
  shader.normal_tex = s.normal_tex;
  shader.bump_scale = s.bump_scale;
  shader.bump_level = s.bump_level;
  shader.specular = s.specular;
  shader.blend_mode = s.blend_mode;
  shader.alpha_cutoff = s.alpha_cutoff;
  shader.alpha = s.alpha;
  shader.two_sided = static_cast<uint8_t>(s.two_sided & 0xff);
  shader.poly_offset = offset;
  // Needs normal_tex and specular already copied, because it chooses between 1 and 0 by whether
  // there is a normal map.
  auto_specular(shader);
}

void REN_graphstate_terrain::set_for_multi_shader(const REN_multi_shader& m, int offset)
{
  common(0, 0);
  shader.tex_mode = 0;
  shader.base_tex = m.base_tex;
  shader.comp_tex = shader.comp2_tex = shader.noise_tex = nullptr;
  shader.decal1 = m.decal1;
  shader.decal2 = m.decal2;
  // Tiling is used when either of the first two counts is at least 2: 1 and 4 tile, 1 and 1 do
  // not. A tiled shader ignores its control texture, and an untiled one without a control texture
  // stays in mode 0.
  if (m.swizzle.tile_count_1 < 2 && m.swizzle.tile_count_2 < 2) {
    if (m.detail.control_tex) {
      // Detail mode takes its images from both textures, so a control texture alone ends the
      // program.
      if (!m.detail.terrain_tex)
        MACIBM_alert(0, "ERROR: you have a detail shader with a control texture, but no terrain.",
                     "The control texture is", m.detail.control_tex->path, "", t_exit);
      shader.tex_mode = tex_mode_detail;
      // The control image goes to comp_tex and the terrain image to comp2_tex, the same fields the
      // TEXTURE_CONTROL and TEXTURE_TERRAIN lines fill.
      shader.comp_tex = m.detail.control_tex;
      shader.comp2_tex = m.detail.terrain_tex;
      shader.tex_params[0] = m.detail.detail_inv_s;
      shader.tex_params[1] = m.detail.detail_inv_t;
      shader.tex_params[2] = m.detail_owner[0];
      shader.tex_params[3] = m.detail_owner[1];
    }
  } else {
    const int32_t counts[4] = {m.swizzle.tile_count_1, m.swizzle.tile_count_2, m.swizzle.tile_count_3,
                               m.swizzle.tile_count_4};
    shader.tex_mode = tex_mode_tiled;
    // The layout is the one AUTO_TILE writes: tex_params holds counts 1 and 2 and their inverses,
    // tex_params2 the same for counts 3 and 4. Counts of 4 and 2 give 4, 2, 0.25, 0.5.
    shader.tex_params[0] = static_cast<float>(counts[0]);
    shader.tex_params[1] = static_cast<float>(counts[1]);
    shader.tex_params2[0] = static_cast<float>(counts[2]);
    shader.tex_params2[1] = static_cast<float>(counts[3]);
    shader.tex_params[2] = 1.0f / static_cast<float>(counts[0]);
    shader.tex_params[3] = 1.0f / static_cast<float>(counts[1]);
    shader.tex_params2[2] = 1.0f / static_cast<float>(counts[2]);
    shader.tex_params2[3] = 1.0f / static_cast<float>(counts[3]);
    shader.noise_tex = m.swizzle.tile_tex ? m.swizzle.tile_tex : tman.get_known_obj(ren_slot_noise);
  }
  shader.border_tex = nullptr;
  shader.border_mode = 0;
  shader.two_sided = static_cast<uint8_t>(m.two_sided & 0xff);
  shader.nite_tex = m.lit_tex;
  shader.nite_mode = m.lit_tex ? 2 : 0;
  shader.geom_mode = 0;
  shader.poly_offset = offset;
  shader.alpha_cutoff = m.alpha_cutoff;
  shader.blend_mode = m.blend_mode;
  shader.alpha = m.alpha;
  shader.normal_tex = m.normal_tex;
  shader.bump_scale = m.bump_scale;
  shader.bump_level = m.bump_level;
  shader.specular = m.specular;
  shader.proj_type = proj_none;
  auto_specular(shader);
}

void REN_graphstate_terrain::set_for_terrain_def(const terrain_info_struct& t, int layer)
{
  common(0, 0);
  // Copies the whole shader part and leaves the surface code behind. This overwrites what common
  // wrote to shader, so tex_scale and night_level are set again below.
  shader = t;
  // The auto-slope and auto-heading lines leave the noise field null, for example.
  if (!shader.noise_tex) shader.noise_tex = tman.get_known_obj(ren_slot_noise);
  // Only layer 1 keeps a border. On other layers the border texture is dropped even if the
  // definition names one.
  if (layer == 1) {
    shader.alpha.alpha_mode = 1;
    if (!shader.border_tex) shader.border_mode = 0;
  } else {
    shader.border_tex = nullptr;
    shader.border_mode = 0;
  }
  shader.tex_scale = 0;
  shader.night_level = 1.0f;
  shader.nite_mode = shader.nite_tex ? 2 : 0;
  shader.two_sided = 0;
  shader.geom_mode = 0;
  shader.poly_offset = layer == 1 ? 1 : 0;
  shader.blend_mode = 1;
  // Relies on border_mode having been cleared above when there is no border texture; otherwise
  // COMPOSITE_BORDERS alone would switch the cutoff on.
  shader.alpha_cutoff = layer == 1 && shader.border_mode == 2 ? border_cutoff : 0.0f;
  // Only the auto-slope modes can use dynamic geometry. The switch answers 0, so geom_mode stays 0
  // and these terrains go through xdl_draw.
  if (REN_use_dynamic_terrain(-1) && (shader.tex_mode == 8 || shader.tex_mode == 9)) shader.geom_mode = geom_dynamic;
}

void REN_graphstate_terrain::set_for_planet(TEX_obj* base)
{
  common(0, 1);
  plain_textures(base, nullptr);
  surface(0, 0.0f, 0, 0, 0);
}

void REN_graphstate_terrain::set_for_forest(TEX_obj* trees, int forest_flag, OGL_vertex_stream* stream)
{
  common(0, 0);
  forest = 1;
  // The stream may be null; get_draw_func then picks a function that is not instanced.
  tree_stream = stream;
  plain_textures(trees, nullptr);
  surface(2, 0.5f, 1, 1, 0);
  shader.geom_mode = forest_flag ? geom_forest : 0;
}

void REN_graphstate_terrain::set_for_snow(TEX_obj* snow)
{
  common(0, 0);
  plain_textures(snow, nullptr);
  // The offset of 2 also keeps snow out of the shadow pass, through wants_pass.
  surface(1, 0.0f, 1, 0, 2);
  shader.proj_type = proj_snow;
}

void REN_graphstate_terrain::set_for_powerlines(TEX_obj* wire, TEX_obj* lit)
{
  common(0, 0);
  plain_textures(wire, lit);
  surface(1, 0.0f, 1, 1, 0);
  // This projection also marks wires for wants_pass, which leaves them out of the shadow pass
  // although their offset is 0.
  shader.proj_type = proj_eye_distance;
}

void REN_graphstate_terrain::set_for_signs(TEX_obj* face, TEX_obj* lit)
{
  set_for_powerlines(face, lit);
  shader.two_sided = 0;
  // Undoes the wires' projection, so signs, with an offset of 0, are drawn in the shadow pass.
  shader.proj_type = proj_none;
}

void REN_graphstate_terrain::set_for_draped_pavement(TEX_obj* base, TEX_obj* second, TEX_obj* lit, TEX_obj* normal,
                                                     const OGL_std_shader* s)
{
  common(1, 0);
  shader.alpha.alpha_mode = 1;
  // Without a shader the decals keep their earlier values; only the alpha mode is set.
  if (s) {
    shader.alpha = s->alpha;
    shader.decal1 = s->decal1;
    shader.decal2 = s->decal2;
  }
  // Has to come before the mode and second texture are set, since it resets both.
  plain_textures(base, lit);
  shader.tex_mode = !second ? 0
                    : second == tman.get_known_obj(ren_slot_pavement_second) ? tex_mode_pavement_builtin
                                                                            : tex_mode_pavement_second;
  shader.comp_tex = second;
  shader.normal_tex = normal;
  const float with_normal = normal ? 1.0f : 0.0f;
  // Sets specular outright, so auto_specular is not needed: all three are 1 with a normal map and
  // 0 without.
  shader.bump_scale = shader.bump_level = shader.specular = with_normal;
  shader.blend_mode = 1;
  shader.alpha_cutoff = 0.0f;
  shader.two_sided = 0;
  shader.poly_offset = 2;
}

void REN_graphstate_terrain::add_bump_map(TEX_obj* normal)
{
  // Does not touch specular, so it keeps the value the setter gave it.
  shader.normal_tex = normal;
  shader.bump_scale = 1.0f;
  shader.bump_level = 1.0f;
}

bool REN_graphstate_terrain::operator==(const REN_graphstate_terrain& o) const
{
  const OGL_terrain_shader& a = shader;
  const OGL_terrain_shader& b = o.shader;
  // With the modes known to be equal, the tests below need to look only at a's mode. Fields that
  // the mode or a switch leaves unused are passed over, so leftovers in them do not make two
  // states differ.
  if (a.tex_mode != b.tex_mode) return false;
  const bool textured = a.tex_mode <= last_textured_mode;
  if (textured && (a.base_tex != b.base_tex || a.comp_tex != b.comp_tex || a.proj_type != b.proj_type)) return false;
  if ((a.tex_mode == 7 || a.tex_mode == 8 || a.tex_mode == 9) && a.comp2_tex != b.comp2_tex) return false;
  if (textured && a.proj_type == proj_custom && !(a.proj == b.proj)) return false;
  if (a.tex_mode == 0 && a.tex_scale != b.tex_scale) return false;
  // In tiled mode elements 3 and 4 are the inverses of the first two, so comparing the first two
  // covers them.
  if ((a.tex_mode == tex_mode_tiled || a.tex_mode == tex_mode_detail) &&
      !(a.tex_params[0] == b.tex_params[0] && a.tex_params[1] == b.tex_params[1]))
    return false;
  if (a.alpha.alpha_mode != b.alpha.alpha_mode) return false;
  // The widths count only in alpha mode 2.
  if (a.alpha.alpha_mode == 2 && !(a.alpha.width[0] == b.alpha.width[0] && a.alpha.width[1] == b.alpha.width[1]))
    return false;
  if (a.normal_tex != b.normal_tex || !same_bytes(&a.bump_scale, &b.bump_scale, sizeof a.bump_scale) ||
      !same_bytes(&a.bump_level, &b.bump_level, sizeof a.bump_level) ||
      !same_bytes(&a.specular, &b.specular, sizeof a.specular))
    return false;
  if (a.border_mode != b.border_mode) return false;
  // With borders off, a leftover border texture makes no difference; the lit texture below is
  // treated the same way.
  if (a.border_mode != 0 && a.border_tex != b.border_tex) return false;
  if (!same_bytes(&a.decal1, &b.decal1, sizeof a.decal1) || !same_bytes(&a.decal2, &b.decal2, sizeof a.decal2))
    return false;
  if (a.nite_mode != b.nite_mode) return false;
  if (a.nite_mode != 0 && (a.nite_tex != b.nite_tex || !(a.night_level == b.night_level))) return false;
  return a.blend_mode == b.blend_mode && a.alpha_cutoff == b.alpha_cutoff && a.two_sided == b.two_sided &&
         a.poly_offset == b.poly_offset && a.geom_mode == b.geom_mode && pavement == o.pavement &&
         planet == o.planet && forest == o.forest && tree_stream == o.tree_stream;
}

bool REN_graphstate_terrain::matches(const REN_graphstate& other) const
{
  // The type is checked before the cast, which is valid only if no other class reports
  // ren_graphstate_terrain.
  return other.get_type() == ren_graphstate_terrain &&
         *this == static_cast<const REN_graphstate_terrain&>(other);
}

std::unique_ptr<REN_graphstate> REN_graphstate_terrain::clone() const
{
  // The copy belongs to the caller, while its textures and tree stream are the same objects as the
  // original's.
  return std::make_unique<REN_graphstate_terrain>(*this);
}

bool REN_graphstate_terrain::wants_pass(rendering_pass pass) const
{
  // Forests are settled first, because their offset of 0 would otherwise let them into the shadow
  // pass.
  if (forest) return pass != shadow_pass;
  // Surfaces with an offset lie over others and are left out of the shadow pass: a definition's
  // layer 0 is drawn there, its layer 1 is not.
  return pass != shadow_pass || (shader.proj_type != proj_eye_distance && shader.poly_offset == 0);
}

REN_draw_func REN_graphstate_terrain::get_draw_func() const
{
  // Instancing needs both the forest flag and a stream, and is tested before geom_mode, so a
  // forest with a stream is drawn instanced whatever its geometry mode.
  if (forest && tree_stream) return xdl_draw_instanced;
  return shader.geom_mode == geom_dynamic ? draw_tess_multi : xdl_draw;
}
