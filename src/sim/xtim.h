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

  // Marks the end of a frame stage. With the timer dump of mnw on, writes
  // the stage and its time since the previous mark to Log.txt, and the
  // frame's total at the end-of-frame mark.
  void profile_chart(const std::string& stage, int end_of_frame);

 private:
  std::int64_t last_mark_us = 0;
  std::int64_t frame_start_us = 0;
};

extern xtim_class xtim;
