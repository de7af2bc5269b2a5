// Finite-wing data of each wing-like part: planform ratios, delta factor,
// downwash bases, joining of touching panels and the biplane factor.
#include <gtest/gtest.h>

#include <cmath>

#include "design_fixture.h"
#include "placement/span_efficiency.h"

namespace {

TEST(WingBuildUp, TrapezoidWing)
{
  auto v = blank_design();
  add_panel(*v, {.index = 8, .semilen = 10, .croot = 2, .ctip = 1, .root_inc = 3, .tip_inc = 1});
  v->build_wings();
  const veh_wing_class& w = v->wing[8];
  EXPECT_FLOAT_EQ(w.semilen_JND, 10.0f);
  EXPECT_FLOAT_EQ(w.TR_geo, 0.5f);
  EXPECT_NEAR(w.AR_geo, 400.0f / 30.0f, 1e-4f);  // (2 * 10)^2 / (2 * 15)
  EXPECT_FLOAT_EQ(w.delta_fac, 0.0f);            // straight and slender
  EXPECT_NEAR(w.base_wash_subsonic, 20.0 * std::pow(0.5, 0.3) / std::pow(400.0 / 30.0, 0.725), 1e-4);
  EXPECT_NEAR(w.base_wash_supersonic, 1.62 / (3.14159265 * 400.0 / 30.0), 1e-6);
  EXPECT_FLOAT_EQ(w.oswalds_e, ret_e(400.0f / 30.0f, 2.0f, 0.0f, 0.5f));  // washout root minus tip
}

TEST(WingBuildUp, DeltaWing)
{
  // Root chord 10 to a point tip 5 m out; the quarter-chord line runs back
  // 7.5 m, the leading edge 10 m.
  auto v = blank_design();
  add_panel(*v, {.index = 8, .semilen = 5, .croot = 10, .ctip = 0, .sweep25_deg = 56.30993f, .els = 2});
  v->build_wings();
  const veh_wing_class& w = v->wing[8];
  EXPECT_FLOAT_EQ(w.TR_geo, 0.0f);
  EXPECT_NEAR(w.AR_geo, 2.0f, 1e-4f);
  const double q_le = std::asin(10.0 / std::sqrt(125.0)) * 57.295776;
  EXPECT_NEAR(w.delta_fac, ((q_le - 65.0) / 65.0 + 1.0) * (1.0 - 1.5 / 9.5), 1e-4);
  EXPECT_NEAR(w.base_wash_subsonic, 20.0 * std::pow(0.2, 0.3) / std::pow(2.0, 0.725), 1e-4);  // taper held at 0.2
}

TEST(WingBuildUp, FlatWingMeasuredFromTheMiddleFinFromItsRoot)
{
  auto v = blank_design();
  add_panel(*v, {.index = 8, .x = -0.3f, .semilen = 10, .dihed = 5});
  add_panel(*v, {.index = 18, .x = 0, .y = 1, .z = 20, .semilen = 6, .croot = 4, .ctip = 2, .dihed = 90, .side = 1});
  v->build_wings();
  const double tip_x = -0.3 - 10 * std::cos(5 * 3.14159265 / 180), tip_y = 10 * std::sin(5 * 3.14159265 / 180);
  EXPECT_NEAR(v->wing[8].semilen_JND, std::hypot(tip_x, tip_y), 1e-4);
  EXPECT_NEAR(v->wing[18].semilen_JND, 6.0f, 1e-4f);
}

TEST(WingBuildUp, TouchingPanelsJoinIntoOneWing)
{
  struct join_case {
    float dx, dz;  // outer panel's root offset from the inner tip, in root chords of the outer
    bool joins;
  };
  const join_case cases[] = {{0.005f, 0, true}, {0.02f, 0, false}, {0, 0.2f, true}, {0, 0.3f, false}};
  for (const join_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.dz);
    auto v = blank_design();
    add_panel(*v, {.index = 8, .semilen = 5, .croot = 3, .ctip = 2});
    add_panel(*v, {.index = 10, .x = -5 - c.dx * 2, .z = c.dz * 2, .semilen = 5, .croot = 2, .ctip = 1});
    v->build_wings();
    const veh_wing_class &inner = v->wing[8], &outer = v->wing[10];
    if (c.joins) {
      EXPECT_NEAR(inner.semilen_JND, outer.semilen_JND, 1e-5f);
      EXPECT_NEAR(inner.AR_geo, outer.AR_geo, 1e-4f);
      EXPECT_FLOAT_EQ(inner.TR_geo, 1.0f / 3.0f);
      EXPECT_FLOAT_EQ(inner.oswalds_e, outer.oswalds_e);
    } else {
      EXPECT_NEAR(inner.semilen_JND, 5.0f, 1e-5f);
      EXPECT_FLOAT_EQ(inner.TR_geo, 2.0f / 3.0f);
    }
  }
}

