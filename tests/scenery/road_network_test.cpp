// The road network as a graph: both loading paths, bucketing, stacking
// levels, splitting and merging junctions, clockwise legs, and the
// geometry along chains.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenery/road_network.h"
#include "shell/fixed_tables.h"

namespace {

const float road_network_origin[3] = {0, 0, 0};

std::vector<const road_chain*> chains(const road_grid& g)
{
  std::vector<const road_chain*> out;
  for (int k = 0; k < road_cell_count; ++k)
    for (const road_chain* c = g.first(k); c != nullptr; c = c->next) out.push_back(c);
  return out;
}
std::vector<const road_junction*> junctions(const road_grid& g)
{
  std::vector<const road_junction*> out;
  for (int k = 0; k < road_cell_count; ++k)
    for (const road_junction* j = g.first_junction(k); j != nullptr; j = j->next) out.push_back(j);
  return out;
}

TEST(RoadNetwork, CellsOfBothBucketings)
{
  // Rounded for older tiles, truncated for binary tiles; outside goes to
  // the border cells.
  const struct {
    float x;
    int rounded, truncated;
  } cases[] = {{149, 1, 1}, {151, 2, 1}, {-50, 0, 0}, {2000, 15, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    road_grid a;
    const float p[3] = {c.x, 0, 0}, q[3] = {c.x, 0, 1};
    a.AddSimpleSegment(1, 1, 2, p, q, false);
    a.ProcessChains(0, 1600, 0, 1600);
    EXPECT_EQ(junctions(a)[0]->cell % 16, c.rounded);
    road_grid b;
    int counts[16][16] = {};
    counts[0][0] = 1;
    b.Preallocate(2, counts);
    b.AddSimpleSegmentDirect(0, 0, 0, 1, 1, 2, p, q);
    b.ProcessChainsPreallocated(0, 1600, 0, 1600);
    EXPECT_EQ(junctions(b)[0]->cell % 16, c.truncated);
    EXPECT_EQ(junctions(b)[0]->rule, -1);
  }
}

TEST(RoadNetwork, ReuseAndLevelsFromY)
{
  road_grid g;
  const float a[3] = {0, 0, 0}, b[3] = {100, 0, 0};
  road_chain* c = g.AddSimpleSegment(3, 5, 9, a, b, true);
  EXPECT_EQ(g.AddSimpleSegment(4, 9, 5, b, a, true), c);
  const float mid[3] = {50, 0, 10};
  g.AddShapePoint(c, 1, mid);
  ASSERT_EQ(c->pts.size(), 9u);
  EXPECT_EQ(c->pts[5], 10);
  g.ProcessChains(0, 1600, 0, 1600);
  EXPECT_EQ(chains(g).size(), 1u);

  road_grid d;
  int counts[16][16] = {};
  counts[3][4] = 1;
  d.Preallocate(2, counts);
  const float pa[3] = {0, 1.7f, 0}, pb[3] = {1, -0.5f, 0};
  road_chain* e = d.AddSimpleSegmentDirect(3, 4, 0, 1, 1, 2, pa, pb);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->start_level, 1);
  EXPECT_EQ(e->end_level, 0);
  EXPECT_EQ(e->cell, 4 * 16 + 3);
}

TEST(RoadNetwork, StackingLevels)
{
  road_junction j;
  j.pt[1] = 10;
  j.set_minimum_for_level(1, 5);
  EXPECT_EQ(j.levels.at(1), 10);
  j.set_minimum_for_level(2, 12);
  EXPECT_EQ(j.levels.at(2), 16);
  j.set_minimum_for_level(1, 11);
  EXPECT_EQ(j.levels.at(1), 11);
  EXPECT_EQ(j.levels.at(2), 17);
  testing::internal::CaptureStdout();
  EXPECT_EQ(j.get_level(3), 10);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Wanted level 3"), std::string::npos);
  EXPECT_TRUE(j.is_top_of_stack(2));
  EXPECT_TRUE(j.is_bottom_of_stack(0));
  road_junction d;
  d.pt[1] = 100;
  d.draped = 1;
  EXPECT_EQ(d.get_level(0), 99);
  EXPECT_EQ(d.get_level(-1), 94);
  EXPECT_FALSE(d.is_bottom_of_stack(1));
  EXPECT_FALSE(d.is_top_of_stack(0));
}

// A road (level 0) and a bridge (level 1) cross at one shared node.
TEST(RoadNetwork, BridgeOverRoadSplitsThenMerges)
{
  road_grid g;
  int counts[16][16] = {};
  counts[0][0] = 4;
  g.Preallocate(5, counts);
  const float w[3] = {-100, 0, 0}, e[3] = {100, 0, 0}, n[3] = {0, 1, -100}, s[3] = {0, 1, 100};
  const float c0[3] = {0, 0, 0}, c1[3] = {0, 1, 0};
  auto seg = [&](int index, int type, int a, int b, const float* pa, const float* pb) {
    road_chain* c = g.AddSimpleSegmentDirect(0, 0, index, type, a, b, pa, pb);
    std::vector<float> pts(pa, pa + 3);
    pts.insert(pts.end(), pb, pb + 3);
    g.AddShapePointVectorAndClear(c, pts);
    return c;
  };
  seg(0, 1, 1, 3, w, c0);
  seg(1, 1, 3, 2, c0, e);
  seg(2, 2, 4, 3, n, c1);
  seg(3, 2, 3, 5, c1, s);
  g.ProcessChainsPreallocated(-1000, 1000, -1000, 1000);
  const road_junction* centre = nullptr;
  for (const road_junction* j : junctions(g))
    if (j->legs.size() == 4) centre = j;
  ASSERT_NE(centre, nullptr);
  EXPECT_TRUE(road_grid::CanSplit(centre));
  g.clean_up();
  const auto left = chains(g);
  ASSERT_EQ(left.size(), 2u);
  for (const road_chain* c : left) {
    EXPECT_EQ(c->pts.size(), 9u);
    EXPECT_EQ(c->start_junction->legs.size(), 1u);
  }
  EXPECT_EQ(junctions(g).size(), 4u);  // the four dead ends
}

TEST(RoadNetwork, WhatDoesNotMerge)
{
  road_grid g;
  const float a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, c[3] = {20, 0, 0};
  g.AddSimpleSegment(1, 1, 2, a, b, false);
  g.AddSimpleSegment(2, 2, 3, b, c, false);  // another type
  g.AddSimpleSegment(1, 4, 5, a, c, false);
  g.AddSimpleSegment(1, 4, 6, a, b, false);  // both start at 4
  g.ProcessChains(-100, 100, -100, 100);
  g.clean_up();
  EXPECT_EQ(chains(g).size(), 4u);
}

TEST(RoadNetwork, LegsSortClockwise)
{
  road_junction j;
  road_chain c[4];
  const float next[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};  // north, west, east, south
  for (int k = 0; k < 4; ++k) {
    c[k].pts = {0, 0, 0, next[k][0], 0, next[k][1]};
    j.legs.emplace_back(&c[k], false);
  }
  j.sort_clockwise();
  const road_chain* order[4] = {&c[2], &c[3], &c[1], &c[0]};  // east, south, west, north
  for (int k = 0; k < 4; ++k) EXPECT_EQ(j.legs[static_cast<std::size_t>(k)].first, order[k]) << k;
}

TEST(ChainGeometry, WalksLengthsAndDistances)
{
  road_chain s;
  s.pts = {0, 0, 0, 100, 0, 0};
  EXPECT_EQ(s.next_n(0), 1);
  EXPECT_EQ(s.next_n(1), -1);
  EXPECT_EQ(s.prev_n(0), -1);
  const struct {
    float m;
    bool from_end;
    int i;
    float t;
  } cases[] = {{30, false, 0, 0.3f}, {30, true, 0, 0.7f}, {100, false, 1, 0}, {150, false, 1, 0}};
  for (const auto& c : cases) {
    const auto [i, t] = s.t_for_meters(c.m, c.from_end);
    EXPECT_EQ(i, c.i) << c.m;
    EXPECT_FLOAT_EQ(t, c.t) << c.m;
  }

  // Straight, then a quadratic piece with its control point flagged.
  road_chain q;
  q.pts = {0, 0, 0, 10, 0, 0, 20, 0, 0, 20, 0, 10};
  q.pt_flags = {0, 0, 1, 1};
  EXPECT_EQ(q.next_n(1), 3);
  EXPECT_EQ(q.next_n(2), 3);  // the last point counts whatever its flag
  EXPECT_EQ(q.prev_n(3), 1);
  const float bend = q.get_segment_length(1);
  // Longer than the chord (14.1), shorter than the control polygon (20).
  EXPECT_NEAR(bend, 16.23f, 0.05f);
  EXPECT_FLOAT_EQ(q.get_total_length(), 10 + bend);
  float pd[6];
  q.get_pt_dir_for_meters(10, false, pd);  // at the on-curve point: the arriving piece
  EXPECT_FLOAT_EQ(pd[0], 10);
  EXPECT_FLOAT_EQ(pd[3], 1);
  q.get_pt_dir_for_t(1, 1, pd);
  EXPECT_FLOAT_EQ(pd[0], 20);
  EXPECT_FLOAT_EQ(pd[2], 10);
  EXPECT_FLOAT_EQ(pd[5], 1);
  q.get_pt_dir_for_t(3, 0.5f, pd);
  EXPECT_FLOAT_EQ(pd[2], 10);  // the chain's last point
}

TEST(ChainGeometry, EndsTakeANearlyStraightNeighboursDirection)
{
  for (const float degrees : {5.0f, 20.0f}) {
    road_junction j;
    road_chain in, out;
    in.pts = {-100, 0, 0, 0, 0, 0};
    const float a = degrees * 0.017453294f;
    out.pts = {0, 0, 0, 100 * std::cos(a), 0, 100 * std::sin(a)};
    in.end_junction = out.start_junction = &j;
    j.legs = {{&in, true}, {&out, false}};
    float pd[6];
    in.get_pt_dir_for_t(in.last(), 0, pd);
    if (degrees == 5.0f)
      EXPECT_NEAR(pd[5], std::sin(a), 1e-5f);
    else
      EXPECT_EQ(pd[5], 0);
  }
}

TEST(ChainGeometry, StraighteningNearAnEnd)
{
  // 95 m of a 100 m chain: the whole chain becomes one straight piece.
  road_chain a;
  a.pts = {0, 0, 0, 50, 0, 10, 100, 0, 0};
  a.pt_flags = {0, 1, 0};
  EXPECT_TRUE(a.straighten_road_to(false, 95));
  EXPECT_EQ(a.pts, (std::vector<float>{0, 0, 0, 100, 0, 0}));
  // A closed chain stays as it is.
  road_chain loop;
  loop.pts = {0, 0, 0, 50, 0, 50, 0, 0, 0};
  EXPECT_FALSE(loop.straighten_road_to(false, 500));
  // A first piece that is straight and longer than the distance.
  road_chain s;
  s.pts = {0, 0, 0, 0, 0, -100, 50, 0, -150, 100, 0, -150};
  s.pt_flags = {0, 0, 1, 0};
  EXPECT_FALSE(s.straighten_road_to(false, 30));
  // Within a Bezier piece: straight from the start to the cut, then the
  // rest of the old curve.
  road_chain b;
  b.pts = {0, 0, 0, 0, 0, -100, 100, 0, -100};
  b.pt_flags = {0, 1, 0};
  const float before = b.get_total_length();
  ASSERT_TRUE(b.straighten_road_to(false, 40));
  EXPECT_EQ(b.pts.size(), 12u);
  EXPECT_EQ(b.pt_flags.size(), 4u);
  EXPECT_LT(b.get_total_length(), before);
  EXPECT_FLOAT_EQ(b.pts[9], 100);  // the end stays
}

TEST(ChainGeometry, RemakingAnEndAsACubic)
{
  road_chain c;
  c.pts = {0, 0, 0, 0, 0, -50, 0, 0, -100};
  c.pt_flags = {0, 0, 0};
  const float ref[6] = {5, 0, 0, 0, 0, -1};  // a new start 5 m east, heading north
  c.remake_curve_for_end(false, ref, 30);
  // R, two control points, the kept point at 50 m, then the rest.
  ASSERT_EQ(c.pts.size(), 15u);
  EXPECT_EQ(c.pt_flags, (std::vector<std::uint8_t>{0, 1, 1, 0, 0}));
  EXPECT_FLOAT_EQ(c.pts[0], 5);
  EXPECT_FLOAT_EQ(c.pts[11], -50);
  EXPECT_EQ(c.next_n(0), 3);
  road_chain e;
  e.pts = {0, 0, 0, 0, 0, -50, 0, 0, -100};
  e.pt_flags = {0, 0, 0};
  const float end_ref[6] = {0, 0, -104, 0, 0, 1};
  e.remake_curve_for_end(true, end_ref, 30);
  ASSERT_EQ(e.pts.size(), 15u);
  EXPECT_FLOAT_EQ(e.pts[14], -104);
  EXPECT_EQ(e.pt_flags, (std::vector<std::uint8_t>{0, 0, 1, 1, 0}));
}

TEST(ChainGeometry, NoiseSeedIsRepeatable)
{
  MACIBM_fill_randrat();
  road_chain a, b;
  a.pts = b.pts = {1234.5f, 0, -987.25f, 0, 0, 0};
  b.pts[3] = 50;
  const float s = a.get_chain_noise_seed_();
  EXPECT_EQ(s, b.get_chain_noise_seed_());
  EXPECT_GE(s, 0);
  EXPECT_LE(s, 1);
}

}  // namespace
