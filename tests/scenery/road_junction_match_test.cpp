// Choosing how a junction is built: whole rules whose legs shear too far
// from the model are refused, a junction no whole rule fits becomes
// composite, and its very wide gaps get a stub leg.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "scenery/road_junction_geometry.h"
#include "scenery/road_junction_match.h"
#include "shell/fixed_tables.h"

namespace {

const float road_junction_match_origin[3] = {0, 0, 0};

struct tee {
  road_grid g;
  RoadDef_t def;
  road_junction* j = nullptr;
  // Legs from the origin to the given ends; a three-leg whole rule whose
  // model has legs north, east and south.
  explicit tee(std::initializer_list<std::array<float, 3>> ends, float max_shear)
  {
    MACIBM_fill_randrat();
    def.road_types[1].half_left = def.road_types[1].half_right = 4;
    int node = 2;
    road_chain* c = nullptr;
    for (const auto& e : ends) c = g.AddSimpleSegment(1, 1, node++, road_junction_match_origin, e.data(), false);
    g.ProcessChains(-1000, 1000, -1000, 1000);
    j = c->start_junction;
    j->draped = 1;
    RoadDef_t::Junction r;
    r.composite = junc_whole;
    r.degree = 3;
    r.kind = junc_draped;
    r.max_shear = max_shear;
    const float dirs[3][3] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}};
    for (int k = 0; k < 3; ++k) {
      r.matches.push_back({1 * 4 + 3});
      r.minima.push_back({5.0f, false});
      RoadDef_t::Bone b;
      b.kind = bone_bezier;
      b.leg = k;
      b.dist = 5;
      std::copy(dirs[k], dirs[k] + 3, b.dir);
      r.bones.push_back(b);
    }
    def.junctions.push_back(r);
  }
};

TEST(road_junction_match, whole_rules_refuse_legs_sheared_past_their_limit)
{
  const float cos30 = std::cos(30.0f * 0.017453294f);
  struct {
    std::array<float, 3> third;
    float max_shear;
    int rule;
  } cases[] = {
      {{0, 0, 100}, cos30, 0},    // the model's own shape
      {{-100, 0, 100}, cos30, -3},  // south-west: some leg is 45 degrees off in every rotation
      {{-100, 0, 100}, -1, 0},      // no limit
  };
  for (const auto& t : cases) {
    tee x({{0, 0, -100}, {100, 0, 0}, t.third}, t.max_shear);
    ASSERT_EQ(x.j->legs.size(), 3u);
    EXPECT_EQ(MatchJunction(x.def, &x.g, x.j, nullptr), t.rule == 0);
    EXPECT_EQ(x.j->rule, t.rule) << t.third[0];
  }
}

TEST(road_junction_match, a_composite_tee_gets_one_stub_into_its_straight_gap)
{
  tee x({{0, 0, -100}, {100, 0, 0}, {0, 0, 100}}, 1.0f);  // no leg can pass a shear of 0 degrees
  x.def.junctions[0].bones[1].dir[2] = 0.5f;             // nor this one
  MatchJunction(x.def, &x.g, x.j, nullptr);
  ASSERT_EQ(x.j->rule, -3);
  ASSERT_EQ(x.j->legs.size(), 4u);
  int stubs = 0;
  for (const road_leg& l : x.j->legs)
    if (l.first->end_junction == nullptr) {
      ++stubs;
      EXPECT_FALSE(l.second);
      EXPECT_NEAR(l.first->pt(1)[0], -100, 1e-3f) << "west, into the 180-degree gap";
      EXPECT_NEAR(l.first->pt(1)[2], 0, 1e-3f);
    }
  EXPECT_EQ(stubs, 1);
}

TEST(road_junction_match, composite_pieces_fit_by_degree_length_and_angle)
{
  tee x({{0, 0, -100}, {100, 0, 0}, {0, 0, 100}}, 1.0f);
  RoadDef_t::Junction piece;
  piece.kind = junc_draped;
  piece.degree = 3;
  piece.matches = {{1 * 4 + 3}, {1 * 4 + 3}};
  for (std::uint8_t kind : {junc_center, junc_corner, junc_approach}) {
    piece.composite = kind;
    x.def.junctions.push_back(piece);
  }
  EXPECT_EQ(MatchCenter(x.def, x.j), 1);
  // Legs clockwise: north, east, south. North and east meet at a right
  // angle, south and north are opposite.
  EXPECT_EQ(MatchCorner(x.def, x.j, 0), 2);
  EXPECT_EQ(MatchCorner(x.def, x.j, 2), -1);
  // East's approach: both neighbours at right angles to it.
  EXPECT_EQ(MatchApproach(x.def, x.j, 0), 3);
  // South's approach: its neighbour north lies opposite.
  EXPECT_EQ(MatchApproach(x.def, x.j, 1), -1);
  // Legs 100 m long with unmatched far ends offer 50 m.
  x.def.junctions[1].minima = {{60.0f, false}, {0, false}, {0, false}};
  EXPECT_EQ(MatchCenter(x.def, x.j), -1);
  x.def.junctions[1].minima = {{40.0f, false}, {0, false}, {0, false}};
  EXPECT_EQ(MatchCenter(x.def, x.j), 1);
}

TEST(road_junction_match, a_whole_rule_bends_chain_ends_onto_its_model)
{
  // A crossing whose west leg comes in 8.5 degrees off square.
  tee x({{0, 0, -100}, {100, 0, 0}, {0, 0, 100}, {-100, 0, 15}}, -1.0f);
  RoadDef_t::Junction& r = x.def.junctions[0];
  r.degree = 4;
  r.matches.push_back({1 * 4 + 3});
  r.minima.push_back({5.0f, false});
  r.bones.clear();
  const float dirs[4][3] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
  for (int k = 0; k < 4; ++k)
    for (float d : {0.0f, 10.0f}) {
      RoadDef_t::Bone b;
      b.kind = bone_bezier;
      b.leg = k;
      b.dist = d;
      std::copy(dirs[k], dirs[k] + 3, b.dir);
      for (int i = 0; i < 3; ++i) b.pt[i] = dirs[k][i] * d;
      r.bones.push_back(b);
    }
  ASSERT_TRUE(MatchJunction(x.def, &x.g, x.j, nullptr));
  // The reference leg keeps its line; every other leg now leaves square
  // to it, and the chain still reaches its far end.
  float ref[6];
  ASSERT_TRUE(GetRefPointFor(x.def, x.j, 0, 0, ref));
  for (const road_leg& l : x.j->legs) {
    float pd[6];
    l.first->get_pt_dir_for_meters(0, l.second, pd);
    const float c = std::fabs(pd[3] * ref[3] + pd[5] * ref[5]), s = std::fabs(pd[3] * ref[5] - pd[5] * ref[3]);
    EXPECT_NEAR(std::min(c, s), 0.0f, 0.01f) << "leg leaves square to the reference";
    EXPECT_NEAR(pd[0], 0.0f, 0.01f);
    EXPECT_NEAR(pd[2], 0.0f, 0.01f);
  }
  // A distance past the chain's far end falls back to the junction end.
  float far[6];
  ASSERT_TRUE(GetRefPointFor(x.def, x.j, 0, 1000, far));
  EXPECT_NEAR(far[0], 0.0f, 0.01f);
  EXPECT_NEAR(far[2], 0.0f, 0.01f);
}

}  // namespace
