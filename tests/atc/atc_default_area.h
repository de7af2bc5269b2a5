#pragma once
// The install's default airports and controller file around the default
// airport, for tests of the controllers at a real airport.
#include "atc/atc_globals.h"
#include "atc_controller_fixture.h"
#include "atc_test_aircraft.h"
#include "sim/xtim.h"
#include "support/default_airports.h"
#include "support/repo_install.h"

struct default_area : atc_fixture {
  test_aircraft acf;
  default_area()
  {
    app_path = repo_install().string() + "/";
    // Runway lengths are measured in the planet's metres per degree.
    geoid.mtr_per_deg = 60.0f * 1852.0f;
    load_default_airports();
    for (std::size_t i = 0; i < vec_apt.size(); ++i) apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(i));
    set_earth_frame(-122.3f, 47.45f);
    scenery_packages = {def_path + "default apt dat/"};
    package_is_custom = {0};
    package_problems = {0};
    xtim.total_running_time = 500.0f;
  }
  ~default_area()
  {
    gUsersAircraft = gP0Aircraft = nullptr;
  }
  const vec_atc_struct* def(const char* icao, int role) const
  {
    for (const vec_atc_struct& d : vec_atc)
      if (d.role == role && d.AirportIcao() == icao) return &d;
    return nullptr;
  }
};
