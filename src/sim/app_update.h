#pragma once
// The program's own per-frame update, defined by each program; the frame
// pump calls it unless a modal window is open.
#include "utl/stats.h"

void APP_update();

// The simulator's flight-model switch ("sim/private/controls/perf/kill_fm"):
// the flight model runs only while it is exactly 0.
extern UTL_stat gKillFM;
