#pragma once
// Data reference values that are computed rather than read from one field,
// and setters that do more than store: the generated accessors call these.

class veh_class;
class veh_wing_class;
class veh_engn_class;
class veh_prop_class;
class veh_panl_class;

// Unit factors of the scaled rows (single-precision constants).
inline constexpr float dr_deg_per_rad = 57.295776f;
inline constexpr float dr_mps_per_fpm = 0.00508f;
inline constexpr float dr_ft_per_m = 3.2808399f;
inline constexpr float dr_rpm_per_rad_sec = 9.549295425415039f;

// The arrays over the wing index: records 8 to 39 of the wing elements
// (main wings, stabilisers and the miscellaneous wings).
inline constexpr int dr_first_wing_index = 8;
inline constexpr int dr_wing_index_count = 32;

// The GPS entry of navi_class::obs_course.
inline constexpr int dr_gps_obs_course = 5;

// The navaid types published: NAV 1 to the GPS, then the DME.
inline constexpr int dr_nav_type_slots = 6;

// The panel instrument records a plug-in reaches, and the design slots
// whose handles it is given.
inline constexpr int dr_panel_instruments = 200;
inline constexpr int dr_reachable_design_slots = 10;

// Autopilot status words: 0 off, 1 armed, 2 engaged.
int dr_ap_roll_status();
int dr_ap_heading_status();
int dr_ap_toga_lateral_status();
int dr_ap_pitch_status();
int dr_ap_speed_status();
int dr_ap_toga_status();
int dr_ap_vnav_status();
int dr_ap_backcourse_status();
int dr_ap_approach_status();
int dr_ap_glideslope_armed();
// Failure items the autopilot status and lighting readers test.
inline constexpr int dr_fail_autopilot_computer = 110;
inline constexpr int dr_fail_autothrottle = 116;
inline constexpr int dr_fail_instrument_lights = 129;
inline constexpr int dr_fail_panel_lights = 130;
inline constexpr int dr_fail_hud_lights = 131;
int dr_ap_autopilot_on();
int dr_ap_servos_on();
int dr_ap_autothrottle_on();

// The combined needle override: its read copies the NAV 1 flag onto NAV 2.
int dr_get_override_navneedles();
void dr_set_override_navneedles(int v);

// Propulsive forces and moments: stored for this frame and held for the
// frames the engines are overridden.
void dr_set_fnrml_prop(float v);
void dr_set_faxil_prop(float v);
void dr_set_fside_prop(float v);
void dr_set_L_prop(float v);
void dr_set_M_prop(float v);
void dr_set_N_prop(float v);

// Network roles, 1 or 0, from the enabled connections.
int dr_net_is_multiplayer_session();
int dr_net_is_external_visual();
int dr_net_is_instructor_station();

// The DC voltmeter source: 0 external power, 1 centre, 2 left, 3 right,
// 4 triple, 5 battery.
int dr_dc_voltmeter_selection();

// 1 while the auxiliary fuel tanks are shown.
int dr_fuel_showing_aux();

// Fresh water, kg/m3.
float dr_rho_water();

// Real weather is the weather source: 1 or 0. Any nonzero write selects it,
// zero the uniform weather.
int dr_wxr_is_real();
void dr_wxr_set_real(int v);

// The wind now acting on the aircraft, from its x and z components:
// direction it blows from (degrees true, 0 to 360) and speed (capped at 999).
float dr_wind_direction_degt();
float dr_wind_speed();

// Combined switches over two fields: the read returns one side and copies
// it onto the other, the write sets both. The surface heats follow the
// left-hand side; the older stability name reads the roll side, the newer
// the pitch side. Older names serve the user's aircraft, newer the bound one.
int dr_get_surface_heat_older();
void dr_set_surface_heat_older(int v);
int dr_get_surface_heat();
void dr_set_surface_heat(int v);
int dr_get_art_stab_older();
int dr_get_art_stab_newer();
void dr_set_art_stab_older(int v);
void dr_set_art_stab_newer(int v);

// Trim range of the user's design as a fraction of the surface travel, and
// the trim speed from both trim travels and the trim time. A quotient over
// zero reads 0; a value that is no number, is huge or (for a speed) is 0 is
// refused, so the design never holds what cannot be divided back.
float dr_get_min_trim_elev();
void dr_set_min_trim_elev(float v);
float dr_get_max_trim_elev();
void dr_set_max_trim_elev(float v);
float dr_get_min_trim_ailn();
void dr_set_min_trim_ailn(float v);
float dr_get_max_trim_ailn();
void dr_set_max_trim_ailn(float v);
float dr_get_min_trim_rudd();
void dr_set_min_trim_rudd(float v);
float dr_get_max_trim_rudd();
void dr_set_max_trim_rudd(float v);
float dr_get_elev_trim_speed();
void dr_set_elev_trim_speed(float v);
float dr_get_ailn_trim_speed();
void dr_set_ailn_trim_speed(float v);
float dr_get_rudd_trim_speed();
void dr_set_rudd_trim_speed(float v);

// One fuel tank selector over both: the read returns the right-hand
// selector and copies it to the left-hand one, the write sets both. The
// older name serves the user's aircraft, the newer the bound one.
int dr_get_fuel_tank_selector_older();
void dr_set_fuel_tank_selector_older(int v);
int dr_get_fuel_tank_selector();
void dr_set_fuel_tank_selector(int v);

