// The flight state a new flight starts with: on the ground or in the air,
// engines running or cold and dark, and what the pilot set up kept.
#include <gtest/gtest.h>

#include <cmath>

#include "place_world.h"
#include "veh/veh_part_enums.h"

namespace {

// The tests place an aircraft through reset_flt and then read the flight record that results in
// flt. The fixture first gives slots 0 and 1 the same twin-jet design, because the expected
// resting height, pitch, idle speed, oil pressure and approach speed are worked out from those veh
// values. A test sets stg.start_running, and whatever a new flight should keep or clear, before
// the placement call. Slot 0 stands for the user's aircraft and slot 1 for another one.
class InitialState : public ::testing::Test {
 protected:
  InitialState()
  {
    for (int s : {0, 1}) {
      veh_class& v = veh[static_cast<std::size_t>(s)];
      v.acf_h_eqlbm = 2.5f;
      v.acf_the_eqlbm = 2.0f;
      v.acf_V_ref_ms = 60.0f;
      v.acf_num_engn = 2;
      v.acf_size_tot = 30.0f;
      v.acf_num_batteries = 1;
      v.acf_num_generators = 2;
      v.acf_battery_watt_hr_max = 500.0f;
      v.acf_nom_oilP = 80.0f;
      v.acf_gear_retract = 1;
      v.acf_avionics_EQ = 1;
      v.acf_RSC_idlespeed_ENGN = 60.0f;
      v.acf_RSC_redline_ENGN = 260.0f;
      v.acf_m_empty = 5000.0f;
      v.engn[0].type = JET_HIB;
      v.lite.push_back(veh_lite_class(veh_lite_type::nav_left, 0, 0, 0, 0, 10, 10));
    }
    flt[1].update_type = 3;
    sea = place_world::apt_index("KSEA");
  }

