#pragma once
// The planet view's tunables and counters, published by name.
#include "utl/stats.h"

extern UTL_stat g_planet_kill_lo;          // "planet/kill_lo"
extern UTL_stat g_planet_kill_hi;          // "planet/kill_hi"
extern UTL_stat g_num_plots;               // "planet/num_10x10": tiles drawn this frame
extern UTL_stat g_num_passes;              // "planet/passes": layers the last call drew
extern UTL_stat effective_plan_vis;        // "planet/effective_vis", metres
extern UTL_stat g_hires_planet_steps_per_reg;  // "planet/hires_steps"
