#pragma once
// What the planet selection of the local frame publishes besides
// UTL_geoid::set_geoid_to_planet.
#include "utl/stats.h"

inline constexpr int planet_earth = 0;
inline constexpr int planet_mars = 1;

// Tunable "geoid/extended_dsfs": nonzero gives Earth the larger region at
// the next planet load.
extern UTL_stat g_big_earth;

// Back to Earth on the global frame, without reading navigation data (the
// remote command "Reload geoid").
void force_reload_degs();
