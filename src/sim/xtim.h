#pragma once
// The simulator's time keeper.
class xtim_class {
 public:
  // Running average of the real time between frames, in seconds: each frame
  // it becomes 7/8 of its old value plus 1/8 of the last frame's duration.
  float smoothed_frame_period = 0.0f;
  float zulu_time_sec = 0.0f;  // simulated Zulu time of day
};

extern xtim_class xtim;
