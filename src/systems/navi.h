#pragma once
// The user aircraft's radios and navigation-display settings.

inline constexpr int navi_sides = 2;          // pilot, copilot
inline constexpr int navi_navaids = 6;        // nav 1, nav 2, ADF 1, ADF 2, GPS, the next one
inline constexpr int navi_id_chars = 8;
inline constexpr int navi_hsi_sources = 3;    // nav 1, nav 2, GPS
inline constexpr int navi_rmi_sources = 3;
inline constexpr int navi_flip_radios = 7;       // nav 1, nav 2, com 1, com 2, ADF 1, ADF 2, DME
inline constexpr int navi_audio_selections = 6;  // nav 1, nav 2, ADF 1, ADF 2, com 1, com 2

class navi_class {
 public:
  // "sim/cockpit/radios/..._freq_hz": nav 1, nav 1 standby, nav 2, nav 2
  // standby, ADF 1, ADF 1 standby, ADF 2, ADF 2 standby.
  int nav_freq[4] = {};
  int adf_freq[4] = {};
  // Relative bearings, degrees: nav 1, nav 2, ADF 1, ADF 2, GPS ("..._dir_degt").
  float dir_degt[5] = {};
  // nav 1, nav 2 ("..._display_horizontal") and three further display flags.
  int display_horizontal[5] = {};
  // "sim/cockpit/switches/HSI_selector", "sim/cockpit2/radios/actuators/HSI_source_select_pilot":
  // 0 nav 1, 1 nav 2, 4 GPS.
  int hsi_selector[navi_sides] = {};
  int rmi_selector[navi_sides] = {};  // "sim/cockpit/switches/RMI_selector"
  float adf_cardinal_dir[navi_sides][2] = {};  // ADF 1, ADF 2 card headings
  int fromto[navi_sides][3] = {};     // nav 1, nav 2, GPS
  // nav 1 OBS, nav 2 OBS, HSI OBS, nav 1, nav 2 and GPS course, degrees.
  float obs_course[navi_sides][6] = {};
  float hdef_dot[navi_sides][3] = {};  // nav 1, nav 2, GPS
  float vdef_dot[navi_sides][3] = {};
  int has_dme[2] = {};                 // "sim/cockpit/radios/nav1_has_dme", nav 2
  float dme_dist_m[3] = {};            // nav 1, nav 2, GPS, nautical miles
  int marker_lit[3] = {};              // outer, middle, inner
  int over_marker[3] = {};
  // "sim/cockpit/switches/RMI_r_vor_adf_selector", "sim/cockpit2/radios/actuators/RMI_right_use_adf_pilot"
  // and the left ones: 0 VOR, 1 ADF.
  int rmi_r_vor_adf[navi_sides] = {};
  int rmi_l_vor_adf[navi_sides] = {};
  // Decision height, feet: "sim/cockpit/misc/radio_altimeter_minimum",
  // "sim/cockpit2/gauges/actuators/radio_altimeter_bug_ft_pilot".
  float radio_altimeter_minimum = 0.0f;
  int efis_map_mode = 0;               // "sim/cockpit2/EFIS/map_mode"
  int audio_after_com2[3] = {};        // the flags after "audio_selection_com2"
  int lo_rotor_warning = 0;            // "sim/flightmodel/failures/lo_rotor_warning"
  int lo_rotor_after = 0;
  char navaid_id[navi_navaids][navi_id_chars] = {};  // "sim/cockpit2/radios/indicators/nav1_nav_id"...
  // Type code of the navaid tuned on nav 1 and nav 2, from which the
  // glide-slope and horizontal display flags are derived.
  int nav_type[2] = {};
  // The index of the command that chose the DC voltmeter's source, 420 to
  // 425; "sim/cockpit2/electrical/dc_voltmeter_selection" shows it less 420.
  int dc_voltmeter_selection = 420;
  int total_energy_audio_on = 0;  // "sim/cockpit2/switches/total_energy_audio_on"
  // DME receiver, active and standby, 10 kHz units
  // ("sim/cockpit2/radios/actuators/dme_frequency_hz", "dme_standby_frequency_hz").
  int dme_freq[2] = {};
  // Toggled at every active/standby swap of NAV 1, NAV 2, COM 1, COM 2,
  // ADF 1, ADF 2 and DME ("sim/cockpit2/radios/actuators/nav1_right_is_selected"...).
  int standby_flip[navi_flip_radios] = {};
  // Receive selections of the audio panel, 0 or 1: NAV 1, NAV 2, ADF 1,
  // ADF 2, COM 1, COM 2 ("sim/cockpit2/radios/actuators/audio_selection_nav1"...).
  int audio_selection[navi_audio_selections] = {};
  int instrument_side = 0;      // side of the current instrument; the autopilot follows its HSI source
  int autopilot_gps_unit = 0;   // the 430-class unit the autopilot follows, 0 or 1
  int ecam_mode = 0;            // "sim/cockpit2/EFIS/ecam_mode", 0 to 4
  int efis_map_range = 2;       // "sim/cockpit2/EFIS/map_range", selector 0 to 6
  // EFIS map layers ("sim/cockpit2/EFIS/EFIS_weather_on", "EFIS_tcas_on",
  // "EFIS_airport_on", "EFIS_fix_on", "EFIS_vor_on", "EFIS_ndb_on").
  int efis_weather_on = 1;
  int efis_tcas_on = 1;
  int efis_airport_on = 1;
  int efis_fix_on = 1;
  int efis_vor_on = 1;
  int efis_ndb_on = 1;
  float HUD_brightness = 0.0f;  // "sim/cockpit/electrical/HUD_brightness"
  float cockpit_lights = 1.0f;  // panel brightness, "sim/cockpit/electrical/cockpit_lights", 0.1..1
  // "sim/cockpit/electrical/instrument_brightness", 0.1..1, and the copy
  // kept beside it.
  float instrument_brightness = 1.0f;
  float instrument_brightness_copy = 1.0f;
  // Running times until which the stall-warning test and the fire
  // annunciator tests of engines 1 to 8 show.
  float stall_test_until = 0.0f;
  float fire_test_until[8] = {};

