/*
 * Draws the pan disc and zoom buttons and turns the frame's mouse input into changes of pmap.
 * Wheel notches are used up first, then a held button is tested against the zoom row and the disc,
 * and a hit on the disc ends the call early. The same disc moves the 2-D centre or, in the planet
 * window, the globe's heading and pitch.
 */
#include "views/button_pan_zoom.h"

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/btn_element.h"
#include "ui/btn_push.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "utl/translate.h"
#include "views/pmap.h"

namespace {

constexpr int planet_window = 16;
constexpr int element_col = 61;
constexpr float rad_to_deg = 57.29577951f;
constexpr float pan_rate = 0.05f;
constexpr float turn_rate = 4.0f;

float wrap_360(float a)
{
  while (a < 0.0f) a += 360.0f;
  while (a >= 360.0f) a -= 360.0f;
  return a;
}

}  // namespace

bool pan_disc_step(float x, float y, float mx, float my, float dt, float D, bool planet)
{
  if (mx < x - 30.0f || mx > x + 30.0f || my < y - 30.0f || my > y + 30.0f) return false;
  const float dx = mx - x, dy = my - y;
  // The angle runs from straight up towards the right, so r * sin(a) is dx and r * cos(a) is dy;
  // the speed therefore grows with the distance from the centre.
  const float a = wrap_360(std::atan2(dx, dy) * rad_to_deg) / rad_to_deg;
  const float r = std::sqrt(dx * dx + dy * dy);
  if (planet) {
    pmap.map_3d_heading = wrap_360(pmap.map_3d_heading - turn_rate * dt * r * std::sin(a) / pmap.map_scale);
    pmap.map_3d_pitch =
        std::clamp(pmap.map_3d_pitch - turn_rate * dt * r * std::cos(a) / pmap.map_scale, -89.0f, 89.0f);
  } else {
    // With dt 0.02, D 100000, scale 1 and the mouse 30 points right of the centre, the step is
    // 0.05 * 0.02 * 100000 * 30 = 3000 metres.
    pmap.center_x += pan_rate * dt * D * r * std::sin(a) / pmap.map_scale;
    pmap.center_z -= pan_rate * dt * D * r * std::cos(a) / pmap.map_scale;
  }
  return true;
}

int button_pan_zoom(float x, float y)
{
  const bool planet = wins.cur_win == planet_window;
  BTN_util_element(x, y, 206, 189, 28, 28, element_col);
  BTN_util_element(x - 15, y - 45, 223, 123, 15, 9, element_col);
  BTN_util_element(x + 15, y - 45, 254, 123, 15, 9, element_col);

  while (mnw.wheel_count < 0) {
    ++mnw.wheel_count;
    pmap.poke_pmap(cmnd_map_zoom_out);
  }
  while (mnw.wheel_count > 0) {
    --mnw.wheel_count;
    pmap.poke_pmap(cmnd_map_zoom_in);
  }
  if (mnw.mouse_is_down) {
    const float mx = mnw.mouse_x, my = mnw.mouse_y;  // already window-relative
    // The row ends at y - 35 and the disc's square starts at y - 30, so one press cannot both zoom
    // and pan.
    const bool zoom_row = my >= y - 55.0f && my <= y - 35.0f;
    if (zoom_row && mx >= x - 30.0f && mx <= x) pmap.poke_pmap(cmnd_map_zoom_out);
    if (zoom_row && mx >= x && mx <= x + 30.0f) pmap.poke_pmap(cmnd_map_zoom_in);
    if (pan_disc_step(x, y, mx, my, xtim.smoothed_frame_period, geoid.z_max - geoid.z_min, planet)) return 1;
  }
  const int lit = !planet && pmap.map_follow_acf;
  if (BTN_action(x - 2, y - 67, 0, lit, 0, UTL_translate_string("center on acft"), "-")) {
    if (!planet) {
      pmap.map_follow_acf = !pmap.map_follow_acf;
    } else if (!flt.empty()) {
      pmap.map_3d_heading = -90.0f - flt[0].lon_deg;
      pmap.map_3d_pitch = -flt[0].lat_deg;
    }
  }
  return 0;
}
