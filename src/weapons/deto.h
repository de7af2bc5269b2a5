#pragma once
// Detonations: the smoke and fire of a destroyed aircraft.

class xcam_class;

class deto_class {
 public:
  // Adds this frame's smoke of the destroyed aircraft in the slot.
  void deto_smoke_acf(int slot);
  // Per world pass: the craters left on the ground and the explosions in
  // the air. Nothing is drawn until detonations have drawing art.
  void crater_plot(xcam_class* cam);
  void explosion_plot(xcam_class* cam);
};

extern deto_class deto;
