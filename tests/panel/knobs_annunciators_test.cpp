// The panel's adjustment knobs and annunciator lights: which way a click
// or a hold turns a knob, its limits and wraps, the barometer's centre
// press, and the lights' values, blinking and power.
#include "panel_fixture.h"

#include "cmnd/builtin_index.h"
#include "panel/ins_annunciators.h"
#include "panel/ins_lamps.h"
#include "panel/ins_enum.h"
#include "panel/inst_specs.h"
#include "panel/panel_draw.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "panel/panel_switches.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "windows/warn.h"
#include "ui/mbar.h"

namespace {

// Fixture for single knobs and lights. The knobs write into the globals navi and indi and the
// lights read warn, so these are reset to keep one test's settings out of the next.
class KnobPanel : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    navi = navi_class{};
    indi = indi_class{};
  }
  void TearDown() override
  {
    if (gl) {
      navi = navi_class{};
      indi = indi_class{};
      warn = warn_class{};
    }
    flight_panel_test::TearDown();
  }
  // Places one instrument at (100, 100), so click positions in the tests read as offsets from its
  // centre. A test that needs several instruments, or power fields on a record, calls add() and
  // finish() itself and then init_panel().
  void build(int type)
  {
    add(type, 100, 100);
    finish();
    acf().init_panel();
  }
};

TEST_F(KnobPanel, CourseKnobWrapsAndTheDiagonalDoesNothing)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_rhe_OBS1_GA);
  float& course = navi.obs_course[0][0];
  course = 0.5f;
  // The offset (-5, -4) lies on the lowering side of the diagonal: 0.5 - 1 wraps to 359.5. The
  // offset (5, 4) below lies on the raising side and brings it back.
  draw(95, 96, true);
  EXPECT_FLOAT_EQ(course, 359.5f);
  EXPECT_EQ(mnw.cursor_kind, 7);
  draw(105, 104, true);
  EXPECT_FLOAT_EQ(course, 0.5f);
  EXPECT_EQ(mnw.cursor_kind, 8);
  // Cleared because the previous frame left 8 here; a value that stays 0 shows that the knob did
  // not claim the pointer.
  mnw.cursor_kind = 0;
  draw(105, 95, true);
  EXPECT_FLOAT_EQ(course, 0.5f) << "on the diagonal";
  EXPECT_EQ(mnw.cursor_kind, 0);
  // Wrapping starts beyond 360, so 360 is not turned into 0 by a frame without a click.
  course = 360.0f;
  draw(-50, -50, false);
  EXPECT_FLOAT_EQ(course, 360.0f) << "360 itself stays";
  mbar.open_menu = 2;
  draw(105, 104, true);
  EXPECT_FLOAT_EQ(course, 360.0f) << "not under an open menu";
}

TEST_F(KnobPanel, AdfCardTurnsTheOtherWay)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_rhe_ADF1_GA);
  navi.adf_cardinal_dir[0][0] = 90.0f;
  // The same offset that raises the course lowers the card by one degree.
  draw(105, 104, true);
  EXPECT_FLOAT_EQ(navi.adf_cardinal_dir[0][0], 89.0f);
}

TEST_F(KnobPanel, BarometerCentrePressSetsStandardAndTheValueStaysInRange)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_rhe_baro_GA);
  // Outside the range on purpose: the limit is applied when the knob is drawn, not just when it is
  // turned.
  indi.baro_set_in_hg_pilot = 40.0f;
  draw(-50, -50, false);
  EXPECT_FLOAT_EQ(indi.baro_set_in_hg_pilot, 35.0f) << "pulled into range without a click";
  // 13 pixels from the centre in both directions still hits the knob. The click turns it up, and
  // the limit brings it back to 35.
  draw(113, 113, true);
  EXPECT_NEAR(indi.baro_set_in_hg_pilot, 35.0f, 1e-5f) << "the wide box, clamped at the top";
  draw(112, 112, false);
  EXPECT_EQ(mnw.cursor_kind, 11);
  // Close to the centre the press sets the standard value in place of a turn, and the cursor
  // differs from the turning one.
  draw(103, 104, true);
  EXPECT_FLOAT_EQ(indi.baro_set_in_hg_pilot, 29.92f);
  EXPECT_EQ(mnw.cursor_kind, 18);
}

