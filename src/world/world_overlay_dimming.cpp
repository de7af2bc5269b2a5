/*
 * Turns load factor and cabin altitude into three levels and covers the view with one blended
 * quad. Each frame OVL_dim_view either clears the levels or steps them, then uses their capped sum
 * as opacity and the red-out share as colour. The levels live in the caller's overlay_dimming,
 * which must persist between frames for the lag to work.
 */
#include "world/world_overlay_dimming.h"

#include <algorithm>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "render/reno.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr float redout_from_g = -2.5f;
constexpr float blackout_from_g = 7.0f, blackout_span_g = 3.0f;
constexpr float hypoxia_from_ft = 12500.0f, hypoxia_per_ft = 0.0004f, hypoxia_rate = 0.1f;
constexpr float pressurised_above_psi = 0.01f;
constexpr float shown_above = 0.01f;
constexpr int first_outside_view = 16, last_outside_view = 24;

float ratio(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void overlay_dimming::step(float dt, float g, bool pressurised, float cabin_alt_ft)
{
  g_redout = (1.0f - dt) * g_redout + dt * ratio(redout_from_g - g);
  // At 8.5 g the target is (8.5 - 7) / 3 = 0.5; starting from 0, a frame of 0.02 s moves the level
  // to 0.01.
  g_blackout = (1.0f - dt) * g_blackout + dt * ratio((g - blackout_from_g) / blackout_span_g);
  if (pressurised) {
    const float k = hypoxia_rate * dt;
    // The target reaches 1 at 15,000 ft (2,500 x 0.0004), and k makes this lag ten times slower
    // than the g levels.
    o2_blackout = (1.0f - k) * o2_blackout + k * ratio((cabin_alt_ft - hypoxia_from_ft) * hypoxia_per_ft);
  }
}

float overlay_dimming::total() const { return std::min(g_redout + g_blackout + o2_blackout, 1.0f); }

float overlay_dimming::redness() const
{
  const float t = total();
  // With red-out 0.8 and hypoxia 0.6 the total is capped at 1, so the share is 0.8; the test
  // avoids dividing by 0.
  return t > 0.0f ? ratio(g_redout / t) : 0.0f;
}

void OVL_dim_view(overlay_dimming& d, float W, float H)
{
  const bool outside = zoom.view_type >= first_outside_view && zoom.view_type <= last_outside_view;
  // The empty test must stay ahead of the flt[0] read. Clearing here means no old level shows when
  // dimming resumes.
  if (outside || reno.draw_gload == 0 || xtim.first_frame != 0 || flt.empty() || flt[0].veh_link == nullptr) {
    d.clear();
    return;
  }
  const flt_class& f = flt[0];
  d.step(xtim.frame_period, f.g_nrml, f.veh_link->acf_max_press_diff > pressurised_above_psi,
         f.cabin_altitude_actual_m_msl);  // feet, despite the name
  const float total = d.total();
  if (total <= shown_above) return;
  OGL_setstate(1, 0, 1, 1, 1, 1);  // fog, texture, lighting and depth off; blending on
  const float red = d.redness() * colr.cockpit_light_level[0];
  if (total > 0.99f)
    glColor3f(red, 0.0f, 0.0f);
  else
    glColor4f(red, 0.0f, 0.0f, total);
  glBegin(GL_QUADS);
  glVertex2f(0.0f, 0.0f);
  glVertex2f(W, 0.0f);
  glVertex2f(W, H);
  glVertex2f(0.0f, H);
  glEnd();
}
