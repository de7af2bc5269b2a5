#include <algorithm>
#include <cmath>
#include <cstddef>

#include "veh/veh.h"
#include "veh/veh_units.h"

namespace {

void scale(float& v, float factor) { v *= factor; }

template <std::size_t N>
void scale(float (&v)[N], float factor)
{
  for (float& x : v) x *= factor;
}

// Lateral x stays; y and z become arms from the centre-of-gravity reference
// point (cg_y, cg_z in feet, as read), and all three become metres.
struct position_rule {
  float cg_y;
  float cg_z;

  float y(float v) const { return (v - cg_y) * veh_ft_to_m; }
  float z(float v) const { return (v - cg_z) * veh_ft_to_m; }
  void point(float& x, float& py, float& pz) const
  {
    x *= veh_ft_to_m;
    py = y(py);
    pz = z(pz);
  }
  void point(float (&p)[3]) const { point(p[0], p[1], p[2]); }
};

// Into -180 to 180 degrees. Stepping by 360 one turn at a time never ends
// for an infinite angle or one so large that 360 is below its precision;
// the remainder gives the same result for every angle the stepping ends
// on, exactly, and keeps a value that is not finite as it is.
float wrap_180(float deg)
{
  if (!std::isfinite(deg) || (deg >= -180.0f && deg <= 180.0f)) return deg;
  double r = std::fmod(static_cast<double>(deg), 360.0);
  if (r > 180.0) r -= 360.0;
  if (r < -180.0) r += 360.0;
  return static_cast<float>(r + 0.0);  // +0 where the stepping gives +0
}

void convert_attachment(veh_att_class& a, const position_rule& pos)
{
  if (a.v10_att_part == -1) {
    pos.point(a.v10_att_x_acf_prt_ref, a.v10_att_y_acf_prt_ref, a.v10_att_z_acf_prt_ref);
    return;
  }
  // An offset from the part it follows has no reference point to move.
  a.v10_att_x_acf_prt_ref *= veh_ft_to_m;
  a.v10_att_y_acf_prt_ref *= veh_ft_to_m;
  a.v10_att_z_acf_prt_ref *= veh_ft_to_m;
}

void convert_panel(veh_door_class& d, const position_rule& pos)
{
  pos.point(d.xyz);
  for (auto& row : d.geo)
    for (auto& p : row) scale(p, veh_ft_to_m);
}

void convert_wing(veh_wing_class& w)
{
  scale(w.Croot, veh_ft_to_m);
  scale(w.Ctip, veh_ft_to_m);
  scale(w.semilen_SEG, veh_ft_to_m);
  scale(w.semilen_JND, veh_ft_to_m);
  w.sweep_design = wrap_180(w.sweep_design);
  w.sweep_full_aft = wrap_180(w.sweep_full_aft);
  w.dihed_design = wrap_180(w.dihed_design);
  w.dihed_full_up = wrap_180(w.dihed_full_up);
  const int last_rib = std::min(w.els, wing_ribs - 1);
  for (int e = 0; e <= last_rib; ++e) {
    scale(w.chord_for_RIB[e], veh_ft_to_m);
    scale(w.crib_x_arm[e], veh_ft_to_m);
    scale(w.crib_y_arm[e], veh_ft_to_m);
    scale(w.crib_z_arm[e], veh_ft_to_m);
  }
}

void convert_body(veh_part_class& p, const position_rule& pos)
{
  pos.point(p.part_x, p.part_y, p.part_z);
  scale(p.part_rad, veh_ft_to_m);
  scale(p.scon, veh_lbf_ft_to_n_m);
  scale(p.damp, veh_lbf_ft_to_n_m);
  for (auto& section : p.geo_xyz)
    for (auto& pt : section) scale(pt, veh_ft_to_m);
}

void convert_gear(veh_gear_class& g, const position_rule& pos, bool custom_deflections)
{
  pos.point(g.gear_x, g.gear_y, g.gear_z);
  scale(g.scon, veh_lbf_ft_to_n_m);
  scale(g.damp, veh_lbf_ft_to_n_m);
  if (custom_deflections) {
    scale(g.gear_def_empty, veh_ft_to_m);
    scale(g.gear_def_gross, veh_ft_to_m);
  }
  scale(g.leg_len, veh_ft_to_m);
  scale(g.stat_def, veh_ft_to_m);
  scale(g.strut_comp, veh_ft_to_m);
  scale(g.tire_radius, veh_ft_to_m);
  scale(g.tire_swidth, veh_ft_to_m);
  // 5000 r^4 w, from the converted tyre.
  const float t = g.tire_radius * g.tire_radius;
  const float u = t * g.tire_swidth;
  g.tire_mi = static_cast<float>((static_cast<double>(u) + u) * t * 2500.0);
}

}  // namespace

