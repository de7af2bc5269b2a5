// A four-seat single-engine high-wing trainer of the most common kind. The
// figures are the published ones for this class (type-certificate data
// sheets and owner's handbooks): span 36 ft, length 27 ft, 174 sq ft of wing
// (the reference area, counted through the cabin), maximum weight 2,450 lb,
// empty 1,450 lb, 40 US gal of usable fuel (240 lb of avgas at 6 lb/gal), a
// 160 hp carburetted four-cylinder engine turning a 75 in fixed-pitch climb
// propeller of 54 in pitch at up to 2,700 rpm, Vne 158 kt, Vno 127 kt, stall
// 49 kt clean and 42 kt with full flaps. Positions are in feet from the
// spinner, longitudinal arms growing aft.
#include "design_helpers.h"
#include "designs.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr int left_wing = 8, right_wing = 9, left_stab = 16, right_stab = 17, fin = 18, fuselage = 56;

void identity_and_limits(veh_class& v)
{
  set_text(v.acf_tailnum, "N172ZV");
  set_text(v.acf_author, "Zarvex");
  set_text(v.acf_descrip, "Four-seat single-engine high-wing trainer.");
  set_text(v.acf_ICAO, "C172");
  v.acf_asi_is_kts = 1;
  v.acf_cockpit_type = 0;
  v.acf_warn_stall = 1;
  v.acf_Vso_kts = 42.0f;
  v.acf_Vs_kts = 49.0f;
  v.acf_Vfe1_kts = 110.0f;
  v.acf_Vfem_kts = 85.0f;
  v.acf_Vno_kts = 127.0f;
  v.acf_Vne_kts = 158.0f;
  v.acf_Gpos = 3.8f;  // normal category
  v.acf_Gneg = -1.52f;
  v.acf_pe_xyz[0] = -1.0f;
  v.acf_pe_xyz[1] = 1.5f;
  v.acf_pe_xyz[2] = 8.5f;
}

void mass_and_fuel(veh_class& v)
{
  v.acf_m_empty = 1450.0f;
  v.acf_m_max = 2450.0f;
  v.acf_m_fuel_max_tot = 240.0f;
  v.acf_cgZ = 9.2f;
  v.acf_cgZ_fwd = 8.8f;
  v.acf_cgZ_aft = 9.6f;
  v.acf_cgZ_ref_ft = 9.2f;
  for (int t = 0; t < 2; ++t) {
    v.acf_tank_rat[t] = 0.5f;
    v.acf_tank_xyz[t][0] = t == 0 ? -7.0f : 7.0f;
    v.acf_tank_xyz[t][1] = 3.6f;
    v.acf_tank_xyz[t][2] = 9.5f;
  }
}

void engine(veh_class& v)
{
  v.acf_num_engn = 1;
  v.acf_num_prop = 1;
  v.acf_num_xmsn = 1;  // engine and propellers share one transmission
  v.acf_rotor_mi_rat = 1.0f;  // blades as heavy as solid aluminium of their shape
  v.engn[0].type = RCP_CRB;
  v.engn[0].engn_mass = 290.0f;
  v.acf_power_max_limit = 160.0f;
  v.acf_max_MP_limit = 29.92f;
  v.acf_RSC_idlespeed_ENGN = 650.0f;
  v.acf_RSC_mingreen_ENGN = 2100.0f;
  v.acf_RSC_maxgreen_ENGN = 2700.0f;
  v.acf_RSC_redline_ENGN = 2700.0f;
  v.acf_throt_max_fwd_nrm = 1.0f;
  v.acf_throt_max_fwd_emr = 1.0f;
  v.acf_fuel_intro_time_prop = 2.0f;
  // Closed throttle holds a 600 rpm ground idle; any less and the engine
  // stops on the ramp.
  v.acf_idle_rat[0] = 1.0f;
  v.acf_idle_rat[1] = 1.0f;
  v.acf_starter_rat = 1.0f;
  v.acf_throt_time_prop = 2.0f;
  v.acf_SFC_alt_lo_PRP = 0.0f;  // about 0.5 lb/hp/h rich at full power
  v.acf_SFC_half_lo_PRP = 0.45f;
  v.acf_SFC_full_lo_PRP = 0.50f;
  v.acf_SFC_alt_hi_PRP = 10000.0f;
  v.acf_SFC_half_hi_PRP = 0.43f;
  v.acf_SFC_full_hi_PRP = 0.48f;
  v.acf_ff_rat_idle_PRP = 0.08f;
  v.part[0].part_z = 0.5f;
  veh_prop_class& p = v.prop[0];
  p.prop_type = 0;
  p.prop_dir = 1.0f;
  p.num_blades = 2.0f;
  p.prop_mass = 30.0f;
  p.prop_gear_rat = 1.0f;
  // Fixed pitch: the blade angles are its twist alone.
  p.min_pitch = 0.0f;
  p.max_pitch = 0.0f;
  // 54 in of pitch: the blade's helix at 2,400 rpm is that of 106.6 kt.
  p.des_rpm_prp = 2400.0f;
  p.des_kts_acf = 106.6f;
  wing_shape blade;
  blade.z = 0.5f;
  blade.els = 10;
  blade.root_chord = 0.45f;
  blade.tip_chord = 0.25f;
  blade.semilen = 3.125f;  // 75 in diameter
  blade.root_foil = blade.tip_foil = "naca4412_re2.afl";
  blade.root_foil_hi = blade.tip_foil_hi = "naca4412_re8.afl";
  set_wing(v, 0, blade);
  set_blade_twist(v, 0);
}

