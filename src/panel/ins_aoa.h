#pragma once
// The angle-of-attack instruments' readings and needle places, kept free
// of drawing so they can be checked alone.

// The vane reading after this frame: the angle of attack scaled in over
// the first metre per second of ground speed, or held while the vane is
// failed or iced.
float aoa_vane_reading(float held, float alpha_deg, float groundspeed, bool failed, float icing);

// The round dial's needle at an angle of attack (custom dial 28).
float aoa_round_angle(float alpha_deg);

// The stall-margin dial's needle at a reading and ground speed, with the
// aircraft's stall-warning angle (custom dial 28).
float aoa_stall_angle(float alpha_deg, float groundspeed, float warn_deg);

// Which of the approach cue's lamps (0 lower, 1 centre, 2 upper) are lit.
struct aoa_cue_lamps {
  bool lower, centre, upper;
};
aoa_cue_lamps aoa_cue(float alpha_deg, float warn_deg);
