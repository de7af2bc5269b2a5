#include "dsf/env_roads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include "dsf/dsf_properties.h"
#include "dsf/dsf_tile_cells.h"
#include "dsf/env_grid.h"
#include "files/resource_lookup.h"
#include "scenery/road_network.h"
#include "shell/shell_globals.h"
#include "tiles/ren_degree.h"

namespace {

// Section whose long straight segments get evenly spaced shape points.
constexpr int spaced_section = 3;
constexpr float shape_spacing = 500.0f;
// Shape points closer than this (squared, metres) to an end are dropped.
constexpr float min_shape_dist_sqr = 1.0f;
constexpr float chain_box_margin = 100.0f;
constexpr int resource_kind_network = 4;
const char* const legacy_roads = "lib/legacy/roads.net";

// The cached cell and the previous point keep their values from one load
// to the next; the chain-start flag keeps points of different sections,
// chains and files apart.
int i_new = 0, j_new = 0, i_old = 0, j_old = 0;
float x_new = 0.0f, z_new = 0.0f, x_old = 0.0f, z_old = 0.0f;
int last_node_id = 0;
float last_xyz[3] = {};

int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Edge a->b of a mesh triangle: q is on the inner side (or on the edge).
bool inside_edge(const float* a, const float* b, float x, float z)
{
  return (x - a[0]) * (b[2] - a[2]) + (z - a[2]) * (a[0] - b[0]) <= 0.0f;
}

float plane_height(const float* a, const float* b, const float* c, float x, float z)
{
  const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  const float nx = u[1] * v[2] - u[2] * v[1], ny = u[2] * v[0] - u[0] * v[2], nz = u[0] * v[1] - u[1] * v[0];
  if (ny == 0.0f) return a[1];
  const float y = a[1] + ((a[0] - x) * nx + (a[2] - z) * nz) / ny;
  return std::isfinite(y) ? y : 0.0f;
}

// Triangle t (0: c0 c1 c3, 1: c1 c2 c3) of cell (i, j) holds (x, z); edges
// on the grid's outer border do not limit it.
bool in_cell_tri(const env_grids& g, int i, int j, int t, float x, float z)
{
  const float* c0 = g.plane_xyz7[i][j];
  const float* c1 = g.plane_xyz7[i][j + 1];
  const float* c2 = g.plane_xyz7[i + 1][j + 1];
  const float* c3 = g.plane_xyz7[i + 1][j];
  if (t == 0)
    return (i == 0 || inside_edge(c0, c1, x, z)) && inside_edge(c1, c3, x, z) && (j == 0 || inside_edge(c3, c0, x, z));
  return (j + 1 == g.jmax || inside_edge(c1, c2, x, z)) && (i + 1 == g.imax || inside_edge(c2, c3, x, z)) &&
         inside_edge(c3, c1, x, z);
}

float cell_tri_height(const env_grids& g, int i, int j, int t, float x, float z)
{
  return t == 0 ? plane_height(g.plane_xyz7[i][j], g.plane_xyz7[i][j + 1], g.plane_xyz7[i + 1][j], x, z)
                : plane_height(g.plane_xyz7[i][j + 1], g.plane_xyz7[i + 1][j + 1], g.plane_xyz7[i + 1][j], x, z);
}

struct env_segment {
  int type;
  int node_a, node_b;
  int col, row;
  std::vector<float> pts;  // start, shape points, end
};

// Candidate shape points by squared distance from the segment's start.
using shape_map = std::map<float, std::array<float, 3>>;

void add_candidate(shape_map& m, const float* a, const float* b, float x, float y, float z)
{
  const float da = (x - a[0]) * (x - a[0]) + (z - a[2]) * (z - a[2]);
  const float db = (x - b[0]) * (x - b[0]) + (z - b[2]) * (z - b[2]);
  if (da > min_shape_dist_sqr && db > min_shape_dist_sqr) m.emplace(da, std::array<float, 3>{x, y, z});
}

void spaced_points(shape_map& m, const float* a, const float* b)
{
  const float dx = b[0] - a[0], dz = b[2] - a[2];
  const int n = static_cast<int>(std::round(std::sqrt(dx * dx + dz * dz) / shape_spacing));
  const float xlo = std::min(a[0], b[0]), xhi = std::max(a[0], b[0]);
  const float zlo = std::min(a[2], b[2]), zhi = std::max(a[2], b[2]);
  int ci = i_new, cj = j_new;
  for (int k = 1; k < n; ++k) {
    const float f = static_cast<float>(k) / static_cast<float>(n);
    const float x = std::clamp(a[0] + f * dx, xlo, xhi), z = std::clamp(a[2] + f * dz, zlo, zhi);
    add_candidate(m, a, b, x, env_mesh_height(x, z, ci, cj), z);
  }
}

// Where the segment a-b crosses the grid line p-q: strictly inside the
// segment, on the line including its ends.
void grid_crossing(shape_map& m, const float* a, const float* b, const float* p, const float* q)
{
  const float rx = b[0] - a[0], rz = b[2] - a[2], sx = q[0] - p[0], sz = q[2] - p[2];
  const float den = rx * sz - rz * sx;
  if (den == 0.0f) return;
  const float t = ((p[0] - a[0]) * sz - (p[2] - a[2]) * sx) / den;
  const float u = ((p[0] - a[0]) * rz - (p[2] - a[2]) * rx) / den;
  if (!(t > 0.0f && t < 1.0f && u >= 0.0f && u <= 1.0f)) return;
  add_candidate(m, a, b, a[0] + t * rx, p[1] + u * (q[1] - p[1]), a[2] + t * rz);
}

void crossing_points(shape_map& m, const float* a, const float* b)
{
  const env_grids& g = env_work();
  for (int i = std::min(i_old, i_new); i <= std::max(i_old, i_new); ++i)
    for (int j = std::min(j_old, j_new); j <= std::max(j_old, j_new); ++j) {
      const float* p = g.plane_xyz7[clampi(i, 0, g.imax)][clampi(j, 0, g.jmax)];
      const int i1 = clampi(i + 1, 0, g.imax), j1 = clampi(j + 1, 0, g.jmax), i0 = clampi(i, 0, g.imax),
                j0 = clampi(j, 0, g.jmax);
      grid_crossing(m, a, b, p, g.plane_xyz7[i0][j1]);
      grid_crossing(m, a, b, p, g.plane_xyz7[i1][j1]);
      grid_crossing(m, a, b, p, g.plane_xyz7[i1][j0]);
    }
}

// Places one road point on the mesh and makes the segment from the
// previous one, unless a chain starts here or the node repeats.
bool segment_junction(float x, float z, int& col, int& row, bool chain_start, int node_id, int type,
                      float prev_lat, float prev_lon, const REN_degree& tile, std::vector<env_segment>& out)
{
  const float y = env_mesh_height(x, z, col, row);
  bool made = false;
  if (!chain_start && node_id != last_node_id) {
    // A segment belongs to the cell of its first point.
    const dsf_cell c = DSF_cell_of(prev_lon, prev_lat, tile.lon, tile.lat, road_cells_per_side);
    env_segment s{type, last_node_id, node_id, c.col, c.row, {last_xyz[0], last_xyz[1], last_xyz[2], x, y, z}};
    out.push_back(std::move(s));
    made = true;
  }
  last_xyz[0] = x, last_xyz[1] = y, last_xyz[2] = z;
  last_node_id = node_id;
  return made;
}

}  // namespace

