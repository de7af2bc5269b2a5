/*
 * Saves a set of simulator globals, overwrites most of them with fixed values for the length of a
 * test, and writes the saved values back on destruction. The saving happens in the member
 * initialisers, which run after the load_fixture base is built but before the constructor body
 * changes anything. A test therefore holds one object for its whole run and makes its own changes
 * to the globals after that object exists. The static helpers look up an airport and turn degrees
 * into metres for checking positions.
 */
#pragma once
// A world to place aircraft in: Earth's frame centred near Seattle, flat
// ground at Seattle-Tacoma's elevation, the install's default airports,
// the install folder of load_fixture, no pool and no plug-in manager.
// Every global it touches comes back afterwards.
#include <set>
#include <string>
#include <vector>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "input/joys.h"
#include "default_airports.h"
#include "load_fixture.h"
#include "net/inet.h"
#include "placement/reset_flt.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "support/test_ground.h"
#include "world/yter.h"

// One minute of latitude is taken as one nautical mile, so a degree is 60 * 1852 = 111120 m.
inline constexpr double place_mtr_per_deg = 60.0 * 1852.0;
inline constexpr float ksea_elevation_m = 433.0f * 0.3048f;

class place_world : public load_fixture {
 public:
  place_world()
  {
    geoid.planet = 0;
    geoid.gm = 3.986012e14f;
    geoid.radius = 6378145.0;
    geoid.nm_per_deg = 60.0f;
    geoid.mtr_per_deg = static_cast<float>(place_mtr_per_deg);
    geoid.deg_per_mtr = static_cast<float>(1.0 / place_mtr_per_deg);
    geoid.width = geoid.height = 3;
    // With three degrees each way from -124 and 46, the area ends at -121 and 49, and the centre
    // set below is its exact middle.
    geoid.west_i = -124;
    geoid.south_i = 46;
    geoid.files_wanted = true;
    geoid.listeners.clear();
    geoid.set_center(-122.5f, 47.5f);
    test_ground_set_elevation(ksea_elevation_m);
    xtim = xtim_class();
    // Must follow the reset above, which would overwrite it; 60 frames make one simulated second.
    xtim.frame_period = 1.0f / 60.0f;
    xtim.ground_speed = 1.0f;
    zvpmGetNumberPlanesToHandle = nullptr;
    g_threadpool = nullptr;
    wins.cur_win = 0;
    joys.eq_ped_wibrk = 0;
    reset_flt = reset_flt_class();
    load_install_airports();
    for (int p = 0; p < flt_slots; ++p) flt[static_cast<std::size_t>(p)].flt_clear(p);
    // The weather is written after the clearing loop so that clearing a slot cannot undo it.
    for (flt_class& f : flt) {
      f.wxr.temperature_sealevel_c = 15.0f;
      f.wxr.barometer_sealevel_pa = 101325.0f;
      f.wxr.rho_sealevel = 1.225f;
    }
  }
  ~place_world()
  {
    master_region.destroy_all_degrees();  // tiles a region shift loaded
    geoid = geoid_was_;
    test_ground_set_elevation(flat_was_);
    xtim = xtim_was_;
    zvpmGetNumberPlanesToHandle = hook_was_;
    g_threadpool = pool_was_;
    wins.cur_win = cur_win_was_;
    joys.eq_ped_wibrk = pedals_was_;
    reset_flt = reset_flt_was_;
    vec_apt = apt_was_;
    apt_icao_hash = icao_hash_was_;
    apt_long_hash = long_hash_was_;
    stg = stg_was_;
    ren = ren_was_;
    mnw = mnw_was_;
    what.recording_flag = recording_was_;
  }

  // The index of an airport of the table; -1 when it is missing.
  static int apt_index(const char* id)
  {
    // Takes the first match; callers must rule out -1 before indexing with the result.
    for (std::size_t i = 0; i < vec_apt.size(); ++i)
      if (std::string(vec_apt[i].icao) == id) return static_cast<int>(i);
    return -1;
  }

  // Metres from the point (lat0, lon0) to (lat, lon), north and east.
  static double north_m(double lat0, double lat) { return (lat - lat0) * place_mtr_per_deg; }
  static double east_m(double lat0, double lon0, double lon)
  {
    // Meridians close up towards the poles, so a degree of longitude shrinks with the cosine of
    // lat0: about 75 km at 47.5 degrees. One cosine serves the whole distance, which suits short
    // spans such as a runway.
    return (lon - lon0) * place_mtr_per_deg * std::cos(lat0 * 3.14159265358979323846 / 180.0);
  }

 private:
  // A global changed in the constructor body needs its copy here, as an initialiser, to capture
  // the earlier value.
  UTL_geoid geoid_was_ = geoid;
  float flat_was_ = test_ground_elevation();
  xtim_class xtim_was_ = xtim;
  zvpm_get_number_planes_to_handle_f hook_was_ = zvpmGetNumberPlanesToHandle;
  UTL_threadpool* pool_was_ = g_threadpool;
  int cur_win_was_ = wins.cur_win;
  int pedals_was_ = joys.eq_ped_wibrk;
  reset_flt_class reset_flt_was_ = reset_flt;
  std::vector<vec_apt_struct> apt_was_ = vec_apt;
  std::unordered_map<std::int32_t, int> icao_hash_was_ = apt_icao_hash;
  std::multimap<float, int> long_hash_was_ = apt_long_hash;
  // The constructor does not assign this record itself; the copy lets a test set its fields
  // freely.
  stg_record stg_was_ = stg;
  ren_record ren_was_ = ren;
  mnw_record mnw_was_ = mnw;
  int recording_was_ = what.recording_flag;
};
