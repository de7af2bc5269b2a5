// The square gauges: each kind's value and range, the default and custom
// needle sweeps with mirroring, power, the battery meters' swap, and a
// panel frame in which three EGT gauges of a twin show engines 1, 2 and 1
// with their needles clipped to the face.
#include "panel_fixture.h"

#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_fuel.h"
#include "panel/panel_switches.h"
#include "panel/square_gauges.h"
#include "sim/xtim.h"
#include "support/alert_catcher.h"
#include "ui/mbar.h"

namespace {

class SquareGaugeValues : public ::testing::Test {
 protected:
  void SetUp() override
  {
    veh.assign(1, veh_class{});
    flt.assign(1, flt_class{});
    xtim = xtim_class{};
  }
  void TearDown() override
  {
    veh.clear();
    flt.clear();
    xtim = xtim_class{};
    std::fill(std::begin(sqr_volts_until), std::end(sqr_volts_until), 0.0f);
  }
  static float angle(int type, int index, bool powered = true)
  {
    sqr_reading r;
    EXPECT_TRUE(sqr_gauge_reading(type, index, powered, &r)) << type;
    return sqr_gauge_angle(r, index);
  }
};

TEST_F(SquareGaugeValues, DefaultSweepPinsAtTheEndsAndRestsAtZeroWithoutPower)
{
  veh_class& v = veh[0];
  flt_class& f = flt[0];
  v.acf_max_EGT = 800.0f;
  v.acf_max_bat_amp = 60.0f;
  v.acf_nom_bat_volt = 28.0f;
  v.acf_hyd_max_p = 3000.0f;
  f.engn[0].EGT_deg_C = 900.0f;
  f.engn[1].EGT_deg_C = 200.0f;
  f.bat_amp[0] = 30.0f;
  f.battery_volts_indicated[0] = 28.0f;
  f.hydraulic_pressure_ratio2 = 1500.0f;
  f.temperature_le_c = 26.7f;
  f.anti_ice[flt_ice_prop_heat_on] = 1;
  f.engn[1].ENGN_oil_quan = 0.25f;
  struct row {
    int type, index;
    bool powered;
    float deg;
  };
  const row rows[] = {
      {inst_sqr_EGT, 0, true, 27.0f},           // beyond the maximum
      {inst_sqr_EGT, 0, false, -27.0f},         // unpowered
      {inst_sqr_EGT, 1, true, -13.5f},          // a quarter of the range
      {inst_sqr_bat_amp, 0, true, 13.5f},       // symmetric range
      {inst_sqr_bat_amp, 0, false, 0.0f},       // 0 A is mid-scale
      {inst_sqr_bat_volt, 0, true, -27.0f},     // that battery is off
      {inst_sqr_hydP, 1, true, 0.0f},           // the second system
      {inst_ins_thermo_linC, 0, false, 3.015f},  // works without power
      {inst_ins_thermo_linF, 0, false, 27.0f},  // 80 F pins the same -40..80 scale
      {inst_sqr_prop_amp, 0, false, 9.0f},      // 1 of 1.5
      {inst_sqr_oilQ, 1, true, -13.5f},         // that engine's tank a quarter full
  };
  for (const row& r : rows) EXPECT_NEAR(angle(r.type, r.index, r.powered), r.deg, 0.01f) << inst_enum_to_string(r.type);
  f.battery_on[0] = 1;
  EXPECT_NEAR(angle(inst_sqr_bat_volt, 0), 27.0f, 0.01f);
  sqr_reading none;
  EXPECT_FALSE(sqr_gauge_reading(inst_eng_rnd_EGT, 0, true, &none));
}

TEST_F(SquareGaugeValues, TheMeterButtonSwapsAmpsAndVoltsWhileItsTimeLiesAhead)
{
  veh[0].acf_max_bat_amp = 60.0f;
  veh[0].acf_nom_bat_volt = 28.0f;
  flt[0].battery_on[1] = 1;
  flt[0].bat_amp[1] = -30.0f;
  flt[0].battery_volts_indicated[1] = 14.0f;
  xtim.total_running_time = 100.0f;
  sqr_volts_until[1] = 100.05f;
  sqr_reading r;
  ASSERT_TRUE(sqr_gauge_reading(inst_sqr_bat_amp, 1, true, &r));
  EXPECT_FLOAT_EQ(r.value, 14.0f);
  ASSERT_TRUE(sqr_gauge_reading(inst_sqr_bat_volt, 1, true, &r));
  EXPECT_FLOAT_EQ(r.value, -30.0f);
  xtim.total_running_time = 100.1f;
  ASSERT_TRUE(sqr_gauge_reading(inst_sqr_bat_amp, 1, true, &r));
  EXPECT_FLOAT_EQ(r.value, -30.0f);
  // The meter button holds the swap a tenth of a second past each call.
  update_dashbool(inst_but_ammeter_volt, 1);
  EXPECT_FLOAT_EQ(sqr_volts_until[1], 100.2f);
  ASSERT_TRUE(sqr_gauge_reading(inst_sqr_bat_amp, 1, true, &r));
  EXPECT_FLOAT_EQ(r.value, 14.0f);
}

TEST_F(SquareGaugeValues, CustomDialReplacesRangeAndAnglesAndMirrorsOddIndices)
{
  veh_class& v = veh[0];
  const int d = 13;  // cylinder-head temperature
  v.acf_cus_rnd_use[d] = 1;
  v.acf_cus_rnd_lo_val[d] = 100.0f;
  v.acf_cus_rnd_hi_val[d] = 300.0f;
  v.acf_cus_rnd_lo_ang[d] = -40.0f;
  v.acf_cus_rnd_hi_ang[d] = 40.0f;
  flt[0].engn[0].CHT_deg_C = 250.0f;
  flt[0].engn[1].CHT_deg_C = 250.0f;
  EXPECT_NEAR(angle(inst_sqr_CHT, 0), 20.0f, 1e-3f);
  EXPECT_NEAR(angle(inst_sqr_CHT, 1), 20.0f, 1e-3f);
  v.acf_cus_rnd_mirror[d] = 1;
  EXPECT_NEAR(angle(inst_sqr_CHT, 0), 20.0f, 1e-3f);
  EXPECT_NEAR(angle(inst_sqr_CHT, 1), 340.0f, 1e-3f);
  v.acf_cus_rnd_hi_val[d] = 100.0f;  // no range: the mean of the angles
  EXPECT_NEAR(angle(inst_sqr_CHT, 0), 0.0f, 1e-3f);
  // The linear fuel gauge takes the dial the fuel gauge chose.
  v.acf_cus_rnd_use[fuel_en_first] = 1;
  v.acf_cus_rnd_hi_val[fuel_en_first] = 1.0f;
  v.acf_cus_rnd_lo_ang[fuel_en_first] = 0.0f;
  v.acf_cus_rnd_hi_ang[fuel_en_first] = 90.0f;
  crt_fuel_rat = 0.5f;
  crt_fuel_en = fuel_en_first;
  EXPECT_NEAR(angle(inst_ins_fuel_linear_GA, 0), 45.0f, 1e-3f);
  crt_fuel_en = -1;
  EXPECT_NEAR(angle(inst_ins_fuel_linear_GA, 0), 0.0f, 1e-3f);
}

class SquareGaugePanel : public flight_panel_test {
 protected:
  // A needle 4 wide from the picture's centre up to its top, red; the
  // cover a 40-unit square frame, clear inside.
  void images()
  {
    test_image needle(8, 120, 4);
    for (int y = 0; y < 60; ++y)
      for (int x = 2; x < 6; ++x) {
        std::uint8_t* p = needle.at(x, y);
        p[0] = 255;
        p[3] = 255;
      }
    write_test_png(dir.path() / own_image(inst_sqr_EGT, "-2.png"), needle);
    test_image cover(40, 40, 4);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        if (x < 2 || y < 2 || x >= 38 || y >= 38) cover.at(x, y)[2] = cover.at(x, y)[3] = 255;
    write_test_png(dir.path() / own_image(inst_sqr_EGT, "-3.png"), cover);
  }
  // The mean column of the red needle pixels in the gauge's upper half.
  static float lean(const std::vector<unsigned char>& px, int cx, int cy)
  {
    double sum = 0;
    int n = 0;
    for (int y = cy; y < cy + 20; ++y)
      for (int x = cx - 20; x < cx + 20; ++x)
        if (px[(static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)) * 4] > 127) {
          sum += x - cx;
          ++n;
        }
    return n > 0 ? static_cast<float>(sum / n) : 0.0f;
  }
};

