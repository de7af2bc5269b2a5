#pragma once
// The test-script runner: a text file given with "--qa_script" drives the
// running simulator, a few lines after each frame, with waits, commands,
// data reference writes, camera moves, scenery reloads and frame timers.
// Main thread only, between two frames.
#include <cstdint>

#include "utl/xmap.h"

// The whole script; its read position is the runner's program counter.
extern xmap_class bscript;
// Real time (seconds since start-up) at or after which the next line runs.
extern float bscript_next_time;
// Frames counted since the last "TIMER_START" or "TIMER_STOP".
extern int32_t bscript_frames;

// True while the script has text left to run.
bool bscript_has_lines();

// One step: counts the frame, then runs lines until one waits or the text
// ends.
void test_bscript();
