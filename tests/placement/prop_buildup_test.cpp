// Propeller discs and blades: ring and disc areas, blade mass and the
// inertia about the hub by propeller kind.
#include <gtest/gtest.h>

#include "design_fixture.h"
#include "veh/aifl_one_class.h"

namespace {

// A two-blade propeller 1 whose blade runs 1 m out, chords 0.2 to 0.1,
// airfoils a tenth thick.
class PropBuildUp : public ::testing::Test {
 protected:
  void SetUp() override
  {
    foil_.t_rat = 0.1f;
    v_->acf_num_prop = 1;
    v_->acf_rotor_mi_rat = 1.0f;
    v_->acf_tip_weight = 2.0f;
    add_panel(*v_, {.index = 0, .semilen = 1, .croot = 0.2f, .ctip = 0.1f, .els = 2});
    veh_wing_class& b = v_->wing[0];
    b.afl_R0 = b.afl_T0 = &foil_;
    v_->prop[0].num_blades = 2;
  }
  aifl_one_class foil_;
  std::unique_ptr<veh_class> v_ = blank_design();
};

TEST_F(PropBuildUp, BladeMassAndInertiaByKind)
{
  struct kind_case {
    int kind;
    float mi;
  };
  // 7.29 kg at 65 % of the span; tip weights only on pitch-controlled rotors; a fan doubles.
  const kind_case cases[] = {{0, 7.29f * 0.4225f},
                             {1, 7.29f * 0.4225f},
                             {3, 7.29f * 0.4225f + 2 * 2 * 0.7225f},
                             {2, 7.29f * 0.4225f + 2 * 2 * 0.7225f},
                             {6, 2 * 7.29f * 0.4225f}};
  for (const kind_case& c : cases) {
    v_->prop[0].prop_type = c.kind;
    v_->build_props();
    EXPECT_NEAR(v_->prop[0].prop_mass, 7.29f, 1e-4f) << c.kind;
    EXPECT_NEAR(v_->prop[0].prop_mi_rpm, c.mi, 1e-4f) << c.kind;
  }
}

TEST_F(PropBuildUp, RingsLeaveOutTheHub)
{
  veh_wing_class& b = v_->wing[0];
  const float x[] = {-0.2f, -0.6f, -1.0f};
  for (int r = 0; r < 3; ++r) {
    b.crib_x_arm[r] = x[r];
    b.crib_z_arm[r] = 0.0f;
  }
  v_->build_props();
  EXPECT_NEAR(v_->prop[0].ringarea[0], 3.1415927f * 0.32f, 1e-5f);
  EXPECT_NEAR(v_->prop[0].ringarea[1], 3.1415927f * 0.64f, 1e-5f);
  EXPECT_NEAR(v_->prop[0].discarea, 3.1415927f, 1e-5f);
}

TEST_F(PropBuildUp, OnlyPropellersBelowTheCountAndWithElements)
{
  v_->prop[1] = v_->prop[0];
  v_->wing[1] = v_->wing[0];
  v_->prop[1].discarea = 42.0f;
  v_->wing[0].els = 0;
  v_->prop[0].discarea = 7.0f;
  v_->build_props();
  EXPECT_FLOAT_EQ(v_->prop[1].discarea, 42.0f);  // propeller 2 is not in use
  EXPECT_FLOAT_EQ(v_->prop[1].prop_mass, 0.0f);
  EXPECT_FLOAT_EQ(v_->prop[0].discarea, 7.0f);  // a blade without elements keeps the file's disc
}

TEST_F(PropBuildUp, ReportLines)
{
  captured_streams streams;
  v_->veh_clear(0);
  SetUp();
  v_->prop[0].prop_type = 3;
  v_->build_props();
  const std::string r = streams.report();
  EXPECT_NE(r.find("The PROPELLER 1 DISC AREA is broken down into rings for propwash distribution as follows:\n"
                   "   element number  0, rad1=   0.00, rad2=   0.50, ring area=   0.785 square meters.\n"),
            std::string::npos)
      << r;
  EXPECT_NE(r.find("   TOTAL DISC AREA=   3.142 square meters.\n\n"), std::string::npos);
  EXPECT_NE(
      r.find("The mass of PROPELLER 1\t\t\t\ttip weights is       4.00 kg total (all blades) centered at location "
             "      0.85 m.\n"),
      std::string::npos);
  EXPECT_NE(r.find("The SEMI-SPAN  of the blades is    1.00 m, and the moment of inertia in rotation about the HUB "
                   "(for RPM change) is       5.97 kg*m*m.\n\n\n"),
            std::string::npos);
}

}  // namespace
