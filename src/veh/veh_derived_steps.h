#pragma once
// The steps of veh_class::acft_HWR_frame_HWR_SIM_load, in the order it runs
// them; each step sees the results of the earlier ones. The simulator and
// the aircraft editor differ in three steps, chosen by the flag passed.
#include <algorithm>
#include <cstddef>

class veh_class;

// A count read from the file used as a loop bound over a list of size
// entries: never below 0, never past the list.
inline int veh_bounded_count(int count, std::size_t size)
{
  return std::clamp(count, 0, static_cast<int>(size));
}

// Part and wing-entry indices that the steps name.
inline constexpr int part_first_surface = 8;    // LEFT WING 1; 0 to 7 are the propellers
inline constexpr int part_first_pylon_a = 40;   // ENG PYLN 1a
inline constexpr int part_first_pylon_b = 48;   // ENG PYLN 1b
inline constexpr int part_end_wings = 56;       // one past the last wing entry
inline constexpr int part_first_misc_body = 57;
inline constexpr int part_first_nacelle = 77;   // nacelle of engine e is 77 + e
inline constexpr int part_end_nacelles = 85;

// Whole-design facts and the parts that exist.
void derive_helo_flag(veh_class& v);
void derive_autoland_distance(veh_class& v);
void derive_prop_count(veh_class& v);
void derive_parts_present(veh_class& v);
// ask_failures: a nacelle of a separated engine keeps its own drag (the
// simulator asks the slot's flight state; the editor has no failures).
void derive_body_drag(veh_class& v, bool ask_failures);
void derive_wing_sizes(veh_class& v);

// Positions and spans (the copies of the master wings come between the
// wing sizes and the spans: copy_wing_masters).
void derive_surface_spans(veh_class& v);
void place_pylons(veh_class& v);
void place_nacelles(veh_class& v);
// extended_deflection: the editor adds the full static deflection to a
// fairing's height; the simulator adds the part left by the extended leg.
void place_gear_fairings(veh_class& v, bool extended_deflection);

// Equipment flags.
void derive_high_lift_flags(veh_class& v);
void derive_rotor_flags(veh_class& v);
void derive_gear_flags(veh_class& v);
// use_yoke_option: the simulator starts the avionics flag from the
// cockpit-hardware yoke option; the editor starts it at 0.
void derive_panel_equipment(veh_class& v, bool use_yoke_option);

// Bounds and defaults.
void bound_timing_values(veh_class& v);
void zero_jet_nacelle_drag(veh_class& v);
void bound_limit_values(veh_class& v);
void derive_hydraulic_consumers(veh_class& v);
void derive_hydraulic_pressure(veh_class& v);
// A design already converted to SI units gets the reference altitudes in
// metres, as the consumption constants themselves.
void set_sfc_defaults(veh_class& v);
void derive_rocket_fuel_pressure(veh_class& v);
void bound_generator_voltage(veh_class& v);
void raise_custom_dial_ranges(veh_class& v);
void default_light_colours(veh_class& v);
void raise_ground_deflections(veh_class& v);
void default_generator_current(veh_class& v);
void default_turn_reversal(veh_class& v);
