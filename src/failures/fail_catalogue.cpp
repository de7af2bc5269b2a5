/*
 * Turns a failure index into its label and tells whether the failure is electrical, using two
 * constant tables and some index arithmetic. A label lookup tries the stand-alone entries first,
 * then gear actuators and tires, then the per-engine families; what remains up to 491 is named
 * after an aircraft part. One private routine builds both the label shown to the user and the key
 * for files, which differ in translation and in a few replaced characters. Gear names are worked
 * out from the first aircraft in veh, so those labels depend on what is loaded there.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include "failures/fail.h"
#include "failures/fail_catalogue.h"
#include "fm/flt.h"
#include "shell/alerts.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

// A failure with a label of its own. The index is stored because the table has gaps: 110 follows
// directly after 89, so an entry's position is not its failure number.
struct single_entry {
  // Must be unique, since the search stops at the first match. It must also stay out of the gear,
  // tire, engine and part ranges, because an entry here wins over them.
  int index;
  // The English source text. It goes to the translator for the user and, untranslated, becomes the
  // file key, so rewording it changes both.
  const char* label;
  const char* dref;  // the name under "sim/operation/failures/", empty for none
  // What fail_is_esys answers for this index, as 1 or 0.
  bool esys;
};

// The failures that stand alone, with the text the user sees.
constexpr single_entry singles[] = {
    {0, "VASI/PAPI lights", "rel_vasi", false},
    {1, "runway lights", "rel_rwy_lites", false},
    {2, "control lock still in!", "rel_conlock", false},
    {3, "door still open!", "rel_door_open", false},
    {4, "external power still on!", "rel_ex_power_on", false},
    {5, "passenger O-2 on!", "rel_pass_o2_on", false},
    {6, "fuel cap left off!", "rel_fuelcap", false},
    {7, "water in fuel!", "rel_fuel_water", false},
    {8, "fueled with wrong gas!|(aircraft was fueled with Jet-A into a prop or vice-versa)", "rel_fuel_type", false},
    {9, "fuel tank vent block #1", "rel_fuel_block0", false},
    {10, "fuel tank vent block #2", "rel_fuel_block1", false},
    {11, "fuel tank vent block #3", "rel_fuel_block2", false},
    {12, "fuel tank vent block #4", "rel_fuel_block3", false},
    {13, "fuel tank vent block #5", "rel_fuel_block4", false},
    {14, "fuel tank vent block #6", "rel_fuel_block5", false},
    {15, "fuel tank vent block #7", "rel_fuel_block6", false},
    {16, "fuel tank vent block #8", "rel_fuel_block7", false},
    {17, "fuel tank vent block #9", "rel_fuel_block8", false},
    {18, "bird strike", "rel_bird_strike", false},
    {19, "microburst", "rel_wind_shear", false},
    {20, "vertigo", "rel_make_vertigo", false},
    {21, "smoke in cockpit", "rel_smoke_cpit", false},
    {22, "vacuum pump #1", "rel_vacuum", false},
    {23, "vacuum pump #2", "rel_vacuum2", false},
    {24, "pitot-tube #1 blockage", "rel_pitot", false},
    {25, "pitot-tube #2 blockage", "rel_pitot2", false},
    {26, "static-port #1 blockage", "rel_static", false},
    {27, "static-port #2 blockage", "rel_static2", false},
    {28, "static-port #1 error", "rel_static1_err", false},
    {29, "static-port #2 error", "rel_static2_err", false},
    {30, "electrical bus #1", "rel_esys", true},
    {31, "electrical bus #2", "rel_esys2", true},
    {32, "electrical bus #3", "rel_esys3", true},
    {33, "electrical bus #4", "rel_esys4", true},
    {34, "electrical bus #5", "rel_esys5", true},
    {35, "electrical bus #6", "rel_esys6", true},
    {36, "inverter #1", "rel_invert0", true},
    {37, "inverter #2", "rel_invert1", true},
    {38, "HVAC system", "rel_HVAC", true},
    {39, "pilot airspeed indicator", "rel_ss_asi", false},
    {40, "pilot artificial horizon", "rel_ss_ahz", false},
    {41, "pilot altimeter", "rel_ss_alt", false},
    {42, "pilot turn indicator", "rel_ss_tsi", false},
    {43, "pilot heading indicator", "rel_ss_dgy", false},
    {44, "pilot vertical velocity", "rel_ss_vvi", false},
    {45, "copilot airspeed indicator", "rel_cop_asi", false},
    {46, "copilot artificial horizon", "rel_cop_ahz", false},
    {47, "copilot altimeter", "rel_cop_alt", false},
    {48, "copilot turn indicator", "rel_cop_tsi", false},
    {49, "copilot heading indicator", "rel_cop_dgy", false},
    {50, "copilot vertical velocity", "rel_cop_vvi", false},
    {51, "EFIS PFD", "rel_efis_1", true},
    {52, "EFIS MFD", "rel_efis_2", true},
    {53, "AOA indicator", "rel_AOA", true},
    {54, "stall warning system", "rel_stall_warn", true},
    {55, "gear warning system", "rel_gear_warning", false},
    {56, "nav/com-1 radio", "rel_nav1", true},
    {57, "nav/com-2 radio", "rel_nav2", true},
    {58, "ADF 1", "rel_adf1", true},
    {59, "ADF 2", "rel_adf2", true},
    {60, "GPS 1", "rel_gps", true},
    {61, "GPS 2", "rel_gps2", true},
    {62, "DME", "rel_dme", true},
    {63, "localizer antennae", "rel_loc", false},
    {64, "glideslope antennae", "rel_gls", false},
    {65, "WAAS GP reciever", "rel_gp", false},
    {66, "transponder", "rel_xpndr", true},
    {67, "marker beacons", "rel_marker", true},
    {68, "yaw control LEFT", "rel_fc_rud_L", false},
    {69, "yaw control RIGHT", "rel_fc_rud_R", false},
    {70, "roll control LEFT", "rel_fc_ail_L", false},
    {71, "roll control RIGHT", "rel_fc_ail_R", false},
    {72, "pitch control UP", "rel_fc_elv_U", false},
    {73, "pitch control DOWN", "rel_fc_elv_D", false},
    {74, "rudder trim actuator", "rel_trim_rud", true},
    {75, "aileron trim actuator", "rel_trim_ail", true},
    {76, "elevator trim actuator", "rel_trim_elv", true},
    {77, "rudder trim runaway", "rel_rud_trim_run", false},
    {78, "aileron trim runaway", "rel_ail_trim_run", false},
    {79, "elevator trim runaway", "rel_elv_trim_run", false},
    {80, "slats", "rel_fc_slt", true},
    {81, "flap actuator system", "rel_flap_act", true},
    {82, "left flap activate", "rel_fc_L_flp", false},
    {83, "right flap activate", "rel_fc_R_flp", false},
    {84, "left flap remove", "rel_L_flp_off", false},
    {85, "right flap remove", "rel_R_flp_off", false},
    {86, "left brakes", "rel_lbrakes", false},
    {87, "right brakes", "rel_rbrakes", false},
    {88, "gear actuator system", "rel_gear_act", true},
    {89, "gear indicator system", "rel_gear_ind", false},
    {110, "autopilot computer", "rel_otto", true},
    {111, "autopilot runaway", "rel_auto_runaway", false},
    {112, "autopilot servos", "rel_auto_servos", true},
    {113, "autopilot servo: aileron", "rel_servo_ailn", false},
    {114, "autopilot servo: elevator", "rel_servo_elev", false},
    {115, "yaw-damper", "rel_servo_rudd", true},
    {116, "auto-throttle", "rel_servo_thro", true},
    {117, "stability augmentation", "rel_stbaug", true},
    {118, "tail-rotor transmission", "rel_trotor", false},
    {119, "auto-feather", "rel_feather", false},
    {120, "prop sync", "rel_prop_sync", true},
    {121, "throttle jam at idle", "rel_throt_lo", false},
    {122, "throttle jam at max", "rel_throt_hi", false},
    {123, "throttle jam at current", "rel_fc_thr", false},
    {124, "lites: nav", "rel_lites_nav", true},
    {125, "lites: strobe", "rel_lites_strobe", true},
    {126, "lites: beacon", "rel_lites_beac", true},
    {127, "lites: taxi", "rel_lites_taxi", true},
    {128, "lites: landing", "rel_lites_land", true},
    {129, "lites: instruments", "rel_lites_ins", true},
    {130, "lites: floodlight", "rel_clights", true},
    {131, "lites: HUD", "rel_lites_hud", true},
    {132, "bleed air: left engine", "rel_bleed_air_lft", false},
    {133, "bleed air: right engine", "rel_bleed_air_rgt", false},
    {134, "bleed-air: APU", "rel_APU_press", false},
    {135, "slow depressurization", "rel_depres_slow", false},
    {136, "rapid depressurization", "rel_depres_fast", false},
    {137, "engine-driven hydraulic pump #1", "rel_hydpmp", false},
    {138, "engine-driven hydraulic pump #2", "rel_hydpmp2", false},
    {139, "engine-driven hydraulic pump #3", "rel_hydpmp3", false},
    {140, "engine-driven hydraulic pump #4", "rel_hydpmp4", false},
    {141, "engine-driven hydraulic pump #5", "rel_hydpmp5", false},
    {142, "engine-driven hydraulic pump #6", "rel_hydpmp6", false},
    {143, "engine-driven hydraulic pump #7", "rel_hydpmp7", false},
    {144, "engine-driven hydraulic pump #8", "rel_hydpmp8", false},
    {145, "elec hydraulic pump", "rel_hydpmp_ele", false},
    {146, "leak hydraulic system #1", "rel_hydleak", false},
    {147, "leak hydraulic system #2", "rel_hydleak2", false},
    {148, "overpressure hydraulic system #1", "rel_hydoverp", false},
    {149, "overpressure hydraulic system #2", "rel_hydoverp2", false},
    {150, "ice: all systems", "rel_antice", true},
    {151, "ice: window heat", "rel_ice_window_heat", true},
    {152, "ice: inlet heat 1", "rel_ice_inlet_heat", true},
    {153, "ice: inlet heat 2", "rel_ice_inlet_heat2", true},
    {154, "ice: prop heat 1", "rel_ice_prop_heat", true},
    {155, "ice: prop heat 2", "rel_ice_prop_heat2", true},
    {156, "ice: pitot heat 1", "rel_ice_pitot_heat1", true},
    {157, "ice: pitot heat 2", "rel_ice_pitot_heat2", true},
    {158, "ice: static heat 1", "rel_ice_static_heat", true},
    {159, "ice: static heat 2", "rel_ice_static_heat2", true},
    {160, "ice: AOA heat 1", "rel_ice_AOA_heat", true},
    {161, "ice: AOA heat 2", "rel_ice_AOA_heat2", true},
    {162, "ice: wing heat left", "rel_ice_surf_heat", true},
    {163, "ice: wing heat right", "rel_ice_surf_heat2", true},
    {164, "ice: engn alt air 1", "rel_ice_alt_air1", false},
    {165, "ice: engn alt air 2", "rel_ice_alt_air2", false},
    {166, "ice: detector", "rel_ice_detect", true},
    {167, "RPM 1", "rel_RPM_ind_0", false},
    {168, "RPM 2", "rel_RPM_ind_1", false},
    {169, "manifold pressure 1", "rel_MP_ind_0", false},
    {170, "manifold pressure 2", "rel_MP_ind_1", false},
    {171, "ITT 1", "rel_ITTind0", false},
    {172, "ITT 2", "rel_ITTind1", false},
    {173, "EGT 1", "rel_EGT_ind_0", false},
    {174, "EGT 2", "rel_EGT_ind_1", false},
    {175, "CHT 1", "rel_CHT_ind_0", false},
    {176, "CHT 2", "rel_CHT_ind_1", false},
    {177, "EPR 1", "rel_EPRind0", false},
    {178, "EPR 2", "rel_EPRind1", false},
    {179, "torque 1", "rel_TRQind0", false},
    {180, "torque 2", "rel_TRQind1", false},
    {181, "N1 1", "rel_N1_ind0", false},
    {182, "N1 2", "rel_N1_ind1", false},
    {183, "N2 1", "rel_N2_ind0", false},
    {184, "N2 2", "rel_N2_ind1", false},
    {185, "fuel flow 1", "rel_FF_ind0", false},
    {186, "fuel flow 2", "rel_FF_ind1", false},
    {187, "fuel pressure 1", "rel_fp_ind_0", false},
    {188, "fuel pressure 2", "rel_fp_ind_1", false},
    {189, "oil pressure 1", "rel_oilp_ind_0", false},
    {190, "oil pressure 2", "rel_oilp_ind_1", false},
    {191, "oil temp 1", "rel_oilt_ind_0", false},
    {192, "oil temp 2", "rel_oilt_ind_1", false},
    {193, "GPS rcvr in Garmin 430 #1", "rel_g430_gps1", false},
    {194, "GPS rcvr in Garmin 430 #2", "rel_g430_gps2", false},
    {195, "nav tuner in Garmin 430 #1", "rel_g430_rad1_tune", false},
    {196, "nav tuner in Garmin 430 #2", "rel_g430_rad2_tune", false},
    {197, "GIA 1", "rel_g_gia1", true},
    {198, "GIA 2", "rel_g_gia2", true},
    {199, "AHRS", "rel_g_arthorz", true},
    {200, "air data computer", "rel_adc_comp", true},
    {201, "GEA system", "rel_g_gea", true},
    {202, "airspeed", "rel_g_asi", false},
    {203, "altimeter", "rel_g_alt", false},
    {204, "magntmtr", "rel_g_magmtr", true},
    {205, "vvi", "rel_g_vvi", false},
    {206, "sensor error: MP", "rel_bad_mpr", false},
    {207, "sensor error: FF", "rel_bad_ff", false},
    {208, "sensor error: EGT", "rel_bad_egt", false},
    {209, "sensor error: ITT", "rel_bad_itt", false},
    {210, "sensor error: CHT", "rel_bad_cht", false},
    {211, "sensor error: rpm", "rel_bad_rpm", false},
    {212, "sensor error: oil P", "rel_bad_oilp", false},
    {213, "sensor error: oil T", "rel_bad_oilt", false},
    {214, "sensor failure: OAT", "rel_g_oat", false},
    {215, "fuel quantity indication", "rel_g_fuel", false},
    {216, "generator 1 amp indication", "rel_g_gen1", false},
    {217, "generator 2 amp indication", "rel_g_gen2", false},
    {218, "battery 1 amp indication", "rel_g_bat1", false},
    {219, "battery 2 amp indication", "rel_g_bat2", false},
    {220, "bus 1 volt indication", "rel_g_bus1", false},
    {221, "bus 2 volt indication", "rel_g_bus2", false},
    {222, "generator 1 lo volt", "rel_gen0_lo", false},
    {223, "generator 1 hi volt", "rel_gen0_hi", false},
    {224, "generator 2 lo volt", "rel_gen1_lo", false},
    {225, "generator 2 hi volt", "rel_gen1_hi", false},
    {226, "battery 1 lo volt", "rel_bat0_lo", false},
    {227, "battery 1 hi volt", "rel_bat0_hi", false},
    {228, "battery 2 lo volt", "rel_bat1_lo", false},
    {229, "battery 2 hi volt", "rel_bat1_hi", false},
    {492, "elec system overhead", "rel_gen_esys", true},
    {493, "avionics overhead", "rel_gen_avio", true},
    {494, "rel_bus0_plugin", "", false},
    {495, "rel_bus1_plugin", "", false},
    {496, "rel_bus2_plugin", "", false},
    {497, "rel_bus3_plugin", "", false},
};

// One row stands for eight failures. Unlike in singles, the position of a row matters: find_family
// computes it from the index, so the rows must stay in ascending order, eight apart and without a
// gap from 230 to 446.
struct family_entry {
  // Gives the engine number back from an index: 248 in the row that starts at 246 is 2, shown as
  // #3. It does not choose the row, so a wrong value here would misnumber the engines without any
  // error.
  int first;
  // Kept without a number, which label_of appends after translation, so one translated text serves
  // all eight engines.
  const char* label;
  // Holds for all eight engines of the row.
  bool esys;
};

// The per-engine failures: eight in a row, engine n at first + n - 1.
constexpr family_entry families[] = {
    {230, "left magneto", false},
    {238, "right magneto", false},
    {246, "engine fire", false},
    {254, "engine flame-out", false},
    {262, "engine fail", false},
    {270, "engine separation", false},
    {278, "engine-driven fuel pump FAIL", false},
    {286, "electric fuel pump", true},
    {294, "engine-driven fuel pump LO", false},
    {302, "fuel fluctuation", false},
    {310, "starter", false},
    {318, "hung start", false},
    {326, "hot start", false},
    {334, "compressor stall", false},
    {342, "runaway ITT", false},
    {350, "throttle governor", false},
    {358, "FADEC", false},
    {366, "generator", false},
    {374, "battery", false},
    {382, "igniter", false},
    {390, "engine-driven oil pump", false},
    {398, "prop governor fail-to-fine", false},
    {406, "prop governor fail-to-coarse", false},
    {414, "drive shaft", false},
    {422, "engine seize", false},
    {430, "reverser-fail", false},
    {438, "reverser-deploy", false},
    {446, "afterburner", false},
};

constexpr float arm_limit = 0.01f;  // a gear's arms and steering within this count as zero

// Searches the table from the start and returns a pointer into it, which stays valid because the
// table is constant and static. A null result is normal and tells the caller to try the computed
// ranges.
const single_entry* find_single(int i)
{
  const auto* it = std::find_if(std::begin(singles), std::end(singles), [i](const single_entry& e) { return e.index == i; });
  return it == std::end(singles) ? nullptr : it;
}

// Finds the row by integer division instead of a search: 293 gives (293 - 230) / 8 = 7, the
// electric fuel pump row. Returns null outside 230 to 453.
const family_entry* find_family(int i)
{
  // Both bounds are needed. Division truncates toward zero, so 229 would give -1 / 8 = 0 and pass
  // for a left magneto, while 454 would give row 28, one past the end of the table.
  if (i < fail_first_engine || i > fail_last_engine) return nullptr;
  return &families[(i - fail_first_engine) / fail_engine_group];
}

// The one place where the shown label and the file key part ways: with translate false the English
// text comes back unchanged.
std::string tr(const char* text, bool translate) { return translate ? UTL_translate_string(text) : std::string(text); }

// What the user calls gear g of the user's aircraft: by its steering and
// where it sits.
std::string gear_name(int g, bool translate)
{
  // This name stays when there is no aircraft, when g lies outside its gear list, or when the gear
  // is too near zero on the axis tested below.
  const char* name = "landing gear";
  // The conditions are evaluated from left to right, so veh[0] is touched only once the list is
  // known to hold an aircraft, and g is used as an index only after it has passed both bounds.
  if (!veh.empty() && g >= 0 && static_cast<std::size_t>(g) < veh[0].gear.size()) {
    const veh_gear_class& gear = veh[0].gear[static_cast<std::size_t>(g)];
    // Steering chooses the axis that names the gear: a steered gear is judged by gear_z alone, any
    // other by gear_x alone. A gear with 30 degrees of steering at gear_z = -5 is a nosewheel,
    // however far it sits to one side.
    if (gear.steerdeg_lospeed > arm_limit) {
      if (gear.gear_z > arm_limit) name = "tailwheel";
      else if (gear.gear_z < -arm_limit) name = "nosewheel";
    } else {
      // Positive gear_x is the right side. An unsteered gear at 0.005 is within the limit and so
      // remains plain "landing gear".
      if (gear.gear_x > arm_limit) name = "right main gear";
      else if (gear.gear_x < -arm_limit) name = "left main gear";
    }
  }
  return tr(name, translate);
}

// Works through the index ranges from the most specific to the most general. The order matters,
// because the last two returns do not test their lower bound and rely on the earlier steps having
// taken everything that is not a part.
std::string label_of(int i, bool translate)
{
  // Negative numbers become 0 and get the label of failure 0, with no alert.
  if (i < 1) i = 0;
  // Numbers from 498 up raise an alert and, should it return, yield an empty label. This keeps
  // them from reaching the last return, where 498 would ask for part 62.
  if (i >= fail_count) {
    MACIBM_alert(0, "Unknown failure type!", "", "", "", t_exit);
    return {};
  }
  // This has to come before the part names: 492 to 497 lie above the part range and are caught
  // here, otherwise 492 would be looked up as part 56.
  if (const single_entry* s = find_single(i)) return tr(s->label, translate);
  // 90 to 99 stand for gears 0 to 9. The suffix is added after the gear name is translated, so it
  // is English in every language.
  if (i >= fail_gear_actuator && i < fail_gear_actuator + fail_gears)
    return gear_name(i - fail_gear_actuator, translate) + " actuator (cannot be over-ridden)";
  // 100 to 109 stand for the same ten gears: 103 is the tire of gear 3, counted from 0. The suffix
  // is again left untranslated.
  if (i >= fail_tire && i < fail_tire + fail_gears) return gear_name(i - fail_tire, translate) + " tire";
  // The offset within the family is the engine counted from 0: 241 - 238 = 3, which reads "right
  // magneto #4".
  if (const family_entry* f = find_family(i)) return indexed_label(tr(f->label, translate), i - f->first);
  // Past the engine families the indexes left are 454 to 491. The first 22 are parts 8 to 29: 454
  // - 446 = 8 and 475 - 446 = 29. Part names take no translate flag, so the user's label and the
  // key start from the same text.
  if (i <= fail_last_wing_part) return partname(i - 446);
  // The part numbers jump from 29 to 40 while the failure indexes run on, so the offset is ten
  // smaller: 476 gives 40 and 491 gives 55.
  return partname(i - 436);
}

}  // namespace

// The number is not range-checked and the text is used as it comes, so a caller that wants a
// translation must do it first.
std::string indexed_label(const std::string& text, int n) { return text + " #" + std::to_string(n + 1); }

// Looks the index up in the same two tables as the labels, but without the clamp or the alert:
// gears, tires, parts and numbers outside the list all quietly give 0.
int fail_class::fail_is_esys(int i)
{
  // A stand-alone entry settles the answer even when its flag is false; the families are not
  // consulted then.
  if (const single_entry* s = find_single(i)) return s->esys ? 1 : 0;
  const family_entry* f = find_family(i);
  // The null test must come first, since most indexes that reach this point without an engine
  // family have no row to read. For 290 the row is the electric fuel pump, which gives 1; for 230
  // it is the left magneto, which gives 0.
  return f != nullptr && f->esys ? 1 : 0;
}

// The translated label is returned with its spaces and punctuation intact, so it is for display
// and does not match the key from grab_label_io.
std::string fail_class::grab_label_ui(int i) { return label_of(i, true); }

// Runs the same lookup without translation, then replaces the separators. Gear keys still follow
// the geometry of the loaded aircraft, because their names are computed.
std::string fail_class::grab_label_io(int i)
{
  // Keys in aircraft files stay the same whatever language is chosen.
  std::string out = label_of(i, false);
  // Characters are replaced one for one and runs are not merged, so "lites: nav" becomes
  // "lites__nav". Other signs stay: "engine fire #1" becomes "engine_fire_#1".
  for (char& c : out)
    if (c == ' ' || c == ':' || c == '/' || c == '\\') c = '_';
  return out;
}
