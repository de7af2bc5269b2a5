/*
 * Swaps the simulator's navigation globals for blank ones before each test and puts the old ones
 * back afterwards. A test adds stations, tunes the radios in navi, places the aircraft and calls
 * frames, which moves the clock and runs the receivers; the results are then read from navi, appr
 * and magv. The helpers are static and work straight on those globals, with slot 0 as the
 * aircraft. They rely on SetUp having run, so a derived fixture calls it before its own steps.
 */
#pragma once
// A known world for the receivers, the GPS and the indications: slot 0
// with an empty design over Seattle, a local frame centred there, no
// navaids until a test adds them, and the globals they write restored
// afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "files/nav_data.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "sim/xtim.h"
#include "systems/appr.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/navi_geo.h"
#include "systems/otto.h"
#include "systems/xgps.h"
#include "utl/geoid.h"
#include "veh/veh.h"

// A global that SetUp changes needs a saved copy below and a line in TearDown, or its test value
// leaks into later tests.
class nav_rig : public ::testing::Test {
 protected:
  static constexpr float ksea_lat = 47.45f;
  static constexpr float ksea_lon = -122.31f;
  static constexpr float m_per_nm = 1852.0f;

  void SetUp() override
  {
    saved_flt = flt;
    saved_veh = veh;
    saved_geoid = std::make_unique<UTL_geoid>(geoid);
    saved_nav = vec_nav;
    saved_hash = nav_freq_hash;
    saved_lcl = nav_lcl_to_wrl;
    saved_navi = std::make_unique<navi_class>(navi);
    saved_indi = std::make_unique<indi_class>(indi);
    saved_otto = std::make_unique<otto_class>(otto);
    saved_appr = appr;
    saved_xtim = xtim;
    saved_magv = magv.value;
    // The order of these five flags must match the indexes used in TearDown.
    saved_inet = {inet.override_nav1_needles, inet.override_nav2_needles, inet.override_adf, inet.override_gps,
                  inet.override_dme};
    for (int p = 0; p < fms_plan_count; ++p) saved_plans.push_back(std::make_unique<xfms_class>(xfms[p]));
    saved_gps[0] = xgps[0];
    saved_gps[1] = xgps[1];

    veh.assign(veh_slots, veh_class());
    flt.assign(flt_slots, flt_class());
    veh[0].veh_clear(0);
    flt[0].flt_clear(0);
    // The listeners return with the saved copy of the geoid.
    geoid.listeners.clear();
    geoid.radius = 6378145.0;
    // Longitude comes first here, the reverse of place.
    geoid.set_center(ksea_lon, ksea_lat);
    vec_nav.clear();
    nav_freq_hash.clear();
    nav_lcl_to_wrl.clear();
    navi = navi_class{};
    indi = indi_class{};
    otto = otto_class{};
    appr = appr_class{};
    xtim = xtim_class{};
    // Must follow the reset of xtim, which would overwrite it.
    xtim.frame_period = 0.05f;
    inet.override_nav1_needles = inet.override_nav2_needles = inet.override_adf = inet.override_gps =
        inet.override_dme = 0;
    for (auto& plan : xfms) plan.clear_plan();
    xgps[0] = xgps[1] = xgps_class{};
    // Comes last because it writes into the freshly cleared slot 0 and needs the local frame
    // centred.
    place(ksea_lat, ksea_lon, 1000.0f);
  }

  void TearDown() override
  {
    flt = saved_flt;
    veh = saved_veh;
    geoid = *saved_geoid;
    vec_nav = saved_nav;
    nav_freq_hash = saved_hash;
    nav_lcl_to_wrl = saved_lcl;
    navi = *saved_navi;
    indi = *saved_indi;
    otto = *saved_otto;
    appr = saved_appr;
    xtim = saved_xtim;
    magv.value = saved_magv;
    inet.override_nav1_needles = saved_inet[0];
    inet.override_nav2_needles = saved_inet[1];
    inet.override_adf = saved_inet[2];
    inet.override_gps = saved_inet[3];
    inet.override_dme = saved_inet[4];
    for (int p = 0; p < fms_plan_count; ++p) xfms[p] = *saved_plans[static_cast<std::size_t>(p)];
    xgps[0] = saved_gps[0];
    xgps[1] = saved_gps[1];
  }

