/*
 * Draws an engine flame as two open cones, one inside the other, added onto the picture.
 * plot_flame moves to the nozzle, or to the blade tip for a tip rocket, and calls cone twice.
 * Lengths and radii waver smoothly with the running time through noise and factor, while the
 * brightness jumps at each call through rand_unit. The draw buffers, blending and culling it
 * changes are set again before it returns.
 */
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "acdraw/acdraw_state.h"
#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "shaders/ogl_framebuffer.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tex/tman.h"
#include "veh/veh.h"
#include "world/colr.h"

namespace {

constexpr int grid_stride = 316;  // the truncated square root of the random table's size
constexpr int target_gbuffer = 2;
constexpr int tip_rocket = 7;
constexpr float rad_to_deg = 57.2957763671875f;

// Wraps the index into the table from both ends, so -1 reads the last entry.
float table(long i) { return randrat[static_cast<std::size_t>(((i % randrat_size) + randrat_size) % randrat_size)]; }

// A smooth random value of the running time: a bilinear look-up in the
// random table read as a grid.
float noise(float t, float a, float b)
{
  // The two rates make time run slantwise over the grid: at t = 2 with rates 7.1 and 5.3 the place
  // is column 14.2, row 10.6. The absolute value lets the cast round down.
  const float X = std::fabs(t * a), Y = std::fabs(t * b);
  const long i = static_cast<long>(X), j = static_cast<long>(Y);
  const float fc = X - static_cast<float>(i), fr = Y - static_cast<float>(j);
  auto row = [&](long jj) {
    const long base = grid_stride * jj + 100;
    return table(base + i) + (table(base + i + 1) - table(base + i)) * fc;
  };
  return row(j) + (row(j + 1) - row(j)) * fr;
}

// Turns a table value from 0 to 1 into a scale from 0.9 to 1.1; 0.75 gives 1.05.
float factor(float t, float a, float b) { return (2.0f * noise(t, a, b) - 1.0f) * 0.1f + 1.0f; }

float rand_unit() { return static_cast<float>(std::rand()) / 2147483648.0f; }

void cone(float radius, float far_radius, float length)
{
  // The texture runs up to 1 and back to 0 around the cone, so it meets itself at 360 degrees
  // without a seam.
  constexpr float v[13] = {0.0f, 1.0f / 6, 1.0f / 3, 0.5f, 2.0f / 3, 5.0f / 6, 1.0f, 5.0f / 6, 2.0f / 3, 0.5f, 1.0f / 3, 1.0f / 6, 0.0f};
  glBegin(GL_QUAD_STRIP);
  for (int k = 0; k <= 12; ++k) {
    const int a = k * 30;
    glTexCoord2f(0.1f, v[k]);
    glVertex3f(radius * lookup_sin[a], radius * lookup_cos[a], 0.0f);
    glTexCoord2f(1.0f, v[k]);
    glVertex3f(far_radius * lookup_sin[a], far_radius * lookup_cos[a], length);
  }
  glEnd();
}

}  // namespace

void veh_class::plot_flame(int tex_slot, int engine, float x, float y, float z, float pitch, float heading,
                           float azimuth, float length, float radius, float intensity, float plume)
{
  OGL_setstate(0, 1, 1, 3, 0, 1);
  tman.bind_ref(tex_slot, 0, 0);
  // The cones are open, so their inner walls must show as well.
  glDisable(GL_CULL_FACE);
  glPushMatrix();
  glTranslatef(x, y, z);
  glRotatef(pitch, 1.0f, 0.0f, 0.0f);
  glRotatef(-heading, 0.0f, 1.0f, 0.0f);
  // The engine number is checked before it indexes the arrays. A tip rocket turns with its blade:
  // azimuth, coning and pitch come first, then the move out along the blade to its last rib.
  if (engine >= 0 && engine < veh_engines && engn[static_cast<std::size_t>(engine)].type == tip_rocket && flt_link) {
    const veh_wing_class& blade = wing[static_cast<std::size_t>(engine)];
    const flt_engn_class& e = flt_link->engn[static_cast<std::size_t>(engine)];
    glRotatef(azimuth, 0.0f, 0.0f, 1.0f);
    glRotatef(e.point_cone_rad * rad_to_deg, 0.0f, 1.0f, 0.0f);
    glRotatef((e.point_pitch_deg - 90.0f) * prop[static_cast<std::size_t>(engine)].prop_dir, 1.0f, 0.0f, 0.0f);
    glTranslatef(blade.crib_x_arm[std::clamp(blade.els, 0, wing_ribs - 1)], 0.0f, 0.0f);
  }
  const bool gbuffer = OGL_framebuffer::mTypeNow == target_gbuffer;
  if (gbuffer) {
    // Limits the flame to the fourth attachment, so that it leaves the other three of the deferred
    // target unchanged.
    const GLenum one = GL_COLOR_ATTACHMENT3_EXT;
    glExt.glDrawBuffersARB(1, &one);
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);

  const float t = xtim.total_running_time;
  // The inner cone narrows to about 0.4 of the radius; the outer one widens to about 4 times the
  // radius at full plume and shrinks to nothing at plume 0.
  const float L1 = factor(t, 7.1f, 5.3f) * length;
  const float L2 = factor(t, 9.8f, 8.2f) * length * plume;
  const float R1 = factor(t, 7.5f, 5.9f) * radius * 0.4f;
  const float R2 = plume * factor(t, 8.2f, 7.8f) * radius * 4.0f;
  // Night vision leaves only green.
  const float g = colr.night_vision_on ? 0.0f : 1.0f;
  const float a1 = std::clamp((rand_unit() + 0.5f) * intensity * 0.6f, 0.0f, 1.0f);
  // glColor3f sets alpha to 1, so a nearly full flame is drawn at full strength.
  if (a1 > 0.99f)
    glColor3f(g, 1.0f, g);
  else
    glColor4f(g, 1.0f, g, a1);
  cone(radius, R1, L1);
  const float a2 = std::clamp((rand_unit() + 0.5f) * intensity * 0.2f, 0.0f, 1.0f);
  glColor4f(g, 1.0f, g, a2);
  cone(radius, R2, L2);

  if (gbuffer) {
    const GLenum all[4] = {GL_COLOR_ATTACHMENT0_EXT, GL_COLOR_ATTACHMENT1_EXT, GL_COLOR_ATTACHMENT2_EXT,
                          GL_COLOR_ATTACHMENT3_EXT};
    glExt.glDrawBuffersARB(4, all);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  glPopMatrix();
  glEnable(GL_CULL_FACE);
}
