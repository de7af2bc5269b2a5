#pragma once
// Smoke, dust, spray, exhaust and explosion puffs: camera-facing squares
// that drift with the wind, grow, turn and fade. Any thread may spawn
// while the main thread waits; the frame update, drawing, shift and clear
// run on the main thread while no spawning task runs.
#include <pthread.h>

#include <atomic>
#include <cstdint>

class xcam_class;

inline constexpr int puff_bucket_size = 128;
inline constexpr int puff_vertex_floats = 12;
inline constexpr int puff_vertex_bytes = puff_vertex_floats * 4;
inline constexpr int puff_bucket_vertex_bytes = puff_bucket_size * 4 * puff_vertex_bytes;
static_assert(puff_bucket_vertex_bytes == 24576);
// The most puffs alive at once; further requests are dropped until some
// fade out.
inline constexpr int puff_max_live = 100000;

struct puff_rec {
  std::uint8_t falls = 0;     // drops that put out fires
  std::uint8_t fades_in = 0;  // visibility ramps up with age
  std::uint8_t hidden = 0;    // invisible until it first touches the ground
  float vel[3] = {};
  float ground = 0.0f;
  float drift = 0.0f, follow = 0.0f, fade = 0.0f, grow = 0.0f, size = 0.0f;
  float col[3] = {};
  float alpha = 0.0f;  // 0 marks a free record
  float spin = 0.0f, angle = 0.0f, age = 0.0f;
};

struct puff_bucket {
  puff_bucket* next = nullptr;
  puff_rec recs[puff_bucket_size];
  // Four vertices per puff: position, a pad float, colour and alpha,
  // texture s and t, corner offset u and v.
  float verts[puff_bucket_size * 4 * puff_vertex_floats] = {};
  unsigned vbo = 0;
  float centre[3] = {};
  float radius = -1.0f;  // -1: empty
  int lo = 0, hi = 0;    // records lo to hi - 1 may be live
  int count = 0;
};

class puff_class {
 public:
  ~puff_class();

  // Ages, moves and retires the puffs by one frame.
  void puff_per_frame();
  // Draws the puffs for the camera in the blended stage.
  void puff_per_render(xcam_class* cam);
  // One puff at local position (x, y, z) moving at (vx, vy, vz), of
  // half-size size (m), colour index kind and opacity alpha. Nothing happens
  // while the flight is not advancing or when the point lies more than
  // 2500 m outside the loaded region; a value that is not a finite number,
  // a negative size or a negative opacity is logged and dropped, as is any
  // request while puff_max_live puffs are alive.
  void puff_spawn(float x, float y, float z, float vx, float vy, float vz, float size, int kind, float alpha);
  // Rotates every puff with a re-centring of the local frame; q is the
  // shift quaternion, scalar first.
  void puff_shift(const float q[4]);
  // Removes every puff.
  void puff_clear();

  // Live puffs: counted by the frame update, and raised by each spawn since.
  std::atomic<int> live_count{0};
  int drawn_count = 0;
  pthread_mutex_t lock;
  std::atomic<int> lock_made{0};

  puff_bucket* first_active_bucket = nullptr;
  puff_bucket* first_unused_bucket = nullptr;

 private:
  void make_lock();
};

extern puff_class puff;

// Grows the bucket's bounding sphere to hold the sphere (p, r).
void puff_grow_sphere(puff_bucket& b, const float p[3], float r);
