#pragma once
// The instrument images the install aircraft's panels use: for each
// instrument type, its image path below the shared "cockpit/" folder, how it
// is drawn, the size of its background (the picture painted into the panel
// and the size its record's rectangle takes), and which numbered layer
// images ("-1.png" to "-4.png") and lit layers ("_LIT-1.png" ...) exist.
// The shared folder holds the day pictures; the panel build looks for lit
// pictures only in the aircraft's own folders, so each aircraft gets the lit
// pictures of the types it uses: the lit layers and, for faces whose
// markings glow, a lit background ("_LIT.png") painted into the lit panel.
// One table serves the generator, the panel records and the tests.
#include <cstring>

#include "glass_pfd_art.h"

namespace panel_art {

enum class art_kind {
  airspeed_printed,   // face with a printed non-linear knot scale
  airspeed_adaptive,  // blank face: the scale is drawn live from the design speeds
  attitude,
  altimeter_drums,    // three needles, pressure drums behind two windows
  altimeter_windows,  // three needles, pressure in a drum window
  turn_coordinator,
  heading_card,       // directional gyro: a turning compass card under a cover
  hsi,
  vertical_speed_2k,
  vertical_speed_6k,
  vor_obs,
  turn_needle,        // turn-and-slip: needle over a face with the ball's tube
  slip_tube,          // stand-alone inclinometer: plate, ball, lubber lines
  engine_round,       // one needle; scale drawn live
  engine_dual,        // two needles on one face (oil temperature and pressure)
  rotor_engine_rpm,   // rotor and engine speed on one face
  fuel_twin,
  nav_com,
  transponder,
  gps_430,
  stec_autopilot,
  toggle_switch,
  flap_lever,
  gear_lever,
  flap_indicator,
  map_display,   // navigation display: screen, swatches, label font, symbol sheet
  ecam_display,  // ECAM with its page keys: screen, pointers, keys, font
  square_gauge,     // needle about a pivot below a square face, under its frame
  cabin_selector,   // pressurisation knob with two drum windows
  cabin_dial,       // pressurisation needles
  stormscope,       // lightning dots under range rings
  thruster_button,  // push button, up and pressed
  weapon_console,   // plate round the console's own view
  glass_pfd,  // glass primary flight display: attitude, symbol sheet, face, font
  hud_horizon,   // head-up pitch ladder, symbols and window
  hud_airspeed,  // head-up tapes: window and digits
  hud_altitude,
  hud_radar,     // head-up radar: scope, aircraft symbols, font
  hud_weapons,   // head-up weapon readout: frame, font
  clock_face,    // panel clock: face, second, minute and hour hands
  hour_meter,    // hour meter: plate, digit drums, window frame
  altitude_selector,  // altitude and vertical-speed selector: plate, legends, digits
  engine_bar,          // bar gauge: bar texture, track frame, readout and label sheets
  engine_glass_bar,    // the same on a glass screen
  engine_glass_round,  // glass round dial: drum strips, needle, drum window, label sheet
  engine_sector,       // glass filled sector: sector colours, label sheet
  speed_tape,          // airspeed or Mach tape behind a window
  efis_map,            // EFIS moving map: screen, surrounds, rose, symbol sheet, bezel
  efis_layer_buttons,  // the map's layer-button strip: plate and key
  orbiter_prim,        // orbiter tapes: screen, font, tape digits
  orbiter_horz,        // orbiter plan view: screen, symbols, font
  orbiter_vert,        // orbiter profile view: screen, symbols, font
};

// Layer bits: bit n stands for layer image "-(n+1).png".
inline constexpr unsigned layer_1 = 1, layer_2 = 2, layer_3 = 4, layer_4 = 8;

struct instrument_image {
  const char* type;   // instrument type name
  const char* path;   // below "cockpit/"
  art_kind kind;
  int width, height;  // background, pixels
  unsigned layers;    // day layer images
  unsigned lit;       // lit layer images
  const char* title;  // printed on the face or plate
  // A scale printed on an engine face: the gauge's low and high values,
  // the last labelled value, the minor and labelled steps, the label
  // divisor and the green and red marks; all 0 for a face without one.
  float printed_lo = 0, printed_hi = 0, printed_top = 0, printed_minor = 0, printed_label = 0,
        printed_divisor = 1, printed_green_lo = 0, printed_green_hi = 0, printed_red = 0;

