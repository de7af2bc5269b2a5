// The digital clocks: the mode button's cycle per type, the timer button's
// start, stop and reset, the numbers of each mode, and the chronometer's
// buttons through the timer commands.
#include "panel_fixture.h"

#include "cmnd/press_instruments.h"
#include "panel/ins_clocks.h"
#include "panel/ins_enum.h"
#include "panel/panel_draw.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "ui/mbar.h"

namespace {

// The rows give a cycle of local, date, timer and back to local, and the last two add a GMT stop
// between timer and local for inst_ins_chrono_BC. inst_ins_timer_GA in timer mode goes straight to
// local. The type therefore has to be passed along with the mode.
TEST(Clocks, ModeButtonCyclesAndTheSmallClocksSkipGmt)
{
  struct row {
    int type, mode, next;
  };
  const row rows[] = {
      {inst_ins_timer_GA, clock_mode_timer, clock_mode_local}, {inst_ins_timer_BC, clock_mode_local, clock_mode_date},
      {inst_ins_chrono_GA, clock_mode_date, clock_mode_timer}, {inst_ins_chrono_BC, clock_mode_timer, clock_mode_gmt},
      {inst_ins_chrono_BC, clock_mode_gmt, clock_mode_local},
  };
  for (const row& r : rows) EXPECT_EQ(clock_next_mode(r.type, r.mode), r.next) << r.type << " " << r.mode;
}

// clock_values reads the global xtim directly, so these checks need neither a panel nor a display.
TEST(Clocks, ValuesOfEachMode)
{
  xtim = xtim_class{};
  // 8280 s is 2 h 18 min. The extra 59.9 s must not push the minutes to 19, so the value is cut
  // off and not rounded.
  xtim.zulu_time_sec = 8280.0f + 59.9f;   // 02:18:59.9
  xtim.local_time_sec = 65880.0f;         // 18:18
  // In timer mode the pair is minutes and seconds. The minutes run past 59 without carrying into
  // hours, and 30.7 s reads 30.
  xtim.timer_elapsed_time_sec = 125.0f * 60.0f + 30.7f;
  // -1 is no valid reading, so an output that the first call left unset would fail its check.
  int a = -1, b = -1;
  clock_values(clock_mode_gmt, a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 18);
  clock_values(clock_mode_local, a, b);
  EXPECT_EQ(a, 18);
  EXPECT_EQ(b, 18);
  clock_values(clock_mode_timer, a, b);
  EXPECT_EQ(a, 125);  // two digit places show 25
  EXPECT_EQ(b, 30);
  // The expected date comes from xtim itself, so no fixed date is written here. The month it
  // returns is shown one higher, while the day is shown as it is.
  int month = 0, day = 0;
  xtim.current_month_day(month, day);
  clock_values(clock_mode_date, a, b);
  EXPECT_EQ(a, month + 1);
  EXPECT_EQ(b, day);
  // xtim is global, so the times set above would otherwise carry over into later tests.
  xtim = xtim_class{};
}

class ClockPanel : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    // indi is global and holds the clock's mode, so a fresh one keeps an earlier test's mode out
    // of this one.
    indi = indi_class{};
  }
  void TearDown() override
  {
    if (gl) {
      indi = indi_class{};
    }
    flight_panel_test::TearDown();
  }
  static void build(int type) { build_one(type, 128, 128); }
  // Runs two whole panel passes, one with the button just pressed and one with it released. The
  // second pass lets the panel see the release, so the next call counts as a new press. The
  // position is in window pixels, and build puts the instrument's centre at (128, 128).
  void click(float x, float y)
  {
    mnw.mouse_x = x;
    mnw.mouse_y = y;
    mnw.mouse_went_down = mnw.mouse_is_down = 1;
    APP_update_panel(panel_pass_panel, 0);
    mnw.mouse_went_down = mnw.mouse_is_down = 0;
    APP_update_panel(panel_pass_panel, 0);
  }
};

