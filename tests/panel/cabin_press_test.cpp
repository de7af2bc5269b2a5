// The cabin pressurisation instruments: the needle laws, the two altitude
// selectors settling on each other within the maximum differential (on
// Earth and Mars), the rate selector's held-only turn and its limits, and
// a frame of the cabin rate-of-climb needle.
#include "panel_fixture.h"

#include <cmath>

#include "panel/cabin_press.h"
#include "panel/ins_enum.h"
#include "sim/isa_density.h"
#include "sim/xtim.h"
#include "ui/mbar.h"
#include "utl/geoid.h"

namespace {

TEST(CabinPressNeedles, RateOfClimbRestsLeftAndPinsBeyondItsArc)
{
  struct row {
    float fpm, deg;
  };
  const float quarter = 170.0f * std::pow(0.25f, 0.6f);
  const row vvi[] = {{0.0f, -90.0f}, {4000.0f, 65.0f}, {-4000.0f, -245.0f}, {1000.0f, quarter - 90.0f},
                     {-1000.0f, -quarter - 90.0f}};
  for (const row& r : vvi) EXPECT_NEAR(cabin_vvi_angle(r.fpm), r.deg, 1e-3f) << r.fpm;
  EXPECT_FLOAT_EQ(cabin_rate_set_angle(250.0f), -135.0f);
  EXPECT_FLOAT_EQ(cabin_rate_set_angle(2500.0f), 135.0f);
  EXPECT_FLOAT_EQ(cabin_combo_actual_angle(0.0f), 0.0f);
  EXPECT_NEAR(cabin_combo_actual_angle(10000.0f), 10.0f * std::pow(10.0f, 1.06f), 1e-2f);
  EXPECT_NEAR(cabin_combo_actual_angle(-1000.0f), -10.0f, 1e-3f);
  EXPECT_FLOAT_EQ(cabin_combo_selected_angle(20000.0f), 330.0f);
  EXPECT_FLOAT_EQ(cabin_combo_selected_angle(-100.0f), 0.0f);
}

class CabinPressPanel : public flight_panel_test {
 protected:
  void SetUp() override
  {
    flight_panel_test::SetUp();
    if (!gl) return;
    flt[0].wxr.barometer_sealevel_pa = 101325.0f;
    flt[0].wxr.temperature_sealevel_c = 15.0f;
    flt[0].wxr.rho_sealevel = 1.225f;
    geoid.planet = 0;
  }
  void TearDown() override
  {
    if (gl) {
      geoid.planet = 0;
    }
    flight_panel_test::TearDown();
  }
  void build(int type)
  {
    add(type, 128, 128);
    finish();
    acf().acf_max_press_diff = 8.0f * 6894.757f;  // 8 psi
    acf().init_panel();
  }
  // The pressure, in pascals, at h feet of the weather's atmosphere.
  static float pressure(float h_ft) { return cabin_rho_weather(h_ft) / cabin_rho_weather(0.0f) * 101325.0f; }
};

TEST_F(CabinPressPanel, CabinSelectorStepsAndMovesTheMaximumAltitudeToTheDifferential)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_press_cabin_alt_set);
  flt_class& f = flt[0];
  f.cabin_altitude_set_m_msl = 7950.0f;
  // The knob's box spans y -34 to -4; its centre is (0, -19).
  draw(128 + 5, 128 - 19 + 5, true);
  EXPECT_FLOAT_EQ(f.cabin_altitude_set_m_msl, 8000.0f);
  for (int k = 0; k < 200; ++k) {
    draw(-50, -50, false);
    ASSERT_GE(f.max_allowable_altitude_ft, 0.0f);
    ASSERT_LE(f.max_allowable_altitude_ft, 100000.0f);
  }
  // Settled where the outside pressure is the cabin's less 8 psi.
  EXPECT_NEAR(pressure(8000.0f) - pressure(f.max_allowable_altitude_ft), acf().acf_max_press_diff, 300.0f);
  EXPECT_GT(f.max_allowable_altitude_ft, 30000.0f);
  // Held past a quarter second the lower-left half turns down at 500 ft/s,
  // and never below 0.
  xtim.smoothed_frame_period = 0.1f;
  draw(128 - 5, 128 - 19 - 5, false, true);
  EXPECT_FLOAT_EQ(f.cabin_altitude_set_m_msl, 7950.0f);
  f.cabin_altitude_set_m_msl = 20.0f;
  draw(128 - 5, 128 - 19 - 5, false, true);
  EXPECT_FLOAT_EQ(f.cabin_altitude_set_m_msl, 0.0f);
  // Outside the box nothing turns.
  draw(128 + 5, 128 + 5, true);
  EXPECT_FLOAT_EQ(f.cabin_altitude_set_m_msl, 0.0f);
}

