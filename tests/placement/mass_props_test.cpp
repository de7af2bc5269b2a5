// Masses, inertia, reference geometry, slats and chords of a design, and
// the designs whose divisions meet a zero.
#include <gtest/gtest.h>

#include <cmath>

#include "design_fixture.h"
#include "shell/shared_constants.h"
#include "sim/isa_density.h"
#include "support/alert_catcher.h"
#include "veh/aifl_one_class.h"

namespace {

// A 1000 kg design: one high-bypass jet 10 m right of the centre of gravity
// and a single-element left wing 2 m long of chord 1 (its skin sits 1.5 m out).
class MassProps : public ::testing::Test {
 protected:
  void SetUp() override
  {
    v_->acf_m_empty = 1000.0f;
    v_->acf_num_engn = 1;
    v_->engn[0].type = 5;
    v_->acf_thrust_max_limit = 100.0f / (0.2250009f * 0.18f * 0.4535925f);  // 100 kg of engine
    v_->part[0].part_x = 10.0f;
    add_panel(*v_, {.index = 8, .semilen = 2, .croot = 1, .ctip = 1, .els = 1});
  }
  captured_streams streams_;
  std::unique_ptr<veh_class> v_ = blank_design();
};

TEST_F(MassProps, InertiaOfEnginesAndSkin)
{
  v_->load_veh2(8);
  EXPECT_NEAR(v_->engn[0].engn_mass, 100.0f, 1e-3f);
  // Engine 100 kg at 10 m; shell 900 kg on skin 1.5 m out, a flying
  // surface carrying half weight.
  const float j = (100.0f * 100.0f + 900.0f * 0.5f * 2.25f) / 1000.0f;
  EXPECT_NEAR(v_->acf_Jxx_unitmass, 0.0f, 1e-6f);
  EXPECT_NEAR(v_->acf_Jyy_unitmass, j, 1e-3f);
  EXPECT_NEAR(v_->acf_Jzz_unitmass, j, 1e-3f);
  EXPECT_EQ(v_->load_refused, 0);
}

TEST_F(MassProps, EngineTotalHeldToHalfTheEmptyMass)
{
  v_->veh_clear(0);  // the user's aircraft, for the report
  SetUp();
  v_->acf_thrust_max_limit *= 10.0f;  // 1000 kg of engine on a 1000 kg aircraft
  v_->load_veh2(8);
  EXPECT_NEAR(v_->engn[0].engn_mass, 1000.0f, 1e-2f);
  // The inertia keeps the whole engine, the shell keeps half the mass.
  EXPECT_NEAR(v_->acf_Jyy_unitmass, (1000.0f * 100.0f + 500.0f * 0.5f * 2.25f) / 1000.0f, 1e-2f);
  EXPECT_NE(streams_.report().find("Engines have mass 500.00 kg (50.00% of total):\n"), std::string::npos);
}

TEST_F(MassProps, EngineMassByKind)
{
  struct kind_case {
    int kind;
    float lb;  // per watt of power (hp) or newton of thrust (lbf) as set below
  };
  v_->acf_power_max_limit = 745.7f * 1000.0f;       // 1000 hp
  v_->acf_thrust_max_limit = 1000.0f / 0.2250009f;  // 1000 lbf
  v_->acf_max_MP_limit = 29.92f * 4.0f;
  const kind_case cases[] = {{0, 1750.0f / 8.0f}, {3, 1750}, {2, 450}, {8, 350}, {4, 160}, {5, 180}, {6, 10}, {7, 10}};
  for (const kind_case& c : cases) {
    v_->engn[0].type = c.kind;
    v_->load_veh2(8);
    EXPECT_NEAR(v_->engn[0].engn_mass, c.lb * 0.4535925f, 0.05f) << c.kind;
  }
}

TEST_F(MassProps, CriticalAltitudeBoost)
{
  v_->acf_power_max_limit = 1000.0f;
  v_->load_veh2(8);
  EXPECT_EQ(v_->acf_engine_pwr_rat_from_crit_alt, 1.0f);
  EXPECT_EQ(v_->acf_power_max_thermo, 1000.0f);
  v_->acf_crit_alt_mtr = 3048.0f;
  v_->load_veh2(8);
  EXPECT_NEAR(v_->acf_engine_pwr_rat_from_crit_alt, get_ISA_rho_kgmmm(0) / get_ISA_rho_kgmmm(3048.0f), 1e-6f);
  EXPECT_NEAR(v_->acf_power_max_thermo, 1000.0f * v_->acf_engine_pwr_rat_from_crit_alt, 1e-2f);
}

TEST_F(MassProps, ManualRadiiKept)
{
  v_->acf_manual_rad_gyr = 1;
  v_->acf_Jxx_unitmass = 4.0f;
  v_->load_veh2(8);
  EXPECT_EQ(v_->acf_Jxx_unitmass, 4.0f);
}

TEST_F(MassProps, ReferenceGeometryOfTwoWingsAndAFin)
{
  // Wings 15 m out from 1 m beside the middle, chords 6 to 2; a fin of 8 m.
  add_panel(*v_, {.index = 8, .x = -1, .semilen = 15, .croot = 6, .ctip = 2, .els = 3});
  add_panel(*v_, {.index = 9, .x = 1, .semilen = 15, .croot = 6, .ctip = 2, .side = 1, .els = 3});
  add_panel(*v_, {.index = 18, .z = 30, .semilen = 8, .croot = 5, .ctip = 3, .dihed = 90, .side = 1, .els = 2});
  v_->load_veh2(8);
  EXPECT_FLOAT_EQ(v_->acf_n_ref, 2.0f);
  EXPECT_FLOAT_EQ(v_->acf_B_ref, 32.0f);
  EXPECT_FLOAT_EQ(v_->acf_C_ref, 4.0f);
  EXPECT_FLOAT_EQ(v_->acf_S_ref, 120.0f);
  EXPECT_FLOAT_EQ(v_->acf_total_S, 152.0f);  // the fin counts in the wetted planform
  // Element chords 6, 4.67, 3.33, 2 and 5, 4, 3; each element's mean chord.
  auto mac = [](double a, double b) { return 2.0 / 3.0 * (a + b - a * b / (a + b)); };
  const double wing_mac = (mac(6, 14.0 / 3) + mac(14.0 / 3, 10.0 / 3) + mac(10.0 / 3, 2)) / 3;
  EXPECT_NEAR(v_->wing[9].average_mac, wing_mac, 1e-5);
  EXPECT_NEAR(v_->acf_average_mac_acf, (6 * wing_mac + mac(5, 4) + mac(4, 3)) / 8, 1e-5);
}

TEST_F(MassProps, SlatsStretchTheStallAngle)
{
  aifl_one_class foil;
  foil.almax = 10.0f;
  veh_wing_class& w = v_->wing[8];
  w.afl_R0 = w.afl_R1 = w.afl_T0 = w.afl_T1 = &foil;
  w.slat1[0] = 1;
  v_->acf_slat1_inc = 5.0f;
  v_->acf_slat2_inc = 5.0f;
  v_->load_veh2(8);
  EXPECT_FLOAT_EQ(w.sla1_effect, 1.5f);
  EXPECT_FLOAT_EQ(w.sla2_effect, 1.0f);  // no slat 2 on any element
}

TEST_F(MassProps, ZeroDivisorsRefuseTheDesign)
{
  struct zero_case {
    const char* name;
    void (*spoil)(veh_class&);
    const char* logged;
  };
  const zero_case cases[] = {
      {"no empty mass", [](veh_class& v) { v.acf_m_empty = 0; }, "no empty mass"},
      {"no flat wing", [](veh_class& v) { v.wing[8].dihed_design = 90; }, "no flat lifting surface"},
      {"no chord", [](veh_class& v) { v.wing[8].chord_for_RIB[0] = v.wing[8].chord_for_RIB[1] = 0; }, "without chord"},
      {"piston without manifold pressure", [](veh_class& v) { v.engn[0].type = 0; }, "manifold pressure"},
      {"critical altitude in space", [](veh_class& v) { v.acf_crit_alt_mtr = 200000; }, "above the atmosphere"},
  };
  for (const zero_case& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = blank_design();
    v->acf_m_empty = 1000.0f;
    v->acf_num_engn = 1;
    v->engn[0].type = 5;
    add_panel(*v, {.index = 8, .semilen = 2, .croot = 1, .ctip = 1, .els = 1});
    c.spoil(*v);
    EXPECT_EQ(v->build_flight_properties(8), 0);
    EXPECT_NE(streams_.log().find(c.logged), std::string::npos) << streams_.log();
    EXPECT_TRUE(std::isfinite(v->acf_C_ref) && std::isfinite(v->acf_Jyy_unitmass) &&
                std::isfinite(v->acf_engine_pwr_rat_from_crit_alt) && std::isfinite(v->wing[8].average_mac));
  }
  EXPECT_EQ(v_->build_flight_properties(8), 1);
}

// The default aircraft ends the program; any other gives way to it.
TEST(MassPropsBody, BodyWithoutFrontalAreaOnTheUsersAircraftIsRefused)
{
  captured_streams streams;
  alert_catcher alerts;
  auto v = blank_design(0);
  v->acf_m_empty = 1000.0f;
  add_panel(*v, {.index = 8, .semilen = 2, .croot = 1, .ctip = 1, .els = 1});
  v->part[56].part_specs_eq = 1;  // a fuselage without sections
  v->load_veh2(8);
  EXPECT_EQ(v->load_refused, 1);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].kind, t_warn);
  EXPECT_EQ(alerts.alerts()[0].lines[2], "Aircraft/Test/test.acf");
  EXPECT_EQ(alerts.alerts()[0].lines[3], "FUSELAGE");

  // Another slot does not check.
  auto other = blank_design(1);
  other->acf_m_empty = 1000.0f;
  add_panel(*other, {.index = 8, .semilen = 2, .croot = 1, .ctip = 1, .els = 1});
  other->part[56].part_specs_eq = 1;
  other->load_veh2(8);
  EXPECT_EQ(alerts.alerts().size(), 1u);

  auto def = blank_design(0);
  def->acf_path_rel = acf_path_def;
  def->acf_m_empty = 1000.0f;
  add_panel(*def, {.index = 8, .semilen = 2, .croot = 1, .ctip = 1, .els = 1});
  def->part[56].part_specs_eq = 1;
  EXPECT_THROW(def->load_veh2(8), alert_catcher::fatal);
  EXPECT_EQ(alerts.alerts().back().kind, t_exit);
}

}  // namespace
