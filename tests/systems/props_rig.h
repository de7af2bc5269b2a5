#pragma once
// A propulsion test bench: one design and one flight state of their own,
// either built bare in the test or loaded from an install aircraft, in
// still sea-level air with 1/60 s steps. The globals it touches come back
// as found.
#include <cmath>
#include <memory>
#include <string>

#include "fm/flt.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/repo_install.h"
#include "veh/veh.h"
#include "support/test_ground.h"
#include "world/yter.h"

inline constexpr float props_dt = 1.0f / 60.0f;

struct props_rig {
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  std::unique_ptr<flt_class> f = std::make_unique<flt_class>();
  xtim_class saved_xtim = xtim;
  std::string saved_app_path = app_path;
  float saved_flat = test_ground_elevation();

  props_rig()
  {
    xtim.frame_period = props_dt;
    xtim.total_flight_time = 0.0f;
    test_ground_set_elevation(0.0f);
    v->veh_clear(1);
    link();
  }
  ~props_rig()
  {
    xtim = saved_xtim;
    app_path = saved_app_path;
    test_ground_set_elevation(saved_flat);
  }

  void link()
  {
    v->flt_link = f.get();
    f->veh_link = v.get();
    f->wind.flt_link = f.get();
    f->wind.veh_link = v.get();
    f->slot = 1;  // not the user's: no blade strikes, nothing process-wide
    f->is_user_acf = 0;
    f->rho = 1.225f;
    f->sigma = 1.0f;
    f->speed_sound_ms = 340.3f;
    f->temperature_ambient_c = 15.0f;
    f->pressure_pa = 101325.0f;
    f->q[0] = 1.0f;
    f->local_y = 1000.0;
    f->y_agl = 1000.0f;
  }

  // Loads install aircraft rel (below "Aircraft/") from the repository's
  // install folder; false when it cannot.
  bool load(const std::string& rel)
  {
    v->veh_clear(1);
    const bool ok = load_repo_design(*v, acf_path + rel);
    f->flt_clear(1);
    link();
    return ok;
  }

  // Moving straight ahead (north) through still air.
  void airspeed(float ms)
  {
    f->local_vx = f->local_vy = 0.0f;
    f->local_vz = -ms;
    f->true_airspeed = ms;
  }
};
