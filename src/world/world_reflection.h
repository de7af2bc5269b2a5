#pragma once
// The water reflection: the plane the reflection camera mirrors about, the
// mirrored camera, and the frame's reflection pass into its own target.
#include "tiles/plane3.h"

// The water plane of this frame's reflection and the mean position of the
// water pieces that chose it; read again by the world pass. Main thread.
extern Plane3 water_plane;
extern float debug_water[3];

// A pass camera: position (local metres) and heading, pitch, roll (degrees).
struct world_camera_pose {
  double x, y, z;
  float psi, the, phi;
};

// The camera mirrored about the plane: the eye, the point one unit ahead
// and the point one unit up are reflected and the angles read back off
// them. The roll comes out negated; the caller flips the frustum vertically.
world_camera_pose world_mirror_camera(const Plane3& plane, const world_camera_pose& cam);

// Side of the square reflection target for the reflection detail setting:
// one step coarser without GLSL.
int world_reflection_side(int reflect_detail, bool glsl);

// Frame step: finds the water plane in view and, when there is water (or
// never has been), renders the reflection pass into "water reflection".
void WORLD_water_reflection_per_frame();
