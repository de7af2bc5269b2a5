#pragma once
// The simulator's time keeper.
#include <cstdint>
#include <string>

class xtim_class {
 public:
  // Running average of the real time between frames, in seconds: each frame
  // it becomes 7/8 of its old value plus 1/8 of the last frame's duration.
  float smoothed_frame_period = 0.0f;
  float zulu_time_sec = 0.0f;  // simulated Zulu time of day
  float real_elapsed_time = 0.0f;   // seconds since the first xtim_update
  float total_running_time = 0.0f;  // seconds the simulation has run
  // The smoothed real frame time times the simulation speed, clamped.
  float frame_period = 0.0f;
  float sim_speed = 1.0f;
  float ground_speed = 1.0f;     // "sim/time/ground_speed" multiplier
  float local_date_days = 0.0f;  // "sim/time/local_date_days", day of the year
  int first_frame = 0;  // set when a flight starts, cleared after its first update
  // 1 in a frame in which the period has elapsed since the last tick: of
  // the running time (0.1 s, 0.05 s) and of the real time (0.025 s).
  int tick_0_1 = 0;
  int tick_0_05 = 0;
  int tick_0_025_real = 0;

  // Microseconds since the first call, from the time of day.
  static std::int64_t microsecs();

  // Advances the clocks and the frame timing by one frame, sets the tick
  // flags and keeps the mouse press and motion times of mnw.
  void xtim_update();

  // Marks the end of a frame stage. With the timer dump of mnw on, writes
  // the stage and its time since the previous mark to Log.txt, and the
  // frame's total at the end-of-frame mark.
  void profile_chart(const std::string& stage, int end_of_frame);

 private:
  std::int64_t last_update_us = -1;
  float last_mouse_x = 0.0f;
  float last_mouse_y = 0.0f;
  std::int64_t last_mark_us = 0;
  std::int64_t frame_start_us = 0;
};

extern xtim_class xtim;
