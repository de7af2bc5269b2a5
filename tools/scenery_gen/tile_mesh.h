#pragma once
// One tile's terrain mesh: a regular grid of vertices over the one-degree
// tile, two triangles per grid cell, each with its land class. Grid lines
// are counted from a planet-wide origin, so a tile's edge vertices are the
// very positions, heights and normals of its neighbour's.
#include <cstdint>
#include <vector>

#include "height_field.h"
#include "land_classes.h"

namespace scenery_gen {

struct tile_mesh {
  // Cells per side: 255 divides the 16-bit range, so every grid position is
  // stored exactly in the tile's point pool, and (255 + 1)^2 vertices fill
  // one pool.
  static constexpr int cells = 255;
  static constexpr int side = cells + 1;

  int lat = 0;  // south-west corner
  int lon = 0;
  // Per vertex, row-major from the south-west corner (row r is latitude
  // lat + r / cells, column c longitude lon + c / cells).
  std::vector<double> elevation_m;
  std::vector<float> normal_x, normal_z;  // east and south parts of the unit normal
  std::vector<std::uint8_t> water;
  // Per triangle: two per cell, cell (r, c) at 2 * (r * cells + c).
  std::vector<std::uint8_t> triangle_class;

  static int vertex(int row, int col) { return row * side + col; }
  double vertex_lat(int row) const;
  double vertex_lon(int col) const;
  // The corners of triangle t of a cell, clockwise seen from above (the
  // front-face winding of the terrain and of the ground-height test).
  static void cell_triangle(int row, int col, int t, int out[3]);
};

tile_mesh build_tile_mesh(const height_field& field, int lat, int lon);

}  // namespace scenery_gen
