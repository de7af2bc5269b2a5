#pragma once
// Scenery-effect switches, tunable as "sim/private/controls/reno/..."
// data references.
inline constexpr int stuf_fire_points = 10;

struct stuf_record {
  int draw_deer_birds = 1;
  int draw_fire_ball = 1;  // also "sim/graphics/settings/draw_forestfires"
  int draw_boats = 1;
  int draw_aurora = 0;
  // The forest fires: whether one lies in the loaded region, which slots
  // burn (a water drop puts a slot out) and the points they burn at, local
  // x, y, z in metres.
  int fire_found = 0;
  int fire_on[stuf_fire_points] = {};
  float fire_pts[stuf_fire_points][3] = {};
};

extern stuf_record stuf;
