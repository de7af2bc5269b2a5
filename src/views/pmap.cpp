#include "views/pmap.h"

#include <algorithm>

#include "sim/xtim.h"
#include "ui/wins.h"

pmap_class pmap;

namespace {

constexpr int planet_window = 16;
constexpr int map_window = 15;
constexpr float pan_metres_per_s = 30000.0f;
constexpr float turn_deg_per_s = 25.0f;
constexpr float fast_factor = 5.0f;
constexpr float pitch_limit = 89.0f;

float wrap_360(float a)
{
  while (a < 0.0f) a += 360.0f;
  while (a >= 360.0f) a -= 360.0f;
  return a;
}

}  // namespace

void pmap_class::set_box(float l, float b, float r, float t)
{
  map_box_l = l;
  map_box_b = b;
  map_box_r = r;
  map_box_t = t;
  map_box_w = r - l;
  map_box_h = t - b;
  map_box_cx = 0.5f * (l + r);
  map_box_cy = 0.5f * (b + t);
}

void pmap_class::poke_pmap(int cmnd_index) { poke_pmap_dt(cmnd_index, xtim.smoothed_frame_period); }

void pmap_class::poke_pmap_dt(int cmnd_index, float dt)
{
  pmap_cmnd_index = cmnd_index;
  int c = cmnd_index;
  float m = 1.0f;
  if (c >= cmnd_map_left + cmnd_map_fast_offset && c <= cmnd_map_zoom_out + cmnd_map_fast_offset) {
    c -= cmnd_map_fast_offset;
    m = fast_factor;
  }
  const bool in_3d = wins.cur_win == map_window && map_has_3d;
  const bool turn = wins.cur_win == planet_window || in_3d;
  if (!turn) {
    const float step = m * pan_metres_per_s / map_scale * dt;
    switch (c) {
      case cmnd_map_left: center_x -= step; map_follow_acf = 0; break;
      case cmnd_map_right: center_x += step; map_follow_acf = 0; break;
      case cmnd_map_up: center_z -= step; map_follow_acf = 0; break;
      case cmnd_map_down: center_z += step; map_follow_acf = 0; break;
      default: break;
    }
  } else {
    const float step = m * turn_deg_per_s * dt;
    switch (c) {
      case cmnd_map_left: map_3d_heading = wrap_360(map_3d_heading + step); break;
      case cmnd_map_right: map_3d_heading = wrap_360(map_3d_heading - step); break;
      case cmnd_map_up: map_3d_pitch = std::clamp(map_3d_pitch - step, -pitch_limit, pitch_limit); break;
      case cmnd_map_down: map_3d_pitch = std::clamp(map_3d_pitch + step, -pitch_limit, pitch_limit); break;
      default: break;
    }
    if (in_3d) map_3d_pitch = std::max(map_3d_pitch, 0.0f);
  }
  const float f = 1.0f + 2.0f * m * dt;
  if (c == cmnd_map_zoom_in) map_scale *= f;
  if (c == cmnd_map_zoom_out) map_scale /= f;
  map_scale = std::clamp(map_scale, map_scale_min, map_scale_max);
}
