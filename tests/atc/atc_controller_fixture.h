#pragma once
// Scenery packages with controller files in a temporary install folder, a
// small airport table, and the ATC log for tests of the controllers.
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_controller_defs.h"
#include "files/scenery_packages.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/captured_log.h"
#include "support/default_airports.h"
#include "support/temp_dir.h"
#include "utl/debug_log.h"

inline const std::string atc_header = "I\n900 Version - test\nATCFILE\n\n";

// An airport with one runway centred at (lon, lat) and the given
// frequency rows (code, frequency).
inline vec_apt_struct make_airport(const char* icao, double lon, double lat, std::uint8_t type,
                                   std::vector<std::pair<std::uint16_t, std::uint16_t>> rows)
{
  vec_apt_struct a;
  a.apt_type = type;
  std::snprintf(a.icao, sizeof a.icao, "%s", icao);
  vec_rwy_struct r;
  r.init_from_ctr(lat, lon, 0.0, 2000.0);
  a.runways.push_back(r);
  a.add_to_bounds(lat - 0.02, lon - 0.02);
  a.add_to_bounds(lat + 0.02, lon + 0.02);
  for (auto [code, f] : rows) {
    a.freq_codes.push_back(code);
    a.freqs.push_back(f);
    a.freq_names.push_back("");
  }
  return a;
}

struct atc_fixture {
  temp_dir dir;
  std::string saved_app_path = app_path;
  alert_catcher alerts;
  captured_log log;

  atc_fixture()
  {
    app_path = dir.str();
    set_earth_frame(-120.0f, 45.0f);
    zarvex_log_start();
    vec_atc.clear();
    vec_apt.clear();
    apt_lcl_to_wrl.clear();
    scenery_packages.clear();
    package_is_custom.clear();
    package_problems.clear();
    gControllerDb = new ATCControllerDb;
  }
  ~atc_fixture()
  {
    gControllerDb->DeInitialize();
    delete gControllerDb;
    gControllerDb = nullptr;
    vec_atc.clear();
    vec_apt.clear();
    apt_lcl_to_wrl.clear();
    scenery_packages.clear();
    package_is_custom.clear();
    package_problems.clear();
    zarvex_log_stop();
    app_path = saved_app_path;
  }

  void add_airport(const vec_apt_struct& a)
  {
    vec_apt.push_back(a);
    apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(vec_apt.size() - 1));
  }
  // A custom package with a controller file; packages go in priority order.
  void add_package(const std::string& name, const std::string& body)
  {
    const std::string folder = "Custom Scenery/" + name + "/";
    dir.write(folder + "Earth nav data/atc.dat", body);
    scenery_packages.push_back(folder);
    package_is_custom.push_back(1);
    package_problems.push_back(0);
  }
  // How many debug-log lines hold text.
  int debug_lines(const std::string& text) const
  {
    int n = 0;
    for (const std::string& l : gVecDebugLog) n += l.find(text) != std::string::npos;
    return n;
  }
};