void airframe(veh_class& v)
{
  body_shape hull;
  hull.length = 27.0f;
  hull.radius = 2.1f;
  hull.nose = 0.15f;
  hull.tail = 0.55f;
  hull.tail_radius = 0.4f;
  // Most of the cabin sits in the slipstream, which counts apart: at full
  // power in the climb the wash raises the cabin's dynamic pressure by a
  // third or more, so its own coefficient is that of a clean cabin.
  hull.cd = 0.16f;
  set_body(v, fuselage, hull);

  // Each panel from the middle of the cabin roof to the tip, so the wing
  // carries the lift of its whole reference area: 5.33 ft of chord inboard
  // tapering to 3.7 ft at the tip, taken as one straight taper of the same
  // area.
  wing_shape wing;
  wing.y = 3.5f;
  wing.z = 8.5f;
  wing.els = 6;
  wing.root_chord = 5.6f;
  wing.tip_chord = 4.07f;
  wing.semilen = 18.0f;
  wing.dihedral = 1.7f;
  wing.root_foil = wing.tip_foil = "naca4412_re2.afl";
  wing.root_foil_hi = wing.tip_foil_hi = "naca4412_re8.afl";
  set_wing(v, right_wing, wing);
  wing.x = -wing.x;
  wing.side = -1.0f;
  set_wing(v, left_wing, wing);
  for (int w : {left_wing, right_wing}) {
    veh_wing_class& g = v.wing[static_cast<std::size_t>(w)];
    mark_elements(g.flap1, 0, 2);
    mark_elements(g.ailn1, 3, 5);
    // Washed out 3 degrees, from 0.5 at the root to -2.5 at the tip, so the
    // root stalls first; the cambered section's zero-lift line still meets
    // the air some 4 degrees above the cabin floor at the root.
    constexpr float root_incidence = 0.5f, washout = 3.0f;
    for (int e = 0; e < g.els; ++e)
      g.incidence[e] = root_incidence - washout * static_cast<float>(e) / static_cast<float>(g.els - 1);
  }

  wing_shape stab;
  stab.x = 0.4f;
  stab.y = 0.5f;
  stab.z = 23.0f;
  stab.els = 3;
  stab.root_chord = 3.8f;
  stab.tip_chord = 3.0f;
  stab.semilen = 5.3f;
  stab.root_foil = stab.tip_foil = "naca0012_re6.afl";
  stab.root_foil_hi = stab.tip_foil_hi = "naca0012_re30.afl";
  set_wing(v, right_stab, stab);
  stab.x = -stab.x;
  stab.side = -1.0f;
  set_wing(v, left_stab, stab);
  for (int w : {left_stab, right_stab}) mark_elements(v.wing[static_cast<std::size_t>(w)].elev1, 0, 2);

  wing_shape tail = stab;
  tail.x = 0.0f;
  tail.y = 1.5f;
  tail.z = 22.0f;
  tail.side = 1.0f;
  tail.root_chord = 4.5f;
  tail.tip_chord = 2.5f;
  tail.semilen = 5.0f;
  tail.sweep = 35.0f;
  tail.dihedral = 90.0f;
  set_wing(v, fin, tail);
  add_outside_lights(v, wing, tail, 0.0f, 27.0f);
  mark_elements(v.wing[fin].rudd1, 0, 2);
}

