// The default aircraft: a large four-engine airliner of the 1990s generation.
// The figures are the widely published ones for this class of aircraft
// (manufacturer brochures, type-certificate data sheets and reference books
// such as Jane's): span 211 ft (64.4 m), length 232 ft (70.7 m), wing area
// about 5,650 sq ft with 37.5 degrees of quarter-chord sweep and 7 degrees of
// dihedral, maximum take-off weight 875,000 lb (397 t), operating empty weight
// about 394,000 lb (179 t), 57,000 US gal of fuel (about 383,000 lb at
// 6.7 lb/gal), four high-bypass turbofans of 56,750 lbf (252 kN) each, Vmo
// 365 kt and Mmo 0.92. Positions are in feet from the nose, longitudinal arms
// growing aft, vertical arms from the fuselage axis.
#include "design_helpers.h"
#include "designs.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr int left_wing = 8, right_wing = 9, left_stab = 16, right_stab = 17, fin = 18;
constexpr int first_pylon = 40, fuselage = 56, first_nacelle = 77;
constexpr float wing_root_incidence = 4.5f, wing_tip_incidence = 1.0f;  // deg

// Engines from left outboard to right outboard: lateral and longitudinal arm
// of the inlet, ft (about 40 % and 70 % of the half span).
constexpr float engine_x[4] = {-69.0f, -39.0f, 39.0f, 69.0f};
constexpr float engine_z[4] = {121.0f, 98.0f, 98.0f, 121.0f};
constexpr float engine_y[4] = {-8.0f, -10.0f, -10.0f, -8.0f};

void identity_and_limits(veh_class& v)
{
  set_text(v.acf_tailnum, "N744ZV");
  set_text(v.acf_author, "Zarvex");
  set_text(v.acf_descrip, "Four-engine long-range airliner, 416 seats in three classes.");
  set_text(v.acf_ICAO, "B744");
  v.acf_asi_is_kts = 1;
  v.acf_cockpit_type = 1;
  v.acf_warn_airliner = 1;
  v.acf_warn_gear = 1;
  v.acf_warn_stall = 1;
  v.acf_Vso_kts = 120.0f;   // full flaps, maximum landing weight
  v.acf_Vs_kts = 150.0f;    // clean, heavy
  v.acf_Vfe1_kts = 280.0f;  // flaps 1
  v.acf_Vfem_kts = 180.0f;  // flaps 30
  v.acf_Vle_kts = 270.0f;
  v.acf_Vno_kts = 340.0f;
  v.acf_Vne_kts = 365.0f;
  v.acf_Mmo = 0.92f;
  v.acf_Gpos = 2.5f;  // transport category limits
  v.acf_Gneg = -1.0f;
  v.acf_stall_warn_aoa = 14.0f;  // stick shaker, clean wing
  // The autopilot flies from the inertial reference (AHRS) attitude and heading.
  v.acf_otto_ah_source_type = 10;
  v.acf_otto_dg_source_type = 10;
  v.acf_pe_xyz[0] = -1.8f;  // captain's seat on the upper deck
  v.acf_pe_xyz[1] = 9.0f;
  v.acf_pe_xyz[2] = 17.0f;
}

void mass_and_fuel(veh_class& v)
{
  v.acf_m_empty = 394000.0f;
  v.acf_m_max = 875000.0f;
  v.acf_m_fuel_max_tot = 383000.0f;
  v.acf_cgZ = 113.0f;  // about 25 % of the 27.3 ft mean chord
  v.acf_cgZ_fwd = 108.0f;
  v.acf_cgZ_aft = 118.0f;
  v.acf_cgZ_ref_ft = 113.0f;
  // Centre tank, inboard and outboard mains, reserves and the tail tank.
  const float share[8] = {0.37f, 0.20f, 0.20f, 0.07f, 0.07f, 0.02f, 0.02f, 0.05f};
  const float x[8] = {0.0f, -25.0f, 25.0f, -60.0f, 60.0f, -80.0f, 80.0f, 0.0f};
  const float z[8] = {100.0f, 115.0f, 115.0f, 135.0f, 135.0f, 148.0f, 148.0f, 212.0f};
  for (int t = 0; t < 8; ++t) {
    v.acf_tank_rat[t] = share[t];
    v.acf_tank_xyz[t][0] = x[t];
    v.acf_tank_xyz[t][1] = t == 7 ? 4.0f : -6.0f;
    v.acf_tank_xyz[t][2] = z[t];
    v.acf_tank_psi[t] = 30.0f;
  }
}

