#pragma once
// Hooks for an external profiler; none is attached on this platform.

void UTL_profiler_init();
void UTL_profiler_start(const char* name);
void UTL_profiler_stop();
