#pragma once
// Where the install aircraft's instruments sit: one layout per aircraft, in
// panel pixels with y up from the panel image's bottom row, each position
// the centre of the instrument. The aircraft files take their panel records
// from these (the 2-D panel, then the same set again for the 3-D cockpit's
// panel texture), and the panel pictures take their cut-outs from them.
#include <span>

namespace panel_art {

inline constexpr int bus_1 = 1;       // powered from electrical bus 1
inline constexpr int mechanical = 0;  // lighting modes by their number
inline constexpr int back_lit_manual = 1;
inline constexpr int glass_auto = 2;

struct panel_item {
  const char* type;   // instrument type name
  const char* label;  // record name, at most 19 characters
  float x, y;         // centre, panel pixels
  int bus;            // bus bits; 0 for an instrument that needs no power
  int lighting;
};

enum class panel_shape { full_width, centre_pod };

struct panel_layout {
  const char* aircraft;  // the aircraft file, relative to the install folder
  int width, height;     // the panel image
  int top;               // the glareshield's edge; the panel image is clear above it
  panel_shape shape;
  std::span<const panel_item> items;
};

// A four-seat trainer: the six basic flight instruments in two rows of
// three, a course indicator and tachometer beside them, fuel and oil on the
// left, the radio stack right of centre and a row of rocker switches below.
inline constexpr panel_item light_single_items[] = {
    {"asi_preset_GA_200", "airspeed", 190, 250, 0, back_lit_manual},
    {"horiz_vac", "attitude", 300, 250, 0, back_lit_manual},
    {"alt_GA", "altimeter", 410, 250, 0, back_lit_manual},
    {"ins_turn", "turn coordinator", 190, 140, bus_1, back_lit_manual},
    {"ins_DG", "heading", 300, 140, 0, back_lit_manual},
    {"vvi2k_GA", "vertical speed", 410, 140, 0, back_lit_manual},
    {"ins_VOR1_OBS", "nav 1 course", 520, 250, bus_1, back_lit_manual},
    {"eng_rnd_ENG", "tachometer", 520, 140, 0, back_lit_manual},
    {"ins_fuel_round_twin_GA", "fuel quantity", 80, 250, bus_1, back_lit_manual},
    {"eng_rnd_oilT_oilP", "oil", 80, 150, bus_1, back_lit_manual},
    {"rad_navcom1_GA", "nav com 1", 700, 260, bus_1, back_lit_manual},
    {"rad_transponder_GA", "transponder", 700, 190, bus_1, back_lit_manual},
    {"rad_GPS_430", "gps 1", 700, 100, bus_1, mechanical},
    {"han_flap_act_GA", "flaps", 880, 160, bus_1, mechanical},
    {"ott_stec55", "autopilot", 903, 285, bus_1, back_lit_manual},
    {"ins_clock_GA", "clock", 960, 200, 0, back_lit_manual},
    {"ins_hobbs", "hour meter", 960, 120, 0, mechanical},
    {"ott_altvvi_seldisp", "altitude selector", 910, 50, bus_1, back_lit_manual},
    {"but_battery", "battery", 150, 40, 0, mechanical},
    {"but_generator", "alternator", 195, 40, 0, mechanical},
    {"but_fuel_pump", "fuel pump", 240, 40, bus_1, mechanical},
    {"but_avionics", "avionics", 285, 40, bus_1, mechanical},
    {"but_bea_light", "beacon", 345, 40, bus_1, mechanical},
    {"but_land_light", "landing light", 390, 40, bus_1, mechanical},
    {"but_taxi_light", "taxi light", 435, 40, bus_1, mechanical},
    {"but_nav_light", "nav lights", 480, 40, bus_1, mechanical},
    {"but_strobe_light", "strobes", 525, 40, bus_1, mechanical},
};

// The captain's side of a four-engine airliner: the glass primary flight
// display (attitude, vertical speed, compass) between the standby airspeed
// and altimeter, the engine
// instruments in four columns (the n-th gauge of a kind shows engine n), then
// the gear lever, flap position and flap lever; on the right the
// navigation display over the ECAM, its layer buttons under the gear
// lever; the cabin pressure gauges under the altimeter, their selector
// under the standby airspeed, and the two hydraulic pressures.
inline constexpr panel_item airliner_items[] = {
    {"asi_adap_HM_nodig", "airspeed", 55, 300, 0, back_lit_manual},
    {"avidyne_PFD", "pfd", 262, 235, bus_1, mechanical},
    {"alt_HM", "altimeter", 469, 300, 0, back_lit_manual},
    {"eng_rnd_EPR", "epr 1", 560, 330, bus_1, back_lit_manual},
    {"eng_rnd_EPR", "epr 2", 640, 330, bus_1, back_lit_manual},
    {"eng_rnd_EPR", "epr 3", 720, 330, bus_1, back_lit_manual},
    {"eng_rnd_EPR", "epr 4", 800, 330, bus_1, back_lit_manual},
    {"eng_rnd_N1", "n1 1", 560, 255, bus_1, back_lit_manual},
    {"eng_rnd_N1", "n1 2", 640, 255, bus_1, back_lit_manual},
    {"eng_rnd_N1", "n1 3", 720, 255, bus_1, back_lit_manual},
    {"eng_rnd_N1", "n1 4", 800, 255, bus_1, back_lit_manual},
    {"eng_rnd_EGT", "egt 1", 560, 180, bus_1, back_lit_manual},
    {"eng_rnd_EGT", "egt 2", 640, 180, bus_1, back_lit_manual},
    {"eng_rnd_EGT", "egt 3", 720, 180, bus_1, back_lit_manual},
    {"eng_rnd_EGT", "egt 4", 800, 180, bus_1, back_lit_manual},
    {"eng_rnd_N2", "n2 1", 560, 105, bus_1, back_lit_manual},
    {"eng_rnd_N2", "n2 2", 640, 105, bus_1, back_lit_manual},
    {"eng_rnd_N2", "n2 3", 720, 105, bus_1, back_lit_manual},
    {"eng_rnd_N2", "n2 4", 800, 105, bus_1, back_lit_manual},
    {"gear_handle_HM", "gear", 920, 200, bus_1, mechanical},
    {"flap_ind_rnd", "flap position", 1020, 300, bus_1, back_lit_manual},
    {"han_flap_act_HM", "flaps", 1020, 170, bus_1, mechanical},
    {"EFIS_map_t_HM", "nav display", 1175, 290, bus_1, glass_auto},
    {"EFIS_map_mode", "map layer buttons", 917, 60, bus_1, glass_auto},
    {"ECAM_mode", "ecam", 1175, 100, bus_1, back_lit_manual},
    {"press_cabin_alt", "cabin altitude", 467, 180, bus_1, back_lit_manual},
    {"press_cabin_vvi", "cabin climb", 467, 95, bus_1, back_lit_manual},
    {"press_cabin_alt_set", "cabin alt selector", 57, 180, bus_1, back_lit_manual},
    {"sqr_hydP", "hyd press 1", 880, 330, bus_1, back_lit_manual},
    {"sqr_hydP", "hyd press 2", 928, 330, bus_1, back_lit_manual},
};

// A light turbine helicopter's centre pod: rotor and engine speed and
// torque on the left, the flight instruments in the middle, oil, radios and
// the electrical switches on the right, the transmission oil gauges beside
// the radios.
inline constexpr panel_item light_helicopter_items[] = {
    {"eng_rnd_helo", "rotor engine rpm", 130, 250, 0, back_lit_manual},
    {"eng_rnd_TRQ", "torque", 130, 140, bus_1, back_lit_manual},
    {"asi_adap_GA_nodig", "airspeed", 250, 250, 0, back_lit_manual},
    {"horiz_vac", "attitude", 360, 250, 0, back_lit_manual},
    {"alt_GA", "altimeter", 470, 250, 0, back_lit_manual},
    {"ins_DG", "heading", 360, 140, 0, back_lit_manual},
    {"vvi2k_GA", "vertical speed", 470, 140, 0, back_lit_manual},
    {"eng_rnd_oilT_oilP", "oil", 250, 145, bus_1, back_lit_manual},
    {"rad_navcom1_GA", "nav com 1", 680, 260, bus_1, back_lit_manual},
    {"rad_transponder_GA", "transponder", 680, 190, bus_1, back_lit_manual},
    {"but_battery", "battery", 620, 100, 0, mechanical},
    {"but_generator", "generator", 665, 100, 0, mechanical},
    {"but_avionics", "avionics", 710, 100, bus_1, mechanical},
    {"but_fuel_pump", "fuel pump", 755, 100, bus_1, mechanical},
    {"xmsn_oilP", "xmsn oil press", 550, 262, bus_1, back_lit_manual},
    {"xmsn_oilT", "xmsn oil temp", 550, 212, bus_1, back_lit_manual},
};

inline constexpr panel_layout install_panels[] = {
    {"Aircraft/General Aviation/Pipit 4/Pipit 4.acf", 1024, 768, 330, panel_shape::full_width, light_single_items},
    {"Aircraft/Heavy Metal/B747-400 Ostrel/747-400 Ostrel.acf", 1280, 768, 380, panel_shape::full_width,
     airliner_items},
    {"Aircraft/Helicopters/Wren 5T/Wren 5T.acf", 1024, 768, 320, panel_shape::centre_pod, light_helicopter_items},
};

}  // namespace panel_art
