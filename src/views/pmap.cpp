#include "views/pmap.h"

#include <algorithm>

#include "sim/xtim.h"
#include "ui/wins.h"

pmap_class pmap;

namespace {

constexpr int win_planet = 16;
constexpr int cmd_left = 843, cmd_right = 844, cmd_up = 845, cmd_down = 846;
constexpr int cmd_zoom_in = 849, cmd_zoom_out = 850;
constexpr int fast_offset = 8;  // 851 to 858 are the fast forms of 843 to 850
constexpr float fast = 5.0f;
constexpr float turn_deg_per_s = 25.0f;
constexpr float zoom_lo = 0.2f, zoom_hi = 100000.0f;

}  // namespace

// The planet window turns its globe and zooms; the 2-D map's panning is
// not kept yet, so elsewhere only the command is remembered.
void pmap_class::poke_pmap(int cmnd_index)
{
  pmap_cmnd_index = cmnd_index;
  float m = 1.0f;
  int c = cmnd_index;
  if (c >= cmd_left + fast_offset && c <= cmd_zoom_out + fast_offset) {
    c -= fast_offset;
    m = fast;
  }
  const float dt = xtim.smoothed_frame_period;
  if (wins.cur_win == win_planet) {
    const float step = m * turn_deg_per_s * dt;
    if (c == cmd_left) heading_3d += step;
    if (c == cmd_right) heading_3d -= step;
    while (heading_3d > 360.0f) heading_3d -= 360.0f;
    while (heading_3d < 0.0f) heading_3d += 360.0f;
    if (c == cmd_up) pitch_3d = std::clamp(pitch_3d - step, -89.0f, 89.0f);
    if (c == cmd_down) pitch_3d = std::clamp(pitch_3d + step, -89.0f, 89.0f);
  }
  const float f = 1.0f + 2.0f * m * dt;
  if (c == cmd_zoom_in) map_scale *= f;
  if (c == cmd_zoom_out) map_scale /= f;
  map_scale = std::clamp(map_scale, zoom_lo, zoom_hi);
}