TEST_F(KnobPanel, RadioAltimeterBugTurnsFasterFromFiveHundredFeet)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_rhe_radalt_GA);
  // With a held button the change is rate x frame time: 0.1 s gives 10 feet below 500, so 100 feet
  // a second, and 50 feet from 500 on, so 500 a second. From 2490 that step would reach 2540 and
  // is limited to 2500.
  xtim.smoothed_frame_period = 0.1f;
  navi.radio_altimeter_minimum = 400.0f;
  draw(105, 104, false, true);
  EXPECT_NEAR(navi.radio_altimeter_minimum, 410.0f, 1e-3f);
  navi.radio_altimeter_minimum = 500.0f;
  draw(105, 104, false, true);
  EXPECT_NEAR(navi.radio_altimeter_minimum, 550.0f, 1e-3f);
  navi.radio_altimeter_minimum = 2490.0f;
  draw(105, 104, false, true);
  EXPECT_FLOAT_EQ(navi.radio_altimeter_minimum, 2500.0f);
}

TEST_F(KnobPanel, MasterCautionBlinksWithTheRunningTimeAndNeedsPower)
{
  if (!gl) GTEST_SKIP() << "no display";
  // The warning stays set through all the rows, so a change of frame comes from the running time
  // alone.
  warn.annunciator[0] = 1;
  struct row {
    float t;
    int frame;
  } rows[] = {{0.1f, 0}, {0.2f, 1}, {0.5f, 1}, {0.6f, 0}, {1.0f, 1}};
  for (const row& r : rows) {
    xtim.total_running_time = r.t;
    EXPECT_EQ(annunciator_frame(inst_ann_master_caution, 0), r.frame) << r.t;
  }
  warn.annunciator[0] = 0;
  // A moment at which the light was lit above, so the 0 is due to the cleared warning and not to
  // the blink.
  xtim.total_running_time = 0.2f;
  EXPECT_EQ(annunciator_frame(inst_ann_master_caution, 0), 0);
  warn.engine_fire[1] = 1;
  EXPECT_EQ(annunciator_frame(inst_ann_engine_fire, 1), 1) << "index 1 is the second engine";
  EXPECT_EQ(annunciator_frame(inst_ann_engine_fire, 0), 0);
  // An engine index out of range reads as unlit, while a type that is no annunciator gives -1.
  EXPECT_EQ(annunciator_frame(inst_ann_engine_fire, 99), 0);
  EXPECT_EQ(annunciator_frame(inst_alt_GA, 0), -1);

  // Lit on a live bus, not drawn at all on a dead one.
  test_image img(20, 10, 4);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      // The left half is blue and the right half red, so red on the screen means the lit half was
      // drawn. That half has 10 x 10 = 100 pixels, of which more than 50 must show.
      std::uint8_t* p = img.at(x, y);
      p[0] = x >= 10 ? 255 : 0;
      p[2] = x < 10 ? 255 : 0;
      p[3] = 255;
    }
  write_test_png(dir.path() / own_image(inst_ann_master_warning, "-1.png"), img);
  const int i = add(inst_ann_master_warning, 100, 100);
  // Ties the light to the bus whose voltage is bus_volts[0], the one switched off below.
  acf().panl[static_cast<std::size_t>(i)].bus_src = 1;
  finish();
  acf().acf_num_buses = 1;
  acf().init_panel();
  warn.annunciator[1] = 1;
  flt[0].bus_volts[0] = 28.0f;
  glClear(GL_COLOR_BUFFER_BIT);
  draw(-50, -50, false);
  EXPECT_GT(red_box().count, 50);
  flt[0].bus_volts[0] = 0.0f;
  // Without this the red of the lit frame could still be in the buffer and be counted.
  glClear(GL_COLOR_BUFFER_BIT);
  draw(-50, -50, false);
  EXPECT_EQ(red_box().count, 0);
}

}  // namespace

