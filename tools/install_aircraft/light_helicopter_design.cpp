// A five-seat light helicopter with one turboshaft, two-bladed teetering
// main rotor and two-bladed tail rotor, as the most common light turbine
// helicopters. The figures are the published ones for this class
// (type-certificate data sheets and flight manuals): main rotor 35.1 ft
// (10.7 m) across at 374 rpm, a tip speed of 690 ft/s, the mast 5 degrees
// forward, blades of 13 in chord with 10 degrees of washout; tail rotor
// 5.4 ft at 2,550 rpm; power turbine 100 % at 6,016 rpm; a 420 shp engine
// that the transmission allows 317 shp for take-off (100 % torque) and
// 270 shp continuous (85 %); maximum weight 3,200 lb, empty 1,713 lb,
// 91 US gal of fuel (610 lb of jet fuel at 6.7 lb/gal), Vne 130 kt.
// Positions are in feet from the nose, longitudinal arms growing aft.
#include "design_helpers.h"
#include "designs.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr int left_stab = 16, right_stab = 17, fin = 18, fuselage = 56;
constexpr float turbine_rpm = 6016.0f;
constexpr float main_rotor_rpm = 374.0f;
constexpr float tail_rotor_rpm = 2550.0f;
constexpr float mast_tilt_fwd = 5.0f;      // deg
constexpr float main_rotor_twist = -10.0f; // deg from root to tip
constexpr float tail_rotor_cant = 90.0f;   // deg: the shaft across the boom, thrust to the right

void identity_and_limits(veh_class& v)
{
  set_text(v.acf_tailnum, "N206ZV");
  set_text(v.acf_author, "Zarvex");
  set_text(v.acf_descrip, "Five-seat light turbine helicopter.");
  set_text(v.acf_ICAO, "B06");
  v.acf_asi_is_kts = 1;
  v.acf_cockpit_type = 4;
  v.acf_warn_lorot_EQ = 1;
  v.acf_warn_hirot_EQ = 1;
  v.acf_Vne_kts = 130.0f;
  v.acf_Vno_kts = 110.0f;
  v.acf_Gpos = 3.0f;
  v.acf_Gneg = -0.5f;
  v.acf_pe_xyz[0] = 1.0f;  // pilot on the right
  v.acf_pe_xyz[1] = 1.5f;
  v.acf_pe_xyz[2] = 4.0f;
}

void mass_and_fuel(veh_class& v)
{
  v.acf_m_empty = 1713.0f;
  v.acf_m_max = 3200.0f;
  v.acf_m_fuel_max_tot = 610.0f;
  v.acf_cgZ = 9.0f;  // under the mast
  v.acf_cgZ_fwd = 8.5f;
  v.acf_cgZ_aft = 9.5f;
  v.acf_cgZ_ref_ft = 9.0f;
  v.acf_tank_rat[0] = 1.0f;
  v.acf_tank_xyz[0][1] = 0.5f;
  v.acf_tank_xyz[0][2] = 10.0f;
}

