/*
 * Defines two panel draw switches and a per-frame instrument count.
 */
#include "panel/ins_descrip.h"


UTL_stat g_kill_insts("perf/kill_instruments", stat_control, 0.0f);
UTL_stat g_kill_panel("perf/kill_panel_bkgnd", stat_control, 0.0f);
UTL_stat num_instruments_drawn("panel/num_insts_drawn", stat_per_frame, 0.0f);
