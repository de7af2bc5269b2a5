#include "hwr_new_aircraft.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "fm/flt.h"
#include "hwr_acf_io.h"
#include "hwr_settings.h"
#include "acdraw/panel_paths.h"
#include "files/file_ops.h"
#include "tex/tex_ref.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "hwr_path_fits.h"
#include "utl/random_int.h"
#include "veh/veh.h"

namespace {

constexpr const char* untitled = "Untitled.acf";
constexpr const char* prop_foil = "Clark-Y (good propeller).afl";
constexpr const char* wing_foil = "NACA 2412 (popular).afl";
constexpr const char* tail_foil = "NACA 0009 (symmetrical).afl";
constexpr int first_misc_wing = 20, last_misc_wing = 39, first_pylon = 40;
constexpr int first_body = 56, last_nacelle = 84, first_fairing = 85;
constexpr int body_stations = 10, body_points = 18, wing_points = 14;
constexpr int fairing_stations = 8, fairing_points = 10;
constexpr float body_radius = 2.0f;

void set_new_tail_number(veh_class& v)
{
  // int_rand(1, 10) is a digit "0" to "9", int_rand(11, 36) a letter "A" to "Z".
  std::string tail = "N";
  for (int i = 0; i < 3; ++i) tail += static_cast<char>('0' + int_rand(1, 10) - 1);
  for (int i = 0; i < 2; ++i) tail += static_cast<char>('A' + int_rand(11, 36) - 11);
  std::memset(v.acf_tailnum, 0, sizeof v.acf_tailnum);
  std::memcpy(v.acf_tailnum, tail.data(), tail.size());
}

void set_design_values(veh_class& v)
{
  v.acf_HUD_del_x = 240;
  v.acf_HUD_del_y = 120;
  v.acf_yawstring_x = 512;
  v.acf_yawstring_y = 431;
  for (float& y : v.acf_cockpit_planned_vanish_y) y = 590;
  constexpr int plot_flags[5] = {0, 1, 0, 1, 1};
  for (int i = 0; i < 5; ++i) v.acf_new_plot_ZV3D_cock[i] = v.acf_new_plot_outer_acf[i] = plot_flags[i];
  v.acf_warn_stall = 1;
  v.acf_stall_warn_aoa = 10;
  v.acf_asi_is_kts = 1;
  v.acf_rotor_mi_rat = 1;
  v.acf_max_mach_eff = 0.8f;
  v.acf_spool_time_jet = 10;
  v.acf_idle_rat[0] = v.acf_idle_rat[1] = 1;
  v.acf_throt_max_fwd_nrm = v.acf_throt_max_fwd_emr = v.acf_throt_max_rev = 1;
  v.acf_thrust_rev_dep_time = 1;
  v.acf_fuel_intro_time_prop = 5;
  v.acf_throt_time_prop = 0.5f;
  v.acf_fuel_intro_time_jet = 10;
  v.acf_throt_time_jet = 0.5f;
  v.acf_exhaust_rat = 1;
  v.acf_starter_rat = 1;
  v.acf_num_buses = 2;
  v.acf_num_batteries = 1;
  v.acf_num_generators = 1;
  v.acf_num_inverters = 2;
  v.acf_battery_watt_hr_max = 1000;
  for (float& hi : v.acf_cus_rnd_hi_val) hi = 1;
  for (float& ang : v.acf_cus_rnd_hi_ang) ang = 360;
  v.acf_max_MP_limit = 29.92f;
  v.acf_max_ITT = 680;
  v.acf_ITT_is_C = 1;
  v.acf_max_EGT = 1450;
  v.acf_max_CHT = 500;
  v.acf_CHT_is_C = 1;
  v.acf_max_oilT = 245;
  v.acf_nom_oilP = 115;
  v.acf_nom_fuelP = 30;
  v.acf_nom_bat_volt = 24;
  v.acf_max_bat_amp = 60;
  v.acf_max_gen_amp0 = 60;
  v.acf_max_vac = 8;
  v.acf_has_com_radios = 1;
  v.acf_con_smooth = 1;
  v.acf_flap_detents = 3;
  v.acf_flap_deftime = 5;
  v.acf_elev_dn_trim = 5;
  v.acf_elev_up_trim = 10;
  v.acf_elev_trim_time = 20;
  v.acf_ailn_dn_trim = 5;
  v.acf_ailn_up_trim = 5;
  v.acf_ailn_trim_time = 20;
  v.acf_rudd_lf_trim = 5;
  v.acf_rudd_rt_trim = 5;
  v.acf_rudd_trim_time = 20;
  v.acf_vect_rate = 15;
  v.acf_load_alt_presel_on_alt_hit = 1;
  v.acf_ASlo_ptch_rat = v.acf_AShi_ptch_rat = 1;
  v.acf_ASlo_hdng_rat = v.acf_AShi_hdng_rat = 1;
  v.acf_ASlo_roll_rat = v.acf_AShi_roll_rat = 1;
  v.acf_speedbrake_size = 2;
  constexpr float lite[3] = {0.8f, 0.2f, 0.2f};
  for (int i = 0; i < 3; ++i) v.acf_rgb_lite_front[i] = v.acf_rgb_lite_side[i] = lite[i];
  v.acf_roll_co = 0.025f;
  v.acf_brake_co = 0.75f;
  v.acf_m_max = 1;
  v.acf_jato_sfc = 5;
  v.acf_snd_kias = 200;
  v.acf_snd_rpm_prp = 2500;
  v.acf_snd_rpm_eng = 2500;
  v.acf_snd_N1 = 100;
  v.acf_gear_pumps = 25;
  v.acf_flap_pumps = 25;
}

void set_foils(veh_wing_class& w, const char* foil)
{
  w.afl_file_R0 = w.afl_file_R1 = w.afl_file_T0 = w.afl_file_T1 = foil;
}

void set_part_values(veh_class& v)
{
  for (int i = 0; i < veh_wings; ++i) {
    veh_wing_class& w = v.wing[static_cast<std::size_t>(i)];
    w.chord_piv = 0.25f;
    const bool left = i == 8 || i == 10 || i == 12 || i == 14 || i == 16;
    w.is_right_mult = left ? -1.0f : 1.0f;
    if (i < 8) {
      w.els = 10;
      set_foils(w, prop_foil);
    } else if (i < 16) {
      w.els = 6;
      set_foils(w, wing_foil);
    } else {
      if (i < first_misc_wing) w.els = 4;
      if (i >= first_pylon) w.els = 2;
      if (i == 18 || i == 19 || i >= first_pylon) w.dihed_design = 90;
      set_foils(w, tail_foil);
    }
  }
  for (veh_prop_class& p : v.prop) {
    p.num_blades = 2;
    p.prop_gear_rat = 1;
  }
  v.part[first_body].part_specs_eq = 1;
  for (int g = 0; g < 3; ++g) {
    v.gear[static_cast<std::size_t>(g)].gear_type = 2;
    v.gear[static_cast<std::size_t>(g)].cyc_time = 5;
  }
  auto set_grid = [](veh_door_class& d) {
    constexpr float corners[4][3] = {{-1, -1, 0}, {-1, 0, 0}, {1, -1, 0}, {1, 0, 0}};
    const int at[4][2] = {{0, 0}, {0, 3}, {3, 0}, {3, 3}};
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 3; ++k) d.geo[at[c][0]][at[c][1]][k] = corners[c][k];
  };
  for (veh_door_class& d : v.door) set_grid(d);
  for (veh_door_class& d : v.sbrk) set_grid(d);
}

