/*
 * Samples the height field on a tile's grid and derives heights, normals, water flags and a land
 * class per triangle. build_tile_mesh works in two passes: the vertices come first, because the
 * triangle pass averages the samples and slopes of its three corners. Vertex positions come from
 * planet-wide grid numbers, so adjacent tiles query the field at identical coordinates along their
 * common edge.
 */
#include "tile_mesh.h"

#include <cmath>
#include <numbers>

namespace scenery_gen {

namespace {

constexpr double metres_per_deg_lat = 111195.0;

// Grid lines from latitude -90 and longitude -180, so both tiles at an edge
// compute its coordinates from the same integers.
double grid_degrees(int origin, int tile_corner, int index)
{
  // Latitude 48 is (47 + 90) * 255 + 255 = 35190 as the top row of tile 47 and (48 + 90) * 255 + 0
  // = 35190 as the bottom row of tile 48.
  const long global = static_cast<long>(tile_corner - origin) * tile_mesh::cells + index;
  return origin + static_cast<double>(global) / tile_mesh::cells;
}

}  // namespace

double tile_mesh::vertex_lat(int row) const { return grid_degrees(-90, lat, row); }
double tile_mesh::vertex_lon(int col) const { return grid_degrees(-180, lon, col); }

void tile_mesh::cell_triangle(int row, int col, int t, int out[3])
{
  // Both triangles share the diagonal from north-west to south-east.
  const int sw = vertex(row, col), se = vertex(row, col + 1), nw = vertex(row + 1, col), ne = vertex(row + 1, col + 1);
  if (t == 0) {
    out[0] = sw, out[1] = nw, out[2] = se;
  } else {
    out[0] = nw, out[1] = ne, out[2] = se;
  }
}

tile_mesh build_tile_mesh(const height_field& field, int lat, int lon)
{
  tile_mesh m;
  m.lat = lat;
  m.lon = lon;
  constexpr int side = tile_mesh::side;
  constexpr int cells = tile_mesh::cells;

  // Samples with a one-cell border, so edge normals come from the same
  // neighbours on both sides of a tile edge.
  constexpr int wide = side + 2;
  std::vector<ground_sample> samples(static_cast<size_t>(wide) * wide);
  // Row and column 0 of the samples lie one cell outside the tile, hence the -1 here and the +1 in
  // sample().
  for (int r = 0; r < wide; ++r)
    for (int c = 0; c < wide; ++c) samples[r * wide + c] = field.at(m.vertex_lat(r - 1), m.vertex_lon(c - 1));
  auto sample = [&](int row, int col) -> const ground_sample& { return samples[(row + 1) * wide + (col + 1)]; };

  const size_t count = static_cast<size_t>(side) * side;
  m.elevation_m.resize(count);
  m.normal_x.resize(count);
  m.normal_z.resize(count);
  m.water.resize(count);
  const double step_north = metres_per_deg_lat / cells;
  std::vector<double> up(count);
  for (int r = 0; r < side; ++r) {
    // Meridians converge toward the poles, so the east step shrinks with latitude: about 436 m
    // north but 295 m east near 47.45 degrees.
    const double step_east = step_north * std::cos(m.vertex_lat(r) * std::numbers::pi / 180.0);
    for (int c = 0; c < side; ++c) {
      const int v = tile_mesh::vertex(r, c);
      m.elevation_m[v] = sample(r, c).elevation_m;
      m.water[v] = sample(r, c).water ? 1 : 0;
      const double d_east = (sample(r, c + 1).elevation_m - sample(r, c - 1).elevation_m) / (2.0 * step_east);
      const double d_north = (sample(r + 1, c).elevation_m - sample(r - 1, c).elevation_m) / (2.0 * step_north);
      // x east, y up, z south: the surface y = h rises by d_north going north, -z.
      const double len = std::sqrt(d_east * d_east + 1.0 + d_north * d_north);
      // For a slope rising 0.75 to the east and level to the north, len is 1.25, normal_x is -0.6
      // and up is 0.8, which counts as 0.2 in the slope below.
      m.normal_x[v] = static_cast<float>(-d_east / len);
      m.normal_z[v] = static_cast<float>(d_north / len);
      up[v] = 1.0 / len;
    }
  }

  m.triangle_class.resize(static_cast<size_t>(cells) * cells * 2);
  for (int r = 0; r < cells; ++r)
    for (int c = 0; c < cells; ++c)
      for (int t = 0; t < 2; ++t) {
        int corner[3];
        tile_mesh::cell_triangle(r, c, t, corner);
        // One dry corner is enough to make the triangle land; its wet corners then set the shore
        // flag.
        const bool all_water = m.water[corner[0]] && m.water[corner[1]] && m.water[corner[2]];
        land_class lc = lc_water;
        if (!all_water) {
          // The triangle's ground: its corners' mean, read from the samples.
          ground_sample mean;
          double slope = 0.0;
          bool shore = false;
          for (int k = 0; k < 3; ++k) {
            const ground_sample& s = sample(corner[k] / side, corner[k] % side);
            mean.elevation_m += s.elevation_m / 3.0;
            mean.airport += s.airport / 3.0;
            mean.urban += s.urban / 3.0;
            mean.variety += s.variety / 3.0;
            slope += (1.0 - up[corner[k]]) / 3.0;
            shore = shore || s.water;
          }
          lc = choose_land_class(mean, slope, shore);
        }
        m.triangle_class[2 * (r * cells + c) + t] = static_cast<std::uint8_t>(lc);
      }
  return m;
}

}  // namespace scenery_gen
