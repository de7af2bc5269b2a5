#pragma once
// The bird-strike test of the bird motion step: once per step the onset of
// the bird-strike failure and the values of the user's aircraft, then one
// test per living bird after it moved.

struct anim_strike_call {
  bool broken = false;  // the bird-strike failure is active
  bool testing = false;  // there is a user aircraft to hit
  float G = 0.0f;        // distance flown this frame, m
  float ax = 0.0f, ay = 0.0f, az = 0.0f;  // the hit box's half-sizes, m
  float Rs = 0.0f;       // the sphere that rejects far birds, m
};

// The onset step; places the flock ahead of the aircraft when the failure
// has just come on.
anim_strike_call anim_strike_onset();
// The hit test of bird slot i, with what follows a hit.
void anim_strike_test(const anim_strike_call& c, int i);
