#pragma once
// The movie recorder. On this platform it records nothing; its per-frame
// step presents the frame.
class qtim_class {
 public:
  void mov_per_frame();
  // Stops the recording thread; there is none on this platform.
  void mov_stop_thread();
};

extern qtim_class qtim;
