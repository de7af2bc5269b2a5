// The autopilot's lamps and engage buttons: which mode lights which lamp,
// armed against engaged frames, the glideslope-armed test, what an
// autopilot that is off still shows, and a button pressing its command.
#include "panel_fixture.h"

#include "cmnd/builtin_actions.h"
#include "panel/ins_enum.h"
#include "panel/ins_otto_lamps.h"
#include "panel/panel_draw.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/mbar.h"

namespace {

// Checks what the lamp and button functions return for modes written straight into the shared
// autopilot, navigation and flight records. Those tests need no window: they set fields, call
// otto_eng_frame, otto_ann_value or otto_glideslope_armed, and compare. SetUp leaves
// autopilot_mode at 2, so a test of the off state has to clear it itself. The last test takes the
// long way instead, from a mouse press on a drawn button through the registered command to the
// autopilot's field.
class OttoLamps : public ::testing::Test {
 protected:
  void SetUp() override
  {
    otto = otto_class{};
    navi = navi_class{};
    flt.assign(1, flt_class{});
    otto.autopilot_mode = 2;
  }
  void TearDown() override
  {
    otto = otto_class{};
    navi = navi_class{};
    flt.clear();
  }
};

TEST_F(OttoLamps, ButtonsShowArmedBeforeEngaged)
{
  struct row {
    int type, lat, vert, nav_armed, alt_armed, frame;
  };
  // Frame 0 is dark, 1 armed, 2 engaged. Armed wins when both hold: lateral mode 2 with hnav_armed
  // set gives 1, and without it 2. The TOGA button wants 10 on both axes, so 10 with 6 stays dark.
  const row rows[] = {
      {inst_ott_hdg_eng_GA, 1, 0, 0, 0, 2},     {inst_ott_hdg_eng_HM, 0, 0, 0, 0, 0},
      {inst_ott_loc_eng_BC, 2, 0, 1, 0, 1},     {inst_ott_loc_eng_BC, 2, 0, 0, 0, 2},
      {inst_ott_alt_eng_HM, 0, 6, 0, 1, 1},     {inst_ott_alt_eng_HM, 0, 6, 0, 0, 2},
      {inst_ott_lch_eng_GA, 0, 5, 0, 0, 2},     {inst_ott_spd_eng_GA, 0, 5, 0, 0, 2},
      {inst_ott_TOGA_eng_HM, 10, 10, 0, 0, 2},  {inst_ott_TOGA_eng_HM, 10, 6, 0, 0, 0},
      {inst_ott_reentry_eng_GA, 11, 11, 0, 0, 2}, {inst_ott_alt_arm_BC, 0, 0, 0, 1, 1},
  };
  // All four inputs are written for each row, so no row depends on the one before it.
  for (const row& r : rows) {
    otto.heading_mode = r.lat;
    otto.altitude_mode = r.vert;
    otto.hnav_armed = r.nav_armed;
    otto.altitude_hold_armed = r.alt_armed;
    EXPECT_EQ(otto_eng_frame(r.type, nullptr), r.frame) << r.type << " lat " << r.lat << " vert " << r.vert;
  }
  const char* a = nullptr;
  const char* b = nullptr;
  otto_eng_frame(inst_ott_lch_eng_GA, &a);
  otto_eng_frame(inst_ott_spd_eng_HM, &b);
  EXPECT_STREQ(a, "sim/autopilot/level_change");
  EXPECT_STREQ(b, a);
  // A type that is not an engage button returns -1 and also nulls the command pointer. This reuses
  // a, so it has to come after the comparison of b with a.
  EXPECT_EQ(otto_eng_frame(inst_alt_GA, &a), -1);
  EXPECT_EQ(a, nullptr);
}

TEST_F(OttoLamps, AutopilotOffDarkensButtonsButTheAutothrottle)
{
  otto.autopilot_mode = 0;
  otto.heading_mode = 1;
  otto.autothrottle_enabled = 1;
  EXPECT_EQ(otto_eng_frame(inst_ott_hdg_eng_GA, nullptr), 0);
  EXPECT_EQ(otto_eng_frame(inst_ott_atr_eng_GA, nullptr), 2);
  // The mode is still enabled here; the failure by itself takes both the button and the
  // annunciator dark.
  flt[0].fail.state[116] = fail_state_failed;
  EXPECT_EQ(otto_eng_frame(inst_ott_atr_eng_GA, nullptr), 0);
  EXPECT_EQ(otto_ann_value(inst_ott_atr_ann), 0);
}

TEST_F(OttoLamps, GlideslopeArmsOnlyOnASourceWithAGlideslope)
{
  otto.approach_armed = 1;
  otto.hnav_armed = 1;
  navi.hsi_selector[0] = 0;
  navi.nav_type[0] = 10;
  EXPECT_TRUE(otto_glideslope_armed(0));
  navi.nav_type[0] = 3;  // a plain VOR
  EXPECT_FALSE(otto_glideslope_armed(0));
  // The selector picks which nav_type entry counts: 0 reads the first, 4 the GPS course. For the
  // GPS source the type is not enough, and gps_has_glideslope decides.
  navi.hsi_selector[0] = 4;
  navi.nav_type[4] = navi_type_gps_course;
  EXPECT_FALSE(otto_glideslope_armed(0));
  navi.gps_has_glideslope = 1;
  EXPECT_TRUE(otto_glideslope_armed(0));
  EXPECT_EQ(otto_ann_value(inst_ott_gls_ann_arm), 1);
  otto.altitude_mode = 8;  // captured
  EXPECT_FALSE(otto_glideslope_armed(0));
  // Mode 8 is taken back first, so that the back course is the sole reason for the next refusal.
  otto.altitude_mode = 0;
  otto.backcourse_on = 1;
  EXPECT_FALSE(otto_glideslope_armed(0));
}

TEST_F(OttoLamps, PowerLampNeedsServosAndNoDisconnect)
{
  EXPECT_EQ(otto_ann_value(inst_ott_pwr_ann), 1);
  otto.servos_held_off = 1;
  EXPECT_EQ(otto_ann_value(inst_ott_pwr_ann), 0);
  // The servos are released again so that failure 112 alone explains the dark lamp.
  otto.servos_held_off = 0;
  flt[0].fail.state[112] = fail_state_failed;
  EXPECT_EQ(otto_ann_value(inst_ott_pwr_ann), 0);
}

class OttoButtonPanel : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    otto = otto_class{};
  }
  void TearDown() override
  {
    if (gl) {
      flt.clear();
      mnw = mnw_record{};
      otto = otto_class{};
      xtim = xtim_class{};
    }
    panel_test::TearDown();
  }
};

TEST_F(OttoButtonPanel, ButtonPressesItsCommandEvenWithTheAutopilotOff)
{
  if (!gl) GTEST_SKIP() << "no display";
  // The panel button presses a command, which needs its handler registered before the click
  // arrives.
  CMND_register_press_autopilot();
  add(inst_ott_atr_eng_GA, 128, 128);
  finish();
  acf().init_panel();
  // Two pixels off the button's centre at 128, 128, so well within it.
  mnw.mouse_x = 130;
  mnw.mouse_y = 126;
  mnw.mouse_went_down = mnw.mouse_is_down = 1;
  APP_update_panel(panel_pass_panel, 0);
  mnw.mouse_went_down = mnw.mouse_is_down = 0;
  EXPECT_EQ(otto.autothrottle_enabled, 1);
}

}  // namespace
