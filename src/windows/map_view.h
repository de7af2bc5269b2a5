#pragma once
// The top-down projection of the 2-D local map: local metres (x east,
// z south) to window points in the map box, north up. At map_scale 1 the
// loaded region's north-south extent fills the box's height; one metre has
// the same size across and up.
#include "views/pmap.h"

struct map_view {
  float px0 = 0.0f, py0 = 0.0f;  // window point of the pan point
  float ppm = 1.0f;              // window points per metre
  float pan_x = 0.0f, pan_z = 0.0f;

  void to_pix(float x, float z, float& px, float& py) const
  {
    px = px0 + (x - pan_x) * ppm;
    py = py0 - (z - pan_z) * ppm;
  }
  void to_local(float px, float py, float& x, float& z) const
  {
    x = pan_x + (px - px0) / ppm;
    z = pan_z - (py - py0) / ppm;
  }
};

// The projection for the map state and the box it holds, over the region
// z0..z1 (north to south edge, local metres).
map_view map_view_for(const pmap_class& m, float z0, float z1);
// The same over the loaded region of the world frame; a frame without a
// region counts as one a degree high.
map_view map_view_now(const pmap_class& m);
