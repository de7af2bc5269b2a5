#pragma once
// The built-in help text of every instrument type, shown under the pointer
// while instrument descriptions are on, and the panel draw's statistics.
// The table is written at build time from the authored descriptions; its
// texts are English and not translated.
#include <array>

#include "panel/ins_types.h"
#include "utl/stats.h"

// Indexed by type number; empty for the types without a text.
extern const std::array<const char*, ins_enum_count> ins_descrip;

extern UTL_stat g_kill_insts;           // "perf/kill_instruments": nonzero draws no instruments
extern UTL_stat g_kill_panel;           // "perf/kill_panel_bkgnd": nonzero draws no panel background
extern UTL_stat num_instruments_drawn;  // "panel/num_insts_drawn", per frame
