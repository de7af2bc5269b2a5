// The drum windows: the number each type shows, and on a drawn panel the
// barometer window's drums reading the setting.
#include "readout_fixture.h"

#include "panel/ins_drums.h"
#include "shell/shell_globals.h"

namespace {

// The rows run in order and build on each other: a row changes just what it needs and keeps the
// rest from the rows before. Moving or removing one can change what later rows read.
TEST(DrumReadouts, ValueAndDrumsOfEachWindow)
{
  indi = indi_class{};
  otto = otto_class{};
  navi = navi_class{};
  xtim = xtim_class{};
  // The Mach rows read flt[0], so the record must exist before the table is walked.
  flt.assign(1, flt_class{});
  stg.metric_press = 0;
  struct row {
    const char* what;
    std::function<void()> set;
    int type;
    float value;
    int drums;
  };
  // Inches and Mach are shown in hundredths, altitude in hundreds of feet and vertical speed in
  // tens of ft/min. A descent adds 1000, so -500 gives 1000 + 50 = 1050, and -5 still gives 1000,
  // keeping its sign although the digits are zero. Headings and courses round to whole degrees:
  // 44.5 gives 45, 270.2 gives 270.
  const row rows[] = {
      {"baro inches", [] { indi.baro_set_in_hg_pilot = 29.92f; }, inst_baro_pressure_disp, 2992.0f, 4},
      {"baro hPa", [] { stg.metric_press = 1; }, inst_baro_pressure_disp, 1013.25f, 4},
      {"baro copilot", [] { stg.metric_press = 0, navi.instrument_side = 1, indi.baro_set_in_hg_copilot = 30.1f; },
       inst_baro_pressure_disp, 3010.0f, 4},
      {"hobbs", [] { navi.instrument_side = 0, xtim.hobbs_time = 12.345f * 3600.0f; }, inst_ins_hobbs, 123.5f, 4},
      {"mach", [] { flt[0].machno = 0.82f; }, inst_mach_tape_bc, 82.0f, 3},
      {"speed knots", [] { otto.airspeed = 250.0f; }, inst_ott_spd_disp, 250.0f, 4},
      {"speed mach", [] { otto.airspeed = 0.78f, otto.airspeed_is_mach = 1; }, inst_ott_spd_disp, 78.0f, 4},
      {"heading", [] { otto.heading_mag = 359.5f; }, inst_ott_hdg_disp, 360.0f, 3},
      {"altitude", [] { otto.altitude = 12300.0f; }, inst_ott_alt_disp, 123.0f, 3},
      {"descent", [] { otto.vertical_velocity = -500.0f; }, inst_ott_vvi_disp, 1050.0f, 4},
      {"climb", [] { otto.vertical_velocity = 500.0f; }, inst_ott_vvi_disp, 50.0f, 4},
      {"slight descent", [] { otto.vertical_velocity = -5.0f; }, inst_ott_vvi_disp, 1000.0f, 4},
      {"course 1", [] { navi.obs_course[0][0] = 44.5f; }, inst_ott_OBS1_disp, 45.0f, 3},
      {"course 2 copilot", [] { navi.instrument_side = 1, navi.obs_course[1][1] = 270.2f; }, inst_ott_OBS2_disp,
       270.0f, 3},
  };
  for (const row& r : rows) {
    r.set();
    // Neither start value matches a row, so an output left unset is caught.
    float v = -1.0f;
    int n = -1;
    // Stops the test on a refusal, since the value and the drum count would then mean nothing.
    ASSERT_TRUE(drum_readout(r.type, &v, &n)) << r.what;
    EXPECT_NEAR(v, r.value, 0.02f) << r.what;
    EXPECT_EQ(n, r.drums) << r.what;
  }
  float v = 0.0f;
  int n = 0;
  // An altimeter is not a drum window, and the false return is how a caller learns that.
  EXPECT_FALSE(drum_readout(inst_alt_GA, &v, &n));
  // These are globals shared with other tests, and the last row left the copilot's side selected.
  stg.metric_press = 0;
  indi = indi_class{};
  otto = otto_class{};
  navi = navi_class{};
  xtim = xtim_class{};
  flt.clear();
}

class DrumPanel : public readout_panel {};

TEST_F(DrumPanel, BarometerWindowDrumsReadTheSetting)
{
  if (!gl) GTEST_SKIP() << "no display";
  // Four drums of 14 cells of 10 texels: cell k (digit k - 1) has green
  // 10 + 15 k; the cover is clear.
  layer(inst_baro_pressure_disp, 0, 40, 140, [](int, int y) { return 10 + 15 * (y / 10); });
  clear_layer(inst_baro_pressure_disp, 2, 40, 12);
  // The pictures must be written before the panel is built from them.
  build(inst_baro_pressure_disp);
  stg.metric_press = 0;
  indi.baro_set_in_hg_pilot = 29.92f;
  frame();
  shot("drum baro");
  const int digits[4] = {2, 9, 9, 2};
  // The drums are 10 pixels wide and centred at -15, -5, 5 and 15. A digit's green is 10 + 15 *
  // (digit + 1), so a 2 reads 55 and a 9 reads 160.
  for (int d = 0; d < 4; ++d)
    EXPECT_NEAR(green_at(origin - 15 + 10 * d, origin), 10 + 15 * (digits[d] + 1), 3) << "drum " << d;
  // 1013.25 hectopascals: the units drum a quarter of the way from 3 to 4
  // still shows the 3 cell at the window's centre line.
  stg.metric_press = 1;
  // The drums now read 1, 0, 1, 3. The 0 is expected in cell 11, the zero above the 9, with green
  // 175, and not in cell 1 with green 25.
  frame();
  EXPECT_NEAR(green_at(origin + 15, origin), 10 + 15 * 4, 3);
  EXPECT_NEAR(green_at(origin - 15, origin), 10 + 15 * 2, 3);
  EXPECT_NEAR(green_at(origin - 5, origin), 10 + 15 * 11, 3) << "a zero right of a 1 rolls on the upper zero";
  EXPECT_NEAR(green_at(origin + 5, origin), 10 + 15 * 2, 3);
  // The unit setting is global and would change what later tests read.
  stg.metric_press = 0;
}

TEST_F(DrumPanel, MachWindowShowsHundredthsOnThreeDrums)
{
  if (!gl) GTEST_SKIP() << "no display";
  layer(inst_mach_tape_hm, 0, 30, 140, [](int, int y) { return 10 + 15 * (y / 10); });
  clear_layer(inst_mach_tape_hm, 2, 30, 12);
  build(inst_mach_tape_hm);
  flt[0].machno = 0.82f;
  frame();
  // 0.82 is shown as 082. The leading zero here sits on the lower zero cell, green 25, unlike the
  // zero right of a 1 in the barometer window. Three drums of 10 pixels put the centres at -10, 0
  // and 10.
  const int digits[3] = {0, 8, 2};
  for (int d = 0; d < 3; ++d)
    EXPECT_NEAR(green_at(origin - 10 + 10 * d, origin), 10 + 15 * (digits[d] + 1), 3) << "drum " << d;
}

}  // namespace
