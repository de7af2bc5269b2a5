// Where junction pieces go: how far neighbouring legs intrude into each
// other, where their edges cross, the frame that carries a model onto a
// leg, and how far a whole rule pulls a chain back.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "scenery/road_junction_geometry.h"

namespace {

const float road_junction_geometry_origin[3] = {0, 0, 0};

struct crossing {
  road_grid g;
  RoadDef_t def;
  road_junction* j = nullptr;
  // Legs towards the given points, all starting at the origin.
  explicit crossing(std::initializer_list<std::array<float, 3>> ends, float half = 4.0f)
  {
    def.road_types[1].half_left = half;
    def.road_types[1].half_right = half;
    int node = 2;
    road_chain* c = nullptr;
    for (const auto& e : ends) c = g.AddSimpleSegment(1, 1, node++, road_junction_geometry_origin, e.data(), false);
    g.ProcessChains(-1000, 1000, -1000, 1000);
    j = c->start_junction;
  }
};

TEST(road_junction_geometry, neighbouring_legs_intrude_by_their_widened_half_width)
{
  struct {
    std::array<float, 3> a, b;
    float expect;
  } cases[] = {
      {{0, 0, -100}, {100, 0, 0}, 5.5f},  // at right angles
      {{0, 0, -100}, {0, 0, 100}, 5.5f},  // opposite
      {{0, 0, -100}, {100, 0, -100}, 5.5f / std::sqrt(0.5f) + std::sqrt(0.5f) * 5.5f / std::sqrt(0.5f)},
  };
  for (const auto& t : cases) {
    crossing x({t.a, t.b});
    ASSERT_NE(x.j, nullptr);
    ASSERT_EQ(x.j->legs.size(), 2u);
    EXPECT_NEAR(chain_intrude(x.def, x.j->legs[0], x.j->legs[1]), t.expect, 1e-3f);
  }
}

TEST(road_junction_geometry, edges_of_a_square_crossing_meet_at_its_corners)
{
  crossing x({{{0, 0, -100}}, {{100, 0, 0}}, {{0, 0, 100}}, {{-100, 0, 0}}}, 4.5f);
  ASSERT_EQ(x.j->legs.size(), 4u);
  for (int leg = 0; leg < 4; ++leg) {
    float p[3];
    calc_junction_xon(x.def, x.j, leg, (leg + 1) % 4, 0, 0, p);
    EXPECT_NEAR(std::fabs(p[0]), 4.5f, 1e-4f) << leg;
    EXPECT_NEAR(std::fabs(p[2]), 4.5f, 1e-4f) << leg;
    // Moving both edges in by a metre moves the corner in on both axes.
    float q[3];
    calc_junction_xon(x.def, x.j, leg, (leg + 1) % 4, 1, -1, q);
    EXPECT_NEAR(std::fabs(q[0]), 3.5f, 1e-4f) << leg;
    EXPECT_NEAR(std::fabs(q[2]), 3.5f, 1e-4f) << leg;
  }
  // A square mouth is left as it is.
  float pts[6], dir[3], across[3];
  EXPECT_EQ(calc_approach_pts(x.def, x.j, 0, pts, dir, across, 0, true), 0.0f);
  EXPECT_NEAR(across[0] * dir[0] + across[2] * dir[2], 0.0f, 1e-4f);
}

TEST(road_junction_geometry, opposite_legs_cross_at_the_mean_of_their_edges)
{
  crossing x({{{0, 0, -100}}, {{0, 0, 100}}}, 4.0f);
  float p[3];
  calc_junction_xon(x.def, x.j, 0, 1, 0, 0, p);
  EXPECT_NEAR(std::fabs(p[0]), 4.0f, 1e-4f);
  EXPECT_NEAR(p[2], 0.0f, 1e-4f);
}

TEST(road_junction_geometry, model_frame_turns_and_moves_onto_the_leg)
{
  // A model facing north at (0, 0, -5) carried onto a leg heading east
  // from (100, 2, 50).
  const float from_pt[3] = {0, 0, -5}, from_dir[3] = {0, 0, -1}, to_pt[3] = {100, 2, 50}, to_dir[3] = {1, 0, 0};
  float m[16];
  make_trans_rot(m, from_pt, from_dir, to_pt, to_dir);
  // One metre further north in the model is one metre further east.
  const float x = m[0] * 0 + m[4] * 0 + m[8] * -6 + m[12];
  const float y = m[1] * 0 + m[5] * 0 + m[9] * -6 + m[13];
  const float z = m[2] * 0 + m[6] * 0 + m[10] * -6 + m[14];
  EXPECT_NEAR(x, 101, 1e-4f);
  EXPECT_NEAR(y, 2, 1e-4f);
  EXPECT_NEAR(z, 50, 1e-4f);
}

TEST(road_junction_geometry, only_whole_rules_pull_chains_back)
{
  crossing x({{{0, 0, -100}}, {{100, 0, 0}}, {{0, 0, 100}}, {{-100, 0, 0}}}, 4.5f);
  RoadDef_t::Junction rule;
  for (int leg = 0; leg < 4; ++leg)
    for (float d : {0.0f, 6.0f, 2.0f}) {
      RoadDef_t::Bone b;
      b.kind = bone_bezier;
      b.leg = leg;
      b.dist = d + static_cast<float>(leg);
      rule.bones.push_back(b);
    }
  x.def.junctions.push_back(rule);
  const road_chain* c2 = x.j->legs[2].first;
  for (std::int16_t r : {-1, -2, -3}) {
    x.j->rule = r;
    EXPECT_EQ(PullbackFor(x.def, c2, x.j), 0.0f) << r;
  }
  x.j->rule = 0;
  EXPECT_EQ(PullbackFor(x.def, c2, x.j), 8.0f);
  EXPECT_EQ(PullbackFor(x.def, c2, c2->end_junction), 0.0f) << "the far end has no rule";
}

}  // namespace