void veh_class::metric_veh()
{
  const position_rule pos{acf_cgY, acf_cgZ};
  const float cg_z_read = acf_cgZ;

  // Airport needs.
  scale(acf_min_rwy_len, veh_ft_to_m);

  // Limit speeds entered in miles per hour become knots.
  if (acf_asi_is_kts == 0) {
    for (float* v : {&acf_Vmca_kts, &acf_Vso_kts, &acf_Vs_kts, &acf_Vyse_kts, &acf_Vfe1_kts, &acf_Vfem_kts,
                     &acf_Vle_kts, &acf_Vno_kts, &acf_Vne_kts})
      scale(*v, veh_mph_to_kts);
  }

  // Engines. The propeller speeds follow from the engine's through the
  // gear ratio of propeller 0; what the file holds for them is not used.
  scale(acf_crit_alt_mtr, veh_ft_to_m);
  scale(acf_power_max_limit, veh_hp_to_w);
  for (float* v : {&acf_RSC_idlespeed_ENGN, &acf_RSC_mingov_ENGN, &acf_RSC_mingreen_ENGN, &acf_RSC_maxgreen_ENGN,
                   &acf_RSC_redline_ENGN, &acf_auto_omega_idle, &acf_auto_omega_open, &acf_auto_omega_fire})
    scale(*v, veh_rpm_to_rad_s);
  // A design without a propeller (no records, or a gear ratio of 0, as
  // every jet has) has no propeller speeds: 0, not infinity or 0/0.
  const float gear_rat = prop.empty() ? 0.0f : prop[0].prop_gear_rat;
  const auto prop_speed = [gear_rat](float engine) { return gear_rat != 0.0f ? engine / gear_rat : 0.0f; };
  acf_RSC_idlespeed_PROP = prop_speed(acf_RSC_idlespeed_ENGN);
  acf_RSC_mingov_PROP = prop_speed(acf_RSC_mingov_ENGN);
  acf_RSC_mingreen_PROP = prop_speed(acf_RSC_mingreen_ENGN);
  acf_RSC_maxgreen_PROP = prop_speed(acf_RSC_maxgreen_ENGN);
  acf_RSC_redline_PROP = prop_speed(acf_RSC_redline_ENGN);
  for (float* v : {&acf_thrust_max_limit, &acf_rock_max_sl, &acf_rock_max_opt, &acf_rock_max_vac, &acf_burner_inc,
                   &acf_jato_thrust})
    scale(*v, veh_lbf_to_n);
  scale(acf_rock_h_opt, veh_ft_to_m);
  scale(acf_face_jet, veh_sqft_to_sqm);
  scale(acf_face_rocket, veh_sqft_to_sqm);
  // Without a shaft red line (jets, rockets) there is no shaft torque; the
  // limit then takes its floor with the other bounds.
  const auto torque_at_redline = [this](float power) {
    return acf_RSC_redline_ENGN != 0.0f ? power / acf_RSC_redline_ENGN : 0.0f;
  };
  acf_trq_max_eng_nm_limit = torque_at_redline(acf_power_max_limit);
  acf_trq_max_eng_nm_thermo = torque_at_redline(acf_power_max_thermo);
  scale(acf_puff_LMN, veh_ftlbf_to_nm);
  scale(acf_puff_xyz, veh_lbf_to_n);

  // Propeller design speeds, used or not.
  for (veh_prop_class& p : prop) scale(p.des_rpm_prp, veh_rpm_to_rad_s);

  // Fuel consumption.
  for (float* v : {&acf_SFC_alt_lo_PRP, &acf_SFC_alt_hi_PRP, &acf_SFC_alt_lo_JET, &acf_SFC_alt_hi_JET})
    scale(*v, veh_ft_to_m);
  for (float* v : {&acf_SFC_half_lo_PRP, &acf_SFC_full_lo_PRP, &acf_SFC_half_hi_PRP, &acf_SFC_full_hi_PRP})
    *v = veh_scaled(*v, veh_lb_hp_h_to_kg_ws);
  for (float* v : {&acf_SFC_half_lo_JET, &acf_SFC_full_lo_JET, &acf_SFC_half_hi_JET, &acf_SFC_full_hi_JET,
                   &acf_SFC_ROC})
    *v = veh_scaled(*v, veh_lb_lbf_h_to_kg_ns);

  // Lengths without a reference point.
  for (float* v : {&acf_vectarmY, &acf_vectarmZ, &acf_m_shift_dx, &acf_m_shift_dz, &acf_h_eqlbm, &acf_flap_arm,
                   &acf_slung_len})
    scale(*v, veh_ft_to_m);
  scale(acf_exhaust_os_xyz, veh_ft_to_m);
  scale(acf_spot_size, veh_ft_to_m);

  // Masses, areas and the pressurisation limit.
  for (float* v : {&acf_m_empty, &acf_m_displaced, &acf_m_max, &acf_m_fuel_max_tot, &acf_m_jett, &acf_m_shift,
                   &acf_tip_weight})
    scale(*v, veh_lb_to_kg);
  scale(acf_water_rud_area, veh_sqft_to_sqm);
  scale(acf_additonal_gear_flatplate, veh_sqft_to_sqm);
  scale(acf_chute_s, veh_sqft_to_sqm);
  acf_max_press_diff = veh_scaled(acf_max_press_diff, veh_psi_to_pa);

  // Nose wheel: the transition speed in knots becomes a wheel rotation
  // rate of the steering gear's tyre as read.
  scale(acf_nw_side_k, veh_lbf_to_n);
  acf_cgZ_ref_ft = cg_z_read;
  const int steer = acf_gear_steer_EN;
  if (steer >= 0 && static_cast<std::size_t>(steer) < gear.size()) {
    const float radius = gear[static_cast<std::size_t>(steer)].tire_radius * veh_ft_to_m;
    acf_nw_transition_omega = std::fmax(veh_kts_to_m_s / radius * acf_nw_transition_omega, 1.0f);
  } else {
    // No such gear to turn the speed into a rate: the least rate.
    acf_nw_transition_omega = 1.0f;
  }

  // Points.
  for (float* p : {acf_pe_xyz, acf_refuel_xyz, acf_jett_xyz, acf_spot1_3d_xyz, acf_spot2_3d_xyz, acf_spot3_3d_xyz,
                   acf_anchor_xyz_acf, acf_cockpit_xyz, acf_board_xyz})
    pos.point(p[0], p[1], p[2]);
  for (auto& tank : acf_tank_xyz) pos.point(tank);

  // The part lists.
  for (veh_wing_class& w : wing) convert_wing(w);
  for (veh_part_class& p : part) convert_body(p, pos);
  for (veh_gear_class& g : gear) convert_gear(g, pos, acf_use_cus_gear_defs != 0);
  for (veh_att_class& a : wpna) convert_attachment(a, pos);
  for (veh_att_class& a : obja) convert_attachment(a, pos);
  for (veh_lite_class& l : lite) convert_attachment(l, pos);
  for (veh_door_class& d : door) convert_panel(d, pos);
  for (veh_door_class& s : sbrk) {
    convert_panel(s, pos);
    s.area = std::fabs(s.area) * veh_sqft_to_sqm;
  }
  for (int c = 0; c < veh_chutes; ++c) pos.point(acf_chute_x[c], acf_chute_y[c], acf_chute_z[c]);

  // Last, the single coordinates and the reference point itself.
  for (float* v : {&acf_jato_Y, &acf_tow_hook_Y, &acf_win_hook_Y, &acf_m_displaced_Y}) *v = pos.y(*v);
  for (float* v : {&acf_jato_Z, &acf_tow_hook_Z, &acf_win_hook_Z, &acf_water_rud_Z}) *v = pos.z(*v);
  acf_cgY_zav_ref = acf_cgY;
  acf_cgZ_zav_ref = acf_cgZ;
  acf_cgY = pos.y(acf_cgY);
  acf_cgZ = pos.z(acf_cgZ);
  // At least 1 cm before and behind the reference point; fmin and fmax
  // also give the bound for a value that is not a number.
  acf_cgZ_fwd = std::fmin(pos.z(acf_cgZ_fwd), -0.01f);
  acf_cgZ_aft = std::fmax(pos.z(acf_cgZ_aft), 0.01f);
  // Radii of gyration in feet become inertia per unit mass, m^2.
  for (float* v : {&acf_Jxx_unitmass, &acf_Jyy_unitmass, &acf_Jzz_unitmass}) {
    const float r = *v * veh_ft_to_m;
    *v = r * r;
  }

  is_metric = 1;
}
