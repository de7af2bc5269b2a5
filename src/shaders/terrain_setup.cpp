/*
 * Turns a terrain state record and the global pass state into GL state ready for drawing.
 * OGL_terrain_shader_setup picks the GLSL or the fixed-function path, and both finish in
 * setup_tail. On the GLSL path the conditions come first, since they select the program variant;
 * that program is bound, and only then do uniforms, textures, projections and coordinate masks
 * follow. Texture unit numbers are fixed, so the binding table, the mask bits and the returned
 * slots have to agree with each other.
 */
#include "shaders/terrain_setup.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <iterator>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_xdl.h"
#include "render/ren_water.h"
#include "render/set_proj_tex.h"
#include "shaders/ogl_shader_conditional.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_fixed.h"
#include "shaders/terrain_setup_detail.h"
#include "shaders/terrain_setup_tunables.h"
#include "tex/tex_bind.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "weapons/ogl_poly_offset.h"
#include "world/colr.h"

namespace {

// The position in this list is the index the tu_ constants use, so a new name must go in at the
// same place in both. Some entries must also stay adjacent: tex_waves1 to 4 and tex_smap0 to 3 are
// reached by adding a loop counter to the first.
const char* const tvars[] = {
    "water_camera", "back_plane", "reflect_plane_x", "reflect_plane_y", "reflect_plane_z", "water_time",
    "water_deep1", "water_deep2", "water_waves1", "water_waves2", "water_waves3", "water_waves4", "water_amp",
    "water_amp3d", "tex_base", "tex_comp", "tex_comp2", "tex_noise", "tex_pgrd", "tex_bord", "tex_shad", "tex_deca",
    "tex_dec2", "tex_smap", "tex_nite", "tex_bump", "tex_plan", "tex_tfog", "tex_3fog", "u_alpha_width",
    "screen_dims_inv", "tex_waves1", "tex_waves2", "tex_waves3", "tex_waves4", "fade_dist", "water_fade_dist",
    "decal1_scale", "decal1_rgb_key", "decal1_a_key", "decal1_km_key", "decal2_scale", "decal2_rgb_key",
    "decal2_a_key", "decal2_km_key", "night_level", "billboard", "u_alpha_cut", "lanlite_xyz", "lanlite_vec",
    "shadow.shadow_s0", "shadow.shadow_s1", "shadow.shadow_s2", "shadow.shadow_s3", "shadow.shadow_t0",
    "shadow.shadow_t1", "shadow.shadow_t2", "shadow.shadow_t3", "shadow.shadow_r0", "shadow.shadow_r1",
    "shadow.shadow_r2", "shadow.shadow_r3", "shadow.shadow_d0", "shadow.shadow_d1", "shadow.shadow_d2",
    "shadow.shadow_d3", "tex_smap0", "tex_smap1", "tex_smap2", "tex_smap3", "shadow_fade", "shadow_master",
    "corner_eye_tl", "corner_eye_tr", "corner_eye_br", "corner_eye_bl", "far_plane", "tex_params", "tex_params2",
    "basis_S", "basis_T", "u_bump_scale", "u_gamma", "u_od_scale", "u_scatter_gain", nullptr};
// Checks the count only. Two swapped names still compile and send each value to the other's
// uniform.
static_assert(std::size(tvars) == tu_count + 1 && tu_count == 85);

// The position is the matrix row: index 0 to 2 is what get_attribute_loc is asked for in the
// instanced set-up.
const char* const transform_attributes[] = {"transform_x", "transform_y", "transform_z", nullptr};

// Each number is a count, so valid values run from 0 to one less. The order must match the tc_
// constants, because OGL_terrain_shader_conditions clamps entry i of its flags by entry i of this
// table.
const OGL_conditional_t dvars[] = {
    {"GEOM_MODE", 6},      {"TEXTURE_MODE", 16}, {"PROJ_BASE", 2},     {"TEX_SCALE", 2},    {"DECAL1", 3},
    {"DECAL2", 3},         {"ALPHA_MODE", 3},    {"LIGHTING_MODE", 3}, {"NUM_LITES", 4},    {"HAS_SPEC", 2},
    {"NORMAL_MODE", 6},    {"USE_SHAD", 2},      {"USE_LITE", 2},      {"CSM_COUNT", 5},    {"BORDER_MODE", 3},
    {"NITE_MODE", 3},      {"FOG_MODE", 3},      {"OUTPUT_MODE", 4},   {"USE_CRAZY_ALPHA", 2}, {nullptr, 0}};
static_assert(std::size(dvars) == terrain_condition_count + 1);

// Texture-manager slots the set-up binds.
constexpr int slot_cloud_shadows = 992;
constexpr int slot_frustum_pass = 304;
constexpr int slot_float_output = 1010;
// The first of consecutive slots, one per cascade: four cascades use 286 to 289.
constexpr int slot_shadow_map0 = 286;

constexpr int geom_billboards = 1;
constexpr int geom_with_stage = 2;
constexpr int geom_frustum_rays = 3;
constexpr int geom_instanced = 4;
// Handled exactly like the mode above; both get the constant transform rows.
constexpr int geom_instanced_too = 5;

constexpr int tex_depth_only = 12;
constexpr int tex_simple_water = 13;
constexpr int tex_far_water = 14;
constexpr int tex_reflective_water = 15;

// 0 without a texture, 1 with a single scale, 2 with separate scales, which matches the count of 3
// for DECAL1 and DECAL2.
int decal_value(const OGL_decal_params& d) { return d.tex ? 1 + (d.separate_scales != 0) : 0; }

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The cut triple and the alpha mode of OGL_setstate for a blend mode.
struct blend_setup {
  int alpha_mode;
  // The first number feeds the fixed alpha test; all three go to the shader when it does the
  // cutting itself.
  float cut[3];
};

// Starts from a neutral triple that blend modes outside 1 to 3 keep. Blend mode 3 has two forms: a
// depth-only pass treats it as mode 2 with a hard cut at the cutoff, while other passes use {0, 1,
// cutoff}.
blend_setup blending_of(const OGL_terrain_shader& s, bool faded)
{
  const float c = s.alpha_cutoff;
  const bool shadow_output = g_shader_state.output_mode == shader_output_depth_only;
  blend_setup b{0, {0.0f, 1.0f, 0.0f}};
  switch (s.blend_mode) {
    case 1: b = {3, {c, 1.0f, c}}; break;
    case 2: b = {2, {c, c, c}}; break;
    case 3: b = shadow_output ? blend_setup{2, {c, c, c}} : blend_setup{3, {0.0f, 1.0f, c}}; break;
    default: break;
  }
  // While levels of detail fade, mode 2 becomes 3 and 0 becomes 1; 1 and 3 stay. Depth-only passes
  // are exempt and keep their hard cut.
  if (faded && !shadow_output) {
    if (b.alpha_mode == 2) b.alpha_mode = 3;
    if (b.alpha_mode == 0) b.alpha_mode = 1;
  }
  return b;
}

// Binds a texture (when there is one) and points the sampler at its unit.
void bind_tex(const terrain_variant& v, TEX_obj* t, int unit, int sampler)
{
  if (t) t->bind(unit, tex_mode_bind_only);
  // Sent even without a texture, so the sampler never keeps the unit number of an earlier state.
  v.i1(sampler, unit);
}

void bind_slot(const terrain_variant& v, int slot, int unit, int sampler)
{
  tman.bind_ref(slot, unit, tex_mode_bind_only);
  v.i1(sampler, unit);
}

// Step 12: the unit table, row by row; a later row on the same unit wins.
void bind_textures(const terrain_variant& v, const OGL_terrain_shader& s)
{
  // Several units are shared on purpose between features. In mode 15 with a border, for example,
  // unit 4 first gets the second wave texture and then the border, and both samplers point at it.
  const int m = s.tex_mode;
  const auto one_of = [m](std::initializer_list<int> modes) { return std::find(modes.begin(), modes.end(), m) != modes.end(); };
  if (m != tex_depth_only) bind_tex(v, s.base_tex, 0, tu_tex_base);
  if (in_range(m, 4, 11) || m == tex_far_water || m == tex_reflective_water) bind_tex(v, s.comp_tex, 1, tu_tex_comp);
  if (one_of({7, 8, 9, tex_reflective_water})) bind_tex(v, s.comp2_tex, 2, tu_tex_comp2);
  if (one_of({2, 4, 5, 8, 9})) bind_tex(v, s.noise_tex, 3, tu_tex_noise);
  if (m == tex_reflective_water) {
    // Band i goes to entry i. Units 1 and 2 are left out because this mode fills them with the two
    // composite textures.
    static constexpr int wave_units[water_wave_bands] = {3, 4, 8, 9};
    for (int i = 0; i < water_wave_bands; ++i)
      bind_tex(v, REN_get_water_noise_tex(i), wave_units[i], tu_tex_waves1 + i);
  }
  if (s.border_mode != 0) bind_tex(v, s.border_tex, 4, tu_tex_bord);
  if (g_shader_state.use_shad) bind_slot(v, slot_cloud_shadows, 5, tu_tex_shad);
  if (s.decal1.tex) bind_tex(v, s.decal1.tex, 6, tu_tex_deca);
  if (s.decal2.tex) bind_tex(v, s.decal2.tex, 7, tu_tex_dec2);
  if (s.geom_mode == geom_frustum_rays) bind_slot(v, slot_frustum_pass, 7, tu_tex_pgrd);
  if (s.nite_mode != 0) bind_tex(v, s.nite_tex, 8, tu_tex_nite);
  if (s.normal_tex) bind_tex(v, s.normal_tex, 9, tu_tex_bump);
  if (g_shader_state.fog_mode == 2) bind_tex(v, g_shader_state.fog_tex, 11, tu_tex_tfog);
  if (g_shader_state.output_mode == shader_output_hdr) bind_slot(v, slot_float_output, 10, tu_tex_plan);
  // Uses the clamped flag and not gShadowCount, so the textures bound match the variant being
  // drawn. The maximum of 4 gives units 12 to 15.
  for (int i = 0; i < v.flags[tc_csm_count]; ++i) bind_slot(v, slot_shadow_map0 + i, 12 + i, tu_tex_smap0 + i);
}

void setup_glsl(const OGL_terrain_shader& s, OGL_terrain_shader_slots* slots)
{
  const OGL_shader_state& g = g_shader_state;
  const bool faded = gFadedLod.value > 0.0f;

  // Step 2: the material's specular, for passes that light.
  if (g.lighting_mode == 1 || g.lighting_mode == 2 || g.output_mode == shader_output_gbuffer) {
    const float spec[4] = {s.specular, s.specular, s.specular, 0.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, spec);
    glMaterialf(GL_FRONT, GL_SHININESS, s.specular != 0.0f ? 128.0f : 0.0f);
  }

  int32_t flags[terrain_condition_count];
  OGL_terrain_shader_conditions(s, flags);
  // Chosen by the adjusted flag and not by s.geom_mode, so a driver without geometry programs gets
  // the family without that stage.
  OGL_shader_conditional& family = OGL_terrain_shader_family(flags[tc_geom_mode] == geom_with_stage);
  const terrain_variant v{family, family.id_from_flags(flags), flags};
  // GL sends uniforms to the program in use, so this must come before the first of them, including
  // the direct glUniform4fvARB call further down.
  family.bind(v.id);

  const blend_setup b = blending_of(s, faded);
  // The G-buffer needs lighting state even when lighting_mode is 0.
  const bool lit = g.output_mode == shader_output_gbuffer || g.lighting_mode != 0;
  OGL_setstate(g.fog_mode == 1 ? 0 : 1, tex_bind_units, lit ? 0 : 1, b.alpha_mode, 0, s.poly_offset != 0 ? 1 : 0);
  terrain_tinted_color(1.0f, 1.0f, 1.0f);
  glNormal3f(0.0f, 1.0f, 0.0f);

  // Step 9: the G-buffer and faded levels of detail cut alpha in the shader.
  const bool cut_in_shader = (g.output_mode == shader_output_gbuffer || faded) &&
                             g.output_mode != shader_output_depth_only;
  // When the shader cuts, the fixed test passes every alpha above 0 and the triple is sent later
  // as u_alpha_cut. A depth-only pass always tests here, at the first number of its triple.
  glAlphaFunc(GL_GREATER, cut_in_shader ? 0.0f : b.cut[0]);

  // Bit n marks unit n as reading the second coordinate set, as m1 does for the first. Billboards
  // use the second set on unit 1, hence the value 2.
  unsigned m2 = 0;
  if (s.geom_mode == geom_billboards) {
    set_proj_tex(proj_none, 1);
    // Asks GL only when the cached copy is out of date, then clears the flag so that later readers
    // of xcam reuse the matrix.
    if (xcam.modelview_stale) {
      glGetFloatv(GL_MODELVIEW_MATRIX, xcam.modelview);
      xcam.modelview_stale = false;
    }
    // Elements 0 and 8 are the x and z parts of the matrix's first row, the eye's sideways axis in
    // world space. The y part is sent as 0, so the vector stays horizontal.
    v.f4(tu_billboard, xcam.modelview[0], 0.0f, xcam.modelview[8], 0.0f);
    glMultiTexCoord2f(GL_TEXTURE1, 0.0f, 0.0f);
    m2 = 2;
  }
  // Sends the reciprocal and the offset so that the shader need not divide. A start of 1000 and an
  // end of 2000 give a span of -1000, and so -0.001 and -1.
  if (g.fog_mode == 2) {
    const float span = g.fade_start - g.fade_end;
    // Equal distances would divide by zero: no fade then.
    if (span != 0.0f)
      v.f2(tu_fade_dist, 1.0f / span, g.fade_start / span);
    else
      v.f2(tu_fade_dist, 0.0f, 0.0f);
  }
  bind_textures(v, s);
  set_proj_tex(s.proj_type, 0, &s.proj);
  // Unit 0 reads the first coordinate set unless the base is projected. Set before
  // terrain_uniforms_surface, which is handed this mask.
  unsigned m1 = s.proj_type == proj_none ? 1 : 0;

  terrain_uniforms_surface(v, s, m1);
  // Both modes read the composite texture on unit 1 through the second coordinate set. Plain
  // assignment loses nothing, as no other bit of m2 can be set yet.
  if (s.tex_mode == 10 || s.tex_mode == 11) {
    set_proj_tex(proj_none, 1);
    m2 = 2;
  } else if (s.tex_mode == tex_far_water) {
    set_proj_tex(proj_far_water, 1);
  } else if (s.tex_mode == tex_simple_water) {
    terrain_tinted_color(s.color[0], s.color[1], s.color[2]);
  }
  if (s.geom_mode == geom_with_stage) {
    // Not in the name table: looked up and sent on every call.
    const GLint bath = glExt.glGetUniformLocationARB(family.get_gl_id(v.id), "bath");
    // Three rows of an identity transform without translation. A location below 0 means the
    // program has no active uniform of that name, and nothing is sent.
    static constexpr float rows[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    if (bath >= 0) glExt.glUniform4fvARB(bath, 3, rows);
  }
  // 16 is the bit of unit 4, where bind_textures puts the border. It uses the second coordinate
  // set when the base takes the first, and the first set when the base is projected.
  if (s.border_mode != 0) {
    (s.proj_type == proj_none ? m2 : m1) |= 16;
    set_proj_tex(proj_none, 4);
  }
  terrain_uniforms_pass(v, s);
  if (cut_in_shader) v.f3(tu_alpha_cut, b.cut);
  if (g.use_shad) set_proj_tex(proj_cloud_shadow, 5);

  // The masks are narrowed to eight bits, so they can describe units 0 to 7 only.
  xdl_texmap(static_cast<unsigned char>(m1), static_cast<unsigned char>(m2), 0);
  // -1 stays for non-instanced modes and for rows the program does not use, so a caller can test
  // for it before feeding instance data.
  int locs[3] = {-1, -1, -1};
  if (s.geom_mode == geom_instanced || s.geom_mode == geom_instanced_too) {
    // Constant rows, so a draw without instance arrays is untransformed.
    static constexpr float rows[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    for (int i = 0; i < 3; ++i) {
      locs[i] = family.get_attribute_loc(v.id, i);
      if (locs[i] >= 0) glExt.glVertexAttrib4fARB(locs[i], rows[i][0], rows[i][1], rows[i][2], rows[i][3]);
    }
  }
  if (!slots) return;
  *slots = OGL_terrain_shader_slots{};
  // These repeat the unit numbers of bind_textures; changing a unit there means changing it here
  // too. They are filled in whether or not the state has a border or a lit texture.
  slots->base_unit = 0;
  slots->border_unit = 4;
  slots->lit_unit = 8;
  slots->coord1_units = static_cast<uint8_t>(m1);
  slots->coord2_units = static_cast<uint8_t>(m2);
  std::copy(locs, locs + 3, slots->transform_locs);
}

// Both paths end here: polygon offset, culling and the shadow-map bias.
void setup_tail(const OGL_terrain_shader& s)
{
  const bool shadow_output = g_shader_state.output_mode == shader_output_depth_only;
  OGL_poly_offset(s.poly_offset);
  // Depth-only passes draw both faces whatever the state asks for.
  OGL_set_twosided(s.two_sided != 0 || shadow_output);
  if (!shadow_output) return;
  // The cache keeps saying 1 while GL holds the bias; switch and reset take
  // it off again.
  if (OGL_poly_offset_amount != 1) {
    OGL_poly_offset_amount = 1;
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-10.0f, -1.0f);
  }
  // Runs on every depth-only set-up, so a changed tunable takes effect at the next one. It has to
  // be the last offset call, since it replaces the values set by OGL_poly_offset or just above.
  glPolygonOffset(gShadowBiasSlope.value, gShadowBiasConst.value);
}

}  // namespace

// The filter changes the local copy in place, so the caller's colour is unaffected and the current
// GL colour is the filtered one.
void terrain_tinted_color(float r, float g, float b)
{
  float c[3] = {r, g, b};
  colr.apply_night_vision(c);
  glColor3f(c[0], c[1], c[2]);
}

// These setters supply the variant's id, so callers name only the uniform by its index in tvars.
void terrain_variant::i1(int u, int x) const { family.uniform1i(id, u, x); }
void terrain_variant::f1(int u, float x) const { family.uniform1f(id, u, x); }
void terrain_variant::f2(int u, float a, float b) const { family.uniform2f(id, u, a, b); }
void terrain_variant::f3(int u, float a, float b, float c) const { family.uniform3f(id, u, a, b, c); }
void terrain_variant::f4(int u, float a, float b, float c, float d) const { family.uniform4f(id, u, a, b, c, d); }

OGL_shader_conditional& OGL_terrain_shader_family(bool with_geometry)
{
  // Both families are constructed on the first call, whichever is asked for, and then live until
  // the program ends. They share every table and differ only in the geometry file.
  static OGL_shader_conditional vshader("terrain_vert.glsl", nullptr, "terrain_frag.glsl", tvars,
                                        transform_attributes, dvars, nullptr);
  static OGL_shader_conditional gshader("terrain_vert.glsl", "terrain_geom.glsl", "terrain_frag.glsl", tvars,
                                        transform_attributes, dvars, nullptr);
  return with_geometry ? gshader : vshader;
}

size_t OGL_terrain_shader_variants_built()
{
  return OGL_terrain_shader_family(false).built_count() + OGL_terrain_shader_family(true).built_count();
}

void OGL_terrain_shader_conditions(const OGL_terrain_shader& s, int32_t f[terrain_condition_count])
{
  const OGL_shader_state& g = g_shader_state;
  // Every entry starts at 0, so a condition not assigned below selects its plainest form.
  std::fill(f, f + terrain_condition_count, 0);
  f[tc_geom_mode] = s.geom_mode;
  // A driver without geometry programs draws that terrain without the stage.
  if (s.geom_mode == geom_with_stage && !glExt.gshader_avail) f[tc_geom_mode] = 0;
  f[tc_texture_mode] = s.tex_mode;
  f[tc_proj_base] = s.proj_type != proj_none;
  f[tc_tex_scale] = s.tex_scale;
  f[tc_decal1] = decal_value(s.decal1);
  f[tc_decal2] = decal_value(s.decal2);
  f[tc_alpha_mode] = s.alpha.alpha_mode;
  f[tc_lighting_mode] = g.lighting_mode;
  // One light is value 0 and four lights are 3. A count of 0 would give -1, which the final clamp
  // raises to 0.
  f[tc_num_lites] = g.num_lites - 1;
  // Specular counts only where light is computed, so unlit passes use one variant for shiny and
  // dull surfaces alike.
  const bool lit_pass = g.lighting_mode == 1 || g.lighting_mode == 2 || g.output_mode == shader_output_gbuffer;
  f[tc_has_spec] = lit_pass && s.specular != 0.0f;
  f[tc_normal_mode] = s.normal_tex ? s.normal_tex->normal_mode : 0;
  f[tc_use_shad] = g.use_shad;
  f[tc_use_lite] = g.use_lite;
  // Cascades need both lighting and a shadow strength above 0. With either missing the flag is 0,
  // and bind_textures binds no shadow maps.
  f[tc_csm_count] = g.lighting_mode != 0 && g.shadow_level > 0.0f ? gShadowCount : 0;
  f[tc_border_mode] = s.border_mode;
  f[tc_nite_mode] = s.nite_mode;
  f[tc_fog_mode] = g.fog_mode;
  f[tc_output_mode] = g.output_mode;
  f[tc_use_crazy_alpha] = gFadedLod.value > 0.0f;
  // A value out of its range would name another variant or none; the
  // nearest valid one draws instead.
  for (int i = 0; i < terrain_condition_count; ++i) f[i] = std::clamp(f[i], 0, dvars[i].count - 1);
}

// Returns true when the GLSL path was taken, so the caller can tell whether a program or the fixed
// stages will draw.
bool OGL_terrain_shader_setup(const OGL_terrain_shader& s, OGL_terrain_shader_slots* slots)
{
  if (glExt.glsl_avail)
    setup_glsl(s, slots);
  else
    OGL_terrain_shader_fixed(s, slots);
  setup_tail(s);
  return glExt.glsl_avail != 0;
}
