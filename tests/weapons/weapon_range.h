#pragma once
// A weapons range over the sea for the weapon tests: the shooter in slot 0
// and a target in slot 1 flying straight and level, both moved by hand at
// 60 frames a second while the weapons fly through the real weapon steps.
#include <cmath>
#include <string>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "support/test_ground.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "veh/veh_slots.h"
#include "weapons/deto.h"
#include "weapons/flar.h"
#include "weapons/wpn.h"

inline constexpr float range_dt = 1.0f / 60.0f;
inline constexpr float range_earth_gm = 3.986012e14f;
inline constexpr float range_earth_radius_m = 6378145.0f;

struct weapon_range {
  weapon_range()
  {
    geoid.planet = 0;
    geoid.gm = range_earth_gm;
    geoid.radius = range_earth_radius_m;
    // A loaded region 100 km across: weapons meet the ground well inside it.
    geoid.x_min = geoid.z_min = -50000.0f;
    geoid.x_max = geoid.z_max = 50000.0f;
    test_ground_set_elevation(0.0f);
    veh_make_slots();
    xtim.frame_period = range_dt;
    xtim.total_running_time = 100.0f;
    for (int p : {0, 1}) {
      flt_class& f = flt[static_cast<std::size_t>(p)];
      f.update_type = p == 0 ? 1 : 2;
      f.rho = 0.9f;
      f.sigma = 0.9f / 1.225f;
      f.pressure_pa = 79500.0f;
      f.temperature_ambient_c = -4.5f;
      f.speed_sound_ms = 328.0f;
      veh_class& v = veh[static_cast<std::size_t>(p)];
      v.acf_size_x = v.acf_size_z = 10.0f;
      v.acf_size_y = 3.0f;
      v.acf_size_tot = 10.0f;
      f.wepn.wepn_reload_aircraft();
    }
    place(0, 0.0f, 2000.0f, 0.0f, 0.0f, 250.0f);
  }

  // Aircraft p at (x, y, z) heading psi degrees at speed m/s, wings level.
  static void place(int p, float x, float y, float z, float psi, float speed)
  {
    flt_class& f = flt[static_cast<std::size_t>(p)];
    f.local_x = x;
    f.local_y = y;
    f.local_z = z;
    f.ele_mtr = y;
    f.psi = psi;
    f.theta = f.phi = 0.0f;
    const float r = psi * 0.017453293f;
    f.local_vx = speed * std::sin(r);
    f.local_vy = 0.0f;
    f.local_vz = -speed * std::cos(r);
    f.sh = std::sin(r);
    f.ch = std::cos(r);
    f.sp = f.sr = 0.0f;
    f.cp = f.cr = 1.0f;
  }

  // Hangs the install weapon file on attachment w of slot 0, under the wing.
  static bool hang(int w, const std::string& name, float x_att = 3.0f)
  {
    veh[0].wpna[static_cast<std::size_t>(w)].v10_att_file_stl = name;
    veh[0].wpna[static_cast<std::size_t>(w)].v10_att_x_acf_prt_now = x_att;
    veh[0].wpna[static_cast<std::size_t>(w)].v10_att_y_acf_prt_now = -1.0f;
    wpn_class& x = veh[0].wpn[static_cast<std::size_t>(w)];
    if (x.IO_wpn(0, 0, w, std::string(ZV_INSTALL_DIR) + "/Weapons/" + name, 1) != 1) return false;
    x.attach_wpn(0, w);  // as the frames before the trigger would have
    return true;
  }

  // One frame: the aircraft fly straight, the shooter's panel fires, every
  // weapon steps, the decoys move.
  static void frame()
  {
    xtim.total_running_time += range_dt;
    for (int p : {0, 1}) {
      flt_class& f = flt[static_cast<std::size_t>(p)];
      f.local_x += f.local_vx * range_dt;
      f.local_y += f.local_vy * range_dt;
      f.local_z += f.local_vz * range_dt;
    }
    flt[0].wepn.fire_weapons();
    for (int w = 0; w < wpn_slots; ++w) {
      wpn_class& x = veh[0].wpn[static_cast<std::size_t>(w)];
      if (x.exists != 0 || !x.vec_bro.empty()) x.force_wpn(0, w);
      if (x.exists != 0) x.integ_wpn(0, w);
    }
    for (int p : {0, 1}) flt[static_cast<std::size_t>(p)].wepn.plot_chaff_flares();
    flar.calc_chaff_flare_per_frame();
  }
};
