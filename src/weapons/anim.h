#pragma once
// The animals of the world: birds and deer.

class xcam_class;

class anim_class {
 public:
  // Moves the animals by one frame.
  void anim_per_frame();
  // Draws the animals in one world pass; nothing until they have art.
  void anim_per_render(xcam_class* cam);
};

extern anim_class anim;