void set_display_pose(flt_class& view)
{
  view.phi = -30.0f;
  view.theta = 0.0f;
  view.psi = 250.0f;
  view.local_x = 0.0;
  view.local_y = 0.0;
  view.local_z = -10.0;
}

}  // namespace

void set_base_body(int index, veh_part_class* body, int weapon)
{
  veh_part_class& b = *body;
  b.part_cd = 0.075f;
  b.part_rad = body_radius;
  if (weapon != 0 || (index >= first_body && index <= last_nacelle)) {
    b.s_dim = body_stations;
    b.r_dim = body_points;
  } else if (index >= 0 && index < veh_wings) {
    b.s_dim = 2 * veh[0].wing[static_cast<std::size_t>(index)].els;
    b.r_dim = wing_points;
  } else if (index >= first_fairing && index < veh_parts) {
    b.s_dim = fairing_stations;
    b.r_dim = fairing_points;
  }
  // A file-sized grid at most, whatever a wing's element count asks.
  if (b.s_dim > part_sections) b.s_dim = part_sections;
  const int n = b.r_dim, h = n / 2;
  for (int s = 0; s < b.s_dim; ++s)
    for (int j = 0; j < n; ++j) {
      const int k = h == 0 && j == 0 ? -1 : (j < h ? j : j - 1);
      const double theta = n > 2 ? 2.0 * std::numbers::pi * k / (n - 2) : 0.0;
      b.geo_xyz[s][j][0] = static_cast<float>(b.part_rad * std::sin(theta));
      b.geo_xyz[s][j][1] = static_cast<float>(b.part_rad * std::cos(theta));
      b.geo_xyz[s][j][2] = static_cast<float>(s);
    }
}

