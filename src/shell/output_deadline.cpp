#include "shell/output_deadline.h"

namespace {
constexpr double lookahead_frames = 0.5;
}

bool output_deadline::due(double now, double frame_time, double rate)
{
  if (now + lookahead_frames * frame_time <= next_time) return false;
  // A rate of 0 or less (never set in the window, which keeps 0.1 to
  // 99.9) would stop the output for good; send every frame instead.
  next_time = rate > 0.0 ? now + 1.0 / rate : now;
  return true;
}
