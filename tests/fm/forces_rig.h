#pragma once
// An aircraft with nothing but mass: no surfaces, bodies, gear or engines,
// so every stage of the build-up adds nothing and the motion is the
// integration's alone. Earth, sea-level standard weather, 1/60 s steps.
#include <cmath>
#include <memory>

#include "fm/flt.h"
#include "fm/fm_quat.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "support/test_ground.h"
#include "world/yter.h"

inline constexpr double earth_radius_m = 6378145.0;
inline constexpr float earth_gm = 3.986012e14f;
inline constexpr float forces_dt = 1.0f / 60.0f;

struct forces_rig {
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  std::unique_ptr<flt_class> f = std::make_unique<flt_class>();

  UTL_geoid saved_geoid = geoid;
  xtim_class saved_xtim = xtim;
  inet_class saved_inet = inet;
  stg_record saved_stg = stg;
  ren_record saved_ren = ren;
  float saved_flat = test_ground_elevation();

  explicit forces_rig(float mass_kg = 1000.0f)
  {
    geoid.planet = 0;
    geoid.gm = earth_gm;
    geoid.radius = earth_radius_m;
    xtim.frame_period = forces_dt;
    xtim.ground_speed = 1.0f;
    inet.override_forces = 0;
    inet.override_engines = 0;
    test_ground_set_elevation(0.0f);

    v->veh_clear(0);
    v->acf_m_empty = mass_kg;
    v->acf_Jxx_unitmass = v->acf_Jyy_unitmass = v->acf_Jzz_unitmass = 4.0f;  // 2 m radii of gyration
    v->acf_S_ref = 10.0f;
    v->acf_C_ref = 1.0f;
    v->acf_B_ref = 10.0f;
    v->flt_link = f.get();
    f->veh_link = v.get();
    f->wind.flt_link = f.get();
    f->wind.veh_link = v.get();
    f->dice.flt_link = f.get();
    f->dice.veh_link = v.get();
    f->slot = 1;  // not the user's: no process-wide state is touched
    f->is_user_acf = 0;
    f->update_type = 3;
    f->wxr.temperature_sealevel_c = 15.0f;
    f->wxr.barometer_sealevel_pa = 101325.0f;
    f->wxr.rho_sealevel = 1.225f;
    place(3000.0, 0.0f);
  }

  ~forces_rig()
  {
    geoid = saved_geoid;
    xtim = saved_xtim;
    inet = saved_inet;
    stg = saved_stg;
    ren = saved_ren;
    test_ground_set_elevation(saved_flat);
  }

  // Level flight at height h over the frame's origin, heading north.
  void place(double h, float speed_ms)
  {
    f->local_x = 0.0;
    f->local_y = h;
    f->local_z = 0.0;
    f->ele_mtr = static_cast<float>(h);
    f->good_x = f->good_y = 0.0;
    f->good_z = 0.0;
    f->local_vx = f->local_vy = 0.0f;
    f->local_vz = -speed_ms;
    f->q[0] = 1.0f;
    f->q[1] = f->q[2] = f->q[3] = 0.0f;
    f->psi = f->theta = f->phi = 0.0f;
    f->sp = f->sh = f->sr = 0.0f;
    f->cp = f->ch = f->cr = 1.0f;
  }

  // Sets the attitude, its quaternion and the sines and cosines every
  // stage reads.
  void attitude(float psi, float theta, float phi)
  {
    f->psi = psi;
    f->theta = theta;
    f->phi = phi;
    fm_quat_from_euler(psi, theta, phi, f->q);
    f->sh = std::sin(psi * fm_deg_to_rad);
    f->ch = std::cos(psi * fm_deg_to_rad);
    f->sp = std::sin(theta * fm_deg_to_rad);
    f->cp = std::cos(theta * fm_deg_to_rad);
    f->sr = std::sin(phi * fm_deg_to_rad);
    f->cr = std::cos(phi * fm_deg_to_rad);
  }
};
