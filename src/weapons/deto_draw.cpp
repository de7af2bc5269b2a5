/*
 * Draws craters and explosions and advances them in the same loop, retiring an entry when its
 * opacity runs out so that deto_add can reuse it. A null camera or a missing picture turns off the
 * drawing alone; movement and fading go on. Both methods hold the lock that deto_add takes,
 * because an add may reallocate the table being walked. explosion_plot also lets the active
 * craters smoke.
 */
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "tex/tman.h"
#include "weapons/deto.h"
#include "weapons/ogl_poly_offset.h"

namespace {

constexpr int explosion_texture = 1056;  // "world/overlays/explosion.png"
constexpr int crater_texture = 1057;     // "world/overlays/crater.png"
constexpr float deg = 0.017453293f;
constexpr int crater_offset = 3;
constexpr int smoke_colour = 25;

float draw_random() { return static_cast<float>(std::rand()) * 4.656613e-10f; }

// Whether a table has something to draw; the pictures are not bound otherwise.
template <class T>
bool has_active(const std::vector<T>& table)
{
  for (const T& e : table)
    if (e.active != 0) return true;
  return false;
}

// A billboard corner: the centre plus U and V scaled by (a, b) turned
// through the angle of sine s and cosine c.
void corner(const exp_struct& e, float a, float b, float s, float c, const float U[3], const float V[3])
{
  // The turn is clockwise in the U, V plane: at 90 degrees the corner (-R, -R) goes to (-R, R).
  const float u = a * c + b * s, v = b * c - a * s;
  glVertex3f(e.x + U[0] * u + V[0] * v, e.y + U[1] * u + V[1] * v, e.z + U[2] * u + V[2] * v);
}

}  // namespace

// The tables advance only while a scenery pass draws them, by the frame
// period, once per call.
void deto_class::crater_plot(xcam_class* cam)
{
  std::lock_guard<std::recursive_mutex> hold(lock_);
  // cra_dim is the table length, free entries included; cra_use counts the entries active at the
  // start of this pass.
  cra_dim = static_cast<int>(vec_cra.size());
  cra_use = 0;
  const float dt = xtim.frame_period;
  const bool draw = cam != nullptr && has_active(vec_cra) && tman.tex_exists(crater_texture) != 0;
  if (draw) {
    OGL_setstate(0, 1, 0, 1, 1, 1);
    tman.bind_ref(crater_texture, 0, 0);
    glNormal3f(0.0f, 1.0f, 0.0f);
    // Pulls the flat quads towards the viewer so they do not flicker against the ground. The
    // offset is shared state and must return to 0 after the loop.
    OGL_poly_offset(crater_offset);
  }
  for (cra_struct& c : vec_cra) {
    if (c.active == 0) continue;
    ++cra_use;
    if (draw) {
      // The size is half the side: a crater of size 10 covers 20 by 20 m.
      const float s = c.size;
      glColor4f(1.0f, 1.0f, 1.0f, c.opacity <= 0.99f ? c.opacity : 1.0f);
      glBegin(GL_QUADS);
      glTexCoord2f(0.0f, 0.0f);
      glVertex3f(c.x - s, c.y, c.z + s);
      glTexCoord2f(0.0f, 1.0f);
      glVertex3f(c.x - s, c.y, c.z - s);
      glTexCoord2f(1.0f, 1.0f);
      glVertex3f(c.x + s, c.y, c.z - s);
      glTexCoord2f(1.0f, 0.0f);
      glVertex3f(c.x + s, c.y, c.z + s);
      glEnd();
    }
    // Fading comes after drawing, so a new crater is shown once at full opacity.
    c.opacity -= c.fade * dt;
    if (c.opacity < 0.0f) c.active = 0;
  }
  if (draw) OGL_poly_offset(0);
}

void deto_class::explosion_plot(xcam_class* cam)
{
  std::lock_guard<std::recursive_mutex> hold(lock_);
  exp_dim = static_cast<int>(vec_exp.size());
  exp_use = 0;
  const float dt = xtim.frame_period;
  float U[3] = {1.0f, 0.0f, 0.0f}, V[3] = {0.0f, 1.0f, 0.0f};
  const bool draw = cam != nullptr && has_active(vec_exp) && tman.tex_exists(explosion_texture) != 0;
  if (draw) {
    cam->CalcBillboardCamera(U, V);
    OGL_setstate(0, 1, 1, 1, 0, 1);
    tman.bind_ref(explosion_texture, 0, 0);
    // One glBegin spans all explosions, so the loop may issue vertex data but no state changes
    // until glEnd.
    glBegin(GL_QUADS);
  }
  for (exp_struct& e : vec_exp) {
    if (e.active == 0) continue;
    ++exp_use;
    const float v = std::sqrt(e.vx * e.vx + e.vy * e.vy + e.vz * e.vz);
    e.x += e.vx * dt;
    e.y += e.vy * dt;
    e.z += e.vz * dt;
    // The radius grows by 1 m/s plus the explosion's own speed, so fast ones swell fastest.
    e.radius += (1.0f + v) * dt;
    // Spin slows with growth: 360 degrees a second at a radius of 2 m, 36 at 20 m.
    e.angle += 720.0f * dt / e.radius;
    if (draw) {
      const float a = std::clamp(e.alpha, 0.0f, 1.0f);
      glColor4f(1.0f, 1.0f, 1.0f, a > 0.99f ? 1.0f : a);
      const float R = e.radius, s = std::sin(e.angle * deg), c = std::cos(e.angle * deg);
      glTexCoord2f(0.0f, 0.0f);
      corner(e, -R, -R, s, c, U, V);
      glTexCoord2f(0.0f, 1.0f);
      corner(e, -R, R, s, c, U, V);
      glTexCoord2f(1.0f, 1.0f);
      corner(e, R, R, s, c, U, V);
      glTexCoord2f(1.0f, 0.0f);
      corner(e, R, -R, s, c, U, V);
    }
    e.alpha -= e.fade * dt;
    if (e.alpha < 0.0f) e.active = 0;
  }
  // Must come before the puffs below, which are spawned outside the quad batch.
  if (draw) glEnd();

  // Craters smoke, bigger ones less often.
  cra_dim = static_cast<int>(vec_cra.size());
  for (const cra_struct& c : vec_cra) {
    if (c.active == 0) continue;
    // The limits are exclusive: size 40 still smokes on the half-second tick, anything larger on
    // the one-second tick.
    const int tick = c.size > 40.0f ? tick_1s
                     : c.size > 20.0f ? tick_0_5s
                     : c.size > 10.0f ? tick_0_2s
                     : c.size > 5.0f ? tick_0_1s
                                     : tick_0_05s;
    if (xtim.sim_tick[tick] == 0) continue;
    // S is the upward speed, 0.5 to 5 times the size, and the sideways speeds stay within half of
    // it. A crater of size 4 sends smoke up at 2 to 20 m/s.
    const float S = (4.5f * draw_random() + 0.5f) * c.size;
    const float vx = (draw_random() - 0.5f) * S, vz = (draw_random() - 0.5f) * S;
    const float size = (0.45f * draw_random() + 0.05f) * c.size;
    // The factor of opacity thins the smoke as the crater fades.
    puff.puff_spawn(c.x, c.y, c.z, vx, S, vz, size, smoke_colour, (0.45f * draw_random() + 0.05f) * c.size * c.opacity);
  }
}
