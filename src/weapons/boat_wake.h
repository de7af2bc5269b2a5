#pragma once
// The wakes: trails of fading textured strips that a moving source drops
// behind it, one ring of 50 drops per wake. Wakes 0 to 12 follow the ship
// slots of the same number, wake 19 the user's aircraft on water. Main
// thread only.
#include <array>

inline constexpr int boat_wakes = 20;
inline constexpr int boat_wake_slots = 50;
inline constexpr int boat_wake_user = 19;

// One drop point: the centre of its strip, the drift it has across the
// track, the half-width vector of the strip (z first) and its age.
struct wake_point {
  float x = 0.0f, z = 0.0f;
  float drift_x = 0.0f, drift_z = 0.0f;
  float half_z = 0.0f, half_x = 0.0f;
  float age = 0.0f;
};
// Point 0 the starboard bow wave, 1 the stern wave, 2 the port bow wave.
struct wake_slot {
  wake_point pt[3];
};

struct boat_wake_ring {
  std::array<wake_slot, boat_wake_slots> wake{};
  std::array<int, boat_wake_slots> wake_on{};
  int wake_newest = 0;
  float wake_last_x = 0.0f, wake_last_z = 0.0f;
};

extern std::array<boat_wake_ring, boat_wakes> boat_wake;

class xcam_class;

// Drops, ages and draws wake w of a source at (x, y, z) moving at speed
// (m/s) on heading (degrees true); the whole wake is drawn at height y.
void plot_wake(int w, float x, float y, float z, float speed, float heading);
// Whether a point of the local frame lies within margin metres of the view
// of the scene camera xcam.
bool boat_in_view(float x, float y, float z, float margin);
// Moves every wake point with a shift of the local frame.
void boat_wake_shift(const float q[4]);
