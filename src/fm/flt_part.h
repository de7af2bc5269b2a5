#pragma once
// One puff emitter per body part: contact fills it, the position pass
// spawns its puffs.

struct flt_part_class {
  float x = 0.0f, y = 0.0f, z = 0.0f;     // offset from the aircraft in local axes, m
  float vx = 0.0f, vy = 0.0f, vz = 0.0f;  // m/s
  int puff_kind = 0;
  float puff_size = 0.0f;
  float puff_alpha = 0.0f;
};

// One per propeller; it carries nothing yet.
struct flt_prop_class {
};
