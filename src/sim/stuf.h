#pragma once
// Scenery-effect switches, tunable as "sim/private/controls/reno/..."
// data references.
struct stuf_record {
  int draw_deer_birds = 1;
  int draw_fire_ball = 1;  // also "sim/graphics/settings/draw_forestfires"
  int draw_boats = 1;
  int draw_aurora = 0;
};

extern stuf_record stuf;
