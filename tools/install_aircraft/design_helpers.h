#pragma once
// Building blocks the install aircraft share: texts, bodies of revolution
// and lifting surfaces, all in the aircraft file's units (feet, degrees).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "veh/veh.h"

// Copies text into a fixed text field, always ending it.
template <std::size_t N>
void set_text(char (&field)[N], const char* text)
{
  std::strncpy(field, text, N - 1);
  field[N - 1] = '\0';
}

// A round body along the longitudinal axis, nose at the part's position:
// its radius rises over the first nose share of the length and falls to
// tail_radius over the last tail share.
struct body_shape {
  float x = 0.0f, y = 0.0f, z = 0.0f;  // nose position, ft
  float length = 0.0f;                 // ft
  float radius = 0.0f;                 // largest radius, ft
  float nose = 0.2f;                   // share of the length
  float tail = 0.3f;                   // share of the length
  float tail_radius = 0.0f;            // ft
  float cd = 0.0f;                     // drag coefficient on the frontal area
};
void set_body(veh_class& v, int index, const body_shape& b);

// A lifting surface at part and wing index: root at the part's position.
struct wing_shape {
  float x = 0.0f, y = 0.0f, z = 0.0f;  // root leading edge position, ft
  float side = 1.0f;                   // +1 right, -1 left; a vertical fin counts as right
  int els = 6;                         // elements along the span
  float root_chord = 0.0f, tip_chord = 0.0f, semilen = 0.0f;  // ft
  float sweep = 0.0f, dihedral = 0.0f, incidence = 0.0f;      // deg
  const char* root_foil = "";  // low and high Reynolds number airfoils at the root
  const char* root_foil_hi = "";
  const char* tip_foil = "";
  const char* tip_foil_hi = "";
};
void set_wing(veh_class& v, int index, const wing_shape& w);

// A propeller blade's twist as the aircraft editor sets it by default: each
// element's incidence is the helix angle of the propeller's design airspeed
// and turning speed at the element's middle, so at that point the whole
// blade meets the air along its chord line. The blade (wing index prop)
// runs from the hub out to its semi-length.
void set_blade_twist(veh_class& v, int prop);

// A gear leg's spring (lb/ft) that carries load_lb at deflection_ft, and
// its damping (lb per ft/s) at a fixed share of critical.
void set_gear_spring(veh_gear_class& gear, float load_lb, float deflection_ft);

// Every control surface moves through its whole travel at any speed.
void set_full_control_travel(veh_class& v);

// Marks the elements from first to last of a surface as carrying a control.
void mark_elements(int (&flags)[wing_els], int first, int last);

// Electrical equipment by its number in the failure list.
namespace equip {
inline constexpr int hvac = 38, efis_pfd = 51, efis_mfd = 52, stall_warning = 54;
inline constexpr int navcom1 = 56, navcom2 = 57, adf1 = 58, adf2 = 59, gps1 = 60, gps2 = 61, dme = 62;
inline constexpr int transponder = 66, marker = 67;
inline constexpr int rudder_trim = 74, aileron_trim = 75, elevator_trim = 76, flap_actuator = 81, gear_actuator = 88;
inline constexpr int autopilot = 110, autopilot_servos = 112, yaw_damper = 115, autothrottle = 116;
inline constexpr int lite_nav = 124, lite_strobe = 125, lite_beacon = 126, lite_taxi = 127, lite_landing = 128;
inline constexpr int lite_instruments = 129, lite_flood = 130;
inline constexpr int window_heat = 151, pitot_heat1 = 156, pitot_heat2 = 157;
inline constexpr int elec_fuel_pump = 286;  // first of eight, one per engine
inline constexpr int starter = 310;         // first of eight, one per engine
}  // namespace equip

// One consumer of the electrical system: the buses that may feed it (bit k
// for bus k + 1) and the current it draws while it works, amperes.
struct elec_load {
  int index;
  std::uint8_t buses;
  float amps;
};
void set_elec_loads(veh_class& v, std::initializer_list<elec_load> loads);

// A light aircraft's 28-volt system on one bus: one 24-volt battery of
// battery_ah that charges at up to battery_amps, and one engine-driven
// generator of generator_amps.
void set_single_bus_system(veh_class& v, float battery_ah, float battery_amps, float generator_amps);

// Seen from outside, the aircraft shows its airframe with its cockpit
// object in it.
void set_outside_drawing(veh_class& v);

// The outside lights at the tips of a pair of surfaces (either side's shape
// will do): red left and green right navigation lights with strobes beside
// them, a white tail light at (0, tail_y, tail_z), a rotating beacon on top
// of the fin and a landing light under the root of the pair. Feet.
void add_outside_lights(veh_class& v, const wing_shape& pair, const wing_shape& fin, float tail_y, float tail_z);
