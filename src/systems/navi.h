#pragma once
// The user aircraft's radios and navigation-display settings.

inline constexpr int navi_sides = 2;          // pilot, copilot
inline constexpr int navi_navaids = 6;        // nav 1, nav 2, ADF 1, ADF 2, GPS 1, GPS 2
inline constexpr int navi_id_chars = 8;
inline constexpr int navi_hsi_sources = 3;    // nav 1, nav 2, GPS
inline constexpr int navi_rmi_sources = 3;
inline constexpr int navi_flip_radios = 7;       // nav 1, nav 2, com 1, com 2, ADF 1, ADF 2, DME
inline constexpr int navi_audio_selections = 6;  // nav 1, nav 2, ADF 1, ADF 2, com 1, com 2

// The receivers, in the order of every per-receiver array below.
inline constexpr int navi_receivers = 7;
enum navi_receiver : int {
  navi_nav1 = 0,
  navi_nav2 = 1,
  navi_adf1 = 2,
  navi_adf2 = 3,
  navi_gps1 = 4,
  navi_gps2 = 5,
  navi_dme = 6,
};
// What a receiver receives (nav_type): the navaid row codes, a localizer
// plus 6 with its glide slope, and a GPS course.
inline constexpr int navi_type_gps_course = 21;
inline constexpr int navi_gps_vertical_terms = 5;

