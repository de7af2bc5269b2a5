// Airport flattening: before a tile is read, the region's airports are
// entered into a 240 x 240 grid of 500 m cells around the tile centre, each
// with a box (its bounds and runways, widened by 500 m); the reader then
// puts a terrain vertex inside an airport's box at the airport's elevation.
#include <algorithm>
#include <cmath>

#include "apt/apt_bounds.h"
#include "apt/apt_tables.h"
#include "tiles/ren_degree.h"

static constexpr float cell_per_mtr = 0.002f;
static constexpr int grid_centre = flatten_grid_side / 2;
static constexpr float box_margin_mtr = 500.0f;
static constexpr float box_empty = 9.9e9f;
// Sea bases, heliports and kind 20 keep the terrain as it is.
static constexpr std::uint8_t unflattened_kinds[] = {apt_type_seaplane, apt_type_heliport, 20};

// Cell index along one axis: truncation toward zero, so the centre cell
// covers -500..500 m and every other cell 500 m.
static int cell_of(float v) { return static_cast<int>(v * cell_per_mtr) + grid_centre; }

namespace {

struct flat_box {
  float xmin = box_empty, xmax = -box_empty, zmin = box_empty, zmax = -box_empty;

  void grow(float x, float z)
  {
    xmin = std::min(xmin, x), xmax = std::max(xmax, x);
    zmin = std::min(zmin, z), zmax = std::max(zmax, z);
  }
  void grow(const UTL_geoid& frame, double lon, double lat, float ele)
  {
    float x, y, z;
    frame.lle_to_xyz(lon, lat, ele, x, y, z);
    grow(x, z);
  }
};

// The four corners of a runway's paved rectangle (its two ends widened by
// half its width on either side) in the frame at the given elevation.
void grow_by_runway(flat_box& box, const vec_rwy_struct& r, float ele, const UTL_geoid& frame)
{
  float e1[3], e2[3];
  frame.lle_to_xyz(r.end1_lon, r.end1_lat, ele, e1[0], e1[1], e1[2]);
  frame.lle_to_xyz(r.end2_lon, r.end2_lat, ele, e2[0], e2[1], e2[2]);
  float dx = e2[0] - e1[0], dz = e2[2] - e1[2];
  const float len = std::sqrt(dx * dx + dz * dz);
  if (len > 0.0f) dx /= len, dz /= len;
  const float px = -dz * r.width_mtr * 0.5f, pz = dx * r.width_mtr * 0.5f;
  for (const float* e : {e1, e2}) {
    box.grow(e[0] + px, e[2] + pz);
    box.grow(e[0] - px, e[2] - pz);
  }
}

}  // namespace

void REN_degree::init_flatten()
{
  for (auto* list : {&apt_xmin, &apt_xmax, &apt_zmin, &apt_zmax, &apt_elev}) list->clear();
  apt_grid.assign(flatten_grid_cells, -1);
  for (std::size_t k = 0; k < apt_lcl_to_wrl.size(); ++k) {
    const std::int32_t index = apt_lcl_to_wrl[k];
    const bool known = index >= 0 && static_cast<std::size_t>(index) < vec_apt.size();
    flat_box box;
    const float ele = known ? vec_apt[static_cast<std::size_t>(index)].elevation_mtr : 0.0f;
    if (known) {
      const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(index)];
      const lat_lon_bounds b = bounds_of(apt);
      if (!apt.runways.empty() || !apt.starts.empty()) {
        box.grow(frame, b.west, b.south, ele);
        box.grow(frame, b.east, b.south, ele);
        box.grow(frame, b.west, b.north, ele);
      }
      for (const vec_rwy_struct& r : apt.runways) grow_by_runway(box, r, ele, frame);
    }
    box.xmin -= box_margin_mtr, box.zmin -= box_margin_mtr;
    box.xmax += box_margin_mtr, box.zmax += box_margin_mtr;
    apt_xmin.push_back(box.xmin);
    apt_xmax.push_back(box.xmax);
    apt_zmin.push_back(box.zmin);
    apt_zmax.push_back(box.zmax);
    apt_elev.push_back(ele);
    if (!known || box.xmin > box.xmax) continue;  // an airport with nothing to place
    const std::uint8_t kind = vec_apt[static_cast<std::size_t>(index)].apt_type;
    if (std::find(std::begin(unflattened_kinds), std::end(unflattened_kinds), kind) != std::end(unflattened_kinds))
      continue;
    // Only the cells the box really covers: a column past the grid's edge
    // would wrap into the next row and could take a cell from a lower
    // airport whose box does hold it.
    const int i0 = std::max(cell_of(box.xmin), 0), i1 = std::min(cell_of(box.xmax), flatten_grid_side - 1);
    const int j0 = std::max(cell_of(box.zmin), 0), j1 = std::min(cell_of(box.zmax), flatten_grid_side - 1);
    for (int i = i0; i <= i1; ++i)
      for (int j = j0; j <= j1; ++j) {
        int& held = apt_grid[static_cast<std::size_t>(i + flatten_grid_side * j)];
        if (held == -1 || apt_elev[static_cast<std::size_t>(held)] < ele) held = static_cast<int>(k);
      }
  }
}

int REN_degree::handle_airport(const float pos[3], float* elev) const
{
  const float x = pos[0], z = pos[2];
  if (!(std::fabs(x) < 1e8f && std::fabs(z) < 1e8f)) return 0;  // far off or not a number
  const int cell = cell_of(x) + flatten_grid_side * cell_of(z);
  if (cell < 0 || cell >= flatten_grid_cells || apt_grid.empty()) return 0;
  const int k = apt_grid[static_cast<std::size_t>(cell)];
  if (k < 0) return 0;
  const auto kk = static_cast<std::size_t>(k);
  if (x < apt_xmin[kk] || x > apt_xmax[kk] || z < apt_zmin[kk] || z > apt_zmax[kk]) return 0;
  if (elev != nullptr) *elev = apt_elev[kk];
  return 1;
}
