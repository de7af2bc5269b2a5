// Clean-up of raw taxi networks: pass-through nodes dissolved, parallel
// duplicates dropped, near nodes merged, taxi nodes joined to runways.
#include <gtest/gtest.h>

#include <string>

#include "apt/apt_tables.h"
#include "atc/atc_network.h"

namespace {

// Returns the a-to-b half; its reverse is reached through twin. The runway mark goes on before
// MakeTwoWay so that the twin gets it too, which the snapping test relies on when it counts runway
// pieces in both directions.
ATCNetwork_halfedge* two_way(ATCNetwork& net, ATCNetwork_node* a, ATCNetwork_node* b, float width = 10,
                             const std::string& name = "", vec_rwy_struct* rwy = nullptr)
{
  ATCNetwork_halfedge* e = net.AddEdge(a, b, width, name);
  if (rwy != nullptr) e->flags = atc_edge_runway, e->runway = rwy;
  net.MakeTwoWay(e);
  return e;
}

TEST(atc_network_clean, a_two_way_pass_through_node_becomes_one_curved_edge)
{
  ATCNetwork net;
  // AddNode takes y (latitude) before x (longitude), the reverse of the {x, y} used for shape
  // points. So n lies off the straight line from a to b, and dissolving it has to leave a bend.
  auto* a = net.AddNode(0, 0, "", false, false);
  auto* n = net.AddNode(0.001, 0.001, "", false, false);
  auto* b = net.AddNode(0, 0.002, "", false, false);
  two_way(net, a, n, 20, "A");
  two_way(net, n, b, 12, "A");
  auto* c = net.AddNode(0.003, 0.003, "", false, false);
  two_way(net, b, c, 12, "B");

  EXPECT_EQ(net.SimplifyNodes(), 1) << "the name changes at b, so only n goes";
  ASSERT_EQ(net.GetNodes().size(), 3u);
  ASSERT_EQ(net.GetEdges().size(), 4u);
  for (ATCNetwork_halfedge* e : net.GetEdges()) {
    if (e->name != "A") continue;
    EXPECT_EQ(e->twin->twin, e);
    // The joined edge is as wide as its narrower piece: 12 out of 20 and 12.
    EXPECT_FLOAT_EQ(e->width, 12);
    // The dissolved node lives on as the one shape point, in both halves of the pair.
    ASSERT_EQ(e->shape.size(), 1u);
    EXPECT_DOUBLE_EQ(e->shape[0].y, 0.001);
  }
  // Straight shapes go entirely, counted once per pair.
  for (ATCNetwork_halfedge* e : net.GetEdges())
    if (e->name == "B") net.AddCurvePointToEdgeEnd(e, {0.0015, 0.0025}), net.AddCurvePointToEdgeBegin(e->twin, {0.0015, 0.0025});
  EXPECT_EQ(net.SimplifyShaping(1e-6), 1) << "the point of B lies on its chord; A's bend stays";
}

TEST(atc_network_clean, parallel_edges_keep_the_runway_then_the_shorter)
{
  ATCNetwork net;
  vec_rwy_struct rwy;
  auto* a = net.AddNode(0, 0, "", false, false);
  auto* b = net.AddNode(0, 0.01, "", false, false);
  ATCNetwork_halfedge* taxi = two_way(net, a, b, 30, "T");
  ATCNetwork_halfedge* runway = two_way(net, a, b, 45, "09", &rwy);
  // The result counts pairs while GetEdges holds half-edges: one pair goes and two of the four
  // halves stay.
  EXPECT_EQ(net.RemoveUnneeded(), 1);
  ASSERT_EQ(net.GetEdges().size(), 2u);
  EXPECT_TRUE(net.GetEdges().count(runway));
  (void)taxi;

  ATCNetwork net2;
  auto* c = net2.AddNode(0, 0, "", false, false);
  auto* d = net2.AddNode(0, 0.01, "", false, false);
  ATCNetwork_halfedge* bent = two_way(net2, c, d, 20, "T");
  // The detour makes this edge about 0.0141 long against 0.01 for the straight one. Its length has
  // to decide, because widths of 20 and 30 are treated alike.
  net2.AddCurvePointToEdgeEnd(bent, {0.005, 0.005});
  ATCNetwork_halfedge* straight = two_way(net2, c, d, 30, "T");
  EXPECT_EQ(net2.RemoveUnneeded(), 1) << "both widths count as 15";
  EXPECT_TRUE(net2.GetEdges().count(straight));
}

TEST(atc_network_clean, near_nodes_merge_closest_first_but_never_across_runways)
{
  ATCNetwork net;
  auto* a = net.AddNode(0, 0, "", false, false);
  // a and b are also within the 3e-5 limit, at 2.6e-5, so the order matters. Merging them first
  // would put the midpoint at 1.3e-5 and still report one merge; the x checked below tells the two
  // outcomes apart.
  auto* b = net.AddNode(0, 2.6e-5, "", false, false);
  auto* c = net.AddNode(0, 4.6e-5, "", false, false);
  auto* far = net.AddNode(0, 1, "", false, false);
  two_way(net, a, far);
  two_way(net, c, far);
  // b and c are nearest (2e-5): they merge at their midpoint, which is
  // then 3.6e-5 from a, too far for a second merge.
  EXPECT_EQ(net.MergeAllNearbyNodes(3e-5), 1);
  EXPECT_EQ(net.GetNodes().size(), 3u);
  // Either node may survive the merge, so the set is asked which one is still there before it is
  // read.
  const ATCNetwork_node* kept = net.GetNodes().count(b) ? b : c;
  EXPECT_NEAR(kept->x, 3.6e-5, 1e-12);

  ATCNetwork net2;
  vec_rwy_struct r1, r2;
  auto* p = net2.AddNode(0, 0, "", false, false);
  // p and q are well inside the limit, so distance alone would merge them. They stay apart because
  // each carries an edge of a different runway.
  auto* q = net2.AddNode(0, 1e-5, "", false, false);
  two_way(net2, p, net2.AddNode(1, 0, "", false, false), 45, "09", &r1);
  two_way(net2, q, net2.AddNode(1, 1, "", false, false), 45, "18", &r2);
  EXPECT_EQ(net2.MergeAllNearbyNodes(3e-5), 0);
}

TEST(atc_network_clean, taxi_nodes_join_the_runway_by_merging_or_splitting_it)
{
  ATCNetwork net;
  vec_rwy_struct rwy;
  rwy.end1_lon = 0, rwy.end1_lat = 0, rwy.end2_lon = 0, rwy.end2_lat = 0.01;
  std::snprintf(rwy.end1_id, sizeof rwy.end1_id, "36");
  std::snprintf(rwy.end2_id, sizeof rwy.end2_id, "18");
  auto* e1 = net.AddNode(0, 0, "", false, false);
  auto* e2 = net.AddNode(0.01, 0, "", false, false);
  ATCNetwork_halfedge* runway = two_way(net, e1, e2, 45, "36", &rwy);
  // The twin runs from end 2 back to end 1, so it needs the other end's name and flag. The counts
  // below use both to tell the directions apart.
  runway->twin->name = "18";
  runway->twin->end_flag = true;
  // A taxiway ending 2e-5 beside the middle of the runway, and one ending
  // beside end 2.
  auto* mid = net.AddNode(0.005, 2e-5, "", false, false);
  two_way(net, mid, net.AddNode(0.005, 0.003, "", false, false), 20, "A");
  auto* near_end = net.AddNode(0.00999, 1e-5, "", false, false);
  two_way(net, near_end, net.AddNode(0.00999, 0.003, "", false, false), 20, "B");

  // The limits are squared distances. The end of A lies 2e-5 from the runway and the end of B
  // about 1.4e-5 from end 2, so both are within 5e-5.
  const double d2 = 5e-5 * 5e-5;
  EXPECT_EQ(net.SnapNodesToRunways(rwy, 0.0, d2), 0) << "no snap distance: nothing to do";
  EXPECT_EQ(net.GetNodes().size(), 6u);
  EXPECT_EQ(net.SnapNodesToRunways(rwy, d2, d2), 0);
  EXPECT_EQ(net.GetNodes().size(), 5u) << "B merged into end 2, A split the runway";
  // One split turns each direction's half-edge into two, and the pieces must keep the width, name
  // and end flag of the edge they came from.
  int pieces_36 = 0, pieces_18 = 0;
  for (ATCNetwork_halfedge* e : net.GetEdges()) {
    if (!(e->flags & atc_edge_runway)) continue;
    EXPECT_FLOAT_EQ(e->width, 45);
    pieces_36 += e->name == "36" && !e->end_flag;
    pieces_18 += e->name == "18" && e->end_flag;
  }
  EXPECT_EQ(pieces_36, 2);
  EXPECT_EQ(pieces_18, 2);
  for (ATCNetwork_halfedge* e : net.GetEdges())
    if (e->name == "A") {
      // The far end of A has x = 0.003 and the junction has x near 0, so 0.001 separates them
      // whichever way the half-edge runs.
      const ATCNetwork_node* j = e->start->x < 0.001 ? e->start : e->end;
      EXPECT_DOUBLE_EQ(j->x, 0.0) << "the junction sits on the centreline";
      EXPECT_NEAR(j->y, 0.005, 1e-12);
    }

  ATCNetwork lonely;
  vec_rwy_struct other = rwy;
  // With no edge of this runway in the network the result is -1, distinct from the 0 returned when
  // there was simply nothing to snap.
  EXPECT_EQ(lonely.SnapNodesToRunways(other, d2, d2), -1);
}

}  // namespace
