// Edge matching of neighbouring tiles: each tile is built in its own frame,
// so a vertex on a shared edge or corner takes what the loaded neighbour
// stored for it; otherwise the seam would crack or show a lighting step.
#include <cmath>

#include "tiles/ren_degree.h"

// Closer than 200 m to a stored vertex (and closer to it than to the other
// one) snaps to it; farther, the two stored vertices are interpolated.
static constexpr float snap_dist_sqr = 40000.0f;

static void transform_point(const double m[16], float p[3])
{
  const double x = p[0], y = p[1], z = p[2];
  for (int i = 0; i < 3; ++i) p[i] = static_cast<float>(m[i] * x + m[4 + i] * y + m[8 + i] * z + m[12 + i]);
}

static float dist_sqr(const float a[3], const float b[3])
{
  const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return dx * dx + dy * dy + dz * dz;
}

static void take(const REN_degree::edge_pt& e, float pos[3], float nrm[3])
{
  for (int i = 0; i < 3; ++i) pos[i] = e.pos[i], nrm[i] = e.nrm[i];
}

void REN_degree::match_edge_pt(const REN_degree* n, const std::map<float, edge_pt>& map, float key, float pos[3],
                               float nrm[3]) const
{
  if (map.empty()) return;
  double to_n[16], from_n[16];
  UTL_geoid_make_matrixd(n->frame, frame, to_n);
  UTL_geoid_make_matrixd(frame, n->frame, from_n);
  float p[3] = {pos[0], pos[1], pos[2]};
  transform_point(to_n, p);

  const auto q = map.lower_bound(key);
  if (q == map.end()) {
    take(std::prev(q)->second, p, nrm);
  } else if (q == map.begin() || q->first == key) {
    take(q->second, p, nrm);
  } else {
    const auto pp = std::prev(q);
    const float dq = dist_sqr(p, q->second.pos), dp = dist_sqr(p, pp->second.pos);
    if (dq < snap_dist_sqr && dq < dp) {
      take(q->second, p, nrm);
    } else if (dp < snap_dist_sqr && dp < dq) {
      take(pp->second, p, nrm);
    } else {
      const edge_pt& a = pp->second;
      const edge_pt& b = q->second;
      const float span = q->first - pp->first;
      auto lerp = [&](float va, float vb) {
        if (span == 0.0f) return (va + vb) * 0.5f;
        const float v = va + (vb - va) * (key - pp->first) / span;
        return std::fmin(std::fmax(v, std::fmin(va, vb)), std::fmax(va, vb));
      };
      for (int i = 0; i < 3; ++i) {
        p[i] = lerp(a.pos[i], b.pos[i]);
        nrm[i] = lerp(a.nrm[i], b.nrm[i]);
      }
      const float len = std::sqrt(nrm[0] * nrm[0] + nrm[1] * nrm[1] + nrm[2] * nrm[2]);
      if (len != 0.0f)
        for (int i = 0; i < 3; ++i) nrm[i] /= len;
    }
  }
  transform_point(from_n, p);
  for (int i = 0; i < 3; ++i) pos[i] = p[i];
}

// The three tiles sharing each corner, with the number under which each
// stores it; the last (diagonal) source wins.
struct corner_source {
  int dir;
  int corner;
};
static constexpr corner_source corner_sources[tile_dir_count][3] = {
    {},
    {{tile_dir_w, tile_dir_ne}, {tile_dir_n, tile_dir_sw}, {tile_dir_nw, tile_dir_se}},
    {},
    {{tile_dir_e, tile_dir_nw}, {tile_dir_n, tile_dir_se}, {tile_dir_ne, tile_dir_sw}},
    {},
    {{tile_dir_e, tile_dir_sw}, {tile_dir_s, tile_dir_ne}, {tile_dir_se, tile_dir_nw}},
    {},
    {{tile_dir_w, tile_dir_se}, {tile_dir_s, tile_dir_nw}, {tile_dir_sw, tile_dir_ne}},
};

bool REN_degree::handle_edge(int dir, double lon_deg, double lat_deg, float pos[3], float nrm[3])
{
  if (dir < 0 || dir >= tile_dir_count) return false;
  if (dir % 2 == 0) {
    const float key = static_cast<float>(dir == tile_dir_w || dir == tile_dir_e ? lat_deg : lon_deg);
    const REN_degree* n = neighbors[dir];
    if (n != nullptr) match_edge_pt(n, n->edges[tile_opposite(dir)], key, pos, nrm);
    edge_pt e;
    for (int i = 0; i < 3; ++i) e.pos[i] = pos[i], e.nrm[i] = nrm[i];
    edges[dir].emplace(key, e);  // a key already stored keeps its vertex
    return n != nullptr;
  }
  for (const corner_source& s : corner_sources[dir]) {
    const REN_degree* n = neighbors[s.dir];
    if (n == nullptr || !n->corner_set[s.corner]) continue;
    double from_n[16];
    UTL_geoid_make_matrixd(frame, n->frame, from_n);
    take(n->corners[s.corner], pos, nrm);
    transform_point(from_n, pos);
  }
  for (int i = 0; i < 3; ++i) corners[dir].pos[i] = pos[i], corners[dir].nrm[i] = nrm[i];
  corner_set[dir] = 1;
  const corner_source* s = corner_sources[dir];
  return neighbors[s[0].dir] != nullptr || neighbors[s[1].dir] != nullptr || neighbors[s[2].dir] != nullptr;
}
