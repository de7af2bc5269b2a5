#pragma once
// Traffic around the user at Seattle-Tacoma over the install's airports and
// navigation data: the user's ATC aircraft on the airport, a spawner of
// the test's own, flat ground at the airport's elevation.
#include <gtest/gtest.h>

#include <cmath>

#include "apt/apt_tables.h"
#include "atc/atc_ai_aircraft.h"
#include "atc/atc_globals.h"
#include "atc/atc_spawner.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"
#include "files/airway_file.h"
#include "files/fix_file.h"
#include "files/nav_file_io.h"
#include "files/navaid_file.h"
#include "fm/driver_fixture.h"
#include "placement/reset_flt.h"
#include "support/default_airports.h"
#include "support/repo_install.h"
#include "support/test_ground.h"

inline constexpr double nm = 1852.0;

class traffic_fixture : public driver_fixture {
 protected:
  void SetUp() override
  {
    driver_fixture::SetUp();
    app_path = repo_install().string() + "/";
    ASSERT_EQ(IO_nav(nav_io_read), 1);
    ASSERT_EQ(IO_fix(nav_io_read), 1);
    ASSERT_EQ(IO_awy(0), 1);
    // Runway lengths are measured in the frame the airports are read in,
    // and the landing path is laid in its degrees.
    set_earth_frame(-122.3f, 47.45f);
    geoid.nm_per_deg = 60.0f;
    geoid.mtr_per_deg = 60.0f * 1852.0f;
    geoid.deg_per_mtr = 1.0f / geoid.mtr_per_deg;
    ASSERT_TRUE(load_default_airports());
    // Every airport of the file counts as loaded around the user.
    apt_lcl_to_wrl.clear();
    for (std::size_t i = 0; i < vec_apt.size(); ++i) apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
    sea = default_airport("KSEA");
    ASSERT_GE(sea, 0);
    const Point2 ref = ATCUtilsAptRefPoint(vec_apt[static_cast<std::size_t>(sea)]);
    set_earth_frame(static_cast<float>(ref.x), static_cast<float>(ref.y));
    saved_flat = test_ground_elevation();
    test_ground_set_elevation(vec_apt[static_cast<std::size_t>(sea)].elevation_mtr);
    gUsersAircraft = gP0Aircraft = &user;
    user_at(0.0, 0.0, true);
  }
  void TearDown() override
  {
    spawner.DeleteAllAircraft();
    apt_lcl_to_wrl.clear();
    gUsersAircraft = gP0Aircraft = nullptr;
    test_ground_set_elevation(saved_flat);
    driver_fixture::TearDown();
  }

  // The user's aircraft east and north of the airport, metres.
  static void user_at(double east, double north, bool on_ground, float agl = 0.0f)
  {
    flt_class& f = flt[0];
    f.local_x = east;
    f.local_z = -north;
    f.local_y = 0.0;
    double lon = 0.0, lat = 0.0, ele = 0.0;
    geoid.xyz_to_lle(f.local_x, f.local_y, f.local_z, lon, lat, ele);
    f.lon_deg = static_cast<float>(lon);
    f.lat_deg = static_cast<float>(lat);
    f.ele_mtr = static_cast<float>(ele) + agl;
    f.onground_any = on_ground ? 1 : 0;
    f.y_agl = agl;
  }
  static void computer_flies(int first, int last)
  {
    stg.num_acf = last + 1;
    for (int s = first; s <= last; ++s) flt[static_cast<std::size_t>(s)].update_type = 3;
  }
  static double nm_from_user(const ATCAircraft& a)
  {
    const Point2 p = a.GetOGLPos2D(), q = gP0Aircraft->GetOGLPos2D();
    return std::hypot(p.x - q.x, p.y - q.y) / nm;
  }

  ATCUserAircraft user;
  ATCSpawner spawner;
  int sea = -1;
  float saved_flat = 0.0f;
};