float env_mesh_height(float x, float z, int& col, int& row)
{
  const env_grids& g = env_work();
  int i = clampi(col, 0, g.imax - 1), j = clampi(row, 0, g.jmax - 1);
  // Walk toward the point a column and a row at a time; the bound keeps a
  // folded grid from making it swing for ever.
  for (int steps = 0; steps < g.imax + g.jmax + 4; ++steps) {
    const auto& p = g.plane_xyz7;
    int ni = i, nj = j;
    if (x < p[i][j][0] && x < p[i][j + 1][0]) ni = i - 1;
    if (x > p[i + 1][j][0] && x > p[i + 1][j + 1][0]) ni = i + 1;
    if (z > p[i][j][2] && z > p[i + 1][j][2]) nj = j - 1;  // south of the cell
    if (z < p[i][j + 1][2] && z < p[i + 1][j + 1][2]) nj = j + 1;
    ni = clampi(ni, 0, g.imax - 1), nj = clampi(nj, 0, g.jmax - 1);
    if (ni == i && nj == j) break;
    i = ni, j = nj;
  }
  col = i, row = j;
  for (int t = 0; t < 2; ++t)
    if (in_cell_tri(g, i, j, t, x, z)) return cell_tri_height(g, i, j, t, x, z);
  for (int di = -1; di <= 1; ++di)
    for (int dj = -1; dj <= 1; ++dj) {
      const int ci = i + di, cj = j + dj;
      if ((di == 0 && dj == 0) || ci < 0 || cj < 0 || ci >= g.imax || cj >= g.jmax) continue;
      for (int t = 0; t < 2; ++t)
        if (in_cell_tri(g, ci, cj, t, x, z)) return cell_tri_height(g, ci, cj, t, x, z);
    }
  // No triangle holds it (beside a repaired fold): the plane of the cell's
  // first triangle, extended.
  return cell_tri_height(g, i, j, 0, x, z);
}