void engine_and_rotors(veh_class& v)
{
  v.acf_num_engn = 1;
  v.acf_num_prop = 2;
  v.acf_num_xmsn = 1;  // engine and propellers share one transmission
  v.acf_rotor_mi_rat = 1.0f;  // blades as heavy as solid aluminium of their shape
  v.engn[0].type = TRB_FRE;
  v.engn[0].engn_mass = 160.0f;
  v.acf_power_max_limit = 317.0f;  // the transmission's take-off limit
  v.acf_crit_alt_mtr = 9300.0f;    // ft: where the engine's 420 shp has thinned to 317
  v.acf_TRQ_is_pcnt = 1;
  v.acf_green_hi_TRQ = 85.0f;  // continuous
  v.acf_yel_hi_TRQ = 1;        // five minutes for take-off
  v.acf_red_hi_TRQ = 100.0f;
  v.acf_trans_loss = 0.03f;  // gearboxes, tail-rotor shafting and accessory drives
  // Main gearbox oil: the square gauges' full scale and the pressure's green band.
  v.acf_max_xmsn_P = 100.0f;  // psi
  v.acf_green_lo_xmsn_P = 30.0f;
  v.acf_green_hi_xmsn_P = 70.0f;
  v.acf_max_xmsn_T = 110.0f;  // deg C
  v.acf_RSC_idlespeed_ENGN = 4000.0f;
  v.acf_RSC_mingreen_ENGN = 5900.0f;
  v.acf_RSC_maxgreen_ENGN = turbine_rpm;
  v.acf_RSC_redline_ENGN = 6100.0f;
  v.acf_throt_max_fwd_nrm = 1.0f;
  v.acf_throt_max_fwd_emr = 1.0f;
  v.acf_govnr_EQ = 1;
  v.acf_spool_time_jet = 4.0f;
  v.acf_fuel_intro_time_prop = 3.0f;
  v.acf_idle_rat[0] = 1.0f;  // the gas generator idles with the lever closed
  v.acf_idle_rat[1] = 1.0f;
  v.acf_starter_rat = 1.0f;
  v.acf_throt_time_prop = 3.0f;
  v.acf_SFC_alt_lo_PRP = 0.0f;  // about 0.65 lb/shp/h at full power
  v.acf_SFC_half_lo_PRP = 0.80f;
  v.acf_SFC_full_lo_PRP = 0.65f;
  v.acf_SFC_alt_hi_PRP = 10000.0f;
  v.acf_SFC_half_hi_PRP = 0.78f;
  v.acf_SFC_full_hi_PRP = 0.63f;
  v.acf_ff_rat_idle_PRP = 0.15f;
  v.acf_cyclic_def_elev = 12.0f;
  v.acf_cyclic_def_ailn = 10.0f;

  // Main rotor on the mast above the cabin, the mast leaning forward so the
  // cabin rides level in cruise; collective 0 to 15 degrees at 3/4 radius.
  v.part[0].part_y = 7.5f;
  v.part[0].part_z = 9.0f;
  v.part[0].part_the = 90.0f - mast_tilt_fwd;
  veh_prop_class& main = v.prop[0];
  main.prop_type = 3;
  main.prop_dir = 1.0f;
  main.num_blades = 2.0f;
  main.prop_mass = 160.0f;
  main.prop_gear_rat = turbine_rpm / main_rotor_rpm;
  main.min_pitch = 0.0f;
  main.max_pitch = 15.0f;
  main.des_rpm_prp = main_rotor_rpm;
  main.des_kts_acf = 100.0f;
  wing_shape blade;
  blade.y = 7.5f;
  blade.z = 9.0f;
  blade.els = 6;
  blade.root_chord = blade.tip_chord = 1.1f;
  blade.semilen = 17.55f;
  blade.root_foil = blade.tip_foil = "naca0012_re6.afl";
  blade.root_foil_hi = blade.tip_foil_hi = "naca0012_re30.afl";
  set_wing(v, 0, blade);
  v.wing[0].c_rat_for_RIB[0] = 0.25f;  // the grip at the hub
  // Washout along the blade, zero at 3/4 radius where the collective is read.
  for (int e = 0; e < blade.els; ++e) {
    const float r = (static_cast<float>(e) + 0.5f) / static_cast<float>(blade.els);
    v.wing[0].incidence[e] = main_rotor_twist * (r - 0.75f);
  }

  // Tail rotor on the left of the boom end, its shaft across the boom: it
  // pushes the tail right against the main rotor's torque.
  v.part[1].part_x = -0.8f;
  v.part[1].part_y = 2.5f;
  v.part[1].part_z = 31.5f;
  v.part[1].part_psi = tail_rotor_cant;
  veh_prop_class& tail = v.prop[1];
  tail.prop_type = 5;
  tail.prop_dir = 1.0f;
  tail.num_blades = 2.0f;
  tail.prop_mass = 10.0f;
  tail.prop_gear_rat = turbine_rpm / tail_rotor_rpm;
  tail.min_pitch = -8.0f;
  tail.max_pitch = 18.0f;
  tail.des_rpm_prp = tail_rotor_rpm;
  blade.y = 2.5f;
  blade.z = 31.5f;
  blade.els = 3;
  blade.root_chord = blade.tip_chord = 0.45f;
  blade.semilen = 2.7f;
  set_wing(v, 1, blade);
}

