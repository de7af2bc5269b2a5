#pragma once
// Getters of the data reference rows over the aircraft's gear, tires,
// lights, radios and annunciators that compute their value rather than
// copy a field, and the lengths of a few arrays.
#include "render/reno.h"

// The weapon attachments published under the overflow names: the first 24
// of the 25 slots.
inline constexpr int dr_carried_weapons = 24;

// The dome views the renderer keeps offsets for.
inline constexpr int dr_dome_views = reno_class::max_views;

// Statute miles to metres, for the visibility.
inline constexpr float dr_metres_per_statute_mile = 1609.344f;

// 1 when gear i steers: a positive low-speed limit, else a positive
// high-speed limit.
int dr_gear_steers(int i);

// The normal and the axial force of wing part i, newtons: its elements'
// forces of the last flight-model step, summed in the element frame.
float dr_part_nrml_force(int i);
float dr_part_axil_force(int i);

// The rotation speed of tire i without its sign.
float dr_tire_rotation_speed(int i);

// A run of annunciator items packed one bit per item, the first in bit 0.
int dr_annunciator_mask(int first, int count);
int dr_oil_pressure_mask();
int dr_oil_temperature_mask();
int dr_generator_mask();
int dr_chip_detect_mask();
int dr_engine_fire_mask();
int dr_reverser_mask();
int dr_afterburner_mask();
int dr_inverter_mask();
int dr_fuel_pressure_mask();
int dr_igniter_mask();

// Autopilot status words: 0 off, 1 armed, 2 engaged.
int dr_ap_altitude_hold_status();
int dr_ap_nav_status();
int dr_ap_vvi_status();
int dr_ap_glideslope_status();

// The radio indications derived from the tuned frequency and what each
// receiver receives; a source that is no receiver receives nothing.
int dr_nav1_display_vertical();
int dr_nav2_display_vertical();
int dr_nav1_flag_glideslope();
int dr_nav2_flag_glideslope();
int dr_nav2_display_horizontal();
int dr_hsi_display_horizontal_pilot();
int dr_hsi_display_horizontal_copilot();
int dr_hsi_display_vertical_pilot();
int dr_hsi_display_vertical_copilot();
int dr_hsi_flag_glideslope_pilot();
int dr_hsi_flag_glideslope_copilot();

float dr_outside_air_temp_degf();
float dr_outside_air_LE_temp_degf();
float dr_sideslip_indication();
float dr_yaw_string_airspeed();

// Light brightness ratios held to 0..1.
float dr_nav_lights_brightness(int i);
float dr_spot_lights_brightness(int i);
float dr_taxi_lights_brightness(int i);
float dr_landing_lights_brightness(int i);
float dr_generic_lights_brightness(int i);

// Tire i's position with its gear undeflected, aircraft frame.
float dr_tire_x_no_deflection(int i);
float dr_tire_y_no_deflection(int i);
float dr_tire_z_no_deflection(int i);

// The address of external visual connection i (UDP connection 19 + i):
// 0 when disabled, -1 when its text is no IPv4 address.
inline constexpr int dr_external_visuals = 19;
int dr_external_visual_ip(int i);

// Lighting brightness: the knob held to 0..1, over the light attenuation in
// the automatic form; 0 below 0.01 or while the light has failed.
float dr_hud_brightness_auto();
float dr_hud_brightness_manual();
float dr_panel_brightness_auto(int i);
float dr_panel_brightness_manual(int i);
float dr_instrument_brightness_auto(int i);
float dr_instrument_brightness_manual(int i);

// The panel instrument arrays reach only the records the design holds: a
// missing one reads 0 and takes no write.
int dr_ins_type(int i);
void dr_set_ins_type(int i, int v);
float dr_ins_size(int i);
void dr_set_ins_size(int i, float v);
float dr_ins_x(int i);
void dr_set_ins_x(int i, float v);
float dr_ins_y(int i);
void dr_set_ins_y(int i, float v);
