/*
 * Reads the older tile's vertex grid into one shared work area and prepares it for the tile.
 * env_read_grid decodes one vertex at a time into local coordinates, land use and texture corners,
 * then repairs folds and, on Earth, rewrites the urban land use. env_normals_and_edges works on
 * the same grids afterwards, so it must follow a successful read with no other load in between.
 */
#include "dsf/env_grid.h"

#include <algorithm>
#include <cmath>

#include "render/reno.h"
#include "tiles/ren_degree.h"

namespace {

// A vertex may lie this far (degrees) outside its tile; border vertices are
// then snapped onto the edge.
constexpr float edge_tolerance = 0.001f;
// How far one step of the fold repair moves a vertex, metres.
constexpr float fold_step = 10.0f;
// Subtracted from the unsigned file value, so that it can express heights below zero: 10250 means
// 250 and 9900 means -100.
constexpr int elevation_offset = 10000;

// Land-use numbers the rewrite works with: 1 becomes the plain urban number,
// which turns dense, then denser on a coarse lattice.
constexpr std::uint16_t lu_urban_source = 1;
constexpr std::uint16_t lu_urban = 80;
constexpr std::uint16_t lu_urban_dense = 81;
constexpr std::uint16_t lu_urban_block = 82;
constexpr std::uint16_t lu_urban_core = 83;

int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void fold_repair(env_grids& g)
{
  auto& p = g.plane_xyz7;
  // The bounds leave the outer vertices where they are, which keeps the snapped tile edges in
  // place. Moves happen in the grid itself, so later vertices are tested against neighbours that
  // may already have moved.
  for (int j = 1; j <= g.jmax - 2; ++j)
    for (int i = 1; i <= g.imax - 2; ++i) {
      float* c = p[i][j];
      const float* a = p[i - 1][j];
      const float* b = p[i][j - 1];
      float dx = b[0] - a[0], dz = b[2] - a[2];
      // The cross product tells on which side of the line from a to b the vertex lies. In x and z,
      // with a at (0, 0) and b at (100, 100), a vertex at (40, 60) moves to (50, 50), still on the
      // line, then to (60, 40) and stops. The comparisons with b and a bound the loop.
      if (dx != 0.0f || dz != 0.0f)
        while ((c[0] - a[0]) * dz - (c[2] - a[2]) * dx <= 0.0f && c[0] < b[0] && c[2] > a[2]) {
          c[0] += fold_step;
          c[2] -= fold_step;
        }
      const float* d = p[i + 1][j];
      const float* e = p[i][j + 1];
      dx = e[0] - d[0], dz = e[2] - d[2];
      if (dx != 0.0f || dz != 0.0f)
        while ((c[0] - d[0]) * dz - (c[2] - d[2]) * dx <= 0.0f && c[0] > e[0] && c[2] < d[2]) {
          c[0] -= fold_step;
          c[2] += fold_step;
        }
    }
}

void rewrite_urban(env_grids& g)
{
  // This needs a complete pass of its own: the density test below looks at neighbours ahead of the
  // current vertex, which must already carry the new number.
  for (int j = 0; j <= g.jmax; ++j)
    for (int i = 0; i <= g.imax; ++i)
      if (g.land_use7[i][j] == lu_urban_source) g.land_use7[i][j] = lu_urban;
  for (int j = 0; j <= g.jmax; ++j)
    for (int i = 0; i <= g.imax; ++i) {
      std::uint16_t& lu = g.land_use7[i][j];
      if (lu != lu_urban) continue;
      bool dense = true;
      for (int di = -2; di <= 2 && dense; di += 2)
        for (int dj = -2; dj <= 2; dj += 2) {
          if (di == 0 && dj == 0) continue;
          if (g.land_use7[clampi(i + di, 0, g.imax)][clampi(j + dj, 0, g.jmax)] < lu_urban) {
            dense = false;
            break;
          }
        }
      if (dense) lu = lu_urban_dense;
      // These two lines override the density result, the second also the first: vertex (2, 3)
      // becomes 82, while (0, 0) and (8, 8) become 83.
      if (i % 10 < 4 && j % 10 < 4) lu = lu_urban_block;
      if (i % 8 < 2 && j % 8 < 2) lu = lu_urban_core;
    }
}

}  // namespace