void set_base_wepn(int w)
{
  if (w == hwr_edited_weapon) hwr_stg.weapon_path.clear();
  wpn_class& weapon = veh[0].wpn[static_cast<std::size_t>(w)];
  weapon = wpn_class{};
  for (auto& name : weapon.fin_afl_name) {
    std::memset(name, 0, sizeof name);
    std::strncpy(name, tail_foil, sizeof name - 1);
  }
  set_base_body(w, &weapon.body, 1);
}

tex_ref& panel_background()
{
  static tex_ref background;
  return background;
}

void set_base_panel()
{
  // The texture manager's numbered slots end below its dynamic ones, so the
  // background is a shared texture by path, held for the canvas.
  constexpr int panel_flags = 66, second_panel_window = 603;
  struct attempt {
    int source, view;
  };
  std::vector<attempt> tries;
  if (wins.cur_win == second_panel_window) tries = {{2, 9}, {1, 9}};
  tries.insert(tries.end(), {{2, 0}, {1, 0}, {0, 0}, {3, 0}});
  std::string path;
  for (std::size_t i = 0; i < tries.size(); ++i) {
    path.clear();
    panel_path(tries[i].source, tries[i].view, path);
    // A try whose image is there loads it; the last try stands whatever.
    const bool last = i + 1 == tries.size();
    if (path.empty() || (!last && !file_exists(path))) continue;
    panel_background().reset(tman.load_texture_obj(tex_fail_quiet, panel_flags, tex_load_now, path));
    break;
  }
  std::string second = path, lit = path;
  if (path.size() >= 4 && path[path.size() - 4] == '.') {
    second = path.substr(0, path.size() - 4) + "-2.png";
    lit = path.substr(0, path.size() - 4) + "_LIT.png";
  }
  const bool fits = HWR_path_fits(second) && HWR_path_fits(lit);
  hwr_stg.panel_image2_exists = fits && file_exists(second) ? 1 : 0;
  hwr_stg.panel_lit_exists = fits && file_exists(lit) ? 1 : 0;
}

void veh_class::init_veh()
{
  veh_clear(slot < 0 ? 0 : slot);
  acf_path_rel = untitled;
  acf_windshield_scratchy = 1;
  set_new_tail_number(*this);
  cockpit_obj_inn.reset();
  cockpit_obj_out.reset();
  set_design_values(*this);
  set_base_sfc(0);
  set_base_sfc(5);
  set_base_sfc(6);
  set_part_values(*this);
  for (int i = 0; i < veh_parts; ++i) set_base_body(i, &part[static_cast<std::size_t>(i)], 0);
  for (int w = 0; w < wpn_slots; ++w) set_base_wepn(w);
  set_base_panel();
  set_base_st(0);
  if (!flt.empty()) {
    flt_link = &flt[0];
    flt[0].veh_link = this;
    set_display_pose(flt[0]);
  }
  build_veh_geo(1, 0, 0);
  const char* loads[veh_cgpts] = {"empty craft", "fuel",      "payload 1", "payload 2",
                                  "payload 3",   "payload 4", "payload 5", "payload 6"};
  for (int i = 0; i < veh_cgpts; ++i) cgpt[static_cast<std::size_t>(i)].name = loads[i];
  acf_wing_frac_mass = 0.25f;
  acf_wing_mid_dihed_per_g = 1;
  acf_wing_damp_rat = 1;
  needs_save = 0;
}
