#pragma once
// A computer-flown aircraft in slot 3 with the design speeds of a light
// twin, on flat ground at the centre of a local frame at 47 N 122 W. Only
// what the AI pilot and its clearance follower read is filled in.
#include <cmath>
#include <memory>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "shell/shell_records.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "support/test_ground.h"
#include "world/yter.h"

struct ai_rig {
  UTL_geoid saved_geoid = geoid;
  xtim_class saved_xtim = xtim;
  float saved_magv = magv.value;
  float saved_flat = test_ground_elevation();
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  std::unique_ptr<flt_class> f = std::make_unique<flt_class>();
  static constexpr float dt = 0.05f;
  static constexpr double lat0 = 47.0, lon0 = -122.0;

  ai_rig()
  {
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.lat_rad = lat0 * 0.017453292519943295;
    geoid.lon_rad = lon0 * 0.017453292519943295;
    geoid.lat_ctr = static_cast<float>(lat0);
    geoid.lon_ctr = static_cast<float>(lon0);
    geoid.sin_lat = std::sin(geoid.lat_rad);
    geoid.cos_lat = std::cos(geoid.lat_rad);
    geoid.deg_per_mtr = static_cast<float>(1.0 / (geoid.radius * 0.017453292519943295));
    geoid.mtr_per_deg = static_cast<float>(geoid.radius * 0.017453292519943295);
    xtim.frame_period = dt;
    xtim.ground_speed = 1.0f;
    magv.value = 0.0f;
    test_ground_set_elevation(100.0f);

    v->veh_clear(3);
    v->acf_size_tot = 12.0f;
    v->acf_Vso_kts = 60.0f;
    v->acf_Vs_kts = 70.0f;
    v->acf_Vfem_kts = 140.0f;
    v->acf_Vno_kts = 200.0f;
    v->acf_Vne_kts = 230.0f;
    v->acf_V_ref_ms = 60.0f;
    v->acf_stall_warn_aoa = 14.0f;
    v->acf_autoland_dis_req_mtr = 10000.0f;
    v->acf_h_eqlbm = 1.5f;
    v->acf_m_max = 3000.0f;
    f->flt_clear(3);
    f->veh_link = v.get();
    f->natc.owner_flt = f.get();
    f->natc.owner_veh = v.get();
    f->update_type = 3;
    at_local(0.0, 0.0, 100.0);
  }
  ~ai_rig()
  {
    geoid = saved_geoid;
    xtim = saved_xtim;
    magv.value = saved_magv;
    test_ground_set_elevation(saved_flat);
  }

  // Puts the aircraft at local (x, z) at elevation ele, filling the
  // geodetic position from the local frame.
  void at_local(double x, double z, double ele)
  {
    f->local_x = x;
    f->local_z = z;
    f->local_y = ele;
    double lon = 0, lat = 0, e = 0;
    geoid.xyz_to_lle(x, ele, z, lon, lat, e);
    f->lat_deg = lat;
    f->lon_deg = lon;
    f->ele_mtr = static_cast<float>(ele);
  }

  // Latitude and longitude of local (x, z).
  static void lle(double x, double z, double* lat, double* lon)
  {
    double e = 0;
    geoid.xyz_to_lle(x, 0.0, z, *lon, *lat, e);
  }
};
