/*
 * Works out the map's scale and pan from the map state.
 */
#include "windows/map_view.h"

#include "utl/geoid.h"

namespace {
constexpr float region_fallback_mtr = 111120.0f;  // one degree of latitude
}

map_view map_view_for(const pmap_class& m, float z0, float z1)
{
  map_view v;
  const float span = z1 > z0 ? z1 - z0 : region_fallback_mtr;
  // A box 500 high at scale 2 over 100000 m gives 0.01 points per metre.
  v.ppm = m.map_box_h > 0.0f ? m.map_box_h * m.map_scale / span : 1.0f;
  v.px0 = m.map_box_cx;
  v.py0 = m.map_box_cy;
  v.pan_x = m.center_x;
  v.pan_z = m.center_z;
  return v;
}

map_view map_view_now(const pmap_class& m) { return map_view_for(m, geoid.z_min, geoid.z_max); }
