/*
 * Draws forest fires as upright animated flame quads turned to the camera, and feeds smoke puffs
 * from them. Each pass that draws them first places the points around point 0 from the current
 * wind, then draws the burning ones near the view. The x and z of point 0 are the input; its
 * height and the other points are overwritten each time. The random spread is kept in g_spread, so
 * the points do not jump about from frame to frame.
 */
#include "world/scene_forest_fire.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "placement/forest_fires.h"
#include "sim/stuf.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "tex/tman.h"
#include "utl/random_int.h"
#include "world/colr.h"
#include "world/scene_content_cull.h"
#include "world/yter.h"

namespace {

constexpr rendering_pass pass_shadow = 3;
constexpr int fire_tex_slot = 1053, fire_col = 61, smoke_col = 24;
constexpr int frames = 12;
constexpr float frame_v = 0.0833f;
constexpr float half_width = 35.0f, height = 52.5f;
constexpr float cull_margin = 100.0f;
constexpr int terrain_checker = 4;
constexpr float deg_to_rad = 0.017453292f;

// The spread of the points around point 0, drawn once: distances along
// the wind and offsets across it, and each point's first frame.
struct fire_spread {
  bool made = false;
  float len[stuf_fire_points] = {}, off[stuf_fire_points] = {};
  int tex[stuf_fire_points] = {};
} g_spread;

// Evenly spread from -40 to 40, so a base of 200 ends up between 160 and 240, and neighbours 50
// apart can change order.
float jitter() { return -40.0f + 80.0f * static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX); }

void make_spread()
{
  if (g_spread.made) return;
  constexpr float base[stuf_fire_points] = {0, 50, 150, 200, 250, 300, 350, 400, 450, 0};
  // The last point keeps no spread of its own and burns on point 0.
  for (int i = 1; i <= 8; ++i) g_spread.len[i] = base[i] + jitter();
  for (int i = 0; i <= 8; ++i) g_spread.off[i] = jitter();
  for (int i = 0; i < stuf_fire_points; ++i) g_spread.tex[i] = int_rand(0, frames - 1);
  g_spread.made = true;
}

void draw_flame(const float* p, int frame)
{
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  glPushMatrix();
  glTranslatef(p[0], p[1], p[2]);
  // The third row of the modelview gives the viewing direction. Turning about the vertical axis
  // alone keeps the flame upright; a camera looking along -z leaves the quad unturned.
  glRotatef(std::atan2(-m[2], -m[10]) * 57.295776f + 180.0f, 0.0f, 1.0f, 0.0f);
  // The frames are stacked along v: frame 3 starts at 0.25. As frame_v is just under a twelfth,
  // frame 11 ends slightly short of 1.
  const float v = static_cast<float>(frame) / frames;
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, v);
  glVertex3f(-half_width, 0.0f, 0.0f);
  glTexCoord2f(0.0f, v + frame_v);
  glVertex3f(-half_width, height, 0.0f);
  glTexCoord2f(1.0f, v + frame_v);
  glVertex3f(half_width, height, 0.0f);
  glTexCoord2f(1.0f, v);
  glVertex3f(half_width, 0.0f, 0.0f);
  glEnd();
  glPopMatrix();
}

}  // namespace

void scene_forest_fire_place(float wind_from_deg)
{
  make_spread();
  const float a = (wind_from_deg + 90.0f) * deg_to_rad;
  const float sa = std::sin(a), ca = std::cos(a);
  float* p0 = stuf.fire_pts[0];
  p0[1] = yter.ret_ter_y_hs(p0[0], p0[2], terrain_checker);
  for (int i = 1; i < stuf_fire_points; ++i) {
    float* p = stuf.fire_pts[i];
    p[0] = p0[0] + g_spread.len[i] * sa - g_spread.off[i] * ca;
    p[2] = p0[2] - g_spread.len[i] * ca + g_spread.off[i] * sa;
    p[1] = yter.ret_ter_y_hs(p[0], p[2], terrain_checker);
  }
}

void scene_forest_fire(xcam_class* cam, rendering_pass pass)
{
  if (pass == pass_shadow || !forest_fires_burning()) return;
  scene_forest_fire_place(flt[0].wxr.wind_direction_degt[0]);
  OGL_setstate(1, 1, 0, 1, 1, 0);
  colr.set_index(fire_col, 1.0f);
  if (tman.tex_exists(fire_tex_slot)) tman.bind_ref(fire_tex_slot, 0, 0);
  // Ten frames a second, so the loop repeats every 1.2 seconds. At 3.5 seconds the phase is 35 %
  // 12 = 11, and a point starting at frame 5 wraps from 16 to 4.
  const int phase = static_cast<int>(std::lround(xtim.total_running_time * 10.0f) % frames);
  for (int i = 0; i < stuf_fire_points; ++i) {
    const float* p = stuf.fire_pts[i];
    if (stuf.fire_on[i] == 0 || !scene_point_in_view(cam, p[0], p[1], p[2], cull_margin)) continue;
    int frame = g_spread.tex[i] + phase;
    while (frame >= frames) frame -= frames;
    while (frame < 0) frame += frames;
    draw_flame(p, frame);
  }
  // One point is drawn at random per tick and an unlit one gives no puff, so fewer burning points
  // make less smoke. The view is not tested, so fires off screen smoke too.
  if (xtim.sim_tick[tick_0_1s] != 0) {
    const int i = int_rand(0, stuf_fire_points - 1);
    const float* p = stuf.fire_pts[i];
    if (stuf.fire_on[i] != 0) puff.puff_spawn(p[0], p[1] + 20.0f, p[2], 0.0f, 30.0f, 0.0f, 10.0f, smoke_col, 2.0f);
  }
}
