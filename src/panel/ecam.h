#pragma once
// The ECAM systems display: five pages (engines, fuel, flight controls,
// hydraulics, status) chosen by one shared page number in navi, set by the
// page buttons, the display's own button row and the ECAM mode commands.
// The engine page's gauges are the engine-gauge family's.

inline constexpr int ecam_page_eng = 0;
inline constexpr int ecam_page_fuel = 1;
inline constexpr int ecam_page_fcon = 2;
inline constexpr int ecam_page_hyd = 3;
inline constexpr int ecam_page_fail = 4;

// The page a page-select button type selects; -1 for any other type.
int ecam_button_page(int ins_type);

// The fuel page's endurance in hours: total fuel over the listed engines'
// fuel flow, with a floor on the divisor when they all stand still.
float ecam_endurance_hr(float total_fuel_kg, float fuel_flow_kg_sec);

void ec2();  // fuel
void ec3();  // flight controls
void ec4();  // hydraulics
void ec5();  // status