TEST(WingBuildUp, PanelAcrossTheMiddleIsNeverAdded)
{
  auto v = blank_design();
  add_panel(*v, {.index = 20, .x = -1, .semilen = 2, .croot = 2, .ctip = 2, .side = 1});  // -1 to 1
  add_panel(*v, {.index = 10, .x = 1, .semilen = 5, .croot = 2, .ctip = 1, .side = 1});   // its root on that tip
  v->build_wings();
  EXPECT_FLOAT_EQ(v->wing[10].TR_geo, 0.5f);  // not extended through the middle
  EXPECT_FLOAT_EQ(v->wing[20].TR_geo, 0.5f);  // but it collects the outer panel at its tip
}

TEST(WingBuildUp, StackedWingsGetTheBiplaneFactor)
{
  struct stack_case {
    float upper_semilen;
    float gap;
    float factor;
  };
  // Gap a tenth of the summed semi-lengths: equal wings 0.605; a length ratio of 0.8 falls below 0.5 and is held.
  const stack_case cases[] = {{5, 1.0f, 0.6054f}, {4, 0.9f, 0.5f}};
  for (const stack_case& c : cases) {
    auto v = blank_design();
    add_panel(*v, {.index = 8, .semilen = 5, .croot = 1, .ctip = 1});
    add_panel(*v, {.index = 12, .y = c.gap, .semilen = c.upper_semilen, .croot = 1, .ctip = 1});
    v->build_wings();
    for (int i : {8, 12}) {
      const veh_wing_class& w = v->wing[static_cast<std::size_t>(i)];
      EXPECT_NEAR(w.oswalds_e, std::min(c.factor, ret_e(w.AR_geo, 0, 0, 1)), 2e-4f) << i;
    }
  }
}

TEST(WingBuildUp, PropellerBladeIsNeitherJoinedNorWashedOut)
{
  auto v = blank_design();
  v->acf_num_prop = 1;
  add_panel(*v, {.index = 0, .semilen = 1, .croot = 0.2f, .ctip = 0.1f, .root_inc = 30, .tip_inc = 10});
  add_panel(*v, {.index = 8, .x = -1, .semilen = 5, .croot = 0.1f, .ctip = 0.1f});  // touches the blade tip
  v->build_wings();
  EXPECT_FLOAT_EQ(v->wing[0].semilen_JND, 1.0f);
  EXPECT_FLOAT_EQ(v->wing[0].oswalds_e, ret_e(v->wing[0].AR_geo, 0, 0, 0.5f));
}

// A damaged file may shorten the wing list; the parts past its end are not there.
TEST(WingBuildUp, ShortWingListIsNotReadPastItsEnd)
{
  captured_streams streams;
  auto v = blank_design();
  v->acf_m_empty = 1000.0f;
  v->acf_num_prop = 8;
  v->part[20].part_specs_eq = 1;
  v->wing.resize(4);
  EXPECT_EQ(v->build_flight_properties(8), 0);  // nothing left to fly on
}

TEST(WingBuildUp, ReportLinesForTheUsersAircraft)
{
  captured_streams streams;
  auto v = blank_design(0);
  add_panel(*v, {.index = 8, .semilen = 10, .croot = 2, .ctip = 1, .els = 1});
  v->build_wings();
  const std::string r = streams.report();
  EXPECT_NE(r.find("\nFinite-Wing & Element Build-Up for LEFT WING 1:\n"), std::string::npos) << r;
  EXPECT_NE(r.find("\tElement # 0: S=  15.000 sqr mtrs, MAC=   1.56 mtrs, incidence=   0.00 deg.\n"), std::string::npos)
      << r;
  EXPECT_NE(r.find("\tAfter any wing-joining, our taper ratio        is     0.50.      (for purposes"),
            std::string::npos);
  EXPECT_NE(r.find("\tOswalds efficiency is therefore  0."), std::string::npos);

  captured_streams quiet;
  auto other = blank_design(1);
  add_panel(*other, {.index = 8});
  other->build_wings();
  EXPECT_TRUE(quiet.report().empty());
}

}  // namespace
