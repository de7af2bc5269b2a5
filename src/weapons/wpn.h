#pragma once
// One weapon of an aircraft design: its design, read from a weapon file,
// then the state it has while carried, fired and flying. An aircraft has
// wpn_slots of them.
#include <cstdint>
#include <string>
#include <vector>

#include "veh/veh_part.h"

inline constexpr int wpn_slots = 25;
inline constexpr int wpn_fin_pairs = 4;
inline constexpr int wpn_motor_phases = 3;
inline constexpr int wpn_name_chars = 40;

// Weapon kinds (`type`).
enum wpn_kind : int {
  wpn_laser = 1,
  wpn_death_laser = 2,
  wpn_gun = 3,
  wpn_rockets = 4,
  wpn_aam_heat = 8,
  wpn_aam_radar_self = 9,
  wpn_aam_radar_launcher = 10,
  wpn_agm_tv = 14,
  wpn_agm_gps = 15,
  wpn_agb_gps = 19,
  wpn_agb_laser = 20,
  wpn_agb_tv = 21,
  wpn_agb_free_fall = 22,
  wpn_drop_tank = 23,
};
inline constexpr int wpn_type_drop_tank = wpn_drop_tank;

// Kinds that stay on the aircraft and shoot; every other kind leaves it.
inline bool wpn_stays_on(int kind) { return kind >= wpn_laser && kind <= wpn_rockets; }
// Kinds that leave a crater where they detonate.
inline bool wpn_is_ground_kind(int kind)
{
  return kind == wpn_agm_tv || kind == wpn_agm_gps || (kind >= wpn_agb_gps && kind <= wpn_agb_free_fall);
}

// One gun round or rocket in flight.
struct vec_bro_struct {
  int aircraft = 0;
  int kind = 0;  // the launcher's kind; 0 marks a free entry
  float mass = 0.0f;
  float area = 0.0f;
  float age = 0.0f;
  float thrust[wpn_motor_phases] = {};
  float time_left[wpn_motor_phases] = {};
  std::uint8_t burning = 0;
  float velocity[3] = {};
  float position[3] = {};
};

class wpn_class {
 public:
  // ---- design and state: the file image, in file order ----
  int type = 0;
  int free_flyer = 0;
  int targ_seen = 0;
  float next_bull_time = 0.0f;
  float thrust_now = 0.0f;
  float cgY = 0.0f, cgZ = 0.0f;
  float las_range = 0.0f;
  float conv_range = 0.0f;
  float bul_rounds_per_sec = 0.0f;
  float bul_rounds_max = 0.0f;
  float bul_muzzle_speed = 0.0f;
  float bul_area = 0.0f;
  int warhead_type = 0;
  float added_mass = 0.0f;
  float total_weapon_mass_max = 0.0f;
  float fuel_warhead_mass_max = 0.0f;
  float total_weapon_mass_now = 0.0f;
  float fuel_warhead_mass_now = 0.0f;
  float mis_drag_chute_S = 0.0f;
  float fin_long_arm[wpn_fin_pairs] = {};
  float fin_root_chord[wpn_fin_pairs] = {};
  float fin_tip_chord[wpn_fin_pairs] = {};
  float fin_semilen[wpn_fin_pairs] = {};
  float fin_sweep[wpn_fin_pairs] = {};
  float fin_ctrl_size[wpn_fin_pairs] = {};
  float fin_steer_deg[wpn_fin_pairs] = {};
  float fin_dihed[wpn_fin_pairs][2] = {};
  char fin_afl_name[wpn_fin_pairs][wpn_name_chars] = {};
  float mis_thrust[wpn_motor_phases] = {};    // phases 1 to 3
  float mis_duration[wpn_motor_phases] = {};  // phases 1 to 3
  float mis_cone_width = 0.0f;
  float mis_crat_per_deg_bore = 0.0f;
  float mis_crat_per_degpersec_bore = 0.0f;
  float mis_crat_per_degpersec = 0.0f;
  float gun_del_psi_deg_max = 0.0f;
  float gun_del_the_deg_max = 0.0f;
  float psi_con = 0.0f, the_con = 0.0f, phi_con = 0.0f;
  float psi = 0.0f, the = 0.0f, phi = 0.0f;
  float psi_wrl = 0.0f, the_wrl = 0.0f, phi_wrl = 0.0f;
  float targ_dx = 0.0f, targ_dy = 0.0f, targ_dz = 0.0f;
  float Jxx_unitmass = 0.0f, Jyy_unitmass = 0.0f, Jzz_unitmass = 0.0f;
  int target_index = 0;
  float targ_lat = 0.0f, targ_lon = 0.0f, targ_h = 0.0f;
  float del_psi = 0.0f, del_the = 0.0f;
  float rudd_rat = 0.0f, elev_rat = 0.0f;
  float V_msc = 0.0f;
  float AV_msc = 0.0f;
  float dist_targ = 0.0f;
  float dist_point = 0.0f;
  float time_point = 0.0f;
  float sin_the = 0.0f, cos_the = 1.0f, sin_psi = 0.0f, cos_psi = 1.0f, sin_phi = 0.0f, cos_phi = 1.0f;
  float fx_axis = 0.0f, fy_axis = 0.0f, fz_axis = 0.0f;
  float vx = 0.0f, vy = 0.0f, vz = 0.0f;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float L = 0.0f, M = 0.0f, N = 0.0f;
  float Prad = 0.0f, Qrad = 0.0f, Rrad = 0.0f;
  float q1 = 1.0f, q2 = 0.0f, q3 = 0.0f, q4 = 0.0f;
  float air_dir[3] = {};
  veh_part_class body;  // the weapon's shape; its attachment arms are part_x, part_y, part_z
  int reserved_flag = 0;
  int exists = 0;
  float last_shot_time = 0.0f;
  int fired = 0;
  float rudd_int = 0.0f, elev_int = 0.0f;
  float vel_psi = 0.0f, sin_vel_psi = 0.0f, cos_vel_psi = 1.0f;
  float vel_the = 0.0f, sin_vel_the = 0.0f, cos_vel_the = 1.0f;
  int flare_index = -1;
  float mis_time_left[wpn_motor_phases] = {};
  int bul_rounds = 0;
  int file_ok = 0;
  float del_psi_prev = 0.0f, del_the_prev = 0.0f;
  float cone_flag = 0.0f;
  int rounds_prev = 0;
  char obj_name[wpn_name_chars] = {};
  // ---- not in the file ----
  std::vector<vec_bro_struct> vec_bro;  // rounds in flight
  std::string file_path;                // the resolved path of the last read

