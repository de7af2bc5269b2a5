// The ATC clearance follower: taxi speeds from the crumbs ahead, the
// landing path, the take-off roll, touch-and-go and the speed limits.
#include <gtest/gtest.h>

#include <cmath>

#include "ai_rig.h"
#include "atc/natc.h"
#include "support/alert_catcher.h"

namespace {

// A runway 3000 m long due north from local (0, 0), 45 m wide, with a
// 300 m displaced threshold at its first end.
vec_rwy_struct north_runway()
{
  vec_rwy_struct r;
  ai_rig::lle(0.0, 0.0, &r.end1_lat, &r.end1_lon);
  ai_rig::lle(0.0, -3000.0, &r.end2_lat, &r.end2_lon);
  r.ctr_lat = 0.5 * (r.end1_lat + r.end2_lat);
  r.ctr_lon = 0.5 * (r.end1_lon + r.end2_lon);
  r.heading = 0.0f;
  r.length_mtr = 3000.0f;
  r.width_mtr = 45.0f;
  r.end1_displaced_mtr = 300.0f;
  return r;
}

struct taxi_case {
  const char* name;
  double points[3][2];  // local x, z of each crumb
  int count;
  float limit_ms;       // the taxi speed limit they give
};

TEST(ClearanceFollower, TaxiSpeedFollowsTheDistanceAndTurnsAhead)
{
  const taxi_case cases[] = {
      {"last crumb 100 m ahead", {{0.0, -100.0}}, 1, 10.0f},
      {"60-degree turn 30 m ahead", {{0.0, -30.0}, {200.0 * std::sin(1.0471976), -30.0 - 200.0 * std::cos(1.0471976)}},
       2, 5.0f},
      {"far and straight", {{0.0, -400.0}, {0.0, -800.0}}, 2, 14.0f},
  };
  for (const taxi_case& c : cases) {
    ai_rig r;
    // No steering wheel: a 40 m turning radius, so the turn 30 m ahead is
    // not reached yet.
    r.v->acf_size_tot = 8.0f;
    double lat[3], lon[3];
    for (int i = 0; i < c.count; ++i) ai_rig::lle(c.points[i][0], c.points[i][1], &lat[i], &lon[i]);
    r.f->natc.taxi_to_pts(lat, lon, c.count);
    r.f->natc.natc_per_frame();
    EXPECT_EQ(r.f->natc.natc_mode, natc_taxi) << c.name;
    EXPECT_NEAR(r.f->natc.target_kias, c.limit_ms * 1.9438444f, 0.2f) << c.name;
  }
}

TEST(ClearanceFollower, LandingPathHasEightyOnePointsEndingOnTheRunway)
{
  ai_rig r;
  r.at_local(5000.0, 12000.0, 1000.0);  // south-east of the runway
  const vec_rwy_struct rwy = north_runway();
  r.f->natc.land_now(0, rwy, 0, atc_full_stop);
  const natc_class& n = r.f->natc;
  ASSERT_EQ(n.crumb_count(), 81u);
  EXPECT_EQ(n.natc_mode, natc_landing);
  float x, y, z;
  n.crumb_xyz(60, &x, &y, &z);  // the displaced threshold
  EXPECT_NEAR(x, 0.0f, 1.0f);
  EXPECT_NEAR(z, -300.0f, 1.0f);
  EXPECT_NEAR(n.crumb_ele[60], 100.0f + 1.5f + 2.0f, 0.01f);
  n.crumb_xyz(80, &x, &y, &z);  // the far end
  EXPECT_NEAR(z, -3000.0f, 1.0f);
  n.crumb_xyz(45, &x, &y, &z);  // mid-final, 2 km out on a 3-degree slope
  EXPECT_NEAR(x, 0.0f, 2.0f);
  EXPECT_NEAR(z, -300.0f + 2000.0f, 2.0f);
  EXPECT_NEAR(n.crumb_ele[45] - n.crumb_ele[60], 2000.0f * std::sin(3.0f * 0.017453294f), 1.0f);
}

TEST(ClearanceFollower, TakesOffOnceLinedUpAndClimbsAway)
{
  ai_rig r;
  r.f->psi = 2.0f;  // within 4 degrees of the runway
  r.f->natc.cleared_takeoff(north_runway(), 0);
  EXPECT_EQ(r.f->natc.natc_mode, natc_taxi);
  r.f->natc.natc_per_frame();
  EXPECT_EQ(r.f->natc.natc_mode, natc_takeoff);
  r.f->natc.natc_per_frame();
  EXPECT_FLOAT_EQ(r.f->natc.target_alt_ft, 50000.0f);
  EXPECT_FLOAT_EQ(r.f->natc.target_kias, 230.0f);  // Vne, below the 250-knot limit

  ai_rig crooked;
  crooked.f->psi = 90.0f;
  crooked.f->natc.cleared_takeoff(north_runway(), 0);
  crooked.f->natc.natc_per_frame();
  EXPECT_EQ(crooked.f->natc.natc_mode, natc_taxi);
}

TEST(ClearanceFollower, TouchAndGoClearsTheTakeOffAgainOnTouchdown)
{
  ai_rig r;
  r.at_local(0.0, 2000.0, 200.0);
  r.f->natc.land_now(0, north_runway(), 0, atc_touch_and_go);
  r.f->onground_any = 1;
  r.f->natc.natc_per_frame();
  EXPECT_EQ(r.f->natc.natc_mode, natc_takeoff);
  EXPECT_EQ(r.f->natc.takeoff_cleared, 1);
  EXPECT_EQ(r.f->natc.crumb_count(), 1u);
}

TEST(ClearanceFollower, SpeedLimitsCapTheEnRouteSpeed)
{
  ai_rig r;
  r.at_local(0.0, 0.0, 6000.0);  // above 10,000 ft
  natc_class& n = r.f->natc;
  n.fly_hdg(90.0f);
  n.natc_per_frame();
  EXPECT_FLOAT_EQ(n.target_kias, 200.0f);  // Vno far from the landing
  n.set_speed(180.0f, true, false);
  n.natc_per_frame();
  EXPECT_FLOAT_EQ(n.target_kias, 180.0f);
  n.cancel_speed_restrict();
  EXPECT_FLOAT_EQ(n.atc_speed_limit_kias, 999.0f);

  r.at_local(0.0, 0.0, 1000.0);
  r.v->acf_Vno_kts = 300.0f;
  n.natc_per_frame();
  EXPECT_FLOAT_EQ(n.target_kias, 250.0f);  // below 10,000 ft
}

TEST(ClearanceFollower, CoLocatedPointsAreReportedAndKept)
{
  ai_rig r;
  alert_catcher alerts;
  const double lat[2] = {47.01, 47.01}, lon[2] = {-122.0, -122.0};
  r.f->natc.fly_to_pts(lat, lon, 2);
  ASSERT_EQ(alerts.alerts().size(), 1u);
  EXPECT_EQ(alerts.alerts()[0].lines[0], "Don't send me co-located points!");
  EXPECT_EQ(r.f->natc.crumb_count(), 2u);
  EXPECT_EQ(r.f->natc.natc_mode, natc_fly_pts);
}

}  // namespace
