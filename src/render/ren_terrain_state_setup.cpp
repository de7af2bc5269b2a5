// The GL set-ups of the terrain graphics state: the world passes through
// the terrain shader, the untextured and altitude-coloured map views with
// fixed-function GL (or a small shader for the altitude colours), and the
// log description. Main thread.
#include <GL/gl.h>
#include <GL/glext.h>

#include <memory>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_render_switches.h"
#include "ogl/ogl_vertex_stream.h"
#include "ogl/ogl_xdl.h"
#include "render/ren_terrain_state.h"
#include "render/reno.h"
#include "render/set_proj_tex.h"
#include "shaders/ogl_shader.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_setup.h"
#include "shaders/terrain_switch.h"
#include "shaders/tree_shader.h"
#include "shell/shell_globals.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "weapons/ogl_poly_offset.h"

namespace {

constexpr unsigned instance_primitive = 7;
constexpr int map_bind_mode = 0x14;
constexpr int map_alt_bind_mode = 0x21;
constexpr float alt_range_scale = 3.3333334e-05f;  // 1 / 30000 m
constexpr int proj_map_alt_type = 4;

// Only these six formats count as carrying alpha. Anything else, GL_RGB for one, is treated as
// opaque.
bool format_has_alpha(unsigned mode)
{
  switch (mode) {
    case GL_RGBA:
    case GL_BGRA:
    case GL_ALPHA:
    case GL_COMPRESSED_RGBA_S3TC_DXT1_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT:
    case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT: return true;
    default: return false;
  }
}

// A null texture answers false, so callers can pass an optional texture without checking it first.
bool tex_has_alpha(const TEX_obj* t) { return t && format_has_alpha(t->mode); }

// The altitude map view's shader, made on first use.
OGL_shader& sectional_shader()
{
  // The position in this list is the index that setup_map_alt passes to uniform1i and uniform2f,
  // so reordering the names means changing those calls too. The null ends the list.
  static const char* const uniforms[] = {"tex_sectional", "tex_border", "alt_range", nullptr};
  static auto* shader = new OGL_shader("sectional.glsl", nullptr, "sectional.glsl", nullptr, uniforms, nullptr);
  return *shader;
}

// The result points into the texture's own path, so it is good only while that texture lives and
// its path stays unchanged.
const char* tex_name(const TEX_obj* t) { return t ? t->path.c_str() : "(null)"; }

}  // namespace

// Only lit matters here; the pass and the plain flag are ignored. Trees take their own program and
// return early, everything else goes through the terrain shader.
void REN_graphstate_terrain::setup_world(rendering_pass, int lit, int)
{
  if (forest) {
    OGL_tree_shader_slots slots;
    OGL_tree_shader_setup(shader.base_tex, tree_stream != nullptr, &slots);
    if (tree_stream) {
      // The instance rows come from the slots that the tree set-up has just filled, so the set-up
      // has to run first.
      xdl_set_instance(instance_primitive, tree_stream->count(), slots.rows);
      tree_stream->bind_first_batch();
    }
    return;
  }
  // All per-pass changes go into this copy. The member keeps the full definition, which the next
  // pass and the texture matching still read.
  OGL_terrain_shader s = shader;
  if (!lit) {
    s.nite_tex = nullptr;
    s.nite_mode = 0;
  } else if (s.nite_tex && s.nite_tex->loaded.load()) {
    // A night texture still loading gets mode 0 for now and is picked up by a later set-up. Once
    // loaded, a GL_RGBA texture gives mode 2 and a GL_RGB one gives mode 1.
    s.nite_mode = format_has_alpha(s.nite_tex->mode) ? 2 : 1;
  } else {
    s.nite_mode = 0;
  }
  if (g_shader_state.lighting_mode == 1) {
    s.specular = 0.0f;
    s.normal_tex = nullptr;
  }
  if (!reno.use_bump_maps) s.normal_tex = nullptr;
  if (!reno.use_detail_textures) s.decal1.tex = s.decal2.tex = nullptr;
  if (tree_stream) s.geom_mode = 5;
  // Runs after the switches above, so that it works on the textures and modes really left for this
  // pass.
  OGL_terrain_shader_optimize(s, 1);
  OGL_terrain_shader_slots slots;
  // Slot locations are requested only for instanced drawing, the one case that reads them below.
  OGL_terrain_shader_setup(s, tree_stream ? &slots : nullptr);
  if (tree_stream) {
    xdl_set_instance(instance_primitive, tree_stream->count(), slots.transform_locs);
    tree_stream->bind_first_batch();
  }
}