void engines(veh_class& v)
{
  v.acf_num_engn = 4;
  v.acf_thrust_max_limit = 56750.0f;
  // Flat rated: the engine could give more than its rating at sea level,
  // and its control holds it to the rating up to about 2,000 ft; so it
  // keeps a little more of its thrust with speed and height than a plain
  // lapse.
  v.acf_crit_alt_mtr = 2000.0f;  // ft
  v.acf_fadec_allows_overboost = 0;
  v.acf_face_jet = 47.0f;  // 93 in fan
  v.acf_bypass_ratio = 5.0f;
  v.acf_max_mach_eff = 0.9f;
  v.acf_min_n1 = 20.0f;
  v.acf_spool_time_jet = 6.0f;
  v.acf_fan_rpm_for_n1_100 = 3280.0f;
  v.acf_idle_rat[0] = 1.0f;
  v.acf_idle_rat[1] = 1.0f;
  v.acf_throt_max_fwd_nrm = 1.0f;
  v.acf_throt_max_fwd_emr = 1.0f;
  v.acf_throt_max_rev = 0.8f;
  v.acf_thrust_rev_dep_time = 2.0f;
  v.acf_rev_thrust_EQ = 1;
  v.acf_fuel_intro_time_jet = 3.0f;
  v.acf_starter_rat = 1.0f;
  v.acf_throt_time_jet = 5.0f;
  v.acf_SFC_alt_lo_JET = 0.0f;  // about 0.36 lb/lbf/h at take-off, 0.55 in cruise
  v.acf_SFC_half_lo_JET = 0.39f;
  v.acf_SFC_full_lo_JET = 0.36f;
  v.acf_SFC_alt_hi_JET = 35000.0f;
  v.acf_SFC_half_hi_JET = 0.555f;
  v.acf_SFC_full_hi_JET = 0.53f;
  v.acf_ff_rat_idle_JET = 0.05f;
  v.acf_starter_is_air_driven = 1;
  for (int e = 0; e < 4; ++e) {
    v.engn[static_cast<std::size_t>(e)].type = JET_HIB;
    v.engn[static_cast<std::size_t>(e)].engn_mass = 9500.0f;
    veh_part_class& p = v.part[static_cast<std::size_t>(e)];
    p.part_x = engine_x[e];
    p.part_y = engine_y[e];
    p.part_z = engine_z[e];
    body_shape nacelle;
    nacelle.x = engine_x[e];
    nacelle.y = engine_y[e];
    nacelle.z = engine_z[e];
    nacelle.length = 22.0f;
    nacelle.radius = 4.6f;
    nacelle.nose = 0.1f;
    nacelle.tail = 0.3f;
    nacelle.tail_radius = 2.0f;
    set_body(v, first_nacelle + e, nacelle);
    wing_shape pylon;
    pylon.x = engine_x[e];
    pylon.y = engine_y[e] + 4.0f;
    pylon.z = engine_z[e] + 2.0f;
    pylon.els = 1;
    pylon.root_chord = 20.0f;
    pylon.tip_chord = 16.0f;
    pylon.semilen = 5.0f;
    pylon.dihedral = 90.0f;
    pylon.root_foil = "naca0009_re20.afl";
    pylon.root_foil_hi = "naca0009_re20.afl";
    pylon.tip_foil = "naca0009_re20.afl";
    pylon.tip_foil_hi = "naca0009_re20.afl";
    set_wing(v, first_pylon + e, pylon);
  }
  v.acf_hyd_max_p_eng = 3000.0f;
  for (int e = 0; e < 4; ++e) v.acf_hyd_engn_pump_0123[e] = 3;
  v.acf_hyd_gear = v.acf_hyd_flaps = v.acf_hyd_brakes = v.acf_hyd_nw_steer = v.acf_hyd_flightcons = 1;
  v.acf_auto_pressurization = 1;
  v.acf_max_press_diff = 8.9f;
}