class navi_class {
 public:
  // "sim/cockpit/radios/..._freq_hz": nav 1, nav 1 standby, nav 2, nav 2
  // standby, ADF 1, ADF 1 standby, ADF 2, ADF 2 standby.
  int nav_freq[4] = {};
  int adf_freq[4] = {};
  // Relative bearings per receiver, degrees, -180 to 180; 90 when there is
  // nothing to point at ("sim/cockpit2/radios/indicators/nav1_dir_degt"...).
  float dir_degt[navi_receivers] = {};
  // nav 1, nav 2 ("..._display_horizontal") and three further display flags.
  int display_horizontal[5] = {};
  // "sim/cockpit/switches/HSI_selector", "sim/cockpit2/radios/actuators/HSI_source_select_pilot":
  // 0 nav 1, 1 nav 2, 4 GPS.
  int hsi_selector[navi_sides] = {};
  int rmi_selector[navi_sides] = {};  // "sim/cockpit/switches/RMI_selector"
  float adf_cardinal_dir[navi_sides][2] = {};  // ADF 1, ADF 2 card headings
  // The heading-slaved RMI card ("sim/cockpit/radios/nav1_cardinal_dir", "..._dir2").
  float slaved_cardinal_dir[navi_sides] = {};
  // The NAV 2 card heading per side ("sim/cockpit/radios/nav2_cardinal_dir", "..._dir2").
  float nav2_cardinal_dir[navi_sides] = {};
  int fromto[navi_sides][3] = {};     // nav 1, nav 2, GPS
  // nav 1 OBS, nav 2 OBS, HSI OBS, nav 1, nav 2 and GPS course, degrees.
  float obs_course[navi_sides][6] = {};
  float hdef_dot[navi_sides][3] = {};  // nav 1, nav 2, GPS
  float vdef_dot[navi_sides][3] = {};
  int has_dme[navi_receivers] = {};    // "sim/cockpit/radios/nav1_has_dme", per receiver
  float dme_dist_m[3] = {};            // nav 1, nav 2, GPS, nautical miles
  int marker_lit[3] = {};              // outer, middle, inner
  int over_marker[3] = {};  // over the outer, middle and inner marker now
  // "sim/cockpit/switches/RMI_r_vor_adf_selector", "sim/cockpit2/radios/actuators/RMI_right_use_adf_pilot"
  // and the left ones: 0 VOR, 1 ADF.
  int rmi_r_vor_adf[navi_sides] = {};
  int rmi_l_vor_adf[navi_sides] = {};
  // Decision height, feet: "sim/cockpit/misc/radio_altimeter_minimum",
  // "sim/cockpit2/gauges/actuators/radio_altimeter_bug_ft_pilot".
  float radio_altimeter_minimum = 0.0f;
  float radio_altimeter_bug_ft_copilot = 0.0f;
  int efis_map_mode = 2;               // "sim/cockpit2/EFIS/map_mode", 0 to 4
  int efis_map_mode_is_hsi = 0;        // "sim/cockpit2/EFIS/map_mode_is_HSI": the centred rose
  int efis_argus_mode = 8;             // "sim/cockpit2/EFIS/argus_mode", 7 to 9
  // Bearing pointers 1 and 2 of the glass HSIs, per side: 0 ADF, 1 off, 2 VOR
  // ("sim/cockpit2/EFIS/EFIS_1_selection_pilot", "EFIS_2_selection_pilot", ...).
  int efis_selection[navi_sides][2] = {{2, 2}, {2, 2}};
  int hsi_is_arc = 0;          // "sim/cockpit2/switches/HSI_is_arc"
  int gps_has_glideslope = 0;  // "sim/cockpit/radios/gps_has_glideslope"
  // The glass primary flight display ("sim/cockpit/avidyne/..."): the left
  // and right soft-key highlights, the altitude marker count, the range
  // selection (0 to 6), the compass view (0 to 3) and the source of each
  // of its three slots (-1 none, else a receiver 0 to 5).
  int avidyne_lft_hil = 0;
  int avidyne_rgt_hil = 0;
  int avidyne_alt_hil = 0;
  int avidyne_map_range_sel = 0;
  int avidyne_hsi_mode = 0;
  int avidyne_src[3] = {0, 1, 4};
  int audio_after_com2[3] = {};        // the flags after "audio_selection_com2"
  int lo_rotor_warning = 0;            // "sim/flightmodel/failures/lo_rotor_warning"
  int lo_rotor_after = 0;
  char navaid_id[navi_navaids][navi_id_chars] = {};  // "sim/cockpit2/radios/indicators/nav1_nav_id"...
  // What each receiver receives: 0 nothing, 2 NDB, 3 VOR, 4 or 5 localizer,
  // 6 glide slope alone, 10 or 11 localizer with glide slope, 12 or 13 DME
  // alone, 21 a GPS course. The glide-slope and horizontal display flags of
  // nav 1 and nav 2 are derived from it.
  int nav_type[navi_receivers] = {};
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
  int g430_input_unit = -1;     // the 430-class unit that takes input: -1 none yet, 0 or 1 ("g430" message)
  int ecam_mode = 0;            // "sim/cockpit2/EFIS/ecam_mode", 0 to 4
  int efis_map_range = 2;       // "sim/cockpit2/EFIS/map_range", selector 0 to 6
  // The map-zoom button type operated last (13 the map zoom, 809 the close
  // map zoom) and the map range in nautical miles that the panel draw
  // derives from it and the selector for the maps.
  int map_zoom_type = 13;
  float map_range_nm = 40.0f;
  // EFIS map layers ("sim/cockpit2/EFIS/EFIS_weather_on", "EFIS_tcas_on",
  // "EFIS_airport_on", "EFIS_fix_on", "EFIS_vor_on", "EFIS_ndb_on").
  int efis_weather_on = 1;
  int efis_tcas_on = 1;
  int efis_airport_on = 1;
  int efis_fix_on = 1;
  int efis_vor_on = 1;
  int efis_ndb_on = 1;
  // How opaque the weather radar picture is drawn on the maps, 0 to 1
  // ("sim/cockpit/switches/EFIS_weather_alpha").
  float efis_weather_alpha = 1.0f;
  // Six page values of the glass displays ("sim/cockpit2/EFIS/EFIS_page"):
  // stored and returned; what a page shows is the display's own affair.
  int efis_page[6] = {};
  float HUD_brightness = 0.0f;  // "sim/cockpit/electrical/HUD_brightness"
  float cockpit_lights = 1.0f;  // panel brightness, "sim/cockpit/electrical/cockpit_lights", 0.1..1
  // "sim/cockpit/electrical/instrument_brightness", 0.1..1, and the copy
  // kept beside it.
  float instrument_brightness = 1.0f;
  float instrument_brightness_copy = 1.0f;
  // The brightness controls of the panel lighting, 0 to 1:
  // "sim/cockpit2/switches/instrument_brightness_ratio" (16),
  // "sim/cockpit2/switches/panel_brightness_ratio" (4) and
  // "sim/cockpit2/switches/HUD_brightness_ratio".
  float instrument_brightness_ratio[16] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                           1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  float panel_brightness_ratio[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  float HUD_brightness_ratio = 1.0f;
  // Running times until which the stall-warning test and the fire
  // annunciator tests of engines 1 to 8 show.
  float stall_test_until = 0.0f;
  float fire_test_until[8] = {};
  // "sim/cockpit/warnings/annunciator_test_timeout": the running time
  // until which the annunciator test lights every annunciator.
  float annunciator_test_timeout = 0.0f;

  // Audio panel switches beyond the receive selections.
  int audio_dme_enabled = 0;     // "sim/cockpit2/radios/actuators/audio_dme_enabled"
  int audio_marker_enabled = 0;  // "sim/cockpit2/radios/actuators/audio_marker_enabled"
  int marker_audio_working = 1;  // "sim/cockpit/radios/marker_audio_working"
  // The stations received by ADF 1, ADF 2 and the stand-alone DME (type 0
  // none; copies of their nav_type) with the DME's identifier, and the
  // identifier of the DME received by NAV 1, NAV 2, ADF 1 and ADF 2.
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

  // The autopilot's memory of the followed deflections: last frame's value
  // and the smoothed rate, dots and dots per second.
  float hdef_prev = 0.0f, vdef_prev = 0.0f;
  float hdef_rate = 0.0f, vdef_rate = 0.0f;

  // The radio heads' selections: the radio the combined flip-flop heads
  // tune ("sim/cockpit2/radios/actuators/nav_com_adf_mode": 0 NAV 1, 1 NAV 2,
  // 2 COM 1, 3 COM 2, 4 ADF 1, 5 ADF 2), the digit the selector ADF heads
  // tune (1 hundreds, 2 tens, 3 ones), the DME display mode
  // ("sim/cockpit2/radios/actuators/DME_mode", 0 to 2) and the receiver the
  // slaved DME heads follow (0 NAV 1, 1 NAV 2, 4 GPS).
  int nav_com_adf_mode = 0;
  int adf_digit_selector = 1;
  int dme_mode = 0;
  int dme_source = 0;
  // The radio the audio panel transmits on
  // ("sim/cockpit2/radios/actuators/audio_com_selection"): 6 COM 1, 7 COM 2.
  int audio_com_selection = 6;
  // What the left knob of each 430-class unit tunes
  // ("sim/cockpit/g430/g430_nav_com_sel"): 0 COM standby, 1 NAV standby.
  int g430_nav_com_sel[2] = {};

  // ---- what the receivers found this frame, per receiver ----
  int tuned_freq[navi_receivers] = {};  // frequency of the DME search
  float nav_x[navi_receivers] = {};     // received VOR, localizer or NDB, local metres
  float nav_y[navi_receivers] = {};
  float nav_z[navi_receivers] = {};
  float gs_x[navi_receivers] = {};      // received glide slope, local metres
  float gs_z[navi_receivers] = {};
  float gs_elev[navi_receivers] = {};
  float gs_angle[navi_receivers] = {};  // minus its glide-path angle, degrees
  float dme_x[navi_receivers] = {};     // received DME, local metres
  float dme_y[navi_receivers] = {};
  float dme_z[navi_receivers] = {};
  float slaved_var[navi_receivers] = {};            // a VOR's own variation plus the local one
  float nav1_bearing_deg_mag[navi_receivers] = {};  // magnetic bearing to the station, 0 to 360
  // Pilot then copilot: TO/FROM flag (1 TO, 2 FROM, 0 none), course and
  // glide-slope deviation in dots (+-2.5), the OBS (NAV 1 and NAV 2 take
  // theirs from obs_course each frame) and the course deviations are
  // measured against (magnetic degrees).
  int nav1_fromto[navi_receivers][navi_sides] = {};
  float nav1_hdef_dot[navi_receivers][navi_sides] = {};
  float nav1_vdef_dot[navi_receivers][navi_sides] = {};
  float nav1_obs_degm[navi_receivers][navi_sides] = {};
  float nav1_course_degm[navi_receivers][navi_sides] = {};
  float dme_bias[navi_receivers] = {};           // nautical miles
  float nav1_dme_dist_m[navi_receivers] = {};    // nautical miles, 0 to 999
  float nav1_dme_speed_kts[navi_receivers] = {};  // 0 to 999
  float nav1_dme_time_secs[navi_receivers] = {};  // minutes, 0 to 999
  // The station searches: distance (m) and overhead factor of the last
  // accepted station of each search; 1 once a localizer course was taken.
  float minrange_hdef[navi_receivers] = {};
  float minrange_vdef[navi_receivers] = {};
  float minrange_dme[navi_receivers] = {};
  float sig_wander_hdef[navi_receivers] = {};
  float sig_wander_vdef[navi_receivers] = {};
  float sig_wander_dme[navi_receivers] = {};
  int got_any_course[navi_receivers] = {};
  float dc_voltmeter_value = 0.0f;  // volts
  int adf_ant = 0;                  // nonzero parks both ADF needles (a hardware console's antenna mode)
  // For the autopilot and glass displays: distance to the GPS's TO waypoint
  // (m), half the true airspeed (m/s), their quotient (s), the deceleration
  // (m/s2) and sink rate (m/s) that end at TO in that time.
  float gps_vertical_terms[navi_gps_vertical_terms] = {};

  navi_class();
  // The receivers and the GPS of the user aircraft, once per frame.
  void manage_navi_per_frame_fm();
  // The VOR or localizer, glide slope and DME of receiver i (0, 1 or 6).
  void handle_nav(int i);
  // The NDB of receiver i (2 or 3).
  void handle_adf(int i);
  // The active frequency of receiver i (0 for the GPS receivers).
  int nav1_freq_hz(int i) const;
  // The identifier text of what receiver i receives, and of its DME; null
  // where the receiver has none.
  char* nav1_nav_id(int i);
  char* dme_id_of(int i);

 private:
  // NAV 1, NAV 2 and GPS 1 into the three-place arrays the instruments,
  // the autopilot and the snapshots read; the station positions and
  // bearings of NAV 1 and NAV 2; the ADF and DME types.
  void publish_display_copies(const bool* left_to_plugin);
};

inline navi_class navi;