env_grids& env_work()
{
  static env_grids grids;
  return grids;
}

// The word is taken apart by decimal digits. 213200045 gives d8 2, d7 1, d6 3 and l 200045, hence
// body_id 213, rotation 2 and land use 45. The texture cell is then a quarter wide, from (0.25,
// 0.5) to (0.5, 0.75).
env_terrain_word env_decode_terrain(std::int32_t t)
{
  env_terrain_word w{};
  const int d8 = t / 100000000;
  const int d7 = (t % 100000000) / 10000000;
  const int d6 = (t % 10000000) / 1000000;
  int l = t % 1000000;
  w.body_id = static_cast<std::uint8_t>(d8 * 100 + d7 * 10 + d6);
  const float k = d6 + 1 == 0 ? 1.0f : 1.0f / static_cast<float>(d6 + 1);
  w.rotation = l >= 400000 ? 4 : l >= 300000 ? 3 : l >= 200000 ? 2 : l >= 100000 ? 1 : 0;
  l -= w.rotation * 100000;
  w.land_use = static_cast<std::uint16_t>(l);
  if (l > 999) w.body_id = 0;

  float s0 = 0.0f, t0 = 0.0f;
  switch (w.rotation) {
    case 4: s0 = d8 * k, t0 = d7 * k; break;
    case 3: s0 = (d6 - d7) * k, t0 = d8 * k; break;
    case 2: s0 = (d6 - d8) * k, t0 = (d6 - d7) * k; break;
    case 1: s0 = d7 * k, t0 = (d6 - d8) * k; break;
    default: return w;
  }
  const float s1 = s0 + k, t1 = t0 + k;
  // The corners of the texture cell; each code step turns it a quarter.
  const float cell[4][2] = {{s0, t0}, {s0, t1}, {s1, t1}, {s1, t0}};
  for (int c = 0; c < 4; ++c) {
    const float* src = cell[(c + w.rotation) % 4];
    w.st[c][0] = src[0];
    w.st[c][1] = src[1];
  }
  return w;
}

bool env_read_grid(env_cursor& in, REN_degree& tile, int planet, std::string* why)
{
  env_grids& g = env_work();
  g.imax = env_file_imax[planet];
  g.jmax = env_file_jmax[planet];
  const float south = static_cast<float>(tile.lat), west = static_cast<float>(tile.lon);
  const double radius = tile.frame.radius;

  for (int j = 0; j <= g.jmax; ++j)
    for (int i = 0; i <= g.imax; ++i) {
      std::int32_t p = in.word();
      if (p < 0) p += 10000;
      float lat = south + static_cast<float>(p / 10000) / 9999.0f;
      float lon = west + static_cast<float>(p % 10000) / 9999.0f;
      const float h = static_cast<float>(in.be16()) - elevation_offset;
      if (lon < west - edge_tolerance || lon > west + 1.0f + edge_tolerance || lat < south - edge_tolerance ||
          lat > south + 1.0f + edge_tolerance) {
        *why = "Terrain lat/lon out of range!";
        return false;
      }
      const env_terrain_word w = env_decode_terrain(in.word());
      g.ter_body_id7[i][j] = w.body_id;
      g.land_use7[i][j] = w.land_use;
      if (w.rotation != 0)
        for (int c = 0; c < 4; ++c) g.color_st7[i][j][0][2 * c] = w.st[c][0], g.color_st7[i][j][0][2 * c + 1] = w.st[c][1];

      // Snapping comes after the tolerance check and before the conversion, so border vertices lie
      // on the exact degree line and the edge keys below hold the snapped values.
      if (i == 0) lon = west;
      if (i == g.imax) lon = west + 1.0f;
      if (j == 0) lat = south;
      if (j == g.jmax) lat = south + 1.0f;

      float* pos = g.plane_xyz7[i][j];
      tile.frame.lle_to_xyz(lon, lat, h, pos[0], pos[1], pos[2]);
      if (i == 0) g.left_key[j] = lat;
      if (i == g.imax) g.right_key[j] = lat;
      if (j == 0) g.bottom_key[i] = lon;
      if (j == g.jmax) g.top_key[i] = lon;

      float apt_elev = 0.0f;
      if (reno.sloped_runways == 0 && tile.handle_airport(pos, &apt_elev) != 0) {
        const float r = static_cast<float>(radius);
        // Keeps x and z and solves for the height that puts the vertex r + apt_elev from a centre
        // lying r below the origin. At x = z = 0 that is apt_elev itself.
        pos[1] = std::sqrt(std::max(0.0f, (r + apt_elev) * (r + apt_elev) - pos[0] * pos[0] - pos[2] * pos[2])) - r;
      }
      std::fill_n(g.plane_tex_ref7[i][j], 4, nullptr);
      std::fill_n(g.plane_bor_ref7[i][j], 4, nullptr);
    }

  // Uses the array's fixed last rows: on the Earth grid row 199 is copied to the top edge, while
  // the smaller Mars grid does not reach them. It runs before the urban rewrite, so the copied
  // numbers are rewritten too.
  for (int i = 0; i <= g.imax; ++i) g.land_use7[i][env_max_rows - 1] = g.land_use7[i][env_max_rows - 2];
  fold_repair(g);
  if (planet == 0) rewrite_urban(g);
  return true;
}

