#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "support/alert_catcher.h"
#include "veh/aifl_one_class.h"
#include "veh/veh.h"

namespace {

// The reader's default outline: leading edge, upper surface, trailing-edge
// group, lower surface; 10% thick.
aifl_one_class default_airfoil()
{
  aifl_one_class a;
  const float x[14] = {-0.25f, -0.22f, -0.15f, 0.0f, 0.2f, 0.75f, 0.75f, 0.75f, 0.75f, 0.2f, 0.0f, -0.15f, -0.22f, -0.25f};
  const float y[14] = {0.0f, 0.2f, 0.4f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, -0.5f, -0.5f, -0.4f, -0.2f, 0.0f};
  for (int i = 0; i < 14; ++i) {
    a.shape_x[i] = x[i];
    a.shape_y[i] = y[i];
  }
  a.t_rat = 0.1f;
  return a;
}

// A right wing (part 9) of one element, 2 m chord, 5 m span, unswept.
struct wing_rig {
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  aifl_one_class afl = default_airfoil();
  static constexpr int part = 9;
  wing_rig()
  {
    v->veh_clear(1);
    veh_wing_class& w = v->wing[part];
    w.is_right_mult = 1.0f;
    w.els = 1;
    w.Croot = w.Ctip = 2.0f;
    w.semilen_SEG = 5.0f;
    w.c_rat_for_RIB[0] = w.c_rat_for_RIB[1] = 1.0f;
    w.crib_x_arm[1] = 5.0f;
    w.afl_R0 = w.afl_T0 = &afl;
    v->part[part].r_dim = 14;
    v->part[part].s_dim = 2;
  }
  veh_part_class& p() { return v->part[part]; }
  void build(int textures = 0) { p().build_part_geo(v.get(), part, textures); }
};

// A round body of radius 1, stations at z = 0, 1, 2: ring points 0 to 3
// run down the right side from the top every 60 degrees, and ring point
// 7 - j mirrors point j on the left.
veh_part_class round_body()
{
  veh_part_class p;
  p.s_dim = 3;
  p.r_dim = 8;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) {
      const float a = 1.0471976f * static_cast<float>(j);
      for (int side : {j, 7 - j}) {
        p.geo_xyz[i][side][0] = side == j ? std::sin(a) : -std::sin(a);
        p.geo_xyz[i][side][1] = std::cos(a);
        p.geo_xyz[i][side][2] = static_cast<float>(i);
      }
    }
  p.top_s1 = 0.1f, p.top_s2 = 0.4f, p.top_t1 = 0.5f, p.top_t2 = 0.9f;
  p.bot_s1 = 0.6f, p.bot_s2 = 0.8f, p.bot_t1 = 0.0f, p.bot_t2 = 0.2f;
  return p;
}

}  // namespace

TEST(bodies_geo, wing_skin_follows_chord_thickness_and_ribs)
{
  wing_rig r;
  r.build();
  const veh_part_class& p = r.p();
  // Leading edge a quarter chord ahead of the rib, thickest point 10% of
  // the chord, tip station at the tip rib.
  EXPECT_NEAR(p.geo_xyz[0][0][2], -0.5f, 1e-5);
  EXPECT_NEAR(p.geo_xyz[0][3][1], 0.1f, 1e-5);
  EXPECT_NEAR(p.geo_xyz[1][3][0], 5.0f, 1e-5);
  // Without controls the hinge sits at mid-chord on the line from the
  // outline's last upper point to the trailing edge.
  const float y_hinge = 0.2f * (0.5f - 0.5f * 0.3f / 0.55f);
  EXPECT_NEAR(p.geo_xyz[0][5][2], 1.0f, 1e-5);
  EXPECT_NEAR(p.geo_xyz[0][5][1], y_hinge, 1e-5);
  EXPECT_NEAR(p.geo_xyz[0][8][1], -y_hinge, 1e-5);
  EXPECT_NEAR(r.v->wing[9].co_xyz[0][1], 0.0f, 1e-5);
  EXPECT_NEAR(r.v->wing[9].co_xyz[1][0], 5.0f, 1e-5);
  // The hinge line runs along the span, per metre of it.
  EXPECT_NEAR(r.v->wing[9].ca_xyz[0][0], 1.0f, 1e-5);
}

TEST(bodies_geo, slotted_flaps_turn_below_the_wing_plain_flaps_at_mid_depth)
{
  for (int type : {0, 5, 1, 3}) {
    wing_rig r;
    r.v->acf_flap1_type = type;
    r.v->wing[9].flap1[0] = 1;
    r.v->wing[9].flap1_span = {0.0f, 1.0f};
    r.v->acf_flap1_cratR = r.v->acf_flap1_cratT = 0.3f;
    r.build();
    EXPECT_NEAR(r.p().geo_xyz[0][5][2], 2.0f * (0.75f - 0.3f), 1e-5) << "hinge at the flap's chord";
    const float lower = r.p().geo_xyz[0][8][1];
    const float hinge_y = r.v->wing[9].co_xyz[0][1];
    if (type == 0 || type == 5)
      EXPECT_GT(hinge_y, lower) << type;
    else
      EXPECT_LT(hinge_y, lower) << type;
  }
}

