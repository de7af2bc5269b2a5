#pragma once
// The world of place_world driven by the whole frame: aircraft are
// recorded and simulated one sub-step a frame, nothing replays, and the
// computer does not fly the user's aircraft.
#include "fm/flit_per_frame.h"
#include "place_world.h"

class frame_world : public place_world {
 public:
  frame_world()
  {
    stg.fms_per_frame = 1;
    stg.ai_flies_aircraft = 0;
    what.recording_flag = 0;
    mnw.replay_state = 0;
    // The frame driver remembers the last frame it ran for the whole
    // process: start far from any other test's.
    xtim.frame_count = 8000000;
  }

  static void frame()
  {
    ++xtim.frame_count;
    xtim.total_running_time += xtim.frame_period;
    flit_per_frame();
  }

  static void run(float seconds)
  {
    for (int i = 0; i < static_cast<int>(seconds / xtim.frame_period); ++i) frame();
  }
};
