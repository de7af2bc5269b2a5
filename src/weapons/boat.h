#pragma once
// The moving boats of the world.
#include <array>

inline constexpr int boat_count = 19;

class boat_class {
 public:
  float x = 0.0f;  // local position, metres
  float y = 0.0f;
  float z = 0.0f;
  float psi = 0.0f;  // heading, degrees

  // Moves every boat by one frame.
  static void boat_per_frame();
};

extern std::array<boat_class, boat_count> boat;