  // Faces with printed markings have a lit background.
  bool lit_background() const
  {
    switch (kind) {
      case art_kind::airspeed_printed:
      case art_kind::airspeed_adaptive:
      case art_kind::altimeter_drums:
      case art_kind::altimeter_windows:
      case art_kind::turn_coordinator:
      case art_kind::turn_needle:
      case art_kind::vertical_speed_2k:
      case art_kind::vertical_speed_6k:
      case art_kind::engine_round:
      case art_kind::engine_dual:
      case art_kind::rotor_engine_rpm:
      case art_kind::fuel_twin:
      case art_kind::flap_indicator:
      case art_kind::clock_face:
      case art_kind::square_gauge:
      case art_kind::cabin_dial:
        return true;
      default:
        return false;
    }
  }
};

inline constexpr instrument_image instrument_images[] = {
    {"asi_preset_GA_200", "standard six/airspeed/asi_preset_GA_200.png", art_kind::airspeed_printed, 100, 100,
     layer_1 | layer_2, layer_1 | layer_2, "KNOTS"},
    {"asi_adap_GA_nodig", "standard six/airspeed/asi_adap_GA.png", art_kind::airspeed_adaptive, 100, 100,
     layer_1 | layer_2 | layer_4, layer_1 | layer_2 | layer_4, "KNOTS"},
    {"asi_adap_HM_nodig", "standard six/airspeed/asi_adap_HM.png", art_kind::airspeed_adaptive, 110, 110,
     layer_1 | layer_2 | layer_4, layer_1 | layer_2 | layer_4, "AIRSPEED"},
    {"horiz_vac", "standard six/artificial horizons/horizon_GA_vac.png", art_kind::attitude, 100, 100,
     layer_1 | layer_2 | layer_3 | layer_4, layer_2 | layer_3, "VAC"},
    {"horiz_elec_flag", "standard six/artificial horizons/horizon_GA_elec_flag.png", art_kind::attitude, 110, 110,
     layer_1 | layer_2 | layer_3 | layer_4, layer_2 | layer_3, "ELEC"},
    {"alt_GA", "standard six/altimeters/alt_GA.png", art_kind::altimeter_drums, 100, 100,
     layer_1 | layer_2 | layer_3, layer_2, "ALT"},
    {"alt_HM", "standard six/altimeters/alt_HM.png", art_kind::altimeter_windows, 110, 110, layer_2 | layer_3,
     layer_2, "ALT"},
    {"ins_turn", "standard six/turn slip/turn.png", art_kind::turn_coordinator, 100, 100, layer_2 | layer_3,
     layer_2, "TURN COORDINATOR"},
    {"ins_DG", "standard six/DGs/DG.png", art_kind::heading_card, 100, 100, layer_1 | layer_2 | layer_3,
     layer_1 | layer_2 | layer_3,
     "HDG"},
    {"ins_HSI_1_HM", "standard six/HSIs/HSI_1_HM.png", art_kind::hsi, 110, 110, layer_1 | layer_2 | layer_3,
     layer_1 | layer_2 | layer_3, "HSI"},
    {"vvi2k_GA", "standard six/vertical speed/VVI_2000_GA.png", art_kind::vertical_speed_2k, 100, 100,
     layer_1 | layer_2, layer_1 | layer_2, "VERTICAL SPEED"},
    {"vvi6k_HM", "standard six/vertical speed/VVI_6000_HM.png", art_kind::vertical_speed_6k, 110, 110,
     layer_1 | layer_2, layer_1 | layer_2, "VERT SPEED"},
    {"ins_VOR1_OBS", "nav displays/VORs/VOR_1_OBS.png", art_kind::vor_obs, 100, 100, layer_1 | layer_2 | layer_3,
     layer_1 | layer_2 | layer_3, "NAV 1"},
    {"ins_needle", "supplement/ins_needle.png", art_kind::turn_needle, 100, 100, layer_2, layer_2, "TURN"},
    {"ins_slip_GA", "standard six/turn slip/ins_slip_GA.png", art_kind::slip_tube, 100, 30, layer_2 | layer_3,
     layer_2 | layer_3,
     "SLIP"},
    {"EFIS_orbiter_prim", "EFIS/orbiter/EFIS_orbiter_prim.png", art_kind::orbiter_prim, 250, 300, layer_3 | layer_4,
     0, "PFD"},
    {"EFIS_orbiter_horz", "EFIS/orbiter/EFIS_orbiter_horz.png", art_kind::orbiter_horz, 250, 300, layer_1 | layer_4,
     0, "HSD"},
    {"EFIS_orbiter_vert", "EFIS/orbiter/EFIS_orbiter_vert.png", art_kind::orbiter_vert, 276, 300, layer_1 | layer_4,
     0, "VSD"},
    // The trainer's tachometer: 0 to 1.2 times its 2700 rpm red line, green
    // from 2100 to 2700 (the light-single design).
    {"eng_rnd_ENG", "engine/engine round/engine_RPM_engine.png", art_kind::engine_round, 90, 90, layer_2,
     layer_2, "RPM x100", 0, 3240, 3000, 100, 500, 100, 2100, 2700, 2700},
    {"eng_rnd_oilT_oilP", "engine/engine round/engine_oilT_oilP.png", art_kind::engine_dual, 80, 80, layer_2,
     layer_2, "OIL"},
    {"ins_fuel_round_twin_GA", "fuel/fuel_round_twin_GA.png", art_kind::fuel_twin, 80, 80, layer_2 | layer_3,
     layer_2, "FUEL"},
    {"eng_rnd_EPR", "engine/engine round/engine_EPR.png", art_kind::engine_round, 72, 72, layer_2, layer_2, "EPR"},
    {"eng_rnd_N1", "engine/engine round/engine_N1.png", art_kind::engine_round, 72, 72, layer_2, layer_2, "N1 %",
     0, 100, 100, 5, 20, 10},
    {"eng_rnd_EGT", "engine/engine round/engine_EGT.png", art_kind::engine_round, 72, 72, layer_2, layer_2,
     "EGT C"},
    {"eng_rnd_N2", "engine/engine round/engine_N2.png", art_kind::engine_round, 72, 72, layer_2, layer_2, "N2 %",
     0, 100, 100, 5, 20, 10},
    {"eng_rnd_helo", "engine/round_helo.png", art_kind::rotor_engine_rpm, 100, 100, layer_2, layer_2, "RPM %"},
    // The helicopter's torque in percent: green to 85, red at 100.
    {"eng_rnd_TRQ", "engine/engine round/engine_TRQ.png", art_kind::engine_round, 90, 90, layer_2, layer_2,
     "TORQUE %", 0, 100, 100, 5, 20, 1, 0, 85, 100},
    {"rad_navcom1_GA", "radios/NAV COM/navcom1_GA.png", art_kind::nav_com, 200, 64, layer_4, layer_4, "NAV/COM"},
    {"rad_transponder_GA", "radios/transponder/transponder_GA.png", art_kind::transponder, 200, 50,
     layer_1 | layer_2 | layer_4, layer_2 | layer_4, "XPDR"},
    {"rad_GPS_430", "radios/GPS FMS/rad_GPS_430.png", art_kind::gps_430, 184, 96,
     layer_1 | layer_2 | layer_3 | layer_4, 0, "GPS"},
    {"ott_stec55", "autopilot/ott_stec55.png", art_kind::stec_autopilot, 200, 56, layer_1 | layer_2 | layer_4,
     layer_1 | layer_2 | layer_4, "AUTOPILOT"},
    {"but_battery", "buttons/but_battery.png", art_kind::toggle_switch, 36, 56, layer_1, 0, "BATT"},
    {"but_generator", "buttons/but_generator.png", art_kind::toggle_switch, 36, 56, layer_1, 0, "ALT"},
    {"but_avionics", "buttons/but_avionics.png", art_kind::toggle_switch, 36, 56, layer_1, 0, "AVN"},
    {"but_fuel_pump", "buttons/fuel/but_fuel_pump.png", art_kind::toggle_switch, 36, 56, layer_1, 0, "PUMP"},
    {"but_bea_light", "buttons/lights/but_bea_light.png", art_kind::toggle_switch, 36, 56, layer_1, 0, "BCN"},
    {"but_land_light", "buttons/lights/but_land_light.png", art_kind::toggle_switch, 36, 56, layer_1, 0, "LAND"},
    {"but_taxi_light", "buttons/lights/but_taxi_light.png", art_kind::toggle_switch, 36, 56, layer_1, 0, "TAXI"},
    {"but_nav_light", "buttons/lights/but_nav_light.png", art_kind::toggle_switch, 36, 56, layer_1, 0, "NAV"},
    {"but_strobe_light", "buttons/lights/but_strobe_light.png", art_kind::toggle_switch, 36, 56, layer_1, 0,
     "STRB"},
    {"han_flap_act_GA", "flaps/han_flap_GA.png", art_kind::flap_lever, 60, 120, layer_1, 0, "FLAPS"},
    {"han_flap_act_HM", "flaps/han_flap_HM.png", art_kind::flap_lever, 70, 140, layer_1, 0, "FLAPS"},
    {"flap_ind_rnd", "flaps/indicate_flap_round.png", art_kind::flap_indicator, 80, 80, layer_2, layer_2, "FLAPS"},
    {"gear_handle_HM", "buttons/landing gear/gear_handle_HM.png", art_kind::gear_lever, 70, 140, layer_1, 0,
     "GEAR"},
    {"gen_map_nav", "generic/gen_map_nav.png", art_kind::map_display, 170, 170, layer_1 | layer_2 | layer_4, 0, "ND"},
    {"EFIS_map_t_HM", "EFIS/EFIS maps/EFIS_map_t_HM.png", art_kind::efis_map, 180, 180,
     layer_1 | layer_2 | layer_3 | layer_4, 0, "ND"},
    {"EFIS_map_mode", "EFIS/EFIS maps/EFIS_map_mode.png", art_kind::efis_layer_buttons, 124, 30, layer_1, 0, "MAP"},
    {"ECAM_mode", "ECAM/ECAM_mode.png", art_kind::ecam_display, 170, 196, layer_1 | layer_2 | layer_4, 0, "ECAM"},
    {"sqr_EGT", "engine/engine supplement/sqr_EGT.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "EGT"},
    {"sqr_CHT", "engine/engine supplement/sqr_CHT.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "CHT"},
    {"sqr_hydQ", "engine/engine supplement/sqr_hydQ.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "HYD QTY"},
    {"sqr_hydP", "engine/engine supplement/sqr_hydP.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "HYD PRESS"},
    {"sqr_oilQ", "engine/engine supplement/sqr_oilQ.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "OIL QTY"},
    {"sqr_oilP", "engine/engine supplement/sqr_oilP.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "OIL PRESS"},
    {"sqr_oilT", "engine/engine supplement/sqr_oilT.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "OIL TEMP"},
    {"sqr_bat_amp", "engine/engine supplement/sqr_bat_amp.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "BAT AMP"},
    {"sqr_bat_volt", "engine/engine supplement/sqr_bat_volt.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "BAT VOLT"},
    {"sqr_gen_amp", "engine/engine supplement/sqr_gen_amp.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "GEN AMP"},
    {"sqr_gen_amp_apu", "engine/engine supplement/sqr_gen_amp_apu.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "APU AMP"},
    {"xmsn_oilP", "engine/engine supplement/xmsn_oilP.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "XMSN PRESS"},
    {"xmsn_oilT", "engine/engine supplement/xmsn_oilT.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "XMSN TEMP"},
    {"sqr_prop_amp", "engine/engine supplement/sqr_prop_amp.png", art_kind::square_gauge, 44, 44,
     layer_2 | layer_3, layer_2, "PROP AMP"},
    {"press_cabin_alt_set", "pressurization/press_cabin_alt_set.png", art_kind::cabin_selector, 60, 84,
     layer_1 | layer_3, 0, "CABIN ALT"},
    {"press_arcft_alt_set", "pressurization/press_arcft_alt_set.png", art_kind::cabin_selector, 60, 84,
     layer_1 | layer_3, 0, "ACFT ALT"},
    {"press_cabin_vvi_set", "pressurization/press_cabin_vvi_set.png", art_kind::cabin_dial, 60, 60,
     layer_2, layer_2, "RATE"},
    {"press_cabin_alt", "pressurization/press_cabin_alt.png", art_kind::cabin_dial, 72, 72,
     layer_2 | layer_3, layer_2, "CABIN ALT"},
    {"press_cabin_vvi", "pressurization/press_cabin_vvi.png", art_kind::cabin_dial, 72, 72,
     layer_2 | layer_3, layer_2, "CABIN CLIMB"},
    {"press_combo", "pressurization/press_combo.png", art_kind::cabin_dial, 72, 72, layer_2, layer_2, "CABIN ALT"},
    {"ins_stormscope", "supplement/ins_stormscope.png", art_kind::stormscope, 100, 100,
     layer_1 | layer_3, 0, "LIGHTNING 50 KM"},
    {"roc_pos_lon", "buttons/rockets/roc_pos_lon.png", art_kind::thruster_button, 30, 30, layer_1, 0, "AFT"},
    {"roc_neg_lon", "buttons/rockets/roc_neg_lon.png", art_kind::thruster_button, 30, 30, layer_1, 0, "FWD"},
    {"roc_pos_lat", "buttons/rockets/roc_pos_lat.png", art_kind::thruster_button, 30, 30, layer_1, 0, "RGT"},
    {"roc_neg_lat", "buttons/rockets/roc_neg_lat.png", art_kind::thruster_button, 30, 30, layer_1, 0, "LFT"},
    {"roc_pos_vrt", "buttons/rockets/roc_pos_vrt.png", art_kind::thruster_button, 30, 30, layer_1, 0, "UP"},
    {"roc_neg_vrt", "buttons/rockets/roc_neg_vrt.png", art_kind::thruster_button, 30, 30, layer_1, 0, "DN"},
    {"console_wpn", "IOS/console_wpn.png", art_kind::weapon_console, 250, 100, 0, 0, "WEAPON STATIONS"},
    {"avidyne_PFD", "EFIS/Avidyne/avidyne_PFD.png", art_kind::glass_pfd, pfd_width, pfd_height,
     layer_1 | layer_2 | layer_3 | layer_4, 0, "PFD"},
    // The HUD view's three elements, read from the shared folder only.
    {"HUD_horizon", "HUD/HUD_horizon.png", art_kind::hud_horizon, 8, 8, layer_1 | layer_2 | layer_3, 0, ""},
    {"HUD_airspeed", "HUD/HUD_airspeed.png", art_kind::hud_airspeed, 8, 8, layer_1 | layer_2 | layer_3 | layer_4, 0,
     ""},
    {"HUD_altitude", "HUD/HUD_altitude.png", art_kind::hud_altitude, 8, 8, layer_1 | layer_2 | layer_3 | layer_4, 0,
     ""},
    // The combat elements an aircraft may place on its HUD.
    {"HUD_radar_nav", "HUD/HUD_radar_nav.png", art_kind::hud_radar, 8, 8, layer_1 | layer_2 | layer_4, 0, ""},
    {"HUD_radar_traffic", "HUD/HUD_radar_traffic.png", art_kind::hud_radar, 8, 8, layer_1 | layer_2 | layer_4, 0, ""},
    {"HUD_wpn_sel", "HUD/HUD_wpn_sel.png", art_kind::hud_weapons, 8, 8, layer_1 | layer_4, 0, ""},
    {"ins_clock_GA", "clocks/ins_clock_GA.png", art_kind::clock_face, 64, 64, layer_2, layer_2, "CLOCK"},
    {"ins_hobbs", "supplement/ins_hobbs.png", art_kind::hour_meter, 64, 36, layer_1 | layer_3, 0, "HOURS"},
    {"ott_altvvi_seldisp", "autopilot/autopilot select/ott_altvvi_seldisp.png", art_kind::altitude_selector, 118, 46,
     layer_1 | layer_4, layer_1 | layer_4, "ALT SEL"},
};

// The entry of a type name, or null.
inline const instrument_image* find_instrument_image(const char* type)
{
  for (const instrument_image& i : instrument_images)
    if (std::strcmp(i.type, type) == 0) return &i;
  return nullptr;
}

}  // namespace panel_art
