#include "world/world_overlay_smoke.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tex/tman.h"
#include "utl/random_int.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr int fail_smoke_in_cockpit = 21;
constexpr float thicken_per_s = 0.1f;
constexpr float quiet_flight_s = 1.0f;
constexpr int first_outside_view = 16, last_outside_view = 24;

constexpr int smoke_tex = 991;
constexpr int col_smoke = 12;
constexpr float veil_alpha = 0.25f;
constexpr int sheet_cells = 4;  // the texture is a 4 x 4 sheet of puffs
constexpr float cell = 1.0f / sheet_cells;

constexpr float margin = 100.0f;  // puffs roam this far past the window's edges
constexpr float min_size = 300.0f, max_size = 600.0f;
constexpr float min_alpha = 0.2f, max_alpha = 0.4f;
constexpr float pull_per_s = 0.02f;  // how fast a puff closes on its wandering target
constexpr float deg_to_rad = 0.017453292519943295f;

// The quantities each puff draws noise for, each with its own stretch of
// the random table so that no two move alike.
enum noise_quantity { q_x, q_y, q_size, q_phi, q_alpha, q_target_x, q_target_y, quantities };
constexpr float noise_rate[quantities] = {0.1f, 0.18f, 0.08f, 0.06f, 0.04f, 0.06f, 0.08f};
constexpr int stretch = randrat_size / (smoke_puff_count * quantities);

float random_ratio() { return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX); }

// Value noise 0 to 1: the puff's stretch of the table read at t x rate,
// straight lines between entries, wrapping round within the stretch.
float noise(int puff, noise_quantity q, float t)
{
  const float u = std::fmod(std::fabs(t * noise_rate[q]), static_cast<float>(stretch));
  const int i = static_cast<int>(u);
  const float f = u - static_cast<float>(i);
  const int base = (puff * quantities + q) * stretch;
  const float a = randrat[base + i];
  const float b = randrat[base + (i + 1) % stretch];
  return a + (b - a) * f;
}

// -1 to 1 from the noise.
float swing(int puff, noise_quantity q, float t) { return 2.0f * noise(puff, q, t) - 1.0f; }

}  // namespace

void overlay_smoke::step(float dt, bool burning, float flight_time)
{
  const float change = thicken_per_s * std::fabs(dt);
  srat = std::clamp(srat + (burning ? change : -change), 0.0f, 1.0f);
  if (flight_time < quiet_flight_s) srat = 0.0f;
}

void overlay_smoke::scatter(float W, float H)
{
  for (smoke_puff& p : puffs) {
    p.puff_x = random_ratio() * (W + 2.0f * margin) - margin;
    p.puff_y = random_ratio() * (H + 2.0f * margin) - margin;
    p.puff_siz = min_size + (max_size - min_size) * random_ratio();
    p.puff_phi = 360.0f * random_ratio();
    p.puff_alp = 0.2f + 0.3f * random_ratio();
    p.puff_s1 = static_cast<float>(int_rand(0, sheet_cells - 1)) * cell;
    p.puff_s2 = p.puff_s1 + cell;
    p.puff_t1 = static_cast<float>(int_rand(0, sheet_cells - 1)) * cell;
    p.puff_t2 = p.puff_t1 + cell;
  }
  inited = true;
}

void overlay_smoke::drift(float t, float dt, float W, float H)
{
  for (int k = 0; k < smoke_puff_count; ++k) {
    smoke_puff& p = puffs[static_cast<std::size_t>(k)];
    p.puff_x = std::clamp(p.puff_x + swing(k, q_x, t) * 80.0f * dt, -margin, W + margin);
    p.puff_y = std::clamp(p.puff_y + swing(k, q_y, t) * 80.0f * dt, -margin, H + margin);
    p.puff_siz = std::clamp(p.puff_siz + swing(k, q_size, t) * 40.0f * dt, min_size, max_size);
    p.puff_phi = std::fmod(p.puff_phi + swing(k, q_phi, t) * 100.0f * dt, 360.0f);
    if (p.puff_phi < 0.0f) p.puff_phi += 360.0f;
    p.puff_alp = std::clamp(p.puff_alp + swing(k, q_alpha, t) * 0.5f * dt, min_alpha, max_alpha);

    const float target_x = std::clamp((W + 2.0f * margin) * noise(k, q_target_x, t) - margin, -margin, W + margin);
    const float target_y = std::clamp((H + 2.0f * margin) * noise(k, q_target_y, t) - margin, -margin, H + margin);
    const float pull = pull_per_s * dt;
    p.puff_x = p.puff_x * (1.0f - pull) + target_x * pull;
    p.puff_y = p.puff_y * (1.0f - pull) + target_y * pull;
  }
}

void OVL_draw_smoke(overlay_smoke& s, float W, float H)
{
  const bool burning = !flt.empty() && flt[0].broken(1, fail_smoke_in_cockpit, 0) != 0;
  s.step(xtim.frame_period, burning, xtim.total_flight_time);
  const bool outside = zoom.view_type >= first_outside_view && zoom.view_type <= last_outside_view;
  if (s.srat <= 0.0f || outside) return;
  if (!s.inited) s.scatter(W, H);

  OGL_fillrect(col_smoke, s.srat * veil_alpha, 0.0f, 0.0f, W, H);
  OGL_setstate(1, 1, 1, 1, 1, 1);  // fog, lighting and depth off; one texture; blending on
  tman.bind_ref(smoke_tex, 0, 0);
  s.drift(xtim.total_running_time, xtim.frame_period, W, H);
  glBegin(GL_QUADS);
  for (const smoke_puff& p : s.puffs) {
    colr.set_index(col_smoke, p.puff_alp * s.srat);
    // Corners at the puff's size from its centre, a quarter turn apart.
    const float a = (p.puff_phi + 45.0f) * deg_to_rad;
    const float c = std::cos(a) * p.puff_siz, n = std::sin(a) * p.puff_siz;
    glTexCoord2f(p.puff_s1, p.puff_t1);
    glVertex2f(p.puff_x - c, p.puff_y - n);
    glTexCoord2f(p.puff_s2, p.puff_t1);
    glVertex2f(p.puff_x + n, p.puff_y - c);
    glTexCoord2f(p.puff_s2, p.puff_t2);
    glVertex2f(p.puff_x + c, p.puff_y + n);
    glTexCoord2f(p.puff_s1, p.puff_t2);
    glVertex2f(p.puff_x - n, p.puff_y + c);
  }
  glEnd();
}
