#pragma once
// Smoke and dust puffs of the sky and effects.
#include <atomic>

class xcam_class;

class puff_class {
 public:
  // Ages and moves the puffs by one frame.
  void puff_per_frame();
  // Draws the puffs in one pass; nothing until the puff store draws.
  void puff_per_render(xcam_class* cam);
  // Asks for one puff at local position (x, y, z) moving at (vx, vy, vz),
  // of half-size size (m), colour index kind and opacity alpha. Nothing
  // happens while the flight is not advancing or when the point lies more
  // than 2500 m outside the loaded region; a value that is not a finite
  // number, a negative size or a negative opacity is a fatal error.
  void puff_spawn(float x, float y, float z, float vx, float vy, float vz, float size, int kind, float alpha);

  // Puffs accepted so far; the store that draws them keeps the count.
  std::atomic<int> live_count{0};
};

extern puff_class puff;
