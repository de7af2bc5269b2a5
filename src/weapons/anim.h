#pragma once
// The animals of the world: birds and deer.

class anim_class {
 public:
  // Moves the animals by one frame.
  void anim_per_frame();
};

extern anim_class anim;
