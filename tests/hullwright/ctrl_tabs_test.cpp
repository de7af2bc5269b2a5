// The other tabs of the control geometry window: showing one leaves a
// design read with values outside the fields' ranges as it was, and an
// edit keeps the pairs ordered and the values in range: the hi-end speed
// follows a raised low-end speed, the rotor RPM trims stay within 100 rpm
// and a trim time never reaches zero.
#include <functional>

#include "param_screens_fixture.h"

namespace {

struct TabCase {
  const char* name;
  int tab;
  std::function<void(veh_class&)> before;
  std::function<void(const veh_class&)> check;
};

class CtrlTabs : public ParamScreens, public ::testing::WithParamInterface<TabCase> {};

TEST_P(CtrlTabs, ShowingTheTabLeavesTheDesignAsRead)
{
  open(618, true);
  *HWR_cur_tab(618) = GetParam().tab;
  GetParam().before(design());
  frame();
  shot(std::string("hullwright_ctrl_tab_") + GetParam().name);
  GetParam().check(design());
  EXPECT_TRUE(alerts.alerts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, CtrlTabs,
    ::testing::Values(TabCase{"speed_floor", 1,
                              [](veh_class& a) {
                                a.acf_ailn1_v1 = 300, a.acf_ailn1_v2 = 250;
                                a.acf_yawbr_v1 = 152.6f, a.acf_yawbr_v2 = 400, a.acf_yawbr_rat1 = 0.125f,
                                a.acf_yawbr_rat2 = 1.5f;
                              },
                              [](const veh_class& a) {
                                EXPECT_FLOAT_EQ(a.acf_ailn1_v2, 250);
                                EXPECT_FLOAT_EQ(a.acf_yawbr_v1, 152.6f);
                                EXPECT_FLOAT_EQ(a.acf_yawbr_v2, 400);
                                EXPECT_FLOAT_EQ(a.acf_yawbr_rat1, 0.125f);
                                EXPECT_FLOAT_EQ(a.acf_yawbr_rat2, 1.5f);
                              }},
                      TabCase{"trim_limits", 2,
                              [](veh_class& a) {
                                a.acf_rrpm_trim_rpm_slow = 20, a.acf_rrpm_trim_rpm_fast = 300;
                                a.acf_elev_trim_time = 0, a.acf_speedbrake_ext_time = 0, a.acf_takeoff_trim_11 = -3;
                              },
                              [](const veh_class& a) {
                                EXPECT_FLOAT_EQ(a.acf_rrpm_trim_rpm_slow, 20);
                                EXPECT_FLOAT_EQ(a.acf_rrpm_trim_rpm_fast, 300);
                                EXPECT_FLOAT_EQ(a.acf_elev_trim_time, 0);
                                EXPECT_FLOAT_EQ(a.acf_speedbrake_ext_time, 0);
                                EXPECT_FLOAT_EQ(a.acf_takeoff_trim_11, -3);
                              }},
                      TabCase{"slow_trim", 2, [](veh_class& a) { a.acf_rrpm_trim_rpm_slow = -250; },
                              [](const veh_class& a) { EXPECT_FLOAT_EQ(a.acf_rrpm_trim_rpm_slow, -250); }},
                      TabCase{"forces", 4,
                              [](veh_class& a) {
                                a.acf_frc_spring_ptch_lb = 150, a.acf_frc_ptch_ias = 1200,
                                a.acf_no_hydro_force_mult_flcons = 0;
                                a.acf_frc_max_brak_lb = -4;
                              },
                              [](const veh_class& a) {
                                EXPECT_FLOAT_EQ(a.acf_frc_spring_ptch_lb, 150);
                                EXPECT_FLOAT_EQ(a.acf_frc_ptch_ias, 1200);
                                EXPECT_FLOAT_EQ(a.acf_no_hydro_force_mult_flcons, 0);
                                EXPECT_FLOAT_EQ(a.acf_frc_max_brak_lb, -4);
                              }}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST_F(ParamScreens, EditsKeepTheSpeedsOrderedAndTheTrimsInRange)
{
  open(618, true);
  *HWR_cur_tab(618) = 1;
  design().acf_ailn1_v1 = 200, design().acf_ailn1_v2 = 250;
  frame();
  step_digit(150, 665, 0, true);  // the low-end speed's hundreds: 300
  EXPECT_FLOAT_EQ(design().acf_ailn1_v1, 300);
  EXPECT_FLOAT_EQ(design().acf_ailn1_v2, 300);
  step_digit(150, 665, 0, false);  // back to 200: the hi-end speed stays
  EXPECT_FLOAT_EQ(design().acf_ailn1_v2, 300);
  EXPECT_EQ(design().needs_save, 1);

  *HWR_cur_tab(618) = 2;
  design().acf_rrpm_trim_rpm_slow = 0, design().acf_elev_trim_time = 0.1f;
  frame();
  step_digit(180, 265, 2, true);  // slow trim up one: it only ever slows
  EXPECT_FLOAT_EQ(design().acf_rrpm_trim_rpm_slow, 0);
  step_digit(550, 565, 2, false);  // the trim time down its tenths: not to zero
  EXPECT_FLOAT_EQ(design().acf_elev_trim_time, 0.1f);
}

}  // namespace
