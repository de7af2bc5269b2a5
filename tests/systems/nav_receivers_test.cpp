// The navigation receivers: station searches, needles, DME and markers.
#include <cmath>

#include "fm/fm_mag_var.h"
#include "nav_rig.h"
#include "panel/navt.h"
#include "shell/shell_globals.h"

namespace {

constexpr int freq_vor = 11680;  // 116.80 MHz
// VOR and ILS frequencies are in hundredths of a megahertz, so 11030 is 110.30 MHz.
constexpr int freq_ils = 11030;
constexpr int freq_ndb = 362;    // kHz
// Longer than any distance flown in the tests that use it, so range does not decide their results.
constexpr float far_reach_m = 200000.0f;

using nav_receivers = nav_rig;

// What reaches the aircraft: reach by type, the 12 km mask behind an
// accepted station, and the overhead factor.
TEST_F(nav_receivers, check_nav_reach_mask_and_overhead_factor)
{
  struct reach_case {
    int type;
    float dist_m, range_m, minrange, elev_m;
    int accepted;
    float wander;
  };
  // The mask rows come in with 30000 m as the last accepted distance: 30000 + 12000 = 42000, so
  // 41000 is taken and 43000 refused, though both are well inside the 90000 m range.
  const reach_case cases[] = {
      {3, 12000.0f, 10000.0f, 9.9e9f, 0.0f, 1, 0.0f},      // VOR reaches 1.25 x range
      {3, 13000.0f, 10000.0f, 9.9e9f, 0.0f, 0, 0.0f},
      {2, 10500.0f, 10000.0f, 9.9e9f, 0.0f, 1, 0.0f},      // NDB 1.1 x
      {2, 11500.0f, 10000.0f, 9.9e9f, 0.0f, 0, 0.0f},
      {6, 17000.0f, 10000.0f, 9.9e9f, 0.0f, 1, 0.0f},      // glide slope 1.75 x
      {3, 43000.0f, 90000.0f, 30000.0f, 0.0f, 0, 0.0f},    // 13 km beyond the last accepted
      {3, 41000.0f, 90000.0f, 30000.0f, 0.0f, 1, 0.0f},
      {3, 0.0f, 90000.0f, 9.9e9f, 1000.0f - 100.0f, 1, 1.0f},  // straight overhead, 100 m up
  };
  for (const reach_case& c : cases) {
    vec_nav.clear();
    // The hash holds indexes into vec_nav, so it is emptied along with it.
    nav_freq_hash.clear();
    double lat = 0.0, lon = 0.0;
    offset(ksea_lat, ksea_lon, 0.0f, c.dist_m, &lat, &lon);
    const int idx = add_navaid(c.type, freq_vor, lat, lon, c.range_m, 0.0f, "T", c.elev_m);
    float minrange = c.minrange, wander = -1.0f;
    EXPECT_EQ(navt.check_nav(idx, &minrange, &wander), c.accepted) << c.type << " " << c.dist_m;
    if (c.accepted) {
      // The overhead row allows only 10 m of error while the aircraft is 100 m above the station,
      // so minrange has to be the horizontal distance.
      EXPECT_NEAR(minrange, c.dist_m, 10.0f + c.dist_m * 0.002f);
      EXPECT_NEAR(wander, c.wander, 1e-3f);
    } else {
      // A refused station must leave the caller's minrange as it was, or it would shift the mask
      // for the next candidate.
      EXPECT_EQ(minrange, c.minrange);
    }
  }
  // Slot 0 still holds the overhead station that was just accepted, so the failure flag alone
  // causes the refusal.
  vec_nav[0].failed = true;
  float minrange = 9.9e9f, wander = 0.0f;
  EXPECT_EQ(navt.check_nav(0, &minrange, &wander), 0);
}

// Which navaids transmit: failed ones never; with tailwind ILSs shut down,
// runway navaids only while their course points into the lowest wind.
TEST_F(nav_receivers, tailwind_ils_shut_down_by_course_from_data_or_name)
{
  struct broadcast_case {
    int type;
    float hdg;
    const char* name;
    int pref;
    bool failed;
    int want;
  };
  // The VORTAC and NDB rows have a downwind heading with the preference on and still transmit, so
  // the wind rule covers runway navaids only. The last two rows show that a failure wins whatever
  // the preference or wind.
  const broadcast_case cases[] = {
      {4, 230.0f, "KSEA 16L ILS", 0, false, 1},  // preference off: downwind too
      {4, 50.0f, "KSEA 16L ILS", 0, false, 1},
      {4, 230.0f, "KSEA 16L ILS", 1, false, 1},  // 230 + 10 = 240 against wind 250
      {4, 50.0f, "KSEA 16L ILS", 1, false, 0},   // 60: downwind
      {6, 150.0f, "KSEA 16L GS", 1, false, 1},   // 160: exactly 90 off
      {5, 149.0f, "KSEA 16L LOC", 1, false, 0},  // 159: 91 off
      {7, 0.0f, "KSEA 16L OM", 1, false, 1},     // the name's runway: 160
      {7, 0.0f, "KSEA 34R OM", 1, false, 1},     // 340
      {8, 0.0f, "KSEA 07 MM", 1, false, 0},      // 70: downwind
      {7, 0.0f, "EGLL 07 OM", 1, false, 1},      // no K: no course
      {9, 0.0f, "KSEA X7 IM", 1, false, 1},      // a letter where the runway goes
      {12, 0.0f, "KSEA 07 DME-ILS", 1, false, 0},
      {3, 60.0f, "SEATTLE VORTAC", 1, false, 1},
      {2, 60.0f, "ELLIOTT BAY NDB", 1, false, 1},
      {3, 60.0f, "SEATTLE VORTAC", 0, true, 0},
      {4, 230.0f, "KSEA 16L ILS", 1, true, 0},
  };
  // Set by hand, since no frame runs here; it is added to the course from the data before the
  // comparison with the wind.
  magv.value = 10.0f;
  f().wxr.wind_direction_degt[0] = 250.0f;
  // nav_rig does not save this setting, so the test restores it itself; EXPECT failures do not
  // leave the function, so the restoring line is still reached.
  const int saved_pref = stg.shut_down_tailwind_ils;
  for (const broadcast_case& c : cases) {
    vec_nav.clear();
    // The station sits right under the aircraft, so reach cannot be what makes check_nav refuse
    // it.
    const int idx = add_navaid(c.type, freq_vor, ksea_lat, ksea_lon, far_reach_m, c.hdg, "T");
    vec_nav[static_cast<std::size_t>(idx)].name = c.name;
    vec_nav[static_cast<std::size_t>(idx)].failed = c.failed;
    stg.shut_down_tailwind_ils = c.pref;
    EXPECT_EQ(navt.nav_is_broadcasting(idx), c.want) << c.type << " " << c.name << " pref " << c.pref;
    float minrange = 9.9e9f, wander = 0.0f;
    EXPECT_EQ(navt.check_nav(idx, &minrange, &wander), c.want) << "received only when transmitting";
  }
  stg.shut_down_tailwind_ils = saved_pref;
  // An index just outside either end of vec_nav counts as not transmitting.
  EXPECT_EQ(navt.nav_is_broadcasting(-1), 0);
  EXPECT_EQ(navt.nav_is_broadcasting(static_cast<int>(vec_nav.size())), 0);
}

TEST_F(nav_receivers, a_vor_ahead_gives_to_bearing_deviation_and_dme)
{
  double lat = 0.0, lon = 0.0;
  offset(ksea_lat, ksea_lon, 0.0f, 20.0f * m_per_nm, &lat, &lon);
  // Westerly variation is positive, so a station due north has a magnetic bearing of 0 + mag;
  // about -15 here, which wraps to about 345.
  const float mag = fm_mag_var_at(ksea_lat, ksea_lon);
  // The VOR is slaved to the local variation (its own, easterly positive).
  add_navaid(3, freq_vor, lat, lon, far_reach_m, -mag, "SEA");
  add_navaid(12, freq_vor, lat, lon, far_reach_m, 0.0f, "SEA");
  navi.nav_freq[0] = freq_vor;
  navi.dme_freq[0] = freq_vor;
  // OBS 10 degrees right of the bearing to the station: full-scale-ish left.
  const float bearing_mag = std::fmod(mag + 360.0f, 360.0f);
  navi.obs_course[0][0] = std::fmod(bearing_mag + 5.0f, 360.0f);
  f().psi = 0.0f;
  // At 0.05 s a frame this is 10 s of simulated time before the needles are read.
  frames(200);

  EXPECT_EQ(navi.nav_type[navi_nav1], 3);
  EXPECT_STREQ(navi.navaid_id[navi_nav1], "SEA");
  EXPECT_NEAR(magv.value, mag, 1e-4f);
  EXPECT_NEAR(navi.nav1_bearing_deg_mag[navi_nav1], bearing_mag, 0.3f);
  EXPECT_EQ(navi.nav1_fromto[navi_nav1][0], 1);
  // 5 degrees off a VOR course is half scale, toward the left.
  EXPECT_NEAR(navi.nav1_hdef_dot[navi_nav1][0], -1.25f, 0.1f);
  EXPECT_EQ(navi.has_dme[navi_nav1], 1);
  // The value is in nautical miles, whatever its suffix: the station is 20 x 1852 = 37040 m away,
  // and the aircraft's 1000 m of height adds less than 0.01 to the slant distance.
  EXPECT_NEAR(navi.nav1_dme_dist_m[navi_nav1], 20.0f, 0.1f);
  // Standing still: no DME speed, time to station over at least 1 knot.
  EXPECT_NEAR(navi.nav1_dme_speed_kts[navi_nav1], 0.0f, 0.5f);
  // 20 nautical miles at 1 knot would take 72000 s, so the reading stops at its limit of 999.
  EXPECT_NEAR(navi.nav1_dme_time_secs[navi_nav1], 999.0f, 1.0f);
  // The instruments' copies.
  EXPECT_EQ(navi.fromto[0][0], 1);
  EXPECT_FLOAT_EQ(navi.hdef_dot[0][0], navi.nav1_hdef_dot[navi_nav1][0]);
  EXPECT_FLOAT_EQ(navi.dme_dist_m[0], navi.nav1_dme_dist_m[navi_nav1]);
}

TEST_F(nav_receivers, the_vor_course_flags_from_once_the_station_is_behind)
{
  double lat = 0.0, lon = 0.0;
  offset(ksea_lat, ksea_lon, 180.0f, 10.0f * m_per_nm, &lat, &lon);
  const float mag = fm_mag_var_at(ksea_lat, ksea_lon);
  add_navaid(3, freq_vor, lat, lon, far_reach_m, -mag, "BEH");
  navi.nav_freq[0] = freq_vor;
  // The course points north and the station lies due south, so the aircraft is on the course line
  // itself: the needle stays centred and only the flag changes, from 1 (to) to 2 (from).
  navi.obs_course[0][0] = std::fmod(mag + 360.0f, 360.0f);
  frames(100);
  EXPECT_EQ(navi.nav1_fromto[navi_nav1][0], 2);
  EXPECT_NEAR(navi.nav1_hdef_dot[navi_nav1][0], 0.0f, 0.1f);
}

// A localizer with its course 0 true, its antenna 10 km north of the aircraft.
class nav_localizer : public nav_rig {
 protected:
  void SetUp() override
  {
    // The base must run first: it resets navi, which would wipe the frequency set below.
    nav_rig::SetUp();
    offset(ksea_lat, ksea_lon, 0.0f, 10000.0f, &ant_lat, &ant_lon);
    navi.nav_freq[0] = freq_ils;
  }
  // The aircraft seen from the antenna at a bearing off the back of the
  // course line.
  void aircraft_off_course(float off_deg)
  {
    double lat = 0.0, lon = 0.0;
    // 0 puts the aircraft 10 km south of the antenna, on the approach; 1.5 gives bearing 181.5,
    // about 262 m west of the line; 180 puts it due north, on the back course.
    offset(ant_lat, ant_lon, 180.0f + off_deg, 10000.0f, &lat, &lon);
    place(lat, lon, 500.0f);
  }
  double ant_lat = 0.0, ant_lon = 0.0;
};

TEST_F(nav_localizer, the_beam_is_received_ahead_and_behind_but_not_to_the_side)
{
  struct side_case {
    float off_deg;
    int received;
  };
  // 160 is 20 degrees off the back course and is still received, while 40 and 140 are both 40
  // degrees off the line and are not.
  const side_case cases[] = {{0.0f, 4}, {2.0f, 4}, {40.0f, 0}, {140.0f, 0}, {160.0f, 4}};
  for (const side_case& c : cases) {
    vec_nav.clear();
    nav_freq_hash.clear();
    add_navaid(4, freq_ils, ant_lat, ant_lon, far_reach_m, 0.0f, "ISEA");
    aircraft_off_course(c.off_deg);
    frames(1);
    EXPECT_EQ(navi.nav_type[navi_nav1], c.received) << c.off_deg;
  }
}

TEST_F(nav_localizer, localizer_deviation_is_full_scale_at_3_degrees_and_back_course_shows_to)
{
  add_navaid(4, freq_ils, ant_lat, ant_lon, far_reach_m, 0.0f, "ISEA");
  aircraft_off_course(1.5f);  // west of the course line: needle right
  frames(200);
  EXPECT_EQ(navi.nav1_fromto[navi_nav1][0], 1);
  // Half of the 3 degrees gives half of the 2.5 dot scale. A VOR needs 5 degrees for the same
  // reading.
  EXPECT_NEAR(navi.nav1_hdef_dot[navi_nav1][0], 1.25f, 0.05f);
  EXPECT_NEAR(appr.flts[0], 0.0f, 1e-3f);
  EXPECT_EQ(appr.ints[0], 0);

  aircraft_off_course(180.0f - 1.5f);  // beyond the antenna, on the back course
  frames(200);
  EXPECT_EQ(navi.nav_type[navi_nav1], 4);
  EXPECT_EQ(navi.nav1_fromto[navi_nav1][0], 1);
  // Only the size of the deviation is held here; the needle's side on the back course is left
  // open.
  EXPECT_NEAR(std::fabs(navi.nav1_hdef_dot[navi_nav1][0]), 1.25f, 0.05f);
}

TEST_F(nav_localizer, a_glide_slope_on_the_frequency_adds_its_deviation)
{
  add_navaid(4, freq_ils, ant_lat, ant_lon, far_reach_m, 0.0f, "ISEA");
  double gs_lat = 0.0, gs_lon = 0.0;
  offset(ant_lat, ant_lon, 180.0f, 7000.0f, &gs_lat, &gs_lon);  // 3 km ahead of the aircraft
  add_navaid(6, freq_ils, gs_lat, gs_lon, far_reach_m, 0.0f, "ISEA", 0.0f, 3.0f);
  // Added twice on purpose: if each glide slope counted, the type would be 4 + 6 + 6 = 16 instead
  // of 10.
  add_navaid(6, freq_ils, gs_lat, gs_lon, far_reach_m, 0.0f, "ISEA", 0.0f, 3.0f);
  aircraft_off_course(0.0f);
  // On the path: 3 degrees above the antenna 3 km away.
  place(f().lat_deg, f().lon_deg, 3000.0f * std::tan(3.0f * 0.01745329f));
  frames(200);
  EXPECT_EQ(navi.nav_type[navi_nav1], 10);  // two glide slopes on the frequency still add 6 once
  EXPECT_NEAR(navi.nav1_vdef_dot[navi_nav1][0], 0.0f, 0.05f);
  // The aircraft climbs from about 157 m to 176 m, 0.35 degrees above the path. That reads 1.25
  // dots, half scale, and positive means too high.
  place(f().lat_deg, f().lon_deg, 3000.0f * std::tan(3.35f * 0.01745329f));
  frames(200);
  EXPECT_NEAR(navi.nav1_vdef_dot[navi_nav1][0], 1.25f, 0.05f);
  EXPECT_FLOAT_EQ(appr.gs_path_deg, 3.0f);
}

TEST_F(nav_receivers, adf_points_at_the_ndb_and_parks_when_not_receiving)
{
  double lat = 0.0, lon = 0.0;
  offset(ksea_lat, ksea_lon, 90.0f, 15000.0f, &lat, &lon);
  add_navaid(2, freq_ndb, lat, lon, far_reach_m, 0.0f, "NDB");
  navi.adf_freq[0] = freq_ndb;
  f().psi = 30.0f;
  frames(1);
  EXPECT_EQ(navi.nav_type[navi_adf1], 2);
  EXPECT_EQ(navi.adf_type[0], 2);
  // The needle is relative to the nose, not to north: the station bears 90 true and the heading is
  // 30, so 90 - 30 = 60.
  EXPECT_NEAR(navi.dir_degt[navi_adf1], 60.0f, 0.5f);
  f().radio_power[0][2] = 1;  // antenna mode
  frames(1);
  EXPECT_FLOAT_EQ(navi.dir_degt[navi_adf1], 90.0f);
  // Back to normal mode, so that the failure alone parks the needle in the next check.
  f().radio_power[0][2] = 0;
  fail(58);
  frames(1);
  EXPECT_EQ(navi.nav_type[navi_adf1], 0);
  EXPECT_FLOAT_EQ(navi.dir_degt[navi_adf1], 90.0f);
}

TEST_F(nav_receivers, dme_distance_is_limited_to_999)
{
  double lat = 0.0, lon = 0.0;
  offset(ksea_lat, ksea_lon, 0.0f, 5000.0f, &lat, &lon);
  // On a DME the hdg field is a distance bias, not a course. The station is only 5000 m (2.7
  // nautical miles) away, so it takes the -2000 to drive the reading to its limit.
  add_navaid(13, freq_vor, lat, lon, far_reach_m, -2000.0f, "BIG");
  navi.dme_freq[0] = freq_vor;
  frames(100);
  EXPECT_EQ(navi.nav_type[navi_dme], 13);
  EXPECT_EQ(navi.dme_type, 13);
  EXPECT_STREQ(navi.dme_id, "BIG");
  EXPECT_FLOAT_EQ(navi.nav1_dme_dist_m[navi_dme], 999.0f);
  fail(62);
  frames(1);
  // Losing the DME clears the distance within one frame; the last reading is not held.
  EXPECT_EQ(navi.has_dme[navi_dme], 0);
  EXPECT_EQ(navi.nav1_dme_dist_m[navi_dme], 0.0f);
}

TEST_F(nav_receivers, a_failed_or_plugin_receiver_finds_nothing_or_is_left_alone)
{
  double lat = 0.0, lon = 0.0;
  offset(ksea_lat, ksea_lon, 0.0f, 10000.0f, &lat, &lon);
  add_navaid(3, freq_vor, lat, lon, far_reach_m, 0.0f, "SEA");
  navi.nav_freq[0] = freq_vor;
  fail(56);
  frames(1);
  EXPECT_EQ(navi.nav_type[navi_nav1], 0);
  EXPECT_FLOAT_EQ(navi.dir_degt[navi_nav1], 90.0f);

  // With the failure lifted the receiver could find the VOR again, so only the override can keep
  // it from doing so.
  f().fail.state[56] = fail_state_working;
  inet.override_nav1_needles = 1;
  // Neither value is what the tuned VOR would give (its type is 3), so finding them unchanged
  // proves that the frame did not write them.
  navi.nav1_hdef_dot[navi_nav1][0] = 2.0f;
  navi.nav_type[navi_nav1] = 7;
  frames(1);
  EXPECT_EQ(navi.nav_type[navi_nav1], 7);
  EXPECT_FLOAT_EQ(navi.nav1_hdef_dot[navi_nav1][0], 2.0f);
}

TEST_F(nav_receivers, decision_heights_round_to_tens_halves_away_from_zero)
{
  // 205 is the telling case: rounding halves to even would give 200.
  const float cases[][2] = {{205.0f, 210.0f}, {-205.0f, -210.0f}, {204.0f, 200.0f}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    navi.radio_altimeter_minimum = c[0];
    navi.radio_altimeter_bug_ft_copilot = c[0];
    frames(1);
    EXPECT_FLOAT_EQ(navi.radio_altimeter_minimum, c[1]) << c[0];
    EXPECT_FLOAT_EQ(navi.radio_altimeter_bug_ft_copilot, c[1]) << c[0];
  }
}

TEST_F(nav_receivers, markers_light_only_right_overhead_and_unmute_after)
{
  // 0.002 degrees of latitude is about 222 m and 0.0025 about 278 m, so the limit lies between
  // them. It is measured horizontally, as the aircraft is 1000 m up, and the markers' zero range
  // and frequency play no part.
  add_navaid(7, 0, ksea_lat + 0.002, ksea_lon, 0.0f, 0.0f, "OM");
  add_navaid(8, 0, ksea_lat + 0.0025, ksea_lon, 0.0f, 0.0f, "MM");
  navi.marker_audio_working = 0;
  frames(1);
  EXPECT_EQ(navi.over_marker[0], 1);
  EXPECT_EQ(navi.over_marker[1], 0);
  EXPECT_EQ(navi.marker_audio_working, 0);
  // About 11 km away from both markers. Muting lasts while a marker is lit and ends once the
  // aircraft has left it.
  place(ksea_lat + 0.1, ksea_lon, 1000.0f);
  frames(1);
  EXPECT_EQ(navi.over_marker[0], 0);
  EXPECT_EQ(navi.marker_audio_working, 1);
}

}  // namespace
