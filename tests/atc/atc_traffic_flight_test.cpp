// Computer-flown airliners at Seattle-Tacoma flown through the flight model
// by their clearances, with the test in the controllers' place: a departure
// from its gate to cruise, and an arrival from the final to a stop on the
// runway. The flight states must be an airliner's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "atc_traffic_fixture.h"
#include "fm/flit_per_frame.h"
#include "shell/shared_constants.h"
#include "sim/what.h"
#include "support/alert_catcher.h"

namespace {

constexpr float ms_to_kt = 1.9438444f;
constexpr float ft_per_m = 3.28084f;
constexpr int fps = 30;

class TrafficFlight : public traffic_fixture {
 protected:
  void SetUp() override
  {
    traffic_fixture::SetUp();
    veh[1].acf_path_rel = acf_path_def;
    veh[1].load_veh(3, 0);
    flt[0].update_type = flt_kind_network;  // the user's aircraft is not simulated here
    flt[1].update_type = 3;
    stg.num_acf = 2;
    xtim.frame_period = 1.0f / fps;
    what.recording_flag = 1;  // the flight model runs
    rwy = &vec_apt[static_cast<std::size_t>(sea)].runways[0];  // 16L/34R
  }

  // Runs frames as the application does (flight model, then ATC) until
  // done or the seconds are up; false on timeout. watch sees every frame.
  bool fly(float seconds, const std::function<bool()>& done, const std::function<void()>& watch = {})
  {
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
      next_frame();
      xtim.total_running_time += xtim.frame_period;
      flit_per_frame();
      ATCAiAircraft::update_all_AI();
      if (!std::isfinite(flt[1].local_y)) return false;
      if (watch) watch();
      if (done()) return true;
    }
    return false;
  }

  vec_rwy_struct* rwy = nullptr;
};

