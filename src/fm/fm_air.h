#pragma once
// The standard atmosphere of the two planets the local frame knows.

inline constexpr int fm_planet_earth = 0;
inline constexpr int fm_planet_mars = 1;

// Standard density (kg/m3) at elevation h (m) above the planet's sphere:
// the first table density below the table, 0 above it and for a planet
// without a table.
float get_ISA_rho_kgmmm(int planet, float h);

// Ambient temperature (deg C) at elevation h for a sea-level temperature
// of t0_c; 0 for a planet without a model.
float fm_ambient_temperature_c(int planet, float h, float t0_c);
