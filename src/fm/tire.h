#pragma once
// Contact of one point of an aircraft with the ground: a landing-gear tire
// or a contact point of a wing or body part.

class veh_class;

class tire_class {
 public:
  // Probes the ground under the point, adds spring, damper and friction
  // forces and their moments to the gear totals of the aircraft in slot,
  // keeps the wheel's own state for tires (is_tire nonzero, n the gear),
  // fills the puff emitter and plays touchdown sounds for the user's
  // aircraft. (x0, y0, z0) and (vx0, vy0, vz0) are the aircraft's local
  // position and velocity, (rx, ry, rz) the point in body axes and
  // (dvx, dvy, dvz) extra velocity of the point. Returns the normal force
  // (N), never negative. n above 94, or above 9 for a tire, is a fatal
  // programming error.
  float handle_contact_point(int slot, int n, int is_tire, float x0, float vx0, float rx, float dvx, float roll_co,
                             float y0, float vy0, float ry, float dvy, float mu, float k_spring, int steerable,
                             float z0, float vz0, float rz, float dvz, float mu_slide, float k_damp, int castoring,
                             float brake);
  // The patchy-surface noise at local (x, z) and scale k, -1 to 1.
  static float patch_noise(float x, float z, float k);
  // Total tire contact area of a design's wheels, m2.
  static float tire_contact_area(const veh_class& v);
};

extern tire_class tire;