TEST_F(SquareGaugePanel, ThreeEgtGaugesOfATwinShowEnginesOneTwoOneClippedToTheFace)
{
  if (!gl) GTEST_SKIP() << "no display";
  images();
  for (const float x : {50.0f, 128.0f, 206.0f})
    acf().panl[static_cast<std::size_t>(add(inst_sqr_EGT, x, 128))].bus_src = 1;
  finish();
  acf().acf_num_buses = 1;
  flt[0].bus_volts[0] = 28.0f;
  acf().acf_num_engn = 2;
  acf().acf_max_EGT = 800.0f;
  acf().init_panel();
  flt[0].engn[0].EGT_deg_C = 800.0f;
  flt[0].engn[1].EGT_deg_C = 0.0f;
  glClear(GL_COLOR_BUFFER_BIT);
  draw(-50, -50, false);
  const auto px = gl->read_pixels(0, 0, 256, 256);
  // With the pivot at the face's centre the needle leans right at the top
  // of the scale and left at its bottom.
  EXPECT_GT(lean(px, 50, 128), 3.0f) << "engine 1";
  EXPECT_LT(lean(px, 128, 128), -3.0f) << "engine 2";
  EXPECT_GT(lean(px, 206, 128), 3.0f) << "engine 1 again";
  // The needle is 60 long but the face only 40: nothing shows above it.
  EXPECT_LE(red_box().y1, 128 + 20);
  EXPECT_GT(red_box().y1, 128 + 15);
}

TEST_F(SquareGaugeValues, ATypeOutsideTheTableEndsWithItsAlert)
{
  alert_catcher alerts;
  inst = inst_class{};
  inst.ins_type = inst_eng_rnd_EGT;
  EXPECT_THROW(update_sqr_eng(0), alert_catcher::fatal);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Bad update_sqr_eng type!");
  EXPECT_EQ(alerts.alerts()[0].lines[1], ins_path[static_cast<std::size_t>(inst_eng_rnd_EGT)]);
  inst = inst_class{};
}

}  // namespace
