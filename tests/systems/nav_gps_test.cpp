// The great-circle course and the GPS flying a flight plan.
#include <cmath>

#include "nav_rig.h"

namespace {

constexpr float kt_per_ms = 1.9438444f;

// Difference of two courses, -180 to 180.
float course_diff(float a, float b) { return std::remainder(a - b, 360.0f); }

TEST(nav_course, great_circle_course_and_distance)
{
  struct course_case {
    double lat1, lon1, lat2, lon2;
    float variation, course, dist_nm;
  };
  const course_case cases[] = {
      {0.0, 0.0, 0.0, 1.0, 0.0f, 90.0f, 60.0f},       {0.0, 0.0, 1.0, 0.0, 0.0f, 0.0f, 60.0f},
      {0.0, 0.0, 0.0, -1.0, 0.0f, 270.0f, 60.0f},     {10.0, 10.0, 10.0, 10.0, 0.0f, 0.0f, 0.0f},
      {90.0, 0.0, 80.0, 0.0, 0.0f, 179.99998f, 600.0f},  // leaving a pole
      {-90.0, 0.0, -80.0, 0.0, 0.0f, 359.99997f, 600.0f},
      {0.0, 0.0, 0.0, 1.0, 10.0f, 100.0f, 60.0f},     // variation added
      {0.0, 0.0, 1.0, 0.0, -10.0f, 350.0f, 60.0f},
  };
  const float saved = magv.value;
  for (const course_case& c : cases) {
    magv.value = c.variation;
    float crs = -1.0f, dis = -1.0f;
    magv.find_dis_crs_mag(c.lat1, c.lon1, 0.0, c.lat2, c.lon2, 0.0, &crs, &dis);
    EXPECT_NEAR(course_diff(crs, c.course), 0.0f, 0.01f) << c.lat1 << "," << c.lon1 << " -> " << c.lat2 << "," << c.lon2;
    EXPECT_NEAR(dis, c.dist_nm, 0.01f);
  }
  magv.value = saved;
}

// A plan from the aircraft's start north to waypoint 1, then on to waypoint
// 2 at a turn; the aircraft flies north at 120 knots.
class nav_gps : public nav_rig {
 protected:
  void SetUp() override
  {
    nav_rig::SetUp();
    magv.value = 0.0f;
    f().gravity_mss = 9.8f;
    f().psi = 0.0f;
    const float v = 120.0f / kt_per_ms;
    f().local_vz = -v;
    f().groundspeed = v;
    f().true_airspeed = v;
  }
  void plan(float turn_deg)
  {
    xfms_class& P = xfms[0];
    offset(ksea_lat, ksea_lon, 0.0f, 5.0f * m_per_nm, &wp_lat, &wp_lon);
    double lat2 = 0.0, lon2 = 0.0;
    offset(wp_lat, wp_lon, turn_deg, 10.0f * m_per_nm, &lat2, &lon2);
    const double lats[3] = {ksea_lat, wp_lat, lat2};
    const double lons[3] = {ksea_lon, wp_lon, lon2};
    for (int k = 0; k < 3; ++k) {
      P.fms_type[k] = 11;
      P.fms_lat[k] = static_cast<float>(lats[k]);
      P.fms_lon[k] = static_cast<float>(lons[k]);
      P.fms_ele[k] = 0.0f;
      P.fms_alt[k] = 0.0f;
    }
    std::strcpy(P.fms_id[0], "WPT0");
    std::strcpy(P.fms_id[1], "WPT1");
    std::strcpy(P.fms_id[2], "WPT2");
    P.dest_entry = 1;
    P.disp_entry = 1;
  }
  // The aircraft d nautical miles short of waypoint 1 (negative: past it).
  void short_of_waypoint(float d_nm)
  {
    double lat = 0.0, lon = 0.0;
    offset(wp_lat, wp_lon, 180.0f, d_nm * m_per_nm, &lat, &lon);
    place(lat, lon, 0.0f);
  }
  double wp_lat = 0.0, wp_lon = 0.0;
};

TEST_F(nav_gps, sequencing_anticipates_the_turn_or_waits_until_the_waypoint_is_behind)
{
  struct seq_case {
    float turn_deg, short_nm;
    int dest_after;
  };
  // 120 knots at 22.5 degrees of bank: a 90-degree turn leads by 0.51 nm,
  // a reversal (taken as 135 degrees) by 1.22 nm.
  const seq_case cases[] = {
      {90.0f, 0.6f, 1},  {90.0f, 0.45f, 2}, {0.0f, 0.5f, 1},  {0.0f, -0.5f, 2},
      {180.0f, 1.3f, 1}, {180.0f, 1.1f, 2}, {0.0f, -3.0f, 1},  // past, but beyond the 2.8 nm minimum
  };
  for (const seq_case& c : cases) {
    plan(c.turn_deg);
    short_of_waypoint(c.short_nm);
    xgps[0].calc_per_frame(0, navi_gps1);
    EXPECT_EQ(xfms[0].dest_entry, c.dest_after) << c.turn_deg << " deg, " << c.short_nm << " nm";
  }
}

TEST_F(nav_gps, the_leg_shows_as_a_course_with_cross_track_and_vertical_path)
{
  plan(90.0f);
  double lat = 0.0, lon = 0.0;
  offset(ksea_lat, ksea_lon, 0.0f, 2.0f * m_per_nm, &lat, &lon);
  offset(lat, lon, 90.0f, 1.0f * m_per_nm, &lat, &lon);  // 1 nm right of the track
  place(lat, lon, 50.0f);
  xgps[0].calc_per_frame(0, navi_gps1);
  EXPECT_EQ(xfms[0].dest_entry, 1);
  EXPECT_EQ(navi.nav_type[navi_gps1], navi_type_gps_course);
  EXPECT_STREQ(navi.navaid_id[navi_gps1], "WPT1");
  EXPECT_NEAR(course_diff(navi.nav1_course_degm[navi_gps1][0], 0.0f), 0.0f, 0.05f);
  EXPECT_NEAR(navi.nav1_hdef_dot[navi_gps1][0], -1.0f, 0.02f);
  EXPECT_NEAR(navi.nav1_vdef_dot[navi_gps1][1], 2.0f, 1e-3f);  // 50 m above a path at 0: two dots
  EXPECT_NEAR(navi.nav1_dme_dist_m[navi_gps1], std::sqrt(9.0f + 1.0f), 0.02f);
  EXPECT_NEAR(navi.nav1_dme_speed_kts[navi_gps1], 120.0f, 0.01f);
  EXPECT_NEAR(xgps[0].dist_to_displayed, std::sqrt(9.0f + 1.0f), 0.02f);
  // Terms of an even stop at the waypoint.
  EXPECT_NEAR(navi.gps_vertical_terms[0], navi.nav1_dme_dist_m[navi_gps1] * 1852.0f, 1.0f);
  EXPECT_NEAR(navi.gps_vertical_terms[2], navi.gps_vertical_terms[0] / navi.gps_vertical_terms[1], 1e-3f);

  offset(ksea_lat, ksea_lon, 0.0f, 2.0f * m_per_nm, &lat, &lon);
  offset(lat, lon, 270.0f, 1.0f * m_per_nm, &lat, &lon);  // left of it
  place(lat, lon, 0.0f);
  xgps[0].calc_per_frame(0, navi_gps1);
  EXPECT_NEAR(navi.nav1_hdef_dot[navi_gps1][0], 1.0f, 0.02f);

  // Standing still the stop never comes: no rates, and no NaN.
  f().true_airspeed = 0.0f;
  xgps[0].calc_per_frame(0, navi_gps1);
  EXPECT_EQ(navi.gps_vertical_terms[3], 0.0f);
  EXPECT_EQ(navi.gps_vertical_terms[4], 0.0f);
}

TEST_F(nav_gps, a_destination_below_1_counts_from_1_and_a_zero_length_leg_writes_no_deviation)
{
  plan(90.0f);
  short_of_waypoint(3.0f);
  xfms[0].dest_entry = 0;
  xgps[0].calc_per_frame(0, navi_gps1);
  EXPECT_NEAR(xgps[0].dist_to_displayed, 3.0f, 0.02f);

  xfms[0].dest_entry = 1;
  xfms[0].fms_lat[1] = xfms[0].fms_lat[0];
  xfms[0].fms_lon[1] = xfms[0].fms_lon[0];
  navi.nav1_hdef_dot[navi_gps1][0] = 0.7f;
  place(ksea_lat + 0.1, ksea_lon + 0.1, 0.0f);
  xgps[0].calc_per_frame(0, navi_gps1);
  EXPECT_FLOAT_EQ(navi.nav1_hdef_dot[navi_gps1][0], 0.7f);
  EXPECT_GT(navi.nav1_dme_dist_m[navi_gps1], 0.0f);  // distance and course still shown
}

TEST_F(nav_gps, the_receivers_run_the_gps_unless_failed)
{
  plan(90.0f);
  short_of_waypoint(3.0f);
  frames(1);
  EXPECT_EQ(navi.nav_type[navi_gps1], navi_type_gps_course);
  EXPECT_EQ(navi.fromto[0][2], 1);
  fail(60);
  frames(1);
  EXPECT_EQ(navi.nav_type[navi_gps1], 0);
}


// After start-up the plans hold only the airport entry a reset leaves for
// the editors, with no identifier: the GPS flies nowhere rather than to
// 0 degrees north 0 east, and takes up the first real destination.
TEST_F(nav_gps, a_reset_plan_gives_no_course_until_it_names_a_destination)
{
  xgps[0] = xgps_class{};
  plan(90.0f);
  short_of_waypoint(3.0f);
  xfms[0].reset_plan();
  frames(1);
  EXPECT_FALSE(xgps[0].has_leg);
  EXPECT_EQ(navi.nav_type[navi_gps1], 0);
  EXPECT_FLOAT_EQ(navi.nav1_dme_dist_m[navi_gps1], 0.0f);
  plan(90.0f);
  frames(1);
  EXPECT_TRUE(xgps[0].has_leg);
  EXPECT_EQ(navi.nav_type[navi_gps1], navi_type_gps_course);
  EXPECT_NEAR(navi.nav1_dme_dist_m[navi_gps1], 3.0f, 0.05f);
}

}  // namespace
