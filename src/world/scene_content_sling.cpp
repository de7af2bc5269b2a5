/*
 * Draws the slung load in immediate mode: a line between the hook and load points kept in ren, and
 * a cube centred on the load point. The cube's size comes from flt[0], so callers ask
 * scene_sling_in_use first, which is where an empty flt is ruled out.
 */
#include "world/scene_content_sling.h"

#include <GL/gl.h>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "veh/veh.h"
#include "world/colr.h"

namespace {
constexpr rendering_pass pass_shadow = 3;
constexpr int colour_lines = 12;
constexpr int colour_load = 0;
constexpr int load_texture_slot = 839;

// Outward normal, then the four corners as signs of the half edge, per face.
struct cube_face {
  float normal[3];
  float corner[4][3];
};
// Corners run counter-clockwise seen from outside, and cube_st pairs with them by index, so
// reordering a row flips the face or turns its texture.
constexpr cube_face cube_faces[6] = {
    {{0, 1, 0}, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
    {{0, -1, 0}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
    {{-1, 0, 0}, {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}},
    {{1, 0, 0}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
    {{0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
    {{0, 0, -1}, {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}},
};
constexpr float cube_st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
}  // namespace

bool scene_sling_in_use()
{
  // The emptiness tests must stay first, as they guard the reads of element 0.
  return !flt.empty() && !veh.empty() && veh[0].acf_jett_is_slung != 0 && flt[0].m_jettison > 0.0f;
}

void scene_sling_line()
{
  OGL_setstate(0, 0, 1, 0, 0, 0);
  colr.set_index(colour_lines, 1.0f);
  glBegin(GL_LINES);
  glVertex3fv(ren.slung_hook_xyz);
  glVertex3fv(ren.slung_load_xyz);
  glEnd();
}

void scene_slung_load(rendering_pass pass)
{
  const bool shadow = pass == pass_shadow;
  // A missing load texture draws the cube plain rather than binding an
  // empty slot, which would end the program.
  const bool textured = tman.tex_loaded(load_texture_slot) != 0;
  OGL_setstate(shadow ? 1 : 0, textured ? 1 : 0, shadow ? 1 : 0, 1, 0, 0);
  colr.set_index(colour_load, 1.0f);
  if (textured)
    tman.bind_ref(load_texture_slot, 0, 0);
  // The size is the full edge: size 2 gives h = 1, and a corner sign of -1 lies one unit below the
  // centre on that axis.
  const float h = flt[0].ett_size * 0.5f;
  const float* c = ren.slung_load_xyz;
  glBegin(GL_QUADS);
  for (const cube_face& f : cube_faces) {
    glNormal3fv(f.normal);
    for (int i = 0; i < 4; ++i) {
      glTexCoord2fv(cube_st[i]);
      glVertex3f(c[0] + f.corner[i][0] * h, c[1] + f.corner[i][1] * h, c[2] + f.corner[i][2] * h);
    }
  }
  glEnd();
}
