// The main road end to end: the default airliner loaded into the user's slot
// for a runway start at Seattle-Tacoma stands on the threshold of 16L ready
// to go, and with full throttle and a pull at rotation speed it takes off
// within the runway and climbs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fm/flit_per_frame.h"
#include "place_world.h"
#include "shell/shared_constants.h"

namespace {

constexpr float kt = 0.5144445f;
constexpr float rotation_speed = 150.0f * kt;
// After rotation the pull holds the nose near the climb attitude.
constexpr float climb_pitch_deg = 12.0f;
constexpr float pull_per_deg = 0.3f;
constexpr float clear_of_runway_m = 1.5f;

class AirlinerTakeoff : public ::testing::Test {
 protected:
  AirlinerTakeoff()
  {
    sea = place_world::apt_index("KSEA");
    stg.start_running = 1;
    stg.start_onramp = 0;
    stg.fms_per_frame = 1;
    stg.ai_flies_aircraft = 0;
    what.recording_flag = 0;
    mnw.replay_state = 0;
    // The frame driver remembers the last frame number it ran for the whole
    // process: start far from any other test's.
    xtim.frame_count = 7000000;
  }

  void frame()
  {
    ++xtim.frame_count;
    xtim.total_running_time += xtim.frame_period;
    flit_per_frame();
  }

  // Metres from the threshold of 16L along the runway heading.
  double along_runway(const flt_class& f) const
  {
    const vec_rwy_struct& r = vec_apt[static_cast<std::size_t>(sea)].runways[0];
    const double n = place_world::north_m(r.end1_lat, f.lat_deg);
    const double e = place_world::east_m(r.end1_lat, r.end1_lon, f.lon_deg);
    const double h = r.heading * 3.14159265358979323846 / 180.0;
    return n * std::cos(h) + e * std::sin(h);
  }

  place_world world;
  int sea = -1;
};

TEST_F(AirlinerTakeoff, StandsReadyOnTheThresholdThenTakesOffAndClimbs)
{
  ASSERT_GE(sea, 0);
  reset_flt.apt = sea;
  reset_flt.rwy = 0;
  reset_flt.backwards = 0;
  veh[0].acf_path_rel = acf_path_def;
  ASSERT_EQ(veh[0].load_veh(start_takeoff, 0), 1);

  flt_class& f = flt[0];
  const veh_class& v = veh[0];
  const vec_rwy_struct& r16L = vec_apt[static_cast<std::size_t>(sea)].runways[0];
  // Lined up on the threshold, at rest, on the gear, engines running.
  EXPECT_EQ(f.start_type, start_takeoff);
  EXPECT_NEAR(f.psi, r16L.heading, 0.5f);
  EXPECT_NEAR(along_runway(f), 18.5, 2.0);
  EXPECT_FLOAT_EQ(f.groundspeed, 0.0f);
  EXPECT_EQ(f.gear_handle_down, 1);
  EXPECT_NEAR(f.y_agl, 0.0f, 0.1f);
  for (int e = 0; e < v.acf_num_engn; ++e) {
    EXPECT_FLOAT_EQ(f.engn[static_cast<std::size_t>(e)].running, 1.0f) << e;
    EXPECT_FLOAT_EQ(f.engn[static_cast<std::size_t>(e)].mixt, 1.0f) << e;
  }

  // A take-off load: the tail trim tank is kept for cruise.
  f.m_fuel[7] = 0.0f;
  // Flaps 20 for take-off; on the brakes while they run out (the handle
  // takes 40 s for the whole travel at full hydraulic pressure), settled on
  // the gear.
  f.flaprqst = 4.0f / 6.0f;
  for (int i = 0; i < 45 * 60; ++i) frame();
  EXPECT_NEAR(f.flap_handle_deploy_ratio, 4.0f / 6.0f, 0.01f);
  EXPECT_EQ(f.onground_all, 1);
  EXPECT_LT(f.groundspeed, 0.5f);
  EXPECT_NEAR(f.y_agl, 0.0f, 0.5f);
  const double start = along_runway(f);

  for (int e = 0; e < v.acf_num_engn; ++e) flt_class::set_thro(0, e, 1.0f);
  f.parkbrake = 0.0f;
  float liftoff_speed = -1.0f;
  double liftoff_at = -1.0;
  int airborne_frames = 0;
  float max_bank = 0.0f;
  for (int i = 0; i < 120 * 60 && airborne_frames < 30 * 60; ++i) {
    if (f.true_airspeed >= rotation_speed || liftoff_speed >= 0.0f)
      f.yoke_pitch_ratio = std::clamp((climb_pitch_deg - f.theta) * pull_per_deg, -1.0f, 1.0f);
    frame();
    ASSERT_TRUE(std::isfinite(f.local_y) && std::isfinite(f.true_airspeed)) << i;
    ASSERT_EQ(f.reset_request, 0) << i;
    max_bank = std::max(max_bank, std::fabs(f.phi));
    // Lifted off once no wheel touches and the gear is clear of the runway.
    if (liftoff_speed < 0.0f && f.onground_any == 0 && f.y_agl > clear_of_runway_m) {
      liftoff_speed = f.true_airspeed;
      liftoff_at = along_runway(f);
    }
    if (liftoff_speed >= 0.0f) ++airborne_frames;
  }
  ASSERT_GE(liftoff_speed, 0.0f) << "never left the ground; speed " << f.true_airspeed / kt << " kt";
  EXPECT_GT(liftoff_speed / kt, 130.0f);
  EXPECT_LT(liftoff_speed / kt, 190.0f);
  EXPECT_LT(liftoff_at - start, r16L.length_mtr - start);
  // Half a minute later it is climbing, upright.
  EXPECT_GT(f.y_agl, 60.0f);
  EXPECT_GT(f.local_vy, 1.0f);
  EXPECT_LT(max_bank, 10.0f);
}

}  // namespace

// Opening the aircraft again (the user's load, kind 8) starts at the airport
// nearest to where the aircraft stood, not at the one nearest to the cleared
// record's 0, 0.
TEST_F(AirlinerTakeoff, ReopeningTheAircraftStartsAtTheAirportItStoodAt)
{
  ASSERT_GE(sea, 0);
  reset_flt.apt = sea;
  reset_flt.rwy = 0;
  reset_flt.backwards = 0;
  veh[0].acf_path_rel = acf_path_def;
  ASSERT_EQ(veh[0].load_veh(start_takeoff, 0), 1);
  reset_flt.apt = -1;

  ASSERT_EQ(veh[0].load_veh(start_nearest_apt, 0), 1);
  EXPECT_EQ(reset_flt.apt, sea);
  const flt_class& f = flt[0];
  const vec_rwy_struct& r16L = vec_apt[static_cast<std::size_t>(sea)].runways[0];
  EXPECT_LT(std::hypot(place_world::north_m(r16L.end1_lat, f.lat_deg),
                       place_world::east_m(r16L.end1_lat, r16L.end1_lon, f.lon_deg)),
            r16L.length_mtr);
}