  // Audio panel switches beyond the receive selections.
  int audio_dme_enabled = 0;     // "sim/cockpit2/radios/actuators/audio_dme_enabled"
  int audio_marker_enabled = 0;  // "sim/cockpit2/radios/actuators/audio_marker_enabled"
  int marker_audio_working = 1;  // "sim/cockpit/radios/marker_audio_working"
  // The stations received by ADF 1, ADF 2 and the stand-alone DME (type 0
  // none) with the DME's identifier, and the identifier of the DME paired
  // with the station on NAV 1, NAV 2, ADF 1 and ADF 2.
  int adf_type[2] = {};
  int dme_type = 0;
  char dme_id[navi_id_chars] = {};  // "sim/cockpit2/radios/indicators/dme_nav_id"
  char paired_dme_id[4][navi_id_chars] = {};
  // NAV 1 and NAV 2: where the received station stands (local metres) and
  // its magnetic bearing ("sim/cockpit2/radios/indicators/nav1_bearing_deg_mag").
  float nav_station_x[2] = {};
  float nav_station_z[2] = {};
  float nav_bearing_deg_mag[2] = {};
  // Traffic tables by aircraft slot: relative bearing (degrees, -180..180),
  // horizontal distance (m) and relative altitude (m, other minus user).
  float tcas_bearing[20] = {};
  float tcas_dist[20] = {};
  float tcas_alt[20] = {};
  // Ground-proximity flags, evaluated every 2 s.
  int gpws_pull_up = 0;
  int gpws_sink_rate = 0;
  int gpws_too_low_gear = 0;
  int gear_warning = 0;        // the gear-warning condition holds and the horn is not silenced
  int gear_audio_working = 1;  // "sim/cockpit/radios/gear_audio_working"; the horn silence sets 0
  int hi_rotor_warning = 0;

  // The receivers and the GPS of the user aircraft, once per frame.
  void manage_navi_per_frame_fm();
};

inline navi_class navi;
