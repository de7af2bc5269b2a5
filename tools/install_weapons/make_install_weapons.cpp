// Writes the weapon files of the install folder's "Weapons/":
//   make_install_weapons <install folder>
// Each weapon is filled in the units the weapon file stores (feet, pounds,
// square inches and feet, pounds of thrust), with figures from public data
// of its kind: a 20 mm rotary cannon, a short-range heat-seeking missile, a
// 2.75 in unguided rocket in its launcher, a 500 lb low-drag bomb and a
// 370 US gallon drop tank.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "weapons/wpn.h"

namespace {

constexpr float pi = 3.14159265f;

// A body of revolution, nose at z = 0 and tail at z = length (feet): an
// ogive nose over nose_len, a cylinder of radius r, and a tail boat-tailed
// to tail_r over its last tail_len.
void shape_body(wpn_class& w, float length, float r, float nose_len, float tail_len, float tail_r, float cd)
{
  veh_part_class& b = w.body;
  b.part_specs_eq = 1;
  b.s_dim = part_sections;
  b.r_dim = part_points;
  b.part_rad = r;
  b.part_cd = cd;
  for (int s = 0; s < part_sections; ++s) {
    const float z = length * static_cast<float>(s) / static_cast<float>(part_sections - 1);
    float rad = r;
    if (z < nose_len) {
      const float t = z / nose_len;
      rad = r * std::sqrt(t * (2.0f - t));
    } else if (z > length - tail_len) {
      const float t = (z - (length - tail_len)) / tail_len;
      rad = r + (tail_r - r) * t;
    }
    for (int j = 0; j < part_points; ++j) {
      const float a = 2.0f * pi * static_cast<float>(j) / static_cast<float>(part_points - 1);
      b.geo_xyz[s][j][0] = rad * std::sin(a);
      b.geo_xyz[s][j][1] = rad * std::cos(a);
      b.geo_xyz[s][j][2] = z;
    }
  }
  // Hung by a lug on top of the body at its centre of gravity.
  b.part_x = 0.0f;
  b.part_y = r;
  b.part_z = w.cgZ;
}

// A cruciform tail: a horizontal and a vertical pair at the same arm.
void cruciform(wpn_class& w, int first, float arm, float root, float tip, float semilen, float sweep, float steer)
{
  for (int p = first; p < first + 2; ++p) {
    w.fin_long_arm[p] = arm;
    w.fin_root_chord[p] = root;
    w.fin_tip_chord[p] = tip;
    w.fin_semilen[p] = semilen;
    w.fin_sweep[p] = sweep;
    w.fin_ctrl_size[p] = steer > 0.0f ? 1.0f : 0.0f;
    w.fin_steer_deg[p] = steer;
    // The vertical pair: the left fin turned up, the right one down.
    w.fin_dihed[p][0] = p == first ? 0.0f : 90.0f;
    w.fin_dihed[p][1] = p == first ? 0.0f : -90.0f;
  }
}

// 20 mm six-barrel cannon: about 6,000 rounds a minute at 3,450 ft/s; a
// round weighs about 0.56 lb with a 0.22 lb projectile; the gun about 250 lb.
wpn_class gun()
{
  wpn_class w;
  w.type = wpn_gun;
  w.bul_rounds_per_sec = 100.0f;
  w.bul_rounds_max = 500.0f;
  w.bul_muzzle_speed = 3450.0f;
  w.bul_area = pi * 0.394f * 0.394f;  // 20 mm calibre, in^2
  w.added_mass = 250.0f;
  w.total_weapon_mass_max = 0.56f;
  w.fuel_warhead_mass_max = 0.22f;
  w.conv_range = 2000.0f;
  w.gun_del_psi_deg_max = 2.0f;
  w.gun_del_the_deg_max = 2.0f;
  w.cgZ = 3.0f;
  shape_body(w, 6.0f, 0.25f, 0.2f, 0.2f, 0.25f, 0.3f);
  return w;
}

// Short-range heat-seeking missile: 9.4 ft long, 5 in across, about 190 lb
// with a 21 lb warhead; a motor of about 4,000 lbf for 2.2 s, then some
// 20 s of coasting (a phase without thrust, which the range estimate counts).
wpn_class missile()
{
  wpn_class w;
  w.type = wpn_aam_heat;
  w.added_mass = 60.0f;  // launch rail
  w.total_weapon_mass_max = 190.0f;
  w.fuel_warhead_mass_max = 21.0f;
  w.mis_thrust[0] = 4000.0f;
  w.mis_duration[0] = 2.2f;
  w.mis_duration[1] = 20.0f;
  w.mis_cone_width = 40.0f;
  w.mis_crat_per_deg_bore = 0.3f;
  w.mis_crat_per_degpersec_bore = 0.0f;
  w.mis_crat_per_degpersec = 0.01f;
  w.cgZ = 4.9f;
  shape_body(w, 9.4f, 0.21f, 0.8f, 0.3f, 0.18f, 0.3f);
  cruciform(w, 0, 1.3f, 0.6f, 0.3f, 0.5f, 30.0f, 0.0f);  // forward control fins fixed: steering is at the tail
  cruciform(w, 2, 8.7f, 1.0f, 0.5f, 0.9f, 30.0f, 20.0f);
  return w;
}

// 2.75 in folding-fin rocket: about 23 lb each, 4.6 ft long; its motor
// about 1,300 lbf for 1.05 s. The 19-tube launcher weighs about 130 lb empty.
wpn_class rockets()
{
  wpn_class w;
  w.type = wpn_rockets;
  w.bul_rounds_per_sec = 10.0f;
  w.bul_rounds_max = 19.0f;
  w.bul_muzzle_speed = 150.0f;
  w.bul_area = pi * 1.375f * 1.375f;
  w.added_mass = 130.0f;
  w.total_weapon_mass_max = 23.0f;
  w.fuel_warhead_mass_max = 10.0f;
  w.mis_thrust[0] = 1300.0f;
  w.mis_duration[0] = 1.05f;
  w.cgZ = 2.5f;
  shape_body(w, 5.0f, 0.7f, 0.5f, 0.3f, 0.6f, 0.5f);
  return w;
}

// 500 lb low-drag general-purpose bomb: 7.3 ft long, 10.75 in across, about
// 190 lb of explosive.
wpn_class bomb()
{
  wpn_class w;
  w.type = wpn_agb_free_fall;
  w.added_mass = 40.0f;  // rack
  w.total_weapon_mass_max = 500.0f;
  w.fuel_warhead_mass_max = 190.0f;
  w.cgZ = 3.2f;
  shape_body(w, 7.3f, 0.45f, 2.2f, 1.4f, 0.2f, 0.15f);
  cruciform(w, 0, 6.9f, 0.9f, 0.7f, 0.6f, 0.0f, 0.0f);
  return w;
}

// 370 US gallon drop tank: about 2,480 lb of fuel in a tank of about 300 lb.
wpn_class drop_tank()
{
  wpn_class w;
  w.type = wpn_drop_tank;
  w.added_mass = 40.0f;  // pylon
  w.total_weapon_mass_max = 2780.0f;
  w.fuel_warhead_mass_max = 2480.0f;
  w.cgZ = 7.0f;
  shape_body(w, 15.0f, 1.1f, 4.0f, 4.0f, 0.2f, 0.1f);
  return w;
}

struct install_weapon {
  const char* name;
  wpn_class (*fill)();
};

const install_weapon weapons[] = {
    {"gun.wpn", gun}, {"missile.wpn", missile}, {"rockets.wpn", rockets}, {"bomb.wpn", bomb}, {"drop_tank.wpn", drop_tank},
};

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <install folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Weapons";
  std::filesystem::create_directories(folder);
  for (const install_weapon& w : weapons) {
    wpn_class rec = w.fill();
    const std::string path = (folder / w.name).string();
    if (rec.IO_wpn(1, 0, 0, path, 1) != 1) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