void airframe(veh_class& v)
{
  body_shape hull;
  hull.length = 231.0f;
  hull.radius = 10.65f;  // 21.3 ft outside width
  hull.nose = 0.12f;
  hull.tail = 0.25f;
  hull.tail_radius = 1.5f;
  hull.cd = 0.1f;
  set_body(v, fuselage, hull);

  wing_shape wing;
  wing.x = 10.0f;
  wing.y = -5.0f;
  wing.z = 85.0f;
  wing.els = 8;
  wing.root_chord = 44.0f;
  wing.tip_chord = 13.0f;
  // Segment lengths run along the swept span line: 95.7 ft across (211.4 ft
  // span less the body) is 121.5 ft along a 37.5 degree sweep and 7 degrees
  // of dihedral.
  wing.semilen = 121.5f;
  wing.sweep = 37.5f;
  wing.dihedral = 7.0f;
  wing.incidence = wing_root_incidence;
  wing.root_foil = "supercritical_root_re15.afl";
  wing.root_foil_hi = "supercritical_root_re50.afl";
  wing.tip_foil = "supercritical_tip_re8.afl";
  wing.tip_foil_hi = "supercritical_tip_re25.afl";
  set_wing(v, right_wing, wing);
  wing.x = -wing.x;
  wing.side = -1.0f;
  set_wing(v, left_wing, wing);
  for (int w : {left_wing, right_wing}) {
    veh_wing_class& g = v.wing[static_cast<std::size_t>(w)];
    // Washed out from 4.5 degrees at the root to 1 at the tip: the body
    // flies level in cruise, and the tips stall last.
    for (int e = 0; e < wing.els; ++e)
      g.incidence[e] = wing_root_incidence + (wing_tip_incidence - wing_root_incidence) * static_cast<float>(e) /
                                                 static_cast<float>(wing.els - 1);
    mark_elements(g.flap1, 0, 5);
    mark_elements(g.slat1, 0, 7);
    mark_elements(g.spoi1, 2, 5);
    mark_elements(g.sbrk1, 0, 5);
    mark_elements(g.ailn1, 6, 7);
  }

  wing_shape stab;
  stab.x = 3.0f;
  stab.y = 3.0f;
  stab.z = 200.0f;
  stab.els = 4;
  stab.root_chord = 22.0f;
  stab.tip_chord = 7.0f;
  stab.semilen = 41.3f;  // 33 ft across (72.75 ft span) along 37 degrees of sweep
  stab.sweep = 37.0f;
  stab.dihedral = 7.0f;
  stab.root_foil = stab.tip_foil = "naca0012_re6.afl";
  stab.root_foil_hi = stab.tip_foil_hi = "naca0012_re30.afl";
  set_wing(v, right_stab, stab);
  stab.x = -stab.x;
  stab.side = -1.0f;
  set_wing(v, left_stab, stab);
  for (int w : {left_stab, right_stab}) {
    mark_elements(v.wing[static_cast<std::size_t>(w)].elev1, 0, 3);
    mark_elements(v.wing[static_cast<std::size_t>(w)].inc_trim, 0, 3);  // the pitch trim moves the whole stabiliser
  }

  wing_shape tail = stab;
  tail.x = 0.0f;
  tail.y = 10.0f;
  tail.z = 185.0f;
  tail.side = 1.0f;
  tail.root_chord = 34.0f;
  tail.tip_chord = 11.0f;
  tail.semilen = 45.3f;  // 32 ft tall along 45 degrees of sweep
  tail.sweep = 45.0f;
  tail.dihedral = 90.0f;
  set_wing(v, fin, tail);
  add_outside_lights(v, wing, tail, 0.0f, 231.0f);
  mark_elements(v.wing[fin].rudd1, 0, 3);
}

