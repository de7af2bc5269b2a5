#pragma once
// The movie recorder. On this platform it records nothing; its per-frame
// step presents the frame.
class qtim_class {
 public:
  void mov_per_frame();
};

extern qtim_class qtim;
