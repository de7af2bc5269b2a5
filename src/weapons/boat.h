#pragma once
// The moving boats of the world.
#include <array>

class xcam_class;

inline constexpr int boat_count = 19;

class boat_class {
 public:
  float x = 0.0f;  // local position, metres
  float y = 0.0f;
  float z = 0.0f;
  float psi = 0.0f;  // heading, degrees
  float vx = 0.0f;   // local velocity, m/s
  float vy = 0.0f;
  float vz = 0.0f;

  // Moves every boat by one frame.
  static void boat_per_frame();
  // Draws the boats in one rendering pass; nothing until boats have
  // drawing objects.
  static void plot_boats(xcam_class* cam, int pass);
  // The catapult point (local frame) and launch heading (degrees) for the
  // aircraft of slot on this ship: until the deck layout exists, the ship's
  // own position and heading.
  void current_cat_loc_for_acf(int slot, double* cat_x, double* cat_y, double* cat_z, float* heading) const;
};

extern std::array<boat_class, boat_count> boat;