void controls(veh_class& v)
{
  v.acf_flap_EQ = v.acf_slat_EQ = v.acf_sbrk_EQ = 1;
  v.acf_con_smooth = 1;
  v.acf_ailn1_up = 20.0f;
  v.acf_ailn1_dn = 15.0f;
  v.acf_ailn1_cratR = v.acf_ailn1_cratT = 0.2f;
  v.acf_spoi1_up = 45.0f;
  v.acf_spoi1_cratR = v.acf_spoi1_cratT = 0.15f;
  v.acf_sbrk1_up_flit = 20.0f;
  v.acf_sbrk1_up_grnd = 60.0f;
  v.acf_sbrk1_cratR = v.acf_sbrk1_cratT = 0.15f;
  v.acf_speedbrake_ext_time = 1.5f;
  v.acf_speedbrake_ret_time = 1.5f;
  v.acf_sbrk_on_td_EQ = 1;
  v.acf_elev1_up = 25.0f;
  v.acf_elev1_dn = 17.0f;
  v.acf_elev1_cratR = v.acf_elev1_cratT = 0.3f;
  v.acf_rudd1_lf = v.acf_rudd1_rt = 30.0f;
  v.acf_rudd1_cratR = v.acf_rudd1_cratT = 0.3f;
  v.acf_stab_trim_up = 11.0f;
  v.acf_stab_trim_dn = 3.0f;
  v.acf_elev_trim_time = 20.0f;
  // Krueger flaps ahead of triple-slotted flaps with detents 1, 5, 10, 20, 25, 30.
  v.acf_slat1_type = 0;
  v.acf_slat1_inc = 8.0f;
  v.acf_flap1_type = 4;
  v.acf_flap1_cl = 1.3f;
  v.acf_flap1_cd = 0.07f;
  v.acf_flap1_cm = -0.15f;
  v.acf_flap1_cratR = 0.3f;
  v.acf_flap1_cratT = 0.25f;
  v.acf_flap_deftime = 40.0f;
  v.acf_flap_detents = 6;
  const float detent[7] = {0.0f, 1.0f, 5.0f, 10.0f, 20.0f, 25.0f, 30.0f};
  for (int d = 0; d < 7; ++d) {
    v.acf_flap1_dn[d] = detent[d];
    v.acf_slat1_dn[d] = d == 0 ? 0.0f : 1.0f;
  }
}

// Nose gear with two wheels, two body and two wing gears with four-wheel
// trucks: 18 wheels. Tyres of 49 in (nose and main alike).
void gear(veh_class& v)
{
  v.acf_gear_EQ = 1;
  v.acf_gear_retract = 1;
  v.acf_roll_co = 0.02f;
  v.acf_additonal_gear_flatplate = 40.0f;  // sq ft: wheel wells, bogie beams and brakes
  v.acf_brake_co = 0.5f;
  const int type[5] = {3, 5, 5, 5, 5};
  const float x[5] = {0.0f, -6.0f, 6.0f, -18.0f, 18.0f};
  // The main trucks stand behind the centre of gravity (113 ft) at every
  // fuel load, so the nose wheel keeps its share under full thrust.
  const float z[5] = {26.0f, 128.0f, 128.0f, 122.0f, 122.0f};
  for (int g = 0; g < 5; ++g) {
    veh_gear_class& r = v.gear[static_cast<std::size_t>(g)];
    r.gear_type = type[g];
    r.gear_brakes = g == 0 ? 0 : 1;
    r.dep_rat = 1.0f;
    r.gear_x = x[g];
    r.gear_y = -8.0f;
    r.gear_z = z[g];
    r.leg_len = 9.0f;
    r.cyc_time = 10.0f;
    r.tire_radius = 2.04f;
    r.tire_swidth = 1.5f;
    r.steerdeg_lospeed = g == 0 ? 70.0f : 0.0f;
    r.steerdeg_hispeed = g == 0 ? 7.0f : 0.0f;
    // At maximum weight the nose carries about 8 %, each main truck 23 %.
    set_gear_spring(r, (g == 0 ? 0.08f : 0.23f) * v.acf_m_max, 1.0f);
  }
}

}  // namespace

