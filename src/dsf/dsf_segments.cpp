#include "dsf/dsf_segments.h"

#include <algorithm>
#include <climits>

#include "dsf/dsf_load_state.h"
#include "dsf/dsf_tile_cells.h"
#include "files/scenery_errors.h"
#include "render/reno.h"
#include "tiles/ren_degree.h"

namespace {

constexpr int road_grid_side = dsf_road_grid_side;
// The road level at which road types without a show level of their own
// load.
constexpr int full_road_level = 3;

DSF_LoadState& state(void* ref) { return *static_cast<DSF_LoadState*>(ref); }

// The network the file's segments go into: the tile's last one, made by
// the file's own network definition; null when the file declared none.
road_grid* network(DSF_LoadState& s)
{
  REN_degree& t = *s.tile;
  if (!s.has_roads || t.road_grids.empty() || t.road_defs.empty() || t.road_grids.back() == nullptr) return nullptr;
  road_grid* g = t.road_grids.back().get();
  // Taken once per read, so that the build pass loads what counting sized.
  if (g->load_road_level < 0) {
    g->load_road_level = std::max(reno.draw_vecs_03, 0);
    g->load_sloped_runways = reno.sloped_runways;
  }
  return g;
}

// The junction identifier of a point; 0 when it names no junction the
// network can hold.
int junction_of(const double* p)
{
  const double v = p[3];
  return v >= 1.0 && v < dsf_max_junction_id + 1.0 ? static_cast<int>(v) : 0;
}

bool excluded(const DSF_LoadState& s, const double* p)
{
  return DSF_excluded(s.tile->exclusion_zones[exclude_roads], p[0], p[1]);
}

// The point in the tile's frame: draped chains keep their own elevation
// as y; others over an airport take the airport's elevation unless runways
// may slope.
void place(const DSF_LoadState& s, const road_grid& g, const double* p, float out[3])
{
  const REN_degree& t = *s.tile;
  t.frame.lle_to_xyz(p[0], p[1], p[2], out[0], out[1], out[2]);
  if (s.seg_draped) {
    out[1] = static_cast<float>(p[2]);
    return;
  }
  float elev = 0.0f;
  if (g.load_sloped_runways == 0 && s.airport_adjust && t.handle_airport(out, &elev))
    t.frame.lle_to_xyz(p[0], p[1], elev, out[0], out[1], out[2]);
}

void append(std::vector<float>& pts, const float p[3]) { pts.insert(pts.end(), p, p + 3); }

// Reports consecutive points that share x and z, which the network cannot
// join.
void check_duplicates(const DSF_LoadState& s)
{
  const std::vector<float>& pts = s.seg_points;
  const int n = static_cast<int>(pts.size() / 3);
  for (int k = 1; k < n; ++k)
    if (pts[3 * k] == pts[3 * k - 3] && pts[3 * k + 2] == pts[3 * k - 1])
      DSF_NonFatalError(s.file_path, "Duplicate road segments were found: %d and %d of %d.", k - 1, k, n);
}

}  // namespace

void DSF_BeginSegment(unsigned int, unsigned int subtype, double* point, bool, void* ref)
{
  DSF_LoadState& s = state(ref);
  s.seg_keep = 0;
  road_grid* g = network(s);
  if (g == nullptr) {
    if (s.pass == 0) DSF_NonFatalError(s.file_path, "A network chain without a network definition is ignored.");
    return;
  }
  const RoadDef_t& def = s.tile->road_defs.back();
  const int level = g->load_road_level;
  const auto type = static_cast<int>(subtype);
  if (level >= 1)
    if (const RoadDef_t::RoadType* rt = def.get_a_type_for(type))
      s.seg_keep = rt->show_level < 1 ? (level == full_road_level) : (rt->show_level <= level);
  if (excluded(s, point)) s.seg_keep = 0;
  if (!s.seg_keep) return;
  const int node = junction_of(point);
  if (node == 0) {
    if (s.pass == 0)
      DSF_NonFatalError(s.file_path, "Road segment skipped: its first junction %g is not between 1 and %d.", point[3],
                        dsf_max_junction_id);
    s.seg_keep = 0;
    return;
  }
  s.seg_draped = def.virtual_types.count(type) != 0;
  const dsf_cell c = DSF_cell_of(point[0], point[1], s.tile->lon, s.tile->lat, road_grid_side);
  s.seg_cell[0] = c.col;
  s.seg_cell[1] = c.row;
  if (s.pass == 0) {
    s.road_max_node = std::max(s.road_max_node, node);
    return;
  }
  place(s, *g, point, s.seg_start_point);
  s.seg_start_node = node;
  s.seg_subtype = type;
  s.seg_points.clear();
  append(s.seg_points, s.seg_start_point);
}

void DSF_AddSegmentShapePoint(double* point, bool, void* ref)
{
  DSF_LoadState& s = state(ref);
  if (!s.seg_keep) return;
  if (excluded(s, point)) {
    s.seg_keep = 0;
    s.seg_points.clear();
    return;
  }
  road_grid* g = network(s);
  if (s.pass != 1 || g == nullptr) return;
  float p[3];
  place(s, *g, point, p);
  append(s.seg_points, p);
}

void DSF_EndSegment(double* point, bool, void* ref)
{
  DSF_LoadState& s = state(ref);
  road_grid* g = s.seg_keep ? network(s) : nullptr;
  const int node = g != nullptr ? junction_of(point) : 0;
  if (g != nullptr && node == 0 && s.pass == 0)
    DSF_NonFatalError(s.file_path, "Road segment skipped: its last junction %g is not between 1 and %d.", point[3],
                      dsf_max_junction_id);
  if (node == 0 || excluded(s, point)) {
    s.seg_points.clear();
    return;
  }
  int& count = s.road_counts[s.seg_cell[0]][s.seg_cell[1]];
  if (s.pass == 0) {
    s.road_max_node = std::max(s.road_max_node, node);
    ++count;
    return;
  }
  float end[3];
  place(s, *g, point, end);
  const int index = count++;
  road_chain* chain =
      g->AddSimpleSegmentDirect(s.seg_cell[0], s.seg_cell[1], index, s.seg_subtype, s.seg_start_node, node,
                               s.seg_start_point, end);
  append(s.seg_points, end);
  if (chain == nullptr) {
    // More segments than counting reserved for the cell: the file's passes
    // disagree, so the extra ones cannot be held.
    s.seg_points.clear();
    return;
  }
  if (s.internal_revision) check_duplicates(s);
  g->AddShapePointVectorAndClear(chain, s.seg_points);
}