  static flt_class& f() { return flt[0]; }
  static veh_class& v() { return veh[0]; }

  // Puts the user's aircraft at a latitude, longitude and elevation.
  static void place(double lat, double lon, float ele)
  {
    // The float degrees are good to about half a metre here, while the local position is worked
    // out from the full doubles.
    f().lat_deg = static_cast<float>(lat);
    f().lon_deg = static_cast<float>(lon);
    f().ele_mtr = ele;
    navi_local_xyz(lat, lon, ele, &f().local_x, &f().local_y, &f().local_z);
  }

  // The point d metres from (lat, lon) toward true bearing brg (flat-earth
  // offsets, fine over a few tens of kilometres).
  static void offset(double lat, double lon, float brg_deg, float d, double* lat_out, double* lon_out)
  {
    // A degree of latitude is taken as 111194.9 m, and a degree of longitude shrinks with the
    // cosine of the latitude: at Seattle it is about 75.2 km, so 15000 m east is about 0.2
    // degrees.
    const double b = brg_deg * 0.017453292519943295;
    *lat_out = lat + d * std::cos(b) / 111194.9;
    *lon_out = lon + d * std::sin(b) / (111194.9 * std::cos(lat * 0.017453292519943295));
  }

  // Adds a navaid and returns its index.
  static int add_navaid(int type, int freq, double lat, double lon, float range_m, float hdg, const char* id,
                        float elev = 0.0f, float gs_angle = 0.0f)
  {
    vec_nav_struct n;
    n.type = type;
    n.freq = freq;
    n.lat = static_cast<float>(lat);
    n.lon = static_cast<float>(lon);
    n.elev_mtr = elev;
    n.range_mtr = range_m;
    // The meaning depends on the type: the course of a localizer, the variation a VOR is slaved
    // to, the distance bias of a DME.
    n.hdg = hdg;
    n.gs_angle = gs_angle;
    std::strncpy(n.id, id, nav_id_size - 1);
    vec_nav.push_back(n);
    const int idx = static_cast<int>(vec_nav.size()) - 1;
    // A multimap, so a localizer and its glide slopes can share one frequency.
    nav_freq_hash.emplace(freq, idx);
    nav_lcl_to_wrl.push_back(idx);
    return idx;
  }

  // The failure stays until the test sets the state back to working.
  static void fail(int index) { f().fail.state[static_cast<std::size_t>(index)] = fail_state_failed; }

  static void frames(int n)
  {
    for (int k = 0; k < n; ++k) {
      // The clock moves before the receivers run, so even the first frame sees time pass.
      xtim.total_running_time += xtim.frame_period;
      navi.manage_navi_per_frame_fm();
    }
  }

 private:
  std::vector<flt_class> saved_flt;
  std::vector<veh_class> saved_veh;
  std::unique_ptr<UTL_geoid> saved_geoid;
  std::vector<vec_nav_struct> saved_nav;
  std::unordered_multimap<std::int32_t, int> saved_hash;
  std::vector<std::int32_t> saved_lcl;
  std::unique_ptr<navi_class> saved_navi;
  std::unique_ptr<indi_class> saved_indi;
  std::unique_ptr<otto_class> saved_otto;
  appr_class saved_appr;
  xtim_class saved_xtim;
  float saved_magv = 0.0f;
  std::array<int, 5> saved_inet{};
  // Filled by push_back; it starts empty because the framework builds a new fixture object for
  // each test.
  std::vector<std::unique_ptr<xfms_class>> saved_plans;
  xgps_class saved_gps[2];
};