namespace {

using LeverPanel = KnobPanel;

// Three levers side by side on one panel, each clicked at its own x. The vertical offset from the
// centre at 128 decides the value.
TEST_F(LeverPanel, LeversFollowTheDragWithinTheirRanges)
{
  if (!gl) GTEST_SKIP() << "no display";
  add(inst_han_mixture_vern, 60, 128);
  add(inst_han_sbrake_manual, 120, 128);
  add(inst_han_thrott_vern, 180, 128);
  finish();
  acf().acf_num_engn = 1;
  acf().init_panel();
  flt[0].veh_link = &acf();
  // The travel runs from 60 below the centre to 60 above it, as the shipped
  // spec files say.
  for (int t : {inst_han_mixture_vern, inst_han_sbrake_manual, inst_han_thrott_vern}) {
    // The travel limits are kept per instrument type, not per record, and are written after
    // init_panel() so that the values used here are the ones in force.
    cus_dat_1[static_cast<std::size_t>(t)] = -60.0f;
    cus_dat_2[static_cast<std::size_t>(t)] = 60.0f;
  }
  // (30 + 60) / 120 = 0.75 of the travel.
  draw(60, 128 + 30, true);
  EXPECT_NEAR(flt[0].engn[0].mixt, 0.75f, 1e-4f) << "full rich at the top";
  draw(60, 128 - 100, true);
  EXPECT_NEAR(flt[0].engn[0].mixt, 0.75f, 1e-4f) << "a press below the travel's box";
  // 5 below the travel is still inside the box, so the press counts and is limited to 0.
  draw(60, 128 - 65, true);
  EXPECT_EQ(flt[0].engn[0].mixt, 0.0f);

  // This lever runs the other way: the top is the armed position, stored as -0.5, and the bottom
  // is full deployment at 1.
  draw(120, 128 + 60, true);
  EXPECT_EQ(flt[0].sbrkrqst, 0.0f) << "cannot arm without the touchdown deployment";
  acf().acf_sbrk_on_td_EQ = 1;
  draw(120, 128 + 60, true);
  EXPECT_EQ(flt[0].sbrkrqst, -0.5f);
  draw(120, 128 - 60, true);
  EXPECT_EQ(flt[0].sbrkrqst, 1.0f);

  draw(180, 128 + 60, true);
  EXPECT_NEAR(flt[0].engn[0].thro, 1.0f, 1e-4f);
  draw(180, 128 - 60, true);
  EXPECT_NEAR(flt[0].engn[0].thro, 0.0f, 1e-4f);
  EXPECT_EQ(flt[0].engn[0].propmode, 1) << "a click at the bottom stays in the forward range";
}

}  // namespace

namespace {

// 36 of 100 is 3.6 tenths and lights 4; 5 is exactly half a tenth and lights 1, while 4.9 lights
// none. A capacity of 0 lights nothing instead of dividing, and an overload stops at 10.
TEST(Lamps, WaterBarLightsTenthsRoundedHalfAway)
{
  struct row {
    float load, capacity;
    int lit;
  } rows[] = {{36, 100, 4}, {34, 100, 3}, {100, 100, 10}, {5, 100, 1}, {4.9f, 100, 0}, {50, 0, 0}, {150, 100, 10}};
  for (const row& r : rows) EXPECT_EQ(water_segments_lit(r.load, r.capacity), r.lit) << r.load << " of " << r.capacity;
}

}  // namespace

namespace {

// Runs without a window. The trim times are reached through veh_link, and the frame period sets
// how far one call moves a trim.
TEST(TrimCommands, HeldCommandsMoveTheTrimsAndPitchTrimDropsTheServos)
{
  flt.assign(1, flt_class{});
  veh.assign(1, veh_class{});
  flt[0].veh_link = &veh[0];
  veh[0].acf_elev_trim_time = 10.0f;
  veh[0].acf_rudd_trim_time = 10.0f;
  xtim = xtim_class{};
  xtim.frame_period = 0.1f;
  otto = otto_class{};
  otto.autopilot_mode = 2;
  otto.autothrottle_enabled = 1;
  // Rudder first, while the autopilot is still in mode 2; the pitch command afterwards lowers it
  // to 1 and would hide any effect of the rudder.
  update_trim_act(CMND_builtin_index("sim/flight_controls/rudder_trim_right"));
  EXPECT_EQ(otto.autopilot_mode, 2) << "rudder trim leaves the autopilot alone";
  update_trim_act(CMND_builtin_index("sim/flight_controls/pitch_trim_down"));
  EXPECT_LT(flt[0].elv_trim, 0.0f);
  EXPECT_GT(flt[0].rud_trim, 0.0f);
  EXPECT_EQ(otto.autopilot_mode, 1);
  EXPECT_EQ(otto.autothrottle_enabled, 0);
  // Far more calls than the full travel takes, to show that the trim stops at 1.
  for (int k = 0; k < 200; ++k) update_trim_act(CMND_builtin_index("sim/flight_controls/gyro_rotor_trim_up"));
  EXPECT_EQ(flt[0].rot_trim, 1.0f);
  otto = otto_class{};
  xtim = xtim_class{};
  flt.clear();
  veh.clear();
}

}  // namespace
