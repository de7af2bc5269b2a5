#pragma once
// Paces an output that sends at a given rate from a frame loop. The
// deadline is tested half a frame ahead, so at a frame rate close to the
// output rate each frame sends at most once and no deadline slips by a
// whole frame; the next deadline counts from the clock of the frame that
// sent, so a late frame never causes a burst of catch-up sends.
class output_deadline {
 public:
  // True when the output is due at clock time `now` (seconds) with frames
  // `frame_time` seconds long; then the next one is due 1 / rate later.
  bool due(double now, double frame_time, double rate);

  double next_time = 0.0;  // 0: the first frame is due
};
