#pragma once
// The car statistics every tile adds to; tiles running on several workers
// add atomically.
#include "utl/stats.h"

extern UTL_stat car_target;       // "cars/num_target": cars the networks should have
extern UTL_stat car_current;      // "cars/num_current": cars they have
extern UTL_stat car_spawn_frame;  // "cars/num_spawn": cars asked for by the spawner
extern UTL_stat car_nav_frame;    // "cars/num_nav": navigation steps
extern UTL_stat car_iter_reset;   // "cars/iterator_resets": spawning-walk moves, never reset