  place_world world;
  int sea = -1;
};

TEST_F(InitialState, UserOnTheRunwayColdAndDarkOrRunning)
{
  for (int running : {0, 1}) {
    SCOPED_TRACE(running);
    stg.start_running = running;
    reset_flt.init_flt_p_apt(0, start_takeoff, sea, 0, 0, false);
    const flt_class& f = flt[0];
    EXPECT_EQ(f.start_type, start_takeoff);
    EXPECT_NEAR(f.y_agl, 0.0f, 0.05f);
    // The origin rests acf_h_eqlbm, 2.5 m, above y_ground while y_agl reads zero, so y_agl leaves
    // the resting height out.
    EXPECT_NEAR(f.local_y, f.y_ground + 2.5, 0.05);
    EXPECT_FLOAT_EQ(f.theta, 2.0f);
    EXPECT_EQ(f.gear_handle_down, 1);
    EXPECT_FLOAT_EQ(f.parkbrake, 1.0f);
    EXPECT_FLOAT_EQ(f.groundspeed, 0.0f);
    // All eight records, not only the design's two engines.
    for (const flt_engn_class& e : f.engn) {
      EXPECT_FLOAT_EQ(e.mixt, running ? 1.0f : 0.0f);
      EXPECT_EQ(e.ignition_on, running ? 3 : 0);
      EXPECT_FLOAT_EQ(e.running, running ? 1.0f : 0.0f);
      EXPECT_FLOAT_EQ(e.N1, running ? 50.0f : 0.0f);
      // Half of the design's nominal 80 psi. In the same way tacrad below equals
      // acf_RSC_idlespeed_ENGN, so changing the fixture's numbers changes these expectations.
      EXPECT_FLOAT_EQ(e.oil_press_psi, running ? 40.0f : 0.0f);
      EXPECT_FLOAT_EQ(e.thro, 0.0f);
      EXPECT_FLOAT_EQ(e.tacrad, running ? 60.0f : 0.0f);
    }
    EXPECT_EQ(f.battery_on[0], running);
    EXPECT_EQ(f.generator_on[1], running);
    EXPECT_EQ(f.transponder_mode, running);
    EXPECT_EQ(f.navigation_lights_on, running);
    // The design has an avionics switch, so cold and dark has them off.
    EXPECT_EQ(f.avionics_on, running);
  }
}

TEST_F(InitialState, AirborneStartsRunWithCruiseThrottleAndGearUp)
{
  // The preference asks for cold and dark, yet the engines are expected to run: a start in the air
  // does not follow it.
  stg.start_running = 0;
  reset_flt.init_flt_p_latlonele(1, 47.2, -122.0, 3000.0, 45.0f, 100.0f, true);
  const flt_class& f = flt[1];
  EXPECT_NEAR(f.ele_mtr, 3000.0f, 2.0f);
  EXPECT_NEAR(f.lat_deg, 47.2f, 1e-4f);
  EXPECT_EQ(f.gear_handle_down, 0);
  EXPECT_FLOAT_EQ(f.parkbrake, 0.0f);
  EXPECT_FLOAT_EQ(f.engn[0].thro, 0.75f);
  EXPECT_FLOAT_EQ(f.engn[0].running, 1.0f);
  // With the throttle at 0.75, N1 is 87.5, which fits 50 + 50 * 0.75; the idle starts on the
  // runway read 50.
  EXPECT_FLOAT_EQ(f.engn[7].N1, 87.5f);
  // 100 m/s toward the north-east: x east, z south.
  EXPECT_NEAR(f.local_vx, 70.71f, 0.05f);
  EXPECT_NEAR(f.local_vz, -70.71f, 0.05f);
  EXPECT_NEAR(std::hypot(f.local_vx, f.local_vz), f.groundspeed, 1e-3f);
}

TEST_F(InitialState, AStartBelowTheGroundIsLiftedOntoIt)
{
  stg.start_running = 0;
  // The requested height is 50 m under the field, so the placement has to raise the aircraft and
  // also give it the ground settings, with gear down and brake set.
  reset_flt.init_flt_p_latlonele(0, 47.45, -122.3, ksea_elevation_m - 50.0, 0.0f, 0.0f, true);
  const flt_class& f = flt[0];
  EXPECT_NEAR(f.y_agl, 0.0f, 0.05f);
  EXPECT_EQ(f.onground_any, 1);
  EXPECT_EQ(f.gear_handle_down, 1);
  EXPECT_FLOAT_EQ(f.parkbrake, 1.0f);
  // The user's aircraft on the ground starts as the preference says.
  EXPECT_FLOAT_EQ(f.engn[0].running, 0.0f);
  EXPECT_NEAR(f.ele_mtr, ksea_elevation_m + 2.5f, 0.1f);
}

TEST_F(InitialState, ANewFlightKeepsRadiosFuelPayloadAndTeam)
{
  flt_class& f = flt[0];
  f.com_freq[0] = 12345;
  f.transponder_code = 4321;
  f.m_fuel[2] = 1234.0f;
  f.m_fixed = 800.0f;
  f.m_jettison = 150.0f;
  f.team = 2;
  // A leftover speed, unlike the fields above, must not survive: the ramp start is expected to
  // bring it to zero.
  f.local_vx = 99.0f;
  reset_flt.init_flt_p_apt(0, start_ramp, sea, 0, 0, false);
  EXPECT_EQ(f.com_freq[0], 12345);
  EXPECT_EQ(f.transponder_code, 4321);
  EXPECT_FLOAT_EQ(f.m_fuel[2], 1234.0f);
  EXPECT_FLOAT_EQ(f.m_fixed, 800.0f);
  EXPECT_FLOAT_EQ(f.m_jettison, 150.0f);
  EXPECT_EQ(f.team, 2);
  EXPECT_FLOAT_EQ(f.local_vx, 0.0f);
  // The total the first frame reads holds the fuel too.
  EXPECT_FLOAT_EQ(f.m_total, 5000.0f + 800.0f + 150.0f + 1234.0f);
}

TEST_F(InitialState, FinalsSetJetFlapsAndTrim)
{
  reset_flt.init_flt_p_apt(1, start_final_3nm, sea, 0, 0, true);
  EXPECT_FLOAT_EQ(flt[1].flaprqst, 0.5f);
  EXPECT_FLOAT_EQ(flt[1].elv_trim, 0.1f);
  // The approach is flown at 1.25 times acf_V_ref_ms: 1.25 * 60 = 75 m/s.
  EXPECT_NEAR(flt[1].groundspeed, 75.0f, 1e-3f);
  reset_flt.init_flt_p_apt(1, start_final_10nm, sea, 0, 0, true);
  EXPECT_FLOAT_EQ(flt[1].flaprqst, 0.25f);
}

}  // namespace
