/*
 * Works out the rectangle round a runway and, in a network that already holds its sides as flagged
 * edges, marks the edges inside. mark_hot_zones floods out from runway edges through
 * find_all_edges_in_hotzone, which stops at nodes touching the sides. remove_hot_zone_sides must
 * come after the marking, since without the sides the flood would run on into the rest of the
 * network.
 */
#include "scenery/apt_hot_zones.h"

#include <cmath>
#include <deque>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_network.h"
#include "utl/geoid.h"

UTL_stat hot_zone_width("atc/default/hot_zone_width", stat_control, 0.8f);
UTL_stat hot_zone_length("atc/default/hot_zone_length", stat_control, 100.0f);

namespace {

constexpr std::int32_t all_zone_kinds = atc_zone_departure | atc_zone_arrival | atc_zone_ils;

}  // namespace

void compute_hot_zone(const vec_rwy_struct& rwy, float elevation, Point2 corners[4], const UTL_geoid* frame)
{
  float x1, y1, z1, x2, y2, z2;
  frame->lle_to_xyz(rwy.end1_lon, rwy.end1_lat, elevation, x1, y1, z1);
  frame->lle_to_xyz(rwy.end2_lon, rwy.end2_lat, elevation, x2, y2, z2);
  float dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  const float dl = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (dl > 0.0f) dx /= dl, dy /= dl, dz /= dl;
  // A quarter turn in the horizontal plane gives the sideways direction. It is scaled again
  // because on a sloping runway dx and dz alone are shorter than 1.
  float sx = -dz, sz = dx;
  const float sl = std::sqrt(sx * sx + sz * sz);
  if (sl > 0.0f) sx /= sl, sz /= sl;
  // With the initial settings, a 45 m wide runway gets W = 1.3 * 45 = 58.5 m on each side of the
  // centreline.
  const float L = hot_zone_length.value, W = (hot_zone_width.value + 0.5f) * rwy.width_mtr;
  const float c[4][3] = {
      {x1 + W * sx - L * dx, y1 - L * dy, z1 + W * sz - L * dz},
      {x2 + W * sx + L * dx, y2 + L * dy, z2 + W * sz + L * dz},
      {x2 - W * sx + L * dx, y2 + L * dy, z2 - W * sz + L * dz},
      {x1 - W * sx - L * dx, y1 - L * dy, z1 - W * sz - L * dz},
  };
  for (int k = 0; k < 4; ++k) {
    double lon, lat, ele;
    frame->xyz_to_lle(c[k][0], c[k][1], c[k][2], lon, lat, ele);
    while (lon > 180.0) lon -= 360.0;
    while (lon < -180.0) lon += 360.0;
    corners[k] = Point2{lon, lat};
  }
}

bool is_edge_of_hotzone(const ATCNetwork_node* node, const vec_rwy_struct* runway)
{
  for (const ATCNetwork_halfedge* e : node->outgoing)
    if ((e->flags & atc_edge_hot_zone) && e->runway == runway) return true;
  return false;
}

void find_all_edges_in_hotzone(ATCNetwork_halfedge* seed, const vec_rwy_struct* runway,
                               std::set<ATCNetwork_halfedge*>& found)
{
  found.clear();
  std::deque<ATCNetwork_node*> work;
  std::set<ATCNetwork_node*> visited;
  for (ATCNetwork_node* n : {seed->start, seed->end})
    if (n != nullptr && !visited.count(n) && !is_edge_of_hotzone(n, runway)) {
      visited.insert(n);
      work.push_back(n);
    }
  while (!work.empty()) {
    ATCNetwork_node* n = work.front();
    work.pop_front();
    for (ATCNetwork_halfedge* e : n->outgoing) {
      // Both halves go in before the far node is tested, so an edge ending on the border counts as
      // inside, while nothing beyond it is reached.
      found.insert(e);
      if (e->twin) found.insert(e->twin);
      ATCNetwork_node* m = e->start == n ? e->end : e->start;
      if (m != nullptr && !visited.count(m) && !is_edge_of_hotzone(m, runway)) {
        visited.insert(m);
        work.push_back(m);
      }
    }
  }
}

void mark_hot_zones(ATCNetwork& net)
{
  std::set<ATCNetwork_halfedge*> todo = net.GetEdges();
  std::set<ATCNetwork_halfedge*> found;
  while (!todo.empty()) {
    ATCNetwork_halfedge* h = *todo.begin();
    todo.erase(todo.begin());
    if (!(h->flags & atc_edge_runway)) continue;
    vec_rwy_struct* rwy = h->runway;
    find_all_edges_in_hotzone(h, rwy, found);
    for (ATCNetwork_halfedge* e : found) {
      e->active_zones[{rwy, false}] = all_zone_kinds;
      e->active_zones[{rwy, true}] = all_zone_kinds;
      // Edges already marked need not start another flood. h was erased above, and the loop takes
      // begin() afresh each time, so erasing here is harmless to it.
      if (e != h) todo.erase(e);
    }
  }
}

void remove_hot_zone_sides(ATCNetwork& net)
{
  std::vector<ATCNetwork_halfedge*> sides;
  // A pair with both halves flagged is listed once, by the half at the lower address, so it is not
  // removed twice.
  for (ATCNetwork_halfedge* e : net.GetEdges())
    if ((e->flags & atc_edge_hot_zone) && !(e->twin && e->twin < e && (e->twin->flags & atc_edge_hot_zone)))
      sides.push_back(e);
  for (ATCNetwork_halfedge* e : sides) net.RemoveEdge(e, true);
}
