/*
 * Checks the flight record itself: its values when built, what flt_clear keeps and wipes, and its
 * random number generator. Construction reads the global geoid, while clearing ties the record to
 * a slot number and restarts that slot's random sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "driver_fixture.h"

namespace {

using FlightRecord = driver_fixture;

}  // namespace

TEST_F(FlightRecord, WeatherAtTheAircraftStartsAtThePlanetsSeaLevel)
{
  struct row {
    int planet;
    float t0, p0, rho0;
  };
  for (const row& r : {row{0, 15.0f, 101325.0f, 1.225f}, row{1, -60.0f, 920.0f, 0.01505f}}) {
    SCOPED_TRACE(r.planet);
    // The planet must be chosen before the record is built, because the constructor reads it.
    geoid.planet = r.planet;
    const flt_class f;
    EXPECT_EQ(f.wxr.temperature_sealevel_c, r.t0);
    EXPECT_EQ(f.wxr.barometer_sealevel_pa, r.p0);
    EXPECT_EQ(f.wxr.rho_sealevel, r.rho0);
    // From here on the expected values are the same for both planets; only the three sea-level
    // figures above differ.
    EXPECT_EQ(f.wxr.visibility_sm, 50.0f);
    EXPECT_EQ(f.wxr.cloud_base_msl_m[1], 5486.4f);
    EXPECT_EQ(f.wxr.wind_speed_kt[2], 5.0f);
    EXPECT_EQ(f.wxr.shear_direction_degt[0], 30.0f);
    EXPECT_EQ(f.wxr.thermal_rate, 500.0f);
    EXPECT_EQ(f.wxr.wave_length, 12.192f);
    EXPECT_EQ(f.natc.enroute_dis_m, 40000.0f);
    EXPECT_EQ(f.natc.atc_speed_limit_kias, 999.0f);
    EXPECT_EQ(f.cycle_dump_request, 0);
  }
}

TEST_F(FlightRecord, ClearingKeepsTheDriverAndBindsTheSlot)
{
  flt_class& f = flt[5];
  f.update_type = 4;
  f.local_x = 77.0;
  f.reset_request = 1;
  // The kind set above must survive, while the position and the reset request must not. The
  // argument also selects the vehicle the record points to, here veh[5].
  f.flt_clear(5);
  EXPECT_EQ(f.update_type, 4);
  EXPECT_EQ(f.local_x, 0.0);
  EXPECT_EQ(f.reset_request, 0);
  EXPECT_EQ(f.slot, 5);
  EXPECT_EQ(f.is_user_acf, 0);
  EXPECT_EQ(f.veh_link, &veh[5]);
  EXPECT_EQ(f.prop.size(), 8u);
  EXPECT_EQ(f.part.size(), 95u);
}

// Each aircraft has its own generator: values in 0..1, the same sequence
// after every reset of the slot, and different sequences for different
// slots.
TEST_F(FlightRecord, RandomNumbersRepeatPerSlot)
{
  // This sequence is later compared with one from a freshly cleared slot, so nothing may draw from
  // slot 1 between the fixture's setup and this loop.
  std::vector<float> first;
  for (int i = 0; i < 1000; ++i) {
    const float r = flt[1].fm_rand();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    first.push_back(r);
  }
  flt[1].flt_clear(1);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(flt[1].fm_rand(), first[static_cast<std::size_t>(i)]);

  std::set<float> starts;
  // A set drops duplicates, so its size equals the slot count only if no two values match. Slot 1
  // gives its 1001st number here, as the loop above used the first 1000.
  for (int p = 0; p < flt_slots; ++p) starts.insert(flt[static_cast<std::size_t>(p)].fm_rand());
  EXPECT_EQ(starts.size(), static_cast<std::size_t>(flt_slots));

  double sum = 0.0;
  for (float r : first) sum += r;
  // The mean of 1000 even draws strays by about 0.009, so 0.05 is a wide margin that still exposes
  // a lopsided generator.
  EXPECT_NEAR(sum / 1000.0, 0.5, 0.05);
}