void REN_graphstate_terrain::setup_reset()
{
  // Makes the same choice as setup_world, so forest must not change between a set-up and its
  // reset.
  if (forest)
    OGL_tree_shader_reset();
  else
    OGL_terrain_shader_reset(shader, 0);
}

void REN_graphstate_terrain::setup_map_untex()
{
  const bool base_alpha = tex_has_alpha(shader.base_tex) && shader.alpha.alpha_mode == 1;
  // The border overlay needs a second texture unit, and pavement never uses it even when a border
  // texture is set.
  const bool border = shader.border_tex && !pavement;
  OGL_setstate(0, border ? 2 : 1, 0, border || base_alpha ? 3 : 0, 0, shader.poly_offset != 0);
  REN_set_map_color();
  tman.bind_ref(pavement ? ren_slot_map_untex_pavement : ren_slot_map_untex, 0, map_bind_mode);
  unsigned char map1 = 0, map2 = 0;
  if (border) {
    shader.border_tex->bind(1, GL_MODULATE);
    // With a border, exactly one of the two maps is 2: map1 when the state has a projection, map2
    // when it has none. Without a border both stay 0.
    map1 = shader.proj_type != proj_none ? 2 : 0;
    map2 = shader.proj_type == proj_none ? 2 : 0;
  }
  OGL_poly_offset(shader.poly_offset);
  OGL_set_twosided(shader.two_sided);
  xdl_texmap(map1, map2, 0);
}

void REN_graphstate_terrain::setup_map_alt(int a, int b)
{
  const bool border = shader.border_tex && !pavement;
  // Any nonzero alpha mode counts here, whereas setup_map_untex accepts only mode 1.
  const bool base_alpha = border || (tex_has_alpha(shader.base_tex) && shader.alpha.alpha_mode != 0);
  OGL_setstate(0, border ? 2 : 1, 0, base_alpha ? 3 : 0, 0, shader.poly_offset != 0);
  const int alt_slot = pavement ? ren_slot_map_alt_pavement : ren_slot_map_alt;
  unsigned char map1 = 0, map2 = 0;
  // With GLSL the sectional shader colours by altitude. Without it, projected texture coordinates
  // do the job, and only that branch uses a and b.
  if (glExt.glsl_avail) {
    OGL_shader& sh = sectional_shader();
    sh.bind();
    // The samplers are tied to units 0 and 1, the units the altitude and border textures are bound
    // to below.
    sh.uniform1i(0, 0);
    sh.uniform1i(1, 1);
    sh.uniform2f(2, alt_range_scale, static_cast<float>(geoid.radius));
    tman.bind_ref(alt_slot, 0, map_alt_bind_mode);
    if (!border || pavement) {
      // From the next call on the state has a border texture to draw with.
      shader.border_tex = tman.get_known_obj(ren_slot_border_substitute);
    } else {
      shader.border_tex->bind(1, map_alt_bind_mode);
      map1 = shader.proj_type != proj_none ? 1 : 0;
      map2 = shader.proj_type == proj_none ? 1 : 0;
    }
    glTexCoord2f(0.0f, 0.0f);
  } else {
    REN_set_map_color();
    tman.bind_ref(alt_slot, 0, map_bind_mode);
    set_proj_tex(proj_map_alt_type, 0, nullptr, a, b);
    if (border) {
      shader.border_tex->bind(1, GL_MODULATE);
      map1 = shader.proj_type != proj_none ? 2 : 0;
      map2 = shader.proj_type == proj_none ? 2 : 0;
    }
  }
  OGL_poly_offset(shader.poly_offset);
  OGL_set_twosided(shader.two_sided);
  xdl_texmap(map1, map2, 0);
}

void REN_graphstate_terrain::dump() const
{
  // Missing textures print as "(null)", and no line end is written.
  xer << tex_name(shader.base_tex) << "/" << tex_name(shader.comp_tex) << "/" << tex_name(shader.nite_tex) << "/"
      << tex_name(shader.border_tex) << "//" << tex_name(shader.normal_tex)
      << " sides=" << (shader.two_sided ? "2" : "1") << " offset=" << shader.poly_offset;
}
