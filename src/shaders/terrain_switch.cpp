/*
 * Brackets the terrain set-up: a switch works on a simplified copy of the caller's state, and a
 * reset ends the run, on request returning GL to neutral. Both first drop the shadow bias and the
 * alpha reference. The stack of g_shader_state copies lets a special pass change that global and
 * put it back.
 */
#include "shaders/terrain_switch.h"

#include <GL/gl.h>

#include <list>

#include "ogl/gl_ext.h"
#include "ogl/ogl_render_switches.h"
#include "render/set_proj_tex.h"
#include "shaders/ogl_shader.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_setup.h"
#include "shell/shell_globals.h"
#include "weapons/ogl_poly_offset.h"

std::list<OGL_shader_state> g_shader_state_stack;

namespace {

constexpr int projected_units = 8;

// The set-up leaves the shadow-map bias in GL while the offset cache says 1.
void shadow_bias_off()
{
  // Zeroing the cached amount together with the GL switch keeps the two in agreement; an amount
  // already 0 leaves GL untouched.
  if (g_shader_state.output_mode != shader_output_depth_only || OGL_poly_offset_amount == 0) return;
  OGL_poly_offset_amount = 0;
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace

bool OGL_terrain_shader_switch(OGL_terrain_shader& src, OGL_terrain_shader& dst, OGL_terrain_shader_slots* slots)
{
  shadow_bias_off();
  glAlphaFunc(GL_GREATER, 0.0f);
  // The copy comes before the optimizer, which then edits dst alone, and the set-up sees the
  // simplified result.
  dst = src;
  OGL_terrain_shader_optimize(dst, 1);
  return OGL_terrain_shader_setup(dst, slots);
}

void OGL_terrain_shader_reset(const OGL_terrain_shader&, int clean)
{
  shadow_bias_off();
  glAlphaFunc(GL_GREATER, 0.0f);
  if (clean) OGL_terrain_shader_clean();
}

void OGL_terrain_shader_clean()
{
  if (glExt.glsl_avail) OGL_shader::unbind_shaders();
  for (int u = 0; u < projected_units; ++u) set_proj_tex(proj_none, u);
  OGL_set_twosided(0);
  OGL_poly_offset(0);
  static constexpr float no_specular[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
  glMaterialfv(GL_FRONT, GL_SPECULAR, no_specular);
}

void OGL_push_terrain_shader_state() { g_shader_state_stack.push_back(g_shader_state); }

void OGL_pop_terrain_shader_state()
{
  // Callers pair their pushes and pops; an unpaired pop keeps the state.
  if (g_shader_state_stack.empty()) {
    xer_write("Terrain shader state popped with nothing pushed; the state is kept.\n");
    return;
  }
  // Copied out first, because pop_back destroys the element that back() refers to.
  g_shader_state = g_shader_state_stack.back();
  g_shader_state_stack.pop_back();
}

void OGL_set_opaque_rendering()
{
  OGL_set_fast_rendering();
  static constexpr float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, black);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, black);
  glLightfv(GL_LIGHT0, GL_SPECULAR, black);
}
