#include "airport_buildings.h"

#include <cmath>

#include "airport_building_paths.h"
#include "building_sheet.h"
#include "png_write.h"

namespace world_art {

namespace {

using bs = building_swatch;

// Roofs and decks aircraft and helicopters may stand on.
const std::string hard_roof = "ATTR_hard concrete";
const std::string soft = "ATTR_no_hard";

textured_object on_sheet() { return textured_object(building_sheet, building_sheet_lit); }

// The tower's octagonal shaft in storeys, so its slot windows keep their
// size whatever the height.
void tower_shaft(textured_object& o, float y0, float y1, float r, float storey)
{
  const int storeys = static_cast<int>(std::lround((y1 - y0) / storey));
  for (int i = 0; i < storeys; ++i)
    o.prism(0, 0, y0 + (y1 - y0) * i / storeys, y0 + (y1 - y0) * (i + 1) / storeys, r, r, 8, uv(bs::shaft), false);
}

// Cab floor, the outward-leaning glazing, the roof slab and the antenna.
// The near level carries the antenna and the hard roof; the far level
// would only repeat the roof's triangles in the object's hard surfaces.
void tower_cab(textured_object& o, float y, bool near)
{
  o.prism(0, 0, y, y + 2.0f, 8.4f, 8.6f, 8, uv(bs::concrete), true);
  o.prism(0, 0, y + 2.0f, y + 7.0f, 7.8f, 8.6f, 8, uv(bs::cab_glass), false);
  o.prism(0, 0, y + 7.0f, y + 8.2f, 9.2f, 9.2f, 8, uv(bs::concrete), false);
  o.disc(0, 0, y + 7.0f, 9.2f, 8, uv(bs::concrete), false);
  if (near) o.line(hard_roof);
  o.disc(0, 0, y + 8.2f, 9.2f, 8, uv(bs::roof), true);
  if (!near) return;
  o.line(soft);
  o.prism(0, 0, y + 8.2f, y + 16.0f, 0.2f, 0.1f, 4, uv(bs::chassis), true);
}

// The base block with its entrance on the south side.
void tower_base(textured_object& o, float bay)
{
  o.block(-16, -10, 16, 10, 0, 8, uv(bs::office_band), bay, 4, uv(bs::roof));
  o.quad({-4, 0, 10.05f}, {4, 0, 10.05f}, {4, 5, 10.05f}, {-4, 5, 10.05f}, uv(bs::entrance));
}

// A barrel roof over x0..x1 from the eaves at y_eaves up to y_crown,
// spanning z0..z1, with its gable ends filled; hard when asked.
void barrel_roof(textured_object& o, float x0, float x1, float z0, float z1, float y_eaves, float y_crown,
                 int segments, bool hard)
{
  auto x_at = [&](int k) { return x0 + (x1 - x0) * k / segments; };
  auto y_at = [&](int k) {
    const float t = 2.0f * k / segments - 1.0f;
    return y_eaves + (y_crown - y_eaves) * (1.0f - t * t);
  };
  const int bays = std::max(1, static_cast<int>(std::lround((z1 - z0) / 20.0f)));
  if (hard) o.line(hard_roof);
  for (int k = 0; k < segments; ++k)
    o.tiled_quad({x_at(k), y_at(k), z1}, {x_at(k + 1), y_at(k + 1), z1}, {x_at(k + 1), y_at(k + 1), z0},
                 {x_at(k), y_at(k), z0}, uv(bs::roof), 1, bays);
  if (hard) o.line(soft);
  for (int k = 0; k < segments; ++k) {
    const float xa = x_at(k), xb = x_at(k + 1), ya = y_at(k), yb = y_at(k + 1);
    if (ya <= y_eaves && yb <= y_eaves) continue;
    o.quad({xb, y_eaves, z0}, {xa, y_eaves, z0}, {xa, ya, z0}, {xb, yb, z0}, uv(bs::cladding));
    o.quad({xa, y_eaves, z1}, {xb, y_eaves, z1}, {xb, yb, z1}, {xa, ya, z1}, uv(bs::cladding));
  }
}

// The door face at z0 across x0..x1: leaves of about leaf_m metres in the
// opening, cladding on both sides of it and above it up to y_eaves.
void door_face(textured_object& o, float x0, float x1, float z0, float opening_half, float door_h, float y_eaves,
               float leaf_m)
{
  o.wall(x1, z0, opening_half, z0, 0, y_eaves, uv(bs::cladding), 4, 4);
  o.wall(-opening_half, z0, x0, z0, 0, y_eaves, uv(bs::cladding), 4, 4);
  if (door_h < y_eaves) o.wall(opening_half, z0, -opening_half, z0, door_h, y_eaves, uv(bs::cladding), 4, 4);
  o.wall(opening_half, z0, -opening_half, z0, 0, door_h, uv(bs::hangar_door), leaf_m, door_h);
}

// A personnel door on the east wall at z, standing just proud of it.
void side_door(textured_object& o, float x_wall, float z)
{
  o.quad({x_wall + 0.05f, 0, z + 2}, {x_wall + 0.05f, 0, z - 2}, {x_wall + 0.05f, 4, z - 2},
         {x_wall + 0.05f, 4, z + 2}, uv(bs::steel_door));
}

}  // namespace

// About 70 m to the top of the antenna: a base block, an octagonal shaft
// and the glazed cab.
textured_object control_tower()
{
  textured_object o = on_sheet();
  o.lod(0, 3000);
  tower_base(o, 4);
  tower_shaft(o, 8, 50, 4.5f, 4.2f);
  tower_cab(o, 50, true);
  o.lod(3000, 30000);
  tower_base(o, 32);
  o.prism(0, 0, 8, 50, 4.5f, 4.5f, 8, uv(bs::concrete), false);
  tower_cab(o, 50, false);
  return o;
}

// A 320 m long, two-level terminal: the glazed upper concourse along both
// long sides, offices below, entrances on the landside (+z), plant on the
// roof.
textured_object terminal()
{
  const float x0 = -160, x1 = 160, z0 = -30, z1 = 30, lower = 5, top = 17;
  textured_object o = on_sheet();
  o.lod(0, 4000);
  for (auto [a, b] : {std::pair{x0, x1}, std::pair{x1, x0}}) {
    const float z = a < b ? z1 : z0;
    o.wall(a, z, b, z, 0, lower, uv(bs::office_band), 4, lower);
    o.wall(a, z, b, z, lower, top, uv(bs::glass_storey), 4, 4);
  }
  o.wall(x1, z1, x1, z0, 0, top, uv(bs::concrete), 10, 6);
  o.wall(x0, z0, x0, z1, 0, top, uv(bs::concrete), 10, 6);
  for (float x : {-110.0f, -50.0f, 10.0f, 70.0f})
    o.quad({x, 0, z1 + 0.05f}, {x + 12, 0, z1 + 0.05f}, {x + 12, lower, z1 + 0.05f}, {x, lower, z1 + 0.05f},
           uv(bs::entrance));
  o.block(-24, -8, 24, 8, top, top + 4, uv(bs::cladding), 4, 4, uv(bs::roof));
  o.line(hard_roof);
  o.tiled_quad({x0, top, z1}, {x1, top, z1}, {x1, top, z0}, {x0, top, z0}, uv(bs::roof), 16, 3);
  o.line(soft);

  o.lod(4000, 25000);
  o.block(x0, z0, x1, z1, 0, top, uv(bs::glass_storey), 16, top, uv(bs::roof));
  return o;
}

// A wide-body maintenance hangar: 100 m wide, 80 m deep, doors 90 m by
// 24 m, under a barrel roof rising to 30 m.
textured_object hangar_large()
{
  const float x0 = -50, x1 = 50, z0 = -40, z1 = 40, eaves = 24, crown = 30;
  textured_object o = on_sheet();
  o.lod(0, 4000);
  door_face(o, x0, x1, z0, 45, eaves, eaves, 6);
  o.wall(x1, z1, x1, z0, 0, eaves, uv(bs::cladding), 4, 4);
  o.wall(x0, z0, x0, z1, 0, eaves, uv(bs::cladding), 4, 4);
  o.wall(x0, z1, x1, z1, 0, eaves, uv(bs::cladding), 4, 4);
  side_door(o, x1, -30);
  side_door(o, x1, 30);
  barrel_roof(o, x0, x1, z0, z1, eaves, crown, 10, true);

  o.lod(4000, 20000);
  door_face(o, x0, x1, z0, 45, eaves, eaves, 6);
  o.wall(x1, z1, x1, z0, 0, eaves, uv(bs::cladding), 20, eaves);
  o.wall(x0, z0, x0, z1, 0, eaves, uv(bs::cladding), 20, eaves);
  o.wall(x0, z1, x1, z1, 0, eaves, uv(bs::cladding), 20, eaves);
  barrel_roof(o, x0, x1, z0, z1, eaves, crown, 2, false);
  return o;
}

// A corporate or general-aviation hangar: 30 m by 25 m, 7 m to the eaves
// under a ridge at 9 m, doors 26 m by 6 m.
textured_object hangar_small()
{
  const float x0 = -15, x1 = 15, z0 = -12.5f, z1 = 12.5f, eaves = 7, ridge = 9;
  textured_object o = on_sheet();
  door_face(o, x0, x1, z0, 13, 6, eaves, 5.2f);
  o.wall(x1, z1, x1, z0, 0, eaves, uv(bs::cladding), 4, 3.5f);
  o.wall(x0, z0, x0, z1, 0, eaves, uv(bs::cladding), 4, 3.5f);
  o.wall(x0, z1, x1, z1, 0, eaves, uv(bs::cladding), 4, 3.5f);
  side_door(o, x1, -8);
  o.tri({x1, eaves, z0}, {x0, eaves, z0}, {0, ridge, z0}, uv(bs::cladding));
  o.tri({x0, eaves, z1}, {x1, eaves, z1}, {0, ridge, z1}, uv(bs::cladding));
  o.line(hard_roof);
  o.tiled_quad({x0, eaves, z1}, {0, ridge, z1}, {0, ridge, z0}, {x0, eaves, z0}, uv(bs::roof), 1, 2);
  o.tiled_quad({0, ridge, z1}, {x1, eaves, z1}, {x1, eaves, z0}, {0, ridge, z0}, uv(bs::roof), 1, 2);
  o.line(soft);
  return o;
}

bool write_airport_buildings(const std::string& package, std::ostream& library)
{
  const std::string folder = package + "objects/";
  if (!write_png(folder + building_sheet, draw_building_sheet(false))) return false;
  if (!write_png(folder + building_sheet_lit, draw_building_sheet(true))) return false;
  const struct {
    const char* path;
    textured_object (*make)();
  } objects[] = {
      {control_tower_path, control_tower}, {terminal_path, terminal},     {hangar_large_path, hangar_large},
      {hangar_small_path, hangar_small},   {fuel_truck_path, fuel_truck},
  };
  for (const auto& o : objects) {
    const std::string path = o.path;
    const std::string file = "objects/" + path.substr(path.rfind('/') + 1);
    if (!o.make().write(package + file)) return false;
    library << "EXPORT " << path << " " << file << "\n";
  }
  return static_cast<bool>(library);
}

}  // namespace world_art
