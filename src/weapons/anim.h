#pragma once
// The animals of the world: one flock of birds and one herd of deer near
// the user's aircraft, with the bird strikes they cause. One zero-filled
// global record, main thread only.
#include <cstddef>
#include <cstdint>

class xcam_class;

inline constexpr int anim_kinds = 2;
inline constexpr int anim_birds = 0;  // kind 0
inline constexpr int anim_deer = 1;   // kind 1
inline constexpr int anim_slots = 511;
inline constexpr int anim_first_bird = 0;
inline constexpr int anim_last_bird = 500;
inline constexpr int anim_first_deer = 501;
inline constexpr int anim_last_deer = 510;
// The "FLOC" payload: seven little-endian 32-bit floats.
inline constexpr std::size_t anim_floc_size = 28;
inline constexpr int anim_bird_strike_failure = 18;

class anim_class {
 public:
  float wing_flap_deg;    // "sim/graphics/animation/birds/wing_flap_deg"
  float deer_run_cycle;   // "sim/graphics/animation/deer/deer_run_cycle"
  float deer_turn_cycle;  // "sim/graphics/animation/deer/deer_turn_cycle"
  float level_crossing_gate;  // "sim/graphics/animation/level_crossing_gate"
  std::int32_t flock_mode[anim_kinds];  // birds: 0 settle, 1 fly
  double flock_lat[anim_kinds];
  double flock_lon[anim_kinds];
  double flock_ele[anim_kinds];  // metres above sea level

  std::int32_t flying[anim_slots];
  std::int32_t dead[anim_slots];
  std::int32_t struck[anim_slots];  // carries a windshield mark
  float phase[anim_slots];
  float flap_amp[anim_slots];  // degrees
  float speed[anim_slots];     // m/s
  float x[anim_slots], y[anim_slots], z[anim_slots];  // local frame
  float psi[anim_slots];    // 0 to 360
  float theta[anim_slots];  // -180 to 180
  float phi[anim_slots];    // -180 to 180
  float mark_size[anim_slots], mark_x[anim_slots], mark_y[anim_slots];  // pixels

  // The local position of a slot's fixed spot around its kind's centre.
  void init_anim_xyz(int kind, int slot, float* ox, float* oy, float* oz) const;
  // Sets a kind's centre, re-creates its animals (make), holds the centre
  // for 600 s (hold) and sends "FLOC". Source 0 automatic, 1 a local
  // command, 2 received from the network.
  void init_flock_lle(int kind, double lat, double lon, double ele, int mode, int make, int hold, int source);
  void set_bird_target(int force);
  void set_deer_target(int force);
  // Moves the birds one frame, with the bird-strike test.
  void move_all_birds();
  void move_all_deer();
  // The per-frame step, from the application update.
  void anim_per_frame();
  // Moves every position with a shift of the local frame.
  void anim_shift(const float q[4]);
  // Draws the animals in one world pass with that pass's camera.
  void anim_per_render(xcam_class* cam);
  // Draws the windshield marks of the bird strikes, in 2-D pixels.
  void strike_plot();
  // Clears the windshield marks; killed birds stay dead.
  void strike_reset();
};

extern anim_class anim;

// Whether the animals move and are drawn: the scenery switch is on and the
// sea-level air at the user's aircraft is above freezing, or a bird strike
// is set to happen.
bool anim_active();
// Fixed ratio k of slot i (0 to 0.9999), from the weather seed.
float anim_ratio(int i, int k);
// Smooth noise of slot i at (a, b), 0 to 1.
float anim_noise(int i, float a, float b);
// A random centre near the nearest airport for kind; false (nothing set)
// when there is no airport with a runway to be near.
bool find_an_annoying_place(int kind, double* lat, double* lon, double* ele);

// Applies a received "FLOC" payload; the net handler calls it only for
// enabled multiplayer peers. A payload of the wrong length, a kind other
// than 0 or 1, or a non-finite centre is refused with a log line and
// false.
bool anim_receive_floc(const unsigned char* payload, std::size_t length);
// A received "SMAK": an external station saw a bird strike, so this
// machine plays the impact sound.
void anim_receive_smak();
// The "FLOC" payload of a kind as it is sent.
void anim_pack_floc(int kind, int mode, int countdown, int hold, unsigned char out[anim_floc_size]);