void controls(veh_class& v)
{
  v.acf_flap_EQ = 1;
  v.acf_ailn1_up = 20.0f;
  v.acf_ailn1_dn = 15.0f;
  v.acf_ailn1_cratR = v.acf_ailn1_cratT = 0.25f;
  v.acf_elev1_up = 28.0f;
  v.acf_elev1_dn = 23.0f;
  v.acf_elev1_cratR = v.acf_elev1_cratT = 0.4f;
  v.acf_rudd1_lf = v.acf_rudd1_rt = 17.0f;
  v.acf_rudd1_cratR = v.acf_rudd1_cratT = 0.4f;
  v.acf_elev_up_trim = 10.0f;
  v.acf_elev_dn_trim = 10.0f;
  v.acf_elev_trim_time = 8.0f;
  // Single-slotted flaps with detents 10, 20 and 30 degrees.
  v.acf_flap1_type = 1;
  v.acf_flap1_cl = 0.9f;
  v.acf_flap1_cd = 0.05f;
  v.acf_flap1_cm = -0.1f;
  v.acf_flap1_cratR = v.acf_flap1_cratT = 0.3f;
  v.acf_flap_deftime = 8.0f;
  v.acf_flap_detents = 3;
  const float detent[4] = {0.0f, 10.0f, 20.0f, 30.0f};
  for (int d = 0; d < 4; ++d) v.acf_flap1_dn[d] = detent[d];
}

// A 28-volt system on one bus: a 24-volt battery of 13.6 Ah, a 60 A
// engine-driven alternator, the electric flaps, radios, lights and the
// starter all on that bus.
void electrics(veh_class& v)
{
  set_single_bus_system(v, 13.6f, 40.0f, 60.0f);
  using namespace equip;
  // The nav-com sets below: the pilot talks to ATC and hears the ATIS.
  v.acf_has_com_radios = 1;
  set_elec_loads(v, {{navcom1, 1, 5.0f},
                     {navcom2, 1, 5.0f},
                     {gps1, 1, 2.0f},
                     {transponder, 1, 2.0f},
                     {marker, 1, 0.5f},
                     {flap_actuator, 1, 10.0f},
                     {autopilot, 1, 1.0f},
                     {autopilot_servos, 1, 2.0f},
                     {lite_nav, 1, 4.0f},
                     {lite_strobe, 1, 4.0f},
                     {lite_beacon, 1, 3.0f},
                     {lite_taxi, 1, 4.0f},
                     {lite_landing, 1, 8.0f},
                     {lite_instruments, 1, 1.0f},
                     {lite_flood, 1, 1.0f},
                     {pitot_heat1, 1, 8.0f},
                     {starter, 1, 0.0f}});
}

// Fixed tricycle gear with single wheels, steerable nose wheel.
void gear(veh_class& v)
{
  v.acf_gear_EQ = 1;
  // Small low-pressure tires on dry pavement roll at the top of the 0.03-0.05
  // range of that surface.
  v.acf_roll_co = 0.05f;
  v.acf_brake_co = 0.5f;
  const float x[3] = {0.0f, -4.2f, 4.2f};
  const float z[3] = {3.0f, 10.5f, 10.5f};
  for (int g = 0; g < 3; ++g) {
    veh_gear_class& r = v.gear[static_cast<std::size_t>(g)];
    r.gear_type = 2;
    r.gear_brakes = g == 0 ? 0 : 1;
    r.dep_rat = 1.0f;
    r.gear_x = x[g];
    r.gear_y = -1.5f;
    r.gear_z = z[g];
    r.leg_len = 2.3f;
    r.tire_radius = 0.7f;
    r.tire_swidth = 0.5f;
    r.steerdeg_lospeed = g == 0 ? 10.0f : 0.0f;
    r.steerdeg_hispeed = g == 0 ? 10.0f : 0.0f;
    set_gear_spring(r, (g == 0 ? 0.2f : 0.4f) * v.acf_m_max, 0.35f);
  }
}

}  // namespace

void fill_light_single(veh_class& v)
{
  identity_and_limits(v);
  mass_and_fuel(v);
  engine(v);
  airframe(v);
  controls(v);
  gear(v);
  electrics(v);
  // Resting on its gear: the reference point above the ground (ft) and the
  // pitch (deg), from the gear geometry less the static deflection.
  v.acf_h_eqlbm = 4.1f;
  v.acf_the_eqlbm = 0.0f;
}