// One button does three jobs, chosen by the timer's state: running stops it, stopped with time on
// it resets it, and stopped at zero starts it.
TEST_F(ClockPanel, TimerButtonStartsStopsResetsAndShowsTheTimer)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_ins_timer_GA);
  indi.timer_mode = clock_mode_local;
  // The click comes in local mode, so this single press must both switch the display to the timer
  // and start it.
  click(128 + 16, 128 - 15);
  EXPECT_EQ(indi.timer_mode, clock_mode_timer);
  EXPECT_EQ(xtim.timer_is_running, 1);
  // Set by hand so that there is a known time to keep at the stop and to clear at the reset.
  xtim.timer_elapsed_time_sec = 42.0f;
  click(128 + 16, 128 - 15);
  EXPECT_EQ(xtim.timer_is_running, 0);
  EXPECT_FLOAT_EQ(xtim.timer_elapsed_time_sec, 42.0f);
  // Stopped at 42 s, so this press resets to 0 and the next one, at 0, starts the timer again.
  click(128 + 16, 128 - 15);
  EXPECT_FLOAT_EQ(xtim.timer_elapsed_time_sec, 0.0f);
  click(128 + 16, 128 - 15);
  EXPECT_EQ(xtim.timer_is_running, 1);
  // The mode button from the timer goes on to local time, not GMT.
  click(128 - 16, 128 - 15);
  EXPECT_EQ(indi.timer_mode, clock_mode_local);
  // Between the buttons nothing happens.
  click(128, 128 - 15);
  EXPECT_EQ(indi.timer_mode, clock_mode_local);
}

TEST_F(ClockPanel, ChronometerButtonsRunTheTimerCommands)
{
  if (!gl) GTEST_SKIP() << "no display";
  // The chronometer's buttons act through commands, so these must be registered before the first
  // click.
  CMND_register_press_instruments();
  build(inst_ins_chrono_HM);
  click(128 - 34, 128 - 40);
  EXPECT_EQ(xtim.timer_is_running, 1);
  click(128 + 34, 128 - 40);
  EXPECT_EQ(xtim.timer_is_GMT, 1);
  // A nonzero time is needed here, or the reset check could pass without the button doing
  // anything.
  xtim.timer_elapsed_time_sec = 99.0f;
  click(128 - 37, 128 + 34);
  EXPECT_FLOAT_EQ(xtim.timer_elapsed_time_sec, 0.0f);
  // The date button sets a moment until which the date is shown. With the running time at 10 s, a
  // press must put that moment later than 10.
  xtim.total_running_time = 10.0f;
  click(128 + 37, 128 + 34);
  EXPECT_GT(xtim.date_shown_until, 10.0f);
}

// Aircraft that give these instruments no pictures still get a panel: every
// type draws on a live bus without touching images it lacks.
TEST_F(ClockPanel, EveryTypeDrawsWithoutItsPictures)
{
  if (!gl) GTEST_SKIP() << "no display";
  const int types[] = {inst_ins_timer_GA, inst_ins_timer_BC, inst_ins_chrono_GA, inst_ins_chrono_BC,
                       inst_ins_chrono_HM, inst_ins_DME1_dig, inst_ins_DME2_disp, inst_radalt_rnd,
                       inst_radalt_lin, inst_radalt_dig, inst_radalt_lite, inst_cg_ind,
                       inst_wpn_ind_bull, inst_baro_pressure_dig, inst_EFIS_alt_disp, inst_ott_alt_seldisp_GA,
                       inst_ott_vvi_seldisp_GA, inst_ott_hdg_sel_HM, inst_console_ott_filled, inst_ott_pwr_ann,
                       inst_ott_gls_eng_HM, inst_EFIS_spd_disp, inst_ins_thermo_dig, inst_ins_thermo_linC};
  // The instruments are stacked on one spot, so a click at the centre lands on all of them. add
  // returns the record's index, which is used here to give it a power source.
  for (int t : types) {
    const int i = add(t, 128, 128);
    acf().panl[static_cast<std::size_t>(i)].bus_src = 1;
  }
  finish();
  acf().acf_num_buses = 1;
  acf().init_panel();
  flt[0].bus_volts[0] = 28.0f;
  flt[0].avionics_on = 1;
  flt[0].y_agl = 30.0f;
  // Steps through the modes 0 to 3, with a click in each, so that the mouse code runs as well as
  // the drawing.
  for (int mode = 0; mode < 4; ++mode) {
    indi.timer_mode = mode;
    click(128, 128);
  }
  // OpenGL keeps an error flag until it is read, so one check at the end can catch an error raised
  // in an earlier pass.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ClockPanel, ThermometerButtonSwitchesTheUnit)
{
  if (!gl) GTEST_SKIP() << "no display";
  CMND_register_press_instruments();
  build(inst_ins_atmo_temp_dig);
  stg.thermo_metric_units = 0;
  // The button is centred 30 pixels right of the instrument's centre. The clicks 3 pixels to
  // either side of that point both toggle the unit, while the one 5 pixels from the instrument's
  // centre must leave it alone.
  click(128 + 30 + 3, 128 + 3);
  EXPECT_EQ(stg.thermo_metric_units, 1);
  click(128 + 5, 128);
  EXPECT_EQ(stg.thermo_metric_units, 1);
  click(128 + 30 - 3, 128 - 3);
  EXPECT_EQ(stg.thermo_metric_units, 0);
}

}  // namespace
