/*
 * Empty hooks: calls have no effect and need no order.
 */
#include "utl/profiler.h"

void UTL_profiler_init() {}
void UTL_profiler_start(const char*) {}
void UTL_profiler_stop() {}
