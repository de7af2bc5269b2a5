#pragma once
// What the command actions ask of the panel's switches, buttons and trim
// wheels: the same as a click or a hold on the instrument would do.

// Panel instrument types (indexes of the instrument type table) that the
// command actions operate.
inline constexpr int inst_but_auto_test_GA = 24;
inline constexpr int inst_but_gear_pump = 32;
inline constexpr int inst_but_flap_pump = 33;
inline constexpr int inst_but_gear_mute = 34;
inline constexpr int inst_but_beacon_mute = 35;
inline constexpr int inst_but_artstab = 41;
inline constexpr int inst_but_arrest = 44;
inline constexpr int inst_but_water_scoop = 46;
inline constexpr int inst_but_JATO = 47;
inline constexpr int inst_but_chute = 48;
inline constexpr int inst_but_jettison = 49;
inline constexpr int inst_but_drop_tank = 50;
inline constexpr int inst_but_idle = 59;
inline constexpr int inst_but_clutch = 66;
inline constexpr int inst_but_prerotate = 68;
inline constexpr int inst_but_rotor_brake = 70;
inline constexpr int inst_but_ospeed_test = 74;
inline constexpr int inst_but_fuel_dump = 87;
inline constexpr int inst_gear_handle_GA = 116;
inline constexpr int inst_but_ann_test = 462;
inline constexpr int inst_roc_pos_lon = 496;
inline constexpr int inst_roc_neg_lon = 497;
inline constexpr int inst_roc_pos_lat = 498;
inline constexpr int inst_roc_neg_lat = 499;
inline constexpr int inst_roc_pos_vrt = 500;
inline constexpr int inst_roc_neg_vrt = 501;
inline constexpr int inst_but_govnr = 845;
inline constexpr int inst_but_fuel_ind_aux = 879;

// Operates the two-state switch of instrument type for element (an engine
// index, or 0) as a click on it would, as held this frame.
void update_dashbool(int type, int element);

// Moves the trim that the trim command names by one frame's worth.
void update_trim_act(int cmnd_index);

// Fires the reaction rocket of the rocket button type on the aircraft in
// slot with the amount given.
void update_rockets(int slot, int type, float amount);

// Sets the autopilot's ALT/VVI selector display to what the selector
// command names.
void update_otto_altvvi_sel_disp(int cmnd_index);