void env_normals_and_edges(REN_degree& tile, void (*per_vertex)(int i, int j, void* ctx), void* ctx)
{
  env_grids& g = env_work();
  auto& p = g.plane_xyz7;
  for (int i = 0; i <= g.imax; ++i)
    for (int j = 0; j <= g.jmax; ++j) {
      // Clamping the neighbours turns the central difference into a one-sided one at the border.
      // Vector a runs along i and b along j, west to east and south to north.
      const int im = std::max(i - 1, 0), ip = std::min(i + 1, g.imax);
      const int jm = std::max(j - 1, 0), jp = std::min(j + 1, g.jmax);
      // Heights count double so the normals of gentle slopes show.
      const float a[3] = {p[ip][j][0] - p[im][j][0], 2.0f * (p[ip][j][1] - p[im][j][1]), p[ip][j][2] - p[im][j][2]};
      const float b[3] = {p[i][jp][0] - p[i][jm][0], 2.0f * (p[i][jp][1] - p[i][jm][1]), p[i][jp][2] - p[i][jm][2]};
      float* n = g.plane_nrm7[i][j];
      n[0] = a[1] * b[2] - a[2] * b[1];
      n[1] = a[2] * b[0] - a[0] * b[2];
      n[2] = a[0] * b[1] - a[1] * b[0];
      const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      if (len > 0.0f)
        n[0] /= len, n[1] /= len, n[2] /= len;
      else
        n[0] = 0.0f, n[1] = 1.0f, n[2] = 0.0f;

      float* pos = p[i][j];
      const bool w = i == 0, e = i == g.imax, s = j == 0, nn = j == g.jmax;
      // Corners are tested before sides, since a corner also meets two side conditions. The side
      // calls pass the position along the edge, longitude for north and south, latitude for east
      // and west.
      if (w && nn)
        tile.handle_edge(tile_dir_nw, 0.0, 0.0, pos, n);
      else if (e && s)
        tile.handle_edge(tile_dir_se, 0.0, 0.0, pos, n);
      else if (w && s)
        tile.handle_edge(tile_dir_sw, 0.0, 0.0, pos, n);
      else if (e && nn)
        tile.handle_edge(tile_dir_ne, 0.0, 0.0, pos, n);
      else if (nn)
        tile.handle_edge(tile_dir_n, g.top_key[i], 0.0, pos, n);
      else if (e)
        tile.handle_edge(tile_dir_e, 0.0, g.right_key[j], pos, n);
      else if (s)
        tile.handle_edge(tile_dir_s, g.bottom_key[i], 0.0, pos, n);
      else if (w)
        tile.handle_edge(tile_dir_w, 0.0, g.left_key[j], pos, n);
      if (per_vertex != nullptr) per_vertex(i, j, ctx);
    }
}