TEST(bodies_geo, body_normals_point_outward)
{
  veh_part_class p = round_body();
  p.build_part_geo(nullptr, 0, 0);
  EXPECT_NEAR(p.nrm_xyz[1][1][0], std::sin(1.0471976f), 1e-4);  // radial on the right side
  EXPECT_NEAR(p.nrm_xyz[1][1][1], 0.5f, 1e-4);
  EXPECT_NEAR(p.nrm_xyz[1][0][1], 1.0f, 1e-4);  // top, from its mirrored neighbours
  EXPECT_NEAR(p.nrm_xyz[1][6][0], -std::sin(1.0471976f), 1e-4);  // left side
  for (int j = 0; j < 8; ++j) {
    const float* n = p.nrm_xyz[1][j];
    EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0f, 1e-4) << j;
  }
  // A collapsed grid has no direction: straight up.
  veh_part_class flat;
  flat.s_dim = 2;
  flat.r_dim = 4;
  flat.build_part_geo(nullptr, 0, 0);
  EXPECT_EQ(flat.nrm_xyz[0][1][1], 1.0f);
}

TEST(bodies_geo, texture_only_on_request_and_within_each_halfs_range)
{
  veh_part_class p = round_body();
  p.st[1][1][0] = 7.0f;
  p.build_part_geo(nullptr, 0, 0);
  EXPECT_EQ(p.st[1][1][0], 7.0f);
  p.build_part_geo(nullptr, 0, 1);
  // A weapon body maps s along its top line: first station s1, last s2.
  EXPECT_NEAR(p.st[0][0][0], 0.1f, 1e-5);
  EXPECT_NEAR(p.st[2][0][0], 0.4f, 1e-5);
  EXPECT_NEAR(p.st[1][0][0], 0.25f, 1e-5);
  EXPECT_NEAR(p.st[1][0][1], 0.9f, 1e-5);  // the top of the ring is the top of t
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 8; ++j) {
      const bool top = j < 4;
      EXPECT_GE(p.st[i][j][1], top ? 0.5f - 1e-5f : -1e-5f);
      EXPECT_LE(p.st[i][j][1], top ? 0.9f + 1e-5f : 0.2f + 1e-5f);
    }
  // Mirror points share their t.
  EXPECT_NEAR((p.st[1][6][1] - 0.0f) / 0.2f, (p.st[1][1][1] - 0.5f) / 0.4f, 1e-5);
}

TEST(bodies_geo, missing_airfoil_ends_the_program)
{
  alert_catcher catcher;
  wing_rig r;
  r.v->wing[9].afl_T0 = nullptr;
  EXPECT_THROW(r.build(), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  EXPECT_EQ(catcher.alerts()[0].lines[0], "Airfoil not yet loaded!");
  EXPECT_EQ(catcher.alerts()[0].line, 182);
}

// The flight model's per-step update reuses a skin only while every rib,
// angle and chord it was lofted from is unchanged: each kind of change it
// sees in flight lofts the skin again, exactly as a fresh build would.
TEST(bodies_geo, wing_skin_update_follows_what_moves_in_flight)
{
  struct change_case {
    const char* what;
    void (*apply)(veh_class&, int);
  };
  const change_case cases[] = {
      {"rib bent up", [](veh_class& v, int n) { v.wing[n].crib_y_arm[1] = 0.3f; }},
      {"incidence", [](veh_class& v, int n) { v.wing[n].incidence[0] = 4.0f; }},
      {"dihedral of the element", [](veh_class& v, int n) { v.wing[n].dihed_el[0] = 6.0f; }},
      {"sweep at the root", [](veh_class& v, int n) { v.wing[n].sweep_root_inc = 20.0f; }},
      {"chord", [](veh_class& v, int n) { v.wing[n].Ctip = 1.0f; }},
  };
  for (const change_case& c : cases) {
    wing_rig r;
    r.build();
    // Unchanged: nothing is lofted, so a mark left on the skin stays.
    r.p().geo_xyz[0][0][1] = 99.0f;
    r.p().update_part_geo(r.v.get(), wing_rig::part);
    EXPECT_EQ(r.p().geo_xyz[0][0][1], 99.0f) << c.what;

    c.apply(*r.v, wing_rig::part);
    r.p().update_part_geo(r.v.get(), wing_rig::part);
    wing_rig fresh;
    c.apply(*fresh.v, wing_rig::part);
    fresh.build();
    EXPECT_EQ(0, std::memcmp(r.p().geo_xyz, fresh.p().geo_xyz, sizeof r.p().geo_xyz)) << c.what;
    EXPECT_EQ(0, std::memcmp(r.p().nrm_xyz, fresh.p().nrm_xyz, sizeof r.p().nrm_xyz)) << c.what;
    EXPECT_EQ(0, std::memcmp(r.v->wing[wing_rig::part].co_xyz, fresh.v->wing[wing_rig::part].co_xyz,
                             sizeof r.v->wing[wing_rig::part].co_xyz))
        << c.what;
  }
}
