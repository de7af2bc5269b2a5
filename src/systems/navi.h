#pragma once
// The user aircraft's radios and navigation-display settings.

inline constexpr int navi_sides = 2;          // pilot, copilot
inline constexpr int navi_navaids = 6;        // nav 1, nav 2, ADF 1, ADF 2, GPS, the next one
inline constexpr int navi_id_chars = 8;
inline constexpr int navi_hsi_sources = 3;    // nav 1, nav 2, GPS
inline constexpr int navi_rmi_sources = 3;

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
  int hsi_selector[navi_sides] = {};  // "sim/cockpit/switches/HSI_selector"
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
  int rmi_r_vor_adf[navi_sides] = {};  // "sim/cockpit/switches/RMI_r_vor_adf_selector"
  int rmi_l_vor_adf[navi_sides] = {};
  float radio_altimeter_minimum = 0.0f;  // "sim/cockpit/misc/radio_altimeter_minimum"
  int efis_map_mode = 0;               // "sim/cockpit2/EFIS/map_mode"
  int audio_after_com2[3] = {};        // the flags after "audio_selection_com2"
  int lo_rotor_warning = 0;            // "sim/flightmodel/failures/lo_rotor_warning"
  int lo_rotor_after = 0;
  char navaid_id[navi_navaids][navi_id_chars] = {};  // "sim/cockpit2/radios/indicators/nav1_nav_id"...
  // Type code of the navaid tuned on nav 1 and nav 2, from which the
  // glide-slope and horizontal display flags are derived.
  int nav_type[2] = {};
};

inline navi_class navi;