// Four 28-volt DC buses, one per engine generator (150 A each), the main
// battery on bus 1 and the APU battery on bus 2 (24 volts, 40 Ah each), the
// APU generator and ground power on bus 1, one static inverter. The
// captain's equipment hangs on buses 1 and 3, the first officer's on 2 and
// 4, so losing one bus leaves one side working.
void electrics(veh_class& v)
{
  v.acf_num_buses = 4;
  v.acf_num_batteries = 2;
  v.acf_num_generators = 4;
  v.acf_num_inverters = 1;
  for (int g = 0; g < 4; ++g) {
    v.acf_bus_gen_is_on[g] = g;
    v.acf_max_gen_amp_per_gen[g] = 150.0f;
  }
  v.acf_bus_bat_is_on[0] = 0;
  v.acf_bus_bat_is_on[1] = 1;
  v.acf_max_gen_amp0 = 75.0f;  // ground power and APU generator: four times this
  v.acf_has_APU_switch = 1;
  v.acf_nom_bat_volt = 24.0f;
  v.acf_nom_gen_volt = 28.0f;
  v.acf_red_lo_bat_volt = 20.0f;
  v.acf_battery_watt_hr_max = 24.0f * 40.0f;
  v.acf_max_bat_amp = 50.0f;
  // The nav-com sets below: the pilot talks to ATC and hears the ATIS.
  v.acf_has_com_radios = 1;
  using namespace equip;
  constexpr std::uint8_t captain = 0x5, first_officer = 0xA, both = 0x3, all = 0xF;
  set_elec_loads(v, {{hvac, both, 20.0f},
                     {efis_pfd, captain, 5.0f},
                     {efis_mfd, first_officer, 5.0f},
                     {stall_warning, both, 1.0f},
                     {navcom1, captain, 5.0f},
                     {navcom2, first_officer, 5.0f},
                     {adf1, captain, 1.5f},
                     {adf2, first_officer, 1.5f},
                     {gps1, captain, 2.0f},
                     {gps2, first_officer, 2.0f},
                     {dme, both, 2.0f},
                     {transponder, both, 3.0f},
                     {marker, captain, 0.5f},
                     {rudder_trim, both, 3.0f},
                     {aileron_trim, both, 3.0f},
                     {elevator_trim, both, 5.0f},
                     {flap_actuator, both, 5.0f},
                     {gear_actuator, both, 2.0f},
                     {autopilot, all, 3.0f},
                     {autopilot_servos, all, 5.0f},
                     {yaw_damper, both, 2.0f},
                     {autothrottle, both, 2.0f},
                     {lite_nav, captain, 5.0f},
                     {lite_strobe, first_officer, 10.0f},
                     {lite_beacon, captain, 5.0f},
                     {lite_taxi, 0xC, 15.0f},
                     {lite_landing, 0xC, 30.0f},
                     {lite_instruments, captain, 5.0f},
                     {lite_flood, first_officer, 3.0f},
                     {window_heat, 0xC, 20.0f},
                     {pitot_heat1, captain, 5.0f},
                     {pitot_heat2, first_officer, 5.0f}});
}

void fill_airliner(veh_class& v)
{
  identity_and_limits(v);
  mass_and_fuel(v);
  engines(v);
  airframe(v);
  controls(v);
  gear(v);
  electrics(v);
  // Resting on its gear: the reference point above the ground (ft) and the
  // pitch (deg), from the gear geometry less the static deflection.
  v.acf_h_eqlbm = 18.0f;
  v.acf_the_eqlbm = 0.4f;
}
