// Flight test of the install helicopter against the light turbine
// helicopter it is drawn from (five seats, 1,451 kg, a 10.7 m two-bladed
// rotor, a 313 kW engine held by the transmission to 236 kW for take-off
// and 201 kW continuous): it hovers out of ground effect at maximum weight
// near mid collective on 190-240 kW, its level-flight power bottoms out at
// 40-60 kt at about 55 % of the hover power, it cruises at about
// 115-120 kt on maximum continuous power, and it stands level on its
// skids. Each figure prints its line of the flight-test report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "helicopter_flight_rig.h"
#include "support/flight_test_report.h"

namespace {

constexpr float max_weight_kg = 1451.0f;
constexpr float flight_height_m = 40.0f;  // out of ground effect, four rotor diameters up
// The rotor's wash pushes down on the cabin, boom and stabiliser, about 3 %
// of the thrust, which costs some 4 % of hover power over the bare rotor.
constexpr float hover_kw_lo = 190.0f, hover_kw_hi = 240.0f;
constexpr float bucket_share_ref = 0.55f;
constexpr float cruise_kt_ref = 117.5f;
constexpr float tolerance = 0.10f;
// The power bucket's depth follows the blades' profile drag, which the
// install's sections now take from a laminar-then-turbulent skin as the
// wind tunnel measures it; light helicopters' published buckets lie
// between about 45 and 60 % of the hover power.
constexpr float bucket_tolerance = 0.15f;

// Where the collective stands between its stops, 0 to 1.
float collective_share(const veh_class& v, float pitch_deg)
{
  const veh_prop_class& p = v.prop[static_cast<std::size_t>(v.acf_collective_en)];
  return (pitch_deg - p.min_pitch) / (p.max_pitch - p.min_pitch);
}

// The pilot holds the aircraft steady: height, attitude and heading.
void expect_steady(const heli_steady& s)
{
  ASSERT_TRUE(s.flown);
  EXPECT_NEAR(s.mass_kg, max_weight_kg, 5.0f);
  EXPECT_LT(s.height_drift_m, 2.0f);
  EXPECT_LT(s.pitch_swing_deg, 3.0f);
  EXPECT_LT(s.roll_swing_deg, 3.0f);
  EXPECT_LT(s.heading_swing_deg, 3.0f);
  EXPECT_LT(std::fabs(s.pitch_deg), 10.0f);
  EXPECT_LT(std::fabs(s.roll_deg), 10.0f);
}

TEST_F(helicopter_flight, HoversOutOfGroundEffectAtMaximumWeightNearMidCollective)
{
  ASSERT_TRUE(load(flight_height_m, 0.0f, max_weight_kg));
  const heli_steady s = fly(60.0f, 20.0f);
  const float share = collective_share(veh[0], s.collective_deg);
  std::printf("hover: %.0f kg, %.1f kW, collective %.2f deg (%.2f of its travel), pitch %.1f, roll %.1f deg\n",
              s.mass_kg, s.power_w / 1000.0f, s.collective_deg, share, s.pitch_deg, s.roll_deg);
  flight_test_report("Wren 5T", "hover out of ground effect at 1,451 kg, engine power", s.power_w / 1000.0f,
                     0.5f * (hover_kw_lo + hover_kw_hi), "kW");
  expect_steady(s);
  EXPECT_LT(s.speed_ms, 1.0f);
  EXPECT_GT(s.power_w, 1000.0f * hover_kw_lo);
  EXPECT_LT(s.power_w, 1000.0f * hover_kw_hi);
  EXPECT_NEAR(share, 0.5f, 0.15f);
}

TEST_F(helicopter_flight, LevelFlightPowerBottomsOutAt40To60KnotsAtAboutHalfTheHoverPower)
{
  ASSERT_TRUE(load(flight_height_m, 0.0f, max_weight_kg));
  const heli_steady hover = fly(60.0f, 20.0f);
  expect_steady(hover);
  float least = hover.power_w;
  for (const float kt : {40.0f, 50.0f, 60.0f}) {
    ASSERT_TRUE(load(flight_height_m, kt * heli_kt, max_weight_kg));
    const heli_steady s = fly(60.0f, 20.0f);
    std::printf("level at %.1f kt: %.1f kW\n", s.speed_ms / heli_kt, s.power_w / 1000.0f);
    expect_steady(s);
    EXPECT_NEAR(s.speed_ms / heli_kt, kt, 2.0f);
    least = std::min(least, s.power_w);
  }
  const float share = least / hover.power_w;
  flight_test_report("Wren 5T", "least level-flight power at 40-60 kt, share of the hover power", 100.0f * share,
                     100.0f * bucket_share_ref, "%");
  EXPECT_NEAR(share, bucket_share_ref, bucket_tolerance * bucket_share_ref);
}

TEST_F(helicopter_flight, CruisesAt115To120KnotsOnMaximumContinuousPower)
{
  // Continuous power: the top of the torque gauge's green arc, in percent
  // of the torque limit, at the governed engine speed.
  const float kts[2] = {110.0f, 120.0f};
  heli_steady at[2];
  float mcp_w = 0.0f;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(load(flight_height_m, kts[i] * heli_kt, max_weight_kg));
    const veh_class& v = veh[0];
    ASSERT_EQ(v.acf_TRQ_is_pcnt, 1);
    at[i] = fly(60.0f, 20.0f);
    std::printf("level at %.1f kt: %.1f kW\n", at[i].speed_ms / heli_kt, at[i].power_w / 1000.0f);
    expect_steady(at[i]);
    mcp_w = 0.01f * v.acf_green_hi_TRQ * v.acf_power_max_limit;
  }
  // Power grows steadily with speed here: the speed on continuous power
  // lies on the line through the two.
  ASSERT_GT(at[1].power_w, at[0].power_w);
  const float v0 = at[0].speed_ms / heli_kt, v1 = at[1].speed_ms / heli_kt;
  const float cruise = v0 + (v1 - v0) * (mcp_w - at[0].power_w) / (at[1].power_w - at[0].power_w);
  std::printf("maximum continuous power %.1f kW\n", mcp_w / 1000.0f);
  flight_test_report("Wren 5T", "cruise speed on maximum continuous power", cruise, cruise_kt_ref, "kt");
  EXPECT_NEAR(cruise, cruise_kt_ref, tolerance * cruise_kt_ref);
}

