// The VTOL, special controls and special equipment windows: showing one
// leaves a design read with values outside the fields' ranges as it was,
// the slats-by-speed box follows its speed, and an edit keeps the automatic
// rpm values rising from idle to full power.
#include <functional>

#include "param_screens_fixture.h"

namespace {

// One window to show, with a setter run before its frame and a check run after it. The name labels
// both the screenshot and the test, so it has to be unique and made of letters, digits and
// underscores; the window number cannot serve, since 904 appears twice.
struct WindowCase {
  const char* name;
  int window;
  std::function<void(veh_class&)> before;
  std::function<void(const veh_class&)> check;
};

// ParamScreens is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SpecialScreens : public ParamScreens, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SpecialScreens, ShowingTheWindowLeavesTheDesignAsRead)
{
  open(GetParam().window, false);
  // The odd values go in after the window is opened and just before its one frame, so a difference
  // found by the check comes from showing the window, not from opening it.
  GetParam().before(design());
  frame();
  shot(std::string("hullwright_") + GetParam().name);
  GetParam().check(design());
  EXPECT_GT(bright(0, 0, 1024, 740), 2000);  // labels and digits drawn
  EXPECT_TRUE(alerts.alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SpecialScreens,
    ::testing::Values(WindowCase{"vtol", 902,
                                 [](veh_class& a) {
                                   // The nacelle limits are also reversed, -500 as the maximum
                                   // against -120 as the minimum, so putting them in order would
                                   // fail the check just as clamping them would.
                                   a.acf_vect_rate = 150, a.acf_vect_min_nace = -120, a.acf_vect_max_nace = -500;
                                   a.acf_blown_flap_throt_red = 2, a.acf_rotor_trim_max_aft = -20,
                                   a.acf_puff_LMN[1] = -5;
                                 },
                                 [](const veh_class& a) {
                                   EXPECT_FLOAT_EQ(a.acf_vect_rate, 150);
                                   EXPECT_FLOAT_EQ(a.acf_vect_min_nace, -120);
                                   EXPECT_FLOAT_EQ(a.acf_vect_max_nace, -500);
                                   EXPECT_FLOAT_EQ(a.acf_blown_flap_throt_red, 2);
                                   EXPECT_FLOAT_EQ(a.acf_rotor_trim_max_aft, -20);
                                   EXPECT_FLOAT_EQ(a.acf_puff_LMN[1], -5);
                                 }},
                      WindowCase{"special_controls", 903,
                                 [](veh_class& a) {
                                   a.acf_spoi1_with_flit_sbrk = -5, a.acf_sweep_m2 = 12, a.acf_rudd_with_ailn_rat = -3;
                                   a.acf_phase_hdng_tvect_in_at_90 = 1;
                                 },
                                 [](const veh_class& a) {
                                   EXPECT_FLOAT_EQ(a.acf_spoi1_with_flit_sbrk, -5);
                                   EXPECT_FLOAT_EQ(a.acf_sweep_m2, 12);
                                   EXPECT_FLOAT_EQ(a.acf_rudd_with_ailn_rat, -3);
                                   EXPECT_EQ(a.acf_phase_hdng_tvect_in_at_90, 1);
                                 }},
                      WindowCase{"special_equipment", 904,
                                 [](veh_class& a) {
                                   // A click on the slats box stores 0 or 1. This 0.3 and the 0.7
                                   // of the last case lie on either side of one half, so rounding
                                   // to the box's state would show up in one case or the other.
                                   a.acf_slat_with_Vind = 0.3f;
                                   // The rpm row is drawn only with this option on, so without it
                                   // the disordered rpm values below would never reach their
                                   // fields.
                                   a.acf_auto_rpm_EQ = 1;
                                   a.acf_auto_omega_idle = 2000, a.acf_auto_omega_open = 1500,
                                   a.acf_auto_omega_fire = 1800;
                                   a.acf_chute_psi[2] = -150, a.acf_jato_sfc = 200;
                                 },
                                 [](const veh_class& a) {
                                   // Idle at 2000 is above both of these. An edit of the row would
                                   // raise them to 2001 and 2002, but drawing it must not.
                                   EXPECT_FLOAT_EQ(a.acf_slat_with_Vind, 0.3f);
                                   EXPECT_FLOAT_EQ(a.acf_auto_omega_open, 1500);
                                   EXPECT_FLOAT_EQ(a.acf_auto_omega_fire, 1800);
                                   EXPECT_FLOAT_EQ(a.acf_chute_psi[2], -150);
                                   EXPECT_FLOAT_EQ(a.acf_jato_sfc, 200);
                                 }},
                      WindowCase{"slats_raised", 904, [](veh_class& a) { a.acf_slat_with_Vind = 0.7f; },
                                 [](const veh_class& a) { EXPECT_FLOAT_EQ(a.acf_slat_with_Vind, 0.7f); }}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST_F(ParamScreens, TheSlatsBoxSwitchesItsSpeedAndTheRpmRowFollowsItsOption)
{
  open(904, false);
  frame();
  // The box starts off, so the first click stores 1 and the second returns the speed to 0.
  click(500, 453);  // slats below this speed: on
  EXPECT_FLOAT_EQ(design().acf_slat_with_Vind, 1);
  click(500, 453);  // off
  EXPECT_FLOAT_EQ(design().acf_slat_with_Vind, 0);

  // Brightness of the row's strip while the option is off. The strip spans y 375 to 400, below the
  // box clicked at 428, so the box's own mark cannot account for the increase.
  const int without = bright(300, 375, 700, 25);
  click(305, 428);  // automatic rpm: the row shows in the same frame
  EXPECT_EQ(design().acf_auto_rpm_EQ, 1);
  EXPECT_GT(bright(300, 375, 700, 25), without + 50);
  // An idle rpm raised to 2000 past partway 1500 and full 1800 pushes both up.
  design().acf_auto_omega_idle = 1999, design().acf_auto_omega_open = 1500, design().acf_auto_omega_fire = 1800;
  // The option has to be on by now, as the digit clicked belongs to the rpm row. One step up
  // carries 1999 to 2000.
  step_digit(400, 385, 4, true);
  EXPECT_FLOAT_EQ(design().acf_auto_omega_idle, 2000);
  // Each value ends one above its neighbour, worked upwards: 1500 becomes 2000 + 1, then 1800 is
  // held against that raised 2001 and becomes 2002. Compared with idle alone it would stop at
  // 2001.
  EXPECT_FLOAT_EQ(design().acf_auto_omega_open, 2001);
  EXPECT_FLOAT_EQ(design().acf_auto_omega_fire, 2002);
}

}  // namespace
