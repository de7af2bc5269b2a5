#pragma once
// Reloads the scenery region for the local frame's new corner.
#include "utl/scenery_shift.h"

class UTL_threadpool_barrier;

// With a barrier the caller has halted the pool already and restarts it
// afterwards. d_lon and d_lat are the corner's move in whole degrees.
void load_region(UTL_threadpool_barrier* barrier, float d_lon, float d_lat, scenery_shift_t kind);