void airframe(veh_class& v)
{
  body_shape hull;
  hull.length = 32.0f;
  hull.radius = 2.4f;  // a cabin 4.3 ft wide and 5.3 ft tall
  hull.nose = 0.12f;
  hull.tail = 0.6f;
  hull.tail_radius = 0.5f;
  hull.cd = 0.3f;
  set_body(v, fuselage, hull);

  wing_shape stab;
  stab.x = 0.3f;
  stab.y = 0.5f;
  stab.z = 23.5f;
  stab.els = 2;
  stab.root_chord = 1.6f;
  stab.tip_chord = 1.4f;
  stab.semilen = 3.2f;
  stab.root_foil = stab.tip_foil = "naca0012_re6.afl";
  stab.root_foil_hi = stab.tip_foil_hi = "naca0012_re30.afl";
  set_wing(v, right_stab, stab);
  stab.x = -stab.x;
  stab.side = -1.0f;
  set_wing(v, left_stab, stab);

  wing_shape tail = stab;
  tail.x = 0.0f;
  tail.y = 1.0f;
  tail.z = 30.0f;
  tail.side = 1.0f;
  tail.root_chord = 2.6f;
  tail.tip_chord = 1.6f;
  tail.semilen = 3.5f;
  tail.sweep = 40.0f;
  tail.dihedral = 90.0f;
  tail.root_foil = tail.tip_foil = "naca0009_re3.afl";
  tail.root_foil_hi = tail.tip_foil_hi = "naca0009_re20.afl";
  set_wing(v, fin, tail);
  add_outside_lights(v, stab, tail, 0.0f, 32.0f);
}

// Two skids under the cabin, each touching the ground ahead of and behind
// the centre of gravity, so the aircraft stands on four points.
void skids(veh_class& v)
{
  v.acf_skid_EQ = 1;
  v.acf_roll_co = 0.3f;
  v.acf_brake_co = 0.5f;
  constexpr float skid_x = 3.8f, skid_front_z = 5.0f, skid_back_z = 12.5f;
  for (int g = 0; g < 4; ++g) {
    veh_gear_class& r = v.gear[static_cast<std::size_t>(g)];
    r.gear_type = 1;
    r.dep_rat = 1.0f;
    r.gear_x = g % 2 == 0 ? -skid_x : skid_x;
    r.gear_y = -2.5f;
    r.gear_z = g < 2 ? skid_front_z : skid_back_z;
    r.leg_len = 1.5f;
    r.tire_radius = 0.1f;
    set_gear_spring(r, 0.25f * v.acf_m_max, 0.25f);
  }
}

// A 28-volt system on one bus: a 24-volt battery of 17 Ah and the engine's
// 150 A starter-generator, which turns the engine for a start and, once the
// gas producer is up to speed, charges the battery.
void electrics(veh_class& v)
{
  set_single_bus_system(v, 17.0f, 50.0f, 150.0f);
  using namespace equip;
  // The nav-com sets below: the pilot talks to ATC and hears the ATIS.
  v.acf_has_com_radios = 1;
  set_elec_loads(v, {{navcom1, 1, 5.0f},
                     {navcom2, 1, 5.0f},
                     {gps1, 1, 2.0f},
                     {transponder, 1, 2.0f},
                     {lite_nav, 1, 4.0f},
                     {lite_beacon, 1, 4.0f},
                     {lite_landing, 1, 8.0f},
                     {lite_instruments, 1, 1.0f},
                     {lite_flood, 1, 1.0f},
                     {pitot_heat1, 1, 8.0f},
                     {starter, 1, 0.0f}});
}

}  // namespace

void fill_light_helicopter(veh_class& v)
{
  identity_and_limits(v);
  mass_and_fuel(v);
  engine_and_rotors(v);
  airframe(v);
  skids(v);
  electrics(v);
  // Resting on its gear: the reference point above the ground (ft) and the
  // pitch (deg), from the gear geometry less the static deflection.
  v.acf_h_eqlbm = 3.85f;
  v.acf_the_eqlbm = 0.0f;
}