TEST_F(helicopter_flight, StandsLevelOnItsSkids)
{
  stg.start_running = 0;
  ASSERT_TRUE(load(0.0f, 0.0f, max_weight_kg));
  const heli_steady s = fly(10.0f, 2.0f, true);
  ASSERT_TRUE(s.flown);
  const flt_class& f = flt[0];
  const veh_class& v = veh[0];
  std::printf("on the ground: pitch %.2f (design %.2f), roll %.2f deg, %.2f m above its rest height\n", s.pitch_deg,
              v.acf_the_eqlbm, s.roll_deg, f.y_agl);
  EXPECT_NEAR(s.pitch_deg, v.acf_the_eqlbm, 1.0f);
  EXPECT_NEAR(s.roll_deg, 0.0f, 1.0f);
  EXPECT_LT(s.pitch_swing_deg, 0.2f);
  EXPECT_LT(s.speed_ms, 0.1f);
  EXPECT_EQ(f.onground_all, 1);
  // Every skid touches ahead of and behind the centre of gravity.
  float front = 0.0f, back = 0.0f;
  for (int g = 0; g < flt_gears; ++g) {
    const veh_gear_class& gr = v.gear[static_cast<std::size_t>(g)];
    if (gr.gear_type == 0) continue;
    const float N = f.gear[static_cast<std::size_t>(g)].tire_normal_force;
    EXPECT_GT(N, 0.0f) << "skid point " << g;
    (gr.gear_z < 0.0f ? front : back) += N;
  }
  EXPECT_GT(front, 0.2f * (front + back));
  EXPECT_GT(back, 0.2f * (front + back));
}

}  // namespace
