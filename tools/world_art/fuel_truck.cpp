// A ten-metre airport fuel truck: cab forward (-z), tank behind it, three
// axles; headlights, tail lights and marker lamps glow on the lit sheet.
#include "airport_buildings.h"
#include "building_sheet.h"

namespace world_art {

namespace {

using bs = building_swatch;

// A box whose faces each take their own swatch: front (-z), back, sides, top.
void panel_box(textured_object& o, vec3 lo, vec3 hi, const swatch& front, const swatch& back, const swatch& side,
               const swatch& top, int side_bays)
{
  const float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
  o.quad({x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, front);
  o.quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, back);
  o.tiled_quad({x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, side, side_bays, 1);
  o.tiled_quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, side, side_bays, 1);
  o.quad({x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, top);
}

}  // namespace

textured_object fuel_truck()
{
  textured_object o(building_sheet, building_sheet_lit);
  const float wheel_r = 0.5f;
  o.box({-1.05f, 0.45f, -4.9f}, {1.05f, 0.95f, 4.9f}, uv(bs::chassis), uv(bs::chassis));
  panel_box(o, {-1.25f, 0.95f, -5.0f}, {1.25f, 3.2f, -2.6f}, uv(bs::cab_front), uv(bs::chassis), uv(bs::cab_side),
            uv(bs::chassis), 1);
  panel_box(o, {-1.2f, 0.95f, -2.4f}, {1.2f, 3.1f, 4.9f}, uv(bs::chassis), uv(bs::tank_rear), uv(bs::tank_side),
            uv(bs::concrete), 2);
  for (float z : {-3.8f, 1.9f, 3.7f})
    for (float side : {-1.0f, 1.0f})
      o.lying_cylinder({side * 0.8f, wheel_r, z}, {side * 1.15f, wheel_r, z}, wheel_r, 10, uv(bs::tyre),
                       uv(bs::tyre));
  return o;
}

}  // namespace world_art
