#pragma once
// The layout of the map and instructor window, recomputed every frame from
// its toggles: margins, the instrument column, the profile strip and the
// map box, window points.
#include "views/pmap.h"

struct pmap_layout {
  float L = 15, R = 119, C = 0, T = 67, B = 5, P = 0;
  float Bm = 20;              // bottom of the map box
  float box_r = 0, box_t = 0;  // W - R, H - T
};

pmap_layout pmap_layout_for(const pmap_class& m, float W, float H, bool replaying);