// The leading-edge temperature in the thermometer's unit (Celsius or
// Fahrenheit).
float dr_le_temperature_in_thermometer_unit();

// Clock readouts from the time keeper's seconds: hours (not wrapped at a
// day), minutes and seconds, and the month (1 to 12) and day of the date.
int dr_clock_zulu_time_hours();
int dr_clock_zulu_time_minutes();
int dr_clock_zulu_time_seconds();
int dr_clock_local_time_hours();
int dr_clock_local_time_minutes();
int dr_clock_local_time_seconds();
int dr_clock_elapsed_time_hours();
int dr_clock_elapsed_time_minutes();
int dr_clock_elapsed_time_seconds();
int dr_clock_hobbs_time_hours();
int dr_clock_hobbs_time_minutes();
int dr_clock_hobbs_time_seconds();
int dr_clock_current_month();
int dr_clock_current_day();

// The other players of a multiplayer session, one per aircraft slot 1 on.
inline constexpr int inet_other_players = 19;

// The address of the other player i as a number, first octet in the top
// byte: 0 while the connection is off, -1 for text that is no address.
int dr_net_multiplayer_ip(int i);

// Part records of the user's design by index. Reading an aircraft file may
// leave fewer records than the accessors' fixed indices reach; those
// positions get a record of their own, so nothing outside the design is
// read or written.
veh_wing_class& dr_design_wing(int index);
veh_engn_class& dr_design_engine(int index);
veh_prop_class& dr_design_prop(int index);

// The left and right windows of each radio head: the right-window flag of
// the radio says which window shows the active frequency.
int dr_get_nav1_left_frequency();
void dr_set_nav1_left_frequency(int v);
int dr_get_nav1_right_frequency();
void dr_set_nav1_right_frequency(int v);
int dr_get_nav2_left_frequency();
void dr_set_nav2_left_frequency(int v);
int dr_get_nav2_right_frequency();
void dr_set_nav2_right_frequency(int v);
int dr_get_com1_left_frequency();
void dr_set_com1_left_frequency(int v);
int dr_get_com1_right_frequency();
void dr_set_com1_right_frequency(int v);
int dr_get_com2_left_frequency();
void dr_set_com2_left_frequency(int v);
int dr_get_com2_right_frequency();
void dr_set_com2_right_frequency(int v);
int dr_get_adf1_left_frequency();
void dr_set_adf1_left_frequency(int v);
int dr_get_adf1_right_frequency();
void dr_set_adf1_right_frequency(int v);
int dr_get_adf2_left_frequency();
void dr_set_adf2_left_frequency(int v);
int dr_get_adf2_right_frequency();
void dr_set_adf2_right_frequency(int v);
int dr_get_dme_left_frequency();
void dr_set_dme_left_frequency(int v);
int dr_get_dme_right_frequency();
void dr_set_dme_right_frequency(int v);

// The OBS of the receiver that is the side's HSI source (NAV 1, NAV 2 or
// the GPS).
float dr_get_hsi_obs_pilot();
void dr_set_hsi_obs_pilot(float v);
float dr_get_hsi_obs_copilot();
void dr_set_hsi_obs_copilot(float v);

// The current destination entry of the flight plan the GPS follows: its
// type and its index into the table of its kind, as the plan stores them
// (0 while the plan or the entry number is out of range).
int dr_gps_destination_type();
int dr_gps_destination_index();

// Height above ground in feet, 0 below the ground or when it is no number.
float dr_radio_altimeter_height_ft();

// The jettisonable load carried as a share of the design's; 0 for a design
// that carries none.
float dr_water_ratio();

// Navaid type of published slot k (a localizer with glide slope reads as a
// plain localizer), and whether NAV 1 shows a horizontal display.
int dr_nav_type(int k);
int dr_nav1_display_horizontal();

// What the HSI of each side shows: the indications of the receiver that is
// the side's HSI source; 0 for a source that is no receiver.
float dr_hsi_bearing_deg_mag_pilot();
float dr_hsi_relative_bearing_deg_pilot();
int dr_hsi_flag_from_to_pilot();
float dr_hsi_hdef_dots_pilot();
float dr_hsi_vdef_dots_pilot();
int dr_hsi_has_dme_pilot();
float dr_hsi_dme_distance_nm_pilot();
float dr_hsi_dme_speed_kts_pilot();
float dr_hsi_dme_time_min_pilot();
float dr_hsi_bearing_deg_mag_copilot();
float dr_hsi_relative_bearing_deg_copilot();
int dr_hsi_flag_from_to_copilot();
float dr_hsi_hdef_dots_copilot();
float dr_hsi_vdef_dots_copilot();
int dr_hsi_has_dme_copilot();
float dr_hsi_dme_distance_nm_copilot();
float dr_hsi_dme_speed_kts_copilot();
float dr_hsi_dme_time_min_copilot();

// The handle of the design in aircraft slot i: the slot number plus one, so
// no handle is 0. Addresses of designs are never handed out.
int dr_design_slot_handle(int i);

// The ambient temperature in the thermometer's unit (Celsius or Fahrenheit).
float dr_ambient_temperature_in_thermometer_unit();

// The window-system identifier of the simulator's main window.
int dr_system_window();