TEST_F(TrafficFlight, ADepartureTaxisFromItsGateTakesOffAndClimbsToCruise)
{
  alert_catcher alerts;
  ASSERT_TRUE(spawner.UserAcfInitialized(sea));
  ATCAiAircraft* a = spawner.aiAircraft.at(1);
  ASSERT_EQ(a->departure_apt, "KSEA");
  ASSERT_EQ(a->GetStatus(), atc_status_plan_filed);
  flt_class& f = flt[1];
  EXPECT_TRUE(f.onground_any);
  EXPECT_LT(f.groundspeed, 0.5f);

  // Ground: along the parallel taxiway to the threshold of 34R.
  a->ClearedIFR();
  const double gate_lat = f.lat_deg;
  double lons[] = {-122.3050, -122.3050, -122.3079};
  double lats[] = {gate_lat, 47.4330, 47.4318};
  a->Taxi(lons, lats, 3);
  EXPECT_EQ(a->GetStatus(), atc_status_under_way);
  float taxi_kt = 0.0f;
  ASSERT_TRUE(fly(400.0f, [&] { return f.natc.natc_mode == natc_stopped; },
                  [&] { taxi_kt = std::max(taxi_kt, f.groundspeed * ms_to_kt); }));
  EXPECT_GT(taxi_kt, 5.0f);
  EXPECT_LT(taxi_kt, 40.0f);
  EXPECT_TRUE(f.onground_any);

  // Tower: cleared for take-off on 34R.
  a->Takeoff(&vec_apt[static_cast<std::size_t>(sea)], {}, {rwy, true});
  float liftoff_kt = 0.0f;
  ASSERT_TRUE(fly(150.0f, [&] { return f.y_agl > 300.0f; }, [&] {
    if (liftoff_kt == 0.0f && !f.onground_any && f.y_agl > 3.0f) liftoff_kt = f.true_airspeed * ms_to_kt;
  }));
  EXPECT_GT(liftoff_kt, 110.0f);
  EXPECT_LT(liftoff_kt, 200.0f);

  // Departure: on course north, climb to 6000 ft.
  constexpr int cruise_m = 1829;
  double to_lons[] = {-122.31, -122.31}, to_lats[] = {47.80, 48.20};
  a->FlyToPoints(to_lons, to_lats, 2);
  a->SetAlt(cruise_m, cruise_m);
  float max_vvi = 0.0f, max_kias = 0.0f;
  ASSERT_TRUE(fly(300.0f, [&] { return std::fabs(f.ele_mtr - cruise_m) < 60.0f; }, [&] {
    max_vvi = std::max(max_vvi, f.vvi_fpm);
    max_kias = std::max(max_kias, f.indicated_airspeed);
  }));
  EXPECT_LT(max_vvi, 6000.0f);
  EXPECT_LT(max_kias, 260.0f);  // 250 kt below 10,000 ft
  // Level at cruise: over the next minute it holds the altitude.
  float lowest = f.ele_mtr, highest = f.ele_mtr;
  fly(60.0f, [] { return false; }, [&] {
    lowest = std::min(lowest, f.ele_mtr);
    highest = std::max(highest, f.ele_mtr);
  });
  EXPECT_LT(highest - lowest, 200.0f);
  EXPECT_NEAR(f.ele_mtr, cruise_m, 100.0f);
  EXPECT_GT(f.indicated_airspeed, 180.0f);
  EXPECT_LT(std::fabs(f.phi), 35.0f);
  EXPECT_GT(f.lat_deg, gate_lat);  // heading north
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(TrafficFlight, AnArrivalFliesTheFinalAndStopsOnTheRunway)
{
  alert_catcher alerts;
  spawner.UserAcfInitialized(sea);
  ATCAiAircraft* a = spawner.aiAircraft.at(1);
  // On a six-mile final for 34R, 2000 ft above the field.
  const Point2 thr{rwy->end2_lon, rwy->end2_lat};
  const Point2 start = ATCUtilsFindPoint(thr, 180, 6.0f);
  const float field = vec_apt[static_cast<std::size_t>(sea)].elevation_mtr;
  // At the speed the spawner gives arrivals: the stall speed's number in m/s.
  a->InitFlightEnroute({start.x, start.y, field + 2000.0f / ft_per_m}, 0.0f, veh[1].acf_Vs_kts);
  EXPECT_EQ(a->GetStatus(), atc_status_under_way);
  flt_class& f = flt[1];
  EXPECT_FALSE(f.onground_any);

  a->Land(&vec_apt[static_cast<std::size_t>(sea)], {rwy, true}, atc_full_stop);
  float max_sink = 0.0f, touchdown_kt = 0.0f, touchdown_sink = 0.0f, last_sink = 0.0f, airborne_sec = 0.0f;
  double touchdown_lat = 0.0, touchdown_lon = 0.0;
  const float start_ele = f.ele_mtr;
  ASSERT_TRUE(fly(400.0f, [&] { return f.onground_any && f.groundspeed < 10.0f; }, [&] {
    if (!f.onground_any) {
      max_sink = std::max(max_sink, -f.vvi_fpm);
      last_sink = -f.vvi_fpm;
      airborne_sec += xtim.frame_period;
    }
    if (touchdown_kt == 0.0f && f.onground_any) {
      touchdown_kt = f.indicated_airspeed;
      touchdown_sink = last_sink;
      touchdown_lat = f.lat_deg;
      touchdown_lon = f.lon_deg;
    }
  }));
  // A glide of a few degrees: about 700 to 1000 ft a minute on the whole,
  // never a plunge, and a firm but fair touchdown.
  const float mean_sink = (start_ele - field) * ft_per_m / (airborne_sec / 60.0f);
  EXPECT_GT(mean_sink, 400.0f);
  EXPECT_LT(mean_sink, 1500.0f);
  EXPECT_LT(max_sink, 3000.0f);
  EXPECT_LT(touchdown_sink, 1000.0f);
  EXPECT_GT(touchdown_kt, 100.0f);
  EXPECT_LT(touchdown_kt, 190.0f);
  // Down between the thresholds, on the centre line.
  EXPECT_GT(touchdown_lat, rwy->end2_lat);
  EXPECT_LT(touchdown_lat, rwy->end1_lat);
  EXPECT_LT(std::fabs(touchdown_lon - rwy->end2_lon) * 1852.0 * 60.0 * std::cos(47.45 * 0.0174533), 40.0);
  EXPECT_GT(f.lat_deg, rwy->end2_lat);
  EXPECT_LT(f.lat_deg, rwy->end1_lat);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(TrafficFlight, TrafficPlacedInTheAirHoldsItsHeadingAndHeightUntilCleared)
{
  spawner.UserAcfInitialized(sea);
  ATCAiAircraft* a = spawner.aiAircraft.at(1);
  const float field = vec_apt[static_cast<std::size_t>(sea)].elevation_mtr;
  const float placed_m = field + 1500.0f;
  a->InitFlightEnroute({-122.6, 47.3, placed_m}, 90.0f, veh[1].acf_Vs_kts);
  flt_class& f = flt[1];
  float lowest = f.ele_mtr, slowest = 1000.0f;
  ASSERT_FALSE(fly(60.0f, [] { return false; }, [&] {
    lowest = std::min(lowest, f.ele_mtr);
    slowest = std::min(slowest, f.indicated_airspeed);
  }));
  EXPECT_GT(lowest, placed_m - 150.0f);
  EXPECT_GT(slowest, veh[1].acf_Vs_kts);
  EXPECT_NEAR(f.psi, 90.0f, 10.0f);
}

}  // namespace
