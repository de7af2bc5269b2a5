#pragma once
// The frame-rate test ("--fps_test"): after 30 warm-up frames it measures
// three 30-second phases (the start view, the forward view without panel,
// paused without flight model), logs one result line per phase and ends
// the program. "--require_fps" measures one paused phase and ends the
// process with status 0 or 1; a replay loaded with "--load_smo" is
// measured from its tenth frame to its end instead. Main thread only.
#include <cstdint>
#include <string>

// The test number of "--fps_test"; non-zero runs the test. Its hundreds
// digit picks a variant: 1 a far still-spot view, 2 twelve hours later.
extern int32_t g_fps_test;
// The time of the loaded replay's last sample, seconds; 0 when none.
extern float g_has_fps_test_movie;
// Seconds between screenshots during the test; 0 or less takes none.
extern float g_pic_interval;
// When the last screenshot was due, in the test's clock.
extern float g_last_pic_time;

// One step of the test; main calls it after each frame while g_fps_test is
// non-zero.
void test_fps();

// "FRAMERATE TEST phase n:time=...frames=...fps=..." with a line feed,
// numbers in the C locale's default form.
std::string fps_result_line(int phase, float duration, int32_t frames);

// Puts the test back to its first frame (for a new run in the same
// process).
void fps_test_reset();
