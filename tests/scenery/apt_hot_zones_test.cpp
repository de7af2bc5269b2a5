// Runway hot zones: the rectangle around a runway, the flood of the taxi
// edges inside it, their active-zone marks, and the sides removed again.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "apt/apt_tables.h"
#include "atc/atc_network.h"
#include "scenery/apt_hot_zones.h"
#include "utl/geoid.h"
#include "world/yter_sphere.h"

namespace {

TEST(apt_hot_zones, the_zone_reaches_beside_and_beyond_the_runway)
{
  UTL_geoid f;
  f.radius = yter_sphere_radius();
  f.width = f.height = 1;
  f.set_center(0.0f, 0.0f);
  // On the equator this factor holds for x and y alike, so corners in degrees can be checked in
  // metres.
  const double m = f.radius * M_PI / 180.0;  // metres per degree
  vec_rwy_struct r;
  r.width_mtr = 45;
  r.end1_lat = -1000 / m;
  r.end2_lat = 1000 / m;
  Point2 c[4];
  compute_hot_zone(r, 0, c, &f);
  // End 1 south, end 2 north: the right side is east.
  EXPECT_NEAR(c[0].x * m, 58.5, 0.05);
  // Sideways the zone reaches half the width plus 36 m, 22.5 + 36 = 58.5; lengthwise it reaches
  // 100 m past each end, 1000 + 100. The corners run end 1 right, end 2 right, end 2 left, end 1
  // left.
  EXPECT_NEAR(c[0].y * m, -1100, 0.1);
  EXPECT_NEAR(c[1].x * m, 58.5, 0.05);
  EXPECT_NEAR(c[1].y * m, 1100, 0.1);
  EXPECT_NEAR(c[2].x * m, -58.5, 0.05);
  EXPECT_NEAR(c[3].y * m, -1100, 0.1);

  vec_rwy_struct point;
  point.width_mtr = 45;
  // Both ends coincide, so the runway has no direction; the four corners must collapse onto the
  // point instead of becoming NaN.
  compute_hot_zone(point, 0, c, &f);
  for (const Point2& p : c) EXPECT_NEAR(std::hypot(p.x, p.y) * m, 0.0, 1e-3);
}

TEST(apt_hot_zones, edges_inside_are_marked_and_the_sides_removed)
{
  ATCNetwork net;
  vec_rwy_struct rwy;
  // The runway lies along y = 0 and the zone's side along y = 0.0008, passing through border. One
  // taxi route leads from r1 through inside and border to outside, so it crosses that side exactly
  // at a node.
  auto* r1 = net.AddNode(0, 0, "r1", false, false);
  auto* r2 = net.AddNode(0.01, 0, "r2", false, false);
  auto* inside = net.AddNode(0.005, 0.0004, "in", false, false);
  auto* border = net.AddNode(0.005, 0.0008, "border", false, false);
  auto* outside = net.AddNode(0.005, 0.002, "out", false, false);
  auto* corner_a = net.AddNode(0, 0.0008, "ca", false, false);
  auto* corner_b = net.AddNode(0.01, 0.0008, "cb", false, false);
  auto two_way = [&](ATCNetwork_node* a, ATCNetwork_node* b, std::int32_t flags) {
    ATCNetwork_halfedge* e = net.AddEdge(a, b, 10, "");
    e->flags = flags;
    // Edges with flags, the runway and the zone sides, are tied to rwy; plain taxi edges belong to
    // no runway.
    e->runway = flags ? &rwy : nullptr;
    net.MakeTwoWay(e);
    return e;
  };
  ATCNetwork_halfedge* runway = two_way(r1, r2, atc_edge_runway);
  ATCNetwork_halfedge* in_edge = two_way(r1, inside, 0);
  ATCNetwork_halfedge* to_border = two_way(inside, border, 0);
  ATCNetwork_halfedge* out_edge = two_way(border, outside, 0);
  two_way(corner_a, border, atc_edge_hot_zone);
  two_way(border, corner_b, atc_edge_hot_zone);

  std::set<ATCNetwork_halfedge*> found;
  // The flood starts from the runway edge and takes both halves of an edge. It reaches border but
  // must stop there, although out_edge continues from the same node.
  find_all_edges_in_hotzone(runway, &rwy, found);
  EXPECT_TRUE(found.count(in_edge) && found.count(in_edge->twin) && found.count(to_border));
  EXPECT_FALSE(found.count(out_edge));

  mark_hot_zones(net);
  // Marks are kept per runway and direction, so the same edge is checked under false and its
  // neighbour's twin under true.
  const auto key1 = std::make_pair(&rwy, false), key2 = std::make_pair(&rwy, true);
  EXPECT_EQ(in_edge->active_zones[key1], 0x1c00);
  EXPECT_EQ(to_border->twin->active_zones[key2], 0x1c00);
  EXPECT_TRUE(out_edge->active_zones.empty());

  remove_hot_zone_sides(net);
  for (const ATCNetwork_halfedge* e : net.GetEdges()) EXPECT_FALSE(e->flags & atc_edge_hot_zone);
  // Six two-way edges are twelve halves; removing the two sides leaves eight. Of the seven nodes
  // border survives, because taxi edges still meet there.
  EXPECT_EQ(net.GetEdges().size(), 8u);
  EXPECT_EQ(net.GetNodes().size(), 5u) << "the corner nodes go with their sides";
}

}  // namespace