void env_build_roads(REN_degree& tile, const env_tail& tail)
{
  const env_grids& g = env_work();
  tile.road_grids.push_back(std::make_unique<road_grid>());
  tile.road_defs.emplace_back();
  tile.car_networks.emplace_back();

  std::unordered_map<std::int32_t, int> node_of_key;
  int next_node = 0;
  std::vector<env_segment> segments;
  float lat_old = 0.0f, lon_old = 0.0f;
  for (int k = 0; k < tail.section_count; ++k) {
    bool chain_start = true;
    const int type = kRoadTranslations[k];
    for (const env_road_point& pt : tail.sections[k]) {
      const float f = std::clamp(g.imax * (pt.lon - static_cast<float>(tile.lon)), 0.0f, static_cast<float>(g.imax));
      const float gg = std::clamp(g.jmax * (pt.lat - static_cast<float>(tile.lat)), 0.0f, static_cast<float>(g.jmax));
      float y = 0.0f;
      tile.frame.lle_to_xyz(pt.lon, pt.lat, g.plane_xyz7[static_cast<int>(f)][static_cast<int>(gg)][1], x_new, y, z_new);

      int node = 0;
      if (k == env_float_section)
        node = ++next_node;
      else {
        auto [it, fresh] = node_of_key.emplace(pt.key, 0);
        if (fresh) it->second = ++next_node;
        node = it->second;
      }

      if (DSF_in_exclusion(tile.exclusion_zones[exclude_roads], pt.lon, pt.lat)) {
        chain_start = true;
      } else {
        if (type != -1 &&
            segment_junction(x_new, z_new, i_new, j_new, chain_start, node, type, lat_old, lon_old, tile, segments)) {
          env_segment& s = segments.back();
          const float* a = s.pts.data();
          const float b[3] = {s.pts[3], s.pts[4], s.pts[5]};
          shape_map m;
          if (k == spaced_section)
            spaced_points(m, a, b);
          else
            crossing_points(m, a, b);
          s.pts.resize(3);
          for (const auto& [d, p] : m) s.pts.insert(s.pts.end(), p.begin(), p.end());
          s.pts.insert(s.pts.end(), b, b + 3);
        }
        chain_start = false;
      }
      x_old = x_new, z_old = z_new, i_old = i_new, j_old = j_new;
      lat_old = pt.lat, lon_old = pt.lon;
      if (pt.ends_chain) chain_start = true;
    }
  }

  // One chain per segment, allocated in one go per cell.
  int counts[road_cells_per_side][road_cells_per_side] = {};
  for (const env_segment& s : segments) ++counts[s.col][s.row];
  road_grid& grid = *tile.road_grids.back();
  grid.Preallocate(next_node, counts);
  int used[road_cells_per_side][road_cells_per_side] = {};
  for (env_segment& s : segments) {
    const float* a = s.pts.data();
    const float* b = s.pts.data() + s.pts.size() - 3;
    road_chain* chain = grid.AddSimpleSegmentDirect(s.col, s.row, used[s.col][s.row]++, s.type, s.node_a, s.node_b, a, b);
    grid.AddShapePointVectorAndClear(chain, s.pts);
  }
}

void env_finish_roads(REN_degree& tile)
{
  std::string path;
  DSF_LocateResourcePrimary(tile.lon, tile.lat, resource_kind_network, legacy_roads, "", true, path, 0);
  // Without its definition the network's roads stay without types and
  // are not built; the tile itself still loads.
  if (path.empty())
    xer_write(std::string("Could not locate network defs ") + legacy_roads + "\n");
  else if (!tile.road_defs.back().ReadFromDef(tile.lon, tile.lat, path.c_str(), &tile))
    xer_write("Could not load network def! " + path + "\n");
  const float* e = tile.extent;
  tile.road_grids.back()->ProcessChainsPreallocated(e[0] - chain_box_margin, e[1] + chain_box_margin,
                                                    e[4] - chain_box_margin, e[5] + chain_box_margin);
}