TEST_F(CabinPressPanel, AircraftSelectorMovesTheCabinAltitudeOnMarsToo)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_press_arcft_alt_set);
  flt_class& f = flt[0];
  f.max_allowable_altitude_ft = 79900.0f;
  draw(128 + 5, 128 - 19 + 5, true);
  EXPECT_FLOAT_EQ(f.max_allowable_altitude_ft, 80000.0f);
  draw(128 + 5, 128 - 19 + 5, true);
  EXPECT_FLOAT_EQ(f.max_allowable_altitude_ft, 80000.0f);
  f.max_allowable_altitude_ft = 30000.0f;
  for (int k = 0; k < 200; ++k) draw(-50, -50, false);
  EXPECT_NEAR(pressure(f.cabin_altitude_set_m_msl) - pressure(30000.0f), acf().acf_max_press_diff, 300.0f);

  // Mars: its own standard density, pressure and temperature.
  geoid.planet = 1;
  f.wxr.barometer_sealevel_pa = 920.0f;
  f.wxr.temperature_sealevel_c = -60.0f;
  f.wxr.rho_sealevel = 0.01505f;
  EXPECT_NEAR(cabin_rho_weather(0.0f), get_ISA_rho_kgmmm(0.0f), 1e-6f);
  // Mars air is thin: one frame from a sea-level cabin moves it tens of
  // feet where on Earth it would move thousands.
  acf().acf_max_press_diff = 200.0f;
  f.max_allowable_altitude_ft = 20000.0f;
  f.cabin_altitude_set_m_msl = 0.0f;
  draw(-50, -50, false);
  EXPECT_GT(f.cabin_altitude_set_m_msl, 10.0f);
  EXPECT_LT(f.cabin_altitude_set_m_msl, 60.0f);
}

TEST_F(CabinPressPanel, RateSelectorTurnsOnlyWhenHeldAndStaysWithinItsLimits)
{
  if (!gl) GTEST_SKIP() << "no display";
  build(inst_press_cabin_vvi_set);
  flt_class& f = flt[0];
  f.cabin_vvi_set_m_msec = 500.0f;
  xtim.smoothed_frame_period = 0.1f;
  draw(128 + 10, 128 + 10, true);
  EXPECT_FLOAT_EQ(f.cabin_vvi_set_m_msec, 500.0f) << "a click does nothing";
  draw(128 + 10, 128 + 10, false, true);
  EXPECT_FLOAT_EQ(f.cabin_vvi_set_m_msec, 600.0f) << "1000 ft/min per second";
  for (int k = 0; k < 30; ++k) draw(128 + 10, 128 + 10, false, true);
  EXPECT_FLOAT_EQ(f.cabin_vvi_set_m_msec, 2500.0f);
  for (int k = 0; k < 30; ++k) draw(128 - 10, 128 - 10, false, true);
  EXPECT_FLOAT_EQ(f.cabin_vvi_set_m_msec, 250.0f);
  f.cabin_vvi_set_m_msec = 0.0f;
  draw(-50, -50, false);
  EXPECT_FLOAT_EQ(f.cabin_vvi_set_m_msec, 250.0f) << "anything below 250 becomes 250";
}

TEST_F(CabinPressPanel, RateOfClimbNeedlePointsLeftAtRestAndUpInAClimb)
{
  if (!gl) GTEST_SKIP() << "no display";
  // A red needle from the picture's centre to its top.
  test_image needle(8, 80, 4);
  for (int y = 0; y < 40; ++y)
    for (int x = 2; x < 6; ++x) needle.at(x, y)[0] = needle.at(x, y)[3] = 255;
  write_test_png(dir.path() / own_image(inst_press_cabin_vvi, "-2.png"), needle);
  build(inst_press_cabin_vvi);
  struct row {
    float fpm;
    bool left;  // else up
  };
  const row rows[] = {{0.0f, true}, {1150.0f, false}};
  for (const row& r : rows) {
    flt[0].cabin_vvi_actual_m_msec = r.fpm;
    glClear(GL_COLOR_BUFFER_BIT);
    draw(-50, -50, false);
    const box b = red_box();
    EXPECT_GT(b.count, 50) << r.fpm;
    const bool left = r.left;
    EXPECT_NEAR(left ? b.x0 : b.y1, left ? 128 - 40 : 128 + 40, 3) << r.fpm;
  }
}

}  // namespace
