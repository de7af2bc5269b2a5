#pragma once
// The user's aircraft's three cockpit flood lights: their current place,
// aim, colour and reach, and the fixed-function lights that light the 3-D
// cockpit with them.

struct internal_3d_lite {
  float x, y, z;     // aircraft axes, metres
  float r, g, b;     // colour scaled by the brightness curve
  float dx, dy, dz;  // unit aim
  float size;        // reach scaled by the brightness curve
  float cone;        // degrees; 180 for all round
};
struct internal_3d_lite_info {
  internal_3d_lite lite[3];
};

// Enables GL lights 1 to 3 for the spots of slot 0 in the current model
// frame (the aircraft's axes) and sets the light count to 4.
void interior_3d_lites_on();
