#pragma once
// Detonations: the smoke and fire of a destroyed aircraft.

class deto_class {
 public:
  // Adds this frame's smoke of the destroyed aircraft in the slot.
  void deto_smoke_acf(int slot);
};

extern deto_class deto;