  // The attachment arms from the weapon's centre of gravity, m.
  float x_wpn_att() const { return body.part_x; }
  float y_wpn_att() const { return body.part_y; }
  float z_wpn_att() const { return body.part_z; }
  // Still on its aircraft: present and either a kind that stays or not released.
  bool carried() const { return exists != 0 && (free_flyer == 0 || fired == 0); }

  // Mode 0 reads, 1 writes the weapon file `name` of weapon slot w of
  // aircraft slot; path_flag 0 finds it in the aircraft's and the install's
  // "Weapons/" folders, 1 takes it as a full path. 1 on a write, or on
  // reading a version-800 file; else 0.
  int IO_wpn(int mode, int slot, int w, const std::string& name, int path_flag);
  // Restores the just-read state; a weapon whose file failed stays absent.
  void reload_wpn(int unused);
  void unload_wpn();
  // The mass (kg) the weapon adds to its aircraft.
  float mass_wpn() const;
  // The estimated range (m) of weapon slot w of aircraft slot.
  float range_wpn(int slot, int w) const;
  // The per-frame force and motion steps of weapon slot w of aircraft slot.
  void force_wpn(int slot, int w);
  void integ_wpn(int slot, int w);
  // Places the carried weapon on its attachment of aircraft slot.
  void attach_wpn(int slot, int w);
  // Detonates: explosions, an optional crater and hits within radius + 40 m.
  void deto_wpn(int slot, int w, int crater, float radius);
  // Draws the weapon, in the world frame (world 1) or the caller's (0).
  void plot_wpn(int slot, int w, int world);

 private:
  void fire_rounds(int slot, int w);
  void fly_rounds(int slot, int w);
  void laser_hits(int slot);
  void aim_and_steer(int slot, int w);
  // One puff of motor smoke behind a burning free flyer.
  void motor_smoke() const;
  // The flame, muzzle flash, chute and beam, in the weapon's own frame.
  void plot_effects(int slot) const;
  void aerodynamics(int slot, int w);
};

// A drop tank that is loaded into its slot.
inline bool wpn_is_drop_tank(const wpn_class& w) { return w.type == wpn_drop_tank && w.file_ok != 0; }
