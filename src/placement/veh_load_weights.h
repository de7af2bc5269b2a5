#pragma once
// What a freshly loaded aircraft carries besides its fuel, and the
// instrument records every user panel ends with.
class veh_class;
class flt_class;

inline constexpr int load_weapon_atts = 24;  // attachment entries that can carry a weapon

// Shifted mass, jettisonable load (half of it, none when slung) and the
// payload that fills what the maximum (or displaced) mass leaves.
void set_load_weights(const veh_class& v, flt_class& f);

// Appends the 9 reserved records (head-up display and instructor-station
// instruments) to the user's panel.
void add_reserved_panel_records(veh_class& v);
