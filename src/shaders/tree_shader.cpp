/*
 * Prepares GL for drawing tree pictures, through one of two variants of a single GLSL program or,
 * without GLSL, through fixed-function state with a constant grey. Both paths then share the sheet
 * binding, two-sided drawing and texture coordinate choice, and the reset undoes the program and
 * the two-sided drawing.
 */
#include "shaders/tree_shader.h"

#include <GL/gl.h>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_xdl.h"
#include "shaders/ogl_shader.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_shader.h"
#include "tex/tex_obj.h"

namespace {

// Crowns are cut out rather than blended: half the picture's alpha.
constexpr float tree_alpha_cut = 0.5f;
// The fixed-function fallback's grey, about what the shader's light gives
// at noon.
constexpr float fallback_light = 0.85f;

const char* const tree_uniforms[] = {"tex_trees", "alpha_cut", "fog_on", nullptr};
// These values index tree_uniforms, so both lists must keep the same order: u_alpha_cut is 1, the
// place of "alpha_cut".
enum { u_tex_trees, u_alpha_cut, u_fog_on };
const char* const tree_attributes[] = {"tree_a", "tree_b", "tree_c", nullptr};

OGL_shader& tree_program(int instanced)
{
  // The first call creates both variants, whichever is asked for, and they last until the program
  // ends.
  static OGL_shader* quads = new OGL_shader("trees.glsl", nullptr, "trees.glsl", "#define INSTANCED 0\n",
                                            tree_uniforms, tree_attributes);
  static OGL_shader* shapes = new OGL_shader("trees.glsl", nullptr, "trees.glsl", "#define INSTANCED 1\n",
                                             tree_uniforms, tree_attributes);
  return instanced ? *shapes : *quads;
}

}  // namespace

void OGL_tree_shader_setup(TEX_obj* sheet, int instanced, OGL_tree_shader_slots* slots)
{
  const bool fog = g_shader_state.fog_mode == 1;
  if (!glExt.glsl_avail) {
    OGL_setstate(fog ? 0 : 1, 1, 1, 2, 0, 0);
    glColor4f(fallback_light, fallback_light, fallback_light, 1.0f);
  } else {
    OGL_setstate(fog ? 0 : 1, 1, 1, 0, 0, 0);
    OGL_shader& p = tree_program(instanced);
    p.bind();
    p.uniform1i(u_tex_trees, 0);
    p.uniform1f(u_alpha_cut, tree_alpha_cut);
    p.uniform1f(u_fog_on, fog ? 1.0f : 0.0f);
    // The plain variant stores -1 in each row; without GLSL the caller's slots stay untouched.
    if (slots)
      for (int k = 0; k < 3; ++k) slots->rows[k] = instanced ? p.get_attribute_loc(k) : -1;
  }
  if (sheet) sheet->bind(0, GL_MODULATE);
  OGL_set_twosided(1);
  xdl_texmap(1, 0, 0);
}

void OGL_tree_shader_reset()
{
  if (glExt.glsl_avail) OGL_shader::unbind_shaders();
  OGL_set_twosided(0);
}
