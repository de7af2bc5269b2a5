#pragma once
// Smoke and dust puffs of the sky and effects.

class puff_class {
 public:
  // Ages and moves the puffs by one frame.
  void puff_per_frame();
};

extern puff_class puff;
