/*
 * Claims a record and its four vertices in a fixed-size bucket for each accepted spawn request,
 * ready for the frame update to move and the renderer to draw. A request passes range and validity
 * tests, picks up the motion rules and table colour of its kind, and only then takes the lock to
 * choose a slot and fill it. Buckets sit on one of two linked lists, active or unused, and an
 * alpha of zero marks a free record. The lock orders spawners among themselves; the frame update
 * does not take it, so the two must not overlap.
 */
#include "sky/puff.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/what.h"
#include "utl/critical_section.h"
#include "utl/geoid.h"
#include "world/colr.h"

puff_class puff;

namespace {

// How far outside the loaded region a puff may still be placed, m.
constexpr float puff_region_margin = 2500.0f;
// Requests too small, too faint or too fast to show are dropped.
constexpr float puff_min_size = 0.1f;
constexpr float puff_min_alpha = 0.004f;
constexpr float puff_max_speed = 100000.0f;
// Bad requests logged before the log falls silent about them.
constexpr int bad_request_log_limit = 20;

std::atomic<int> bad_requests{0};

// A uniform number in [0, 1) that any thread may draw.
float rnd()
{
  // Each thread keeps its own state, so no lock is needed; seeding from the variable's address
  // makes threads that run together start from different values.
  thread_local unsigned state = 0x9E3779B9u ^ static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&state));
  state = state * 1664525u + 1013904223u;
  // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result cannot round up
  // to 1.
  return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
}

void log_bad_request(const char* what_failed, float size, int kind, float alpha)
{
  // fetch_add returns the count before this request, so values 0 to 19 are logged and the line for
  // 19 carries the closing note.
  const int n = bad_requests.fetch_add(1, std::memory_order_relaxed);
  if (n >= bad_request_log_limit) return;
  char line[256];
  std::snprintf(line, sizeof line, "%s size=%f, color=%f, alpha=%f: the puff is dropped%s\n", what_failed, size,
                static_cast<double>(kind), alpha, n + 1 == bad_request_log_limit ? " (no more such lines)" : "");
  xer_write(line);
}

// Per-kind behaviour. The spread is the range of a random factor on each velocity axis, drift is a
// vertical speed added to the position but not to the velocity, follow is the rate at which
// velocity turns into wind, and fade is opacity lost per second before the frame-rate factor.
struct kind_rules {
  float spread_lo = 0.9f, spread_hi = 1.1f;
  float drift = 2.5f, follow = 2.0f, fade = 0.2f, grow_scale = 1.0f;
  bool exact_velocity = false;
  std::uint8_t falls = 0, fades_in = 0, hidden = 0;
};

kind_rules rules_for(int kind, float size)
{
  kind_rules k;
  switch (kind) {
    case 20: case 21: k.spread_lo = 0.99f, k.spread_hi = 1.01f, k.drift = -5.0f, k.falls = 1; break;
    case 22: case 23: k.follow = 6.0f, k.fade = 0.01f; break;
    case 27: k.spread_lo = 0.1f, k.spread_hi = 0.2f; break;
    case 30: k.fades_in = 1; break;
    case 31: k.hidden = 1; break;
    case 32: case 39: k.fade = 0.4f; break;
    // Dividing by size relies on puff_spawn having already dropped sizes below 0.1, which keeps
    // follow at 2 or less and fade at 0.1 or less.
    case 33: k.drift = -2.0f, k.follow = 0.2f / size, k.fade = 0.01f / size, k.grow_scale = 0.75f, k.hidden = 1; break;
    case 35: case 36: k.follow = 6.0f; break;
    case 37: k.follow = 6.0f, k.fades_in = 1; break;
    case 38: case 40: k.follow = 6.0f, k.hidden = 1; break;
    case 42: k.exact_velocity = true, k.grow_scale = 0.0f, k.follow = 0.0f, k.fade = 4.0f; break;
    default: break;
  }
  return k;
}

const float* table_colour(int kind)
{
  static const float white[3] = {1.0f, 1.0f, 1.0f};
  return kind >= 0 && kind < colr_count ? colr.slots[kind] : white;
}

}  // namespace

// Grows the bucket's sphere to hold the sphere (p, r).
void puff_grow_sphere(puff_bucket& b, const float p[3], float r)
{
  if (b.radius < 0.0f) {
    for (int i = 0; i < 3; ++i) b.centre[i] = p[i];
    b.radius = r;
    return;
  }
  float d[3], dist2 = 0.0f;
  for (int i = 0; i < 3; ++i) d[i] = p[i] - b.centre[i], dist2 += d[i] * d[i];
  const float dist = std::sqrt(dist2);
  if (dist + r <= b.radius) return;  // inside already
  if (dist + b.radius <= r) {        // holds the old one
    for (int i = 0; i < 3; ++i) b.centre[i] = p[i];
    b.radius = r;
    return;
  }
  // The far sides of both spheres along the line through their centres.
  const float inv = dist > 0.0f ? 1.0f / dist : 0.0f;
  // Example: radius 2 at 0 and radius 3 at 10 have far sides at -2 and 13, giving centre 5.5 and
  // radius 7.5 plus the 0.1 margin.
  float far_old[3], far_new[3];
  for (int i = 0; i < 3; ++i) {
    far_old[i] = b.centre[i] - d[i] * inv * b.radius;
    far_new[i] = p[i] + d[i] * inv * r;
  }
  for (int i = 0; i < 3; ++i) b.centre[i] = 0.5f * (far_old[i] + far_new[i]);
  b.radius = 0.5f * (dist + r + b.radius) + 0.1f;
}

puff_class::~puff_class()
{
  for (puff_bucket* list : {first_active_bucket, first_unused_bucket})
    while (list) {
      puff_bucket* next = list->next;
      delete list;
      list = next;
    }
}

void puff_class::make_lock()
{
  // The first spawner creates the lock; the others wait until it exists.
  int expected = 0;
  // lock_made goes from 0 (none) to 2 (being created) to 1 (ready). One thread wins the exchange;
  // the release store pairs with the acquire loads, so whoever reads 1 also sees the finished
  // mutex.
  if (lock_made.compare_exchange_strong(expected, 2)) {
    UTL_critical_section_create(&lock);
    lock_made.store(1, std::memory_order_release);
    return;
  }
  while (lock_made.load(std::memory_order_acquire) != 1) {
  }
}

void puff_class::puff_spawn(float x, float y, float z, float vx, float vy, float vz, float size, int kind, float alpha)
{
  if (lock_made.load(std::memory_order_acquire) != 1) make_lock();
  if (!what.aircraft_recording_data_now()) return;
  if (!(x >= geoid.x_min - puff_region_margin && x <= geoid.x_max + puff_region_margin)) return;
  if (!(z >= geoid.z_min - puff_region_margin && z <= geoid.z_max + puff_region_margin)) return;

  struct check {
    float v;
    const char* text;
  };
  const check checks[] = {
      {x, "puff_spawn error! check_nan(x)"},         {y, "puff_spawn error! check_nan(y)"},
      {z, "puff_spawn error! check_nan(z)"},         {vx, "puff_spawn error! check_nan(vx)"},
      {vy, "puff_spawn error! check_nan(vy)"},       {vz, "puff_spawn error! check_nan(vz)"},
      {size, "puff_spawn error! check_nan(size1)"},  {alpha, "puff_spawn error! check_nan(alpha1)"},
  };
  for (const check& c : checks)
    if (!std::isfinite(c.v)) {
      log_bad_request(c.text, size, kind, alpha);
      return;
    }
  if (size < 0.0f) {
    log_bad_request("puff_spawn error! size1 <0.0", size, kind, alpha);
    return;
  }
  if (alpha < 0.0f) {
    log_bad_request("puff_spawn error! alpha1<0.0", size, kind, alpha);
    return;
  }
  if (size < puff_min_size || alpha < puff_min_alpha) return;
  if (std::fabs(vx) > puff_max_speed || std::fabs(vy) > puff_max_speed || std::fabs(vz) > puff_max_speed) return;

  const kind_rules k = rules_for(kind, size);
  const float* tc = table_colour(kind);
  const float ground = flt.empty() ? 0.0f : flt[0].y_ground;

  // Held to the end of the function, because the slot, the record, the vertices and the bucket
  // sphere must change together.
  UTL_critical_section_guard guard(&lock);
  if (live_count.load(std::memory_order_relaxed) >= puff_max_live) return;
  puff_bucket* b = first_active_bucket;
  while (b && b->count >= puff_bucket_size) b = b->next;
  int slot = 0;
  if (b) {
    // When the range lo to hi - 1 has no holes it is widened, upwards first and then downwards;
    // count below 128 guarantees room at one end. Otherwise a free record lies inside: with lo 3,
    // hi 10 and count 5, two of the seven are free and the scan finds the first.
    if (b->hi - b->lo <= b->count) {
      slot = b->hi < puff_bucket_size ? b->hi++ : --b->lo;
    } else {
      slot = b->lo;
      while (b->recs[slot].alpha != 0.0f) ++slot;
    }
    ++b->count;
  } else {
    if (first_unused_bucket) {
      b = first_unused_bucket;
      first_unused_bucket = b->next;
    } else {
      b = new puff_bucket;
    }
    for (puff_rec& r : b->recs) r.alpha = 0.0f;
    b->radius = -1.0f;
    b->lo = 0, b->hi = 1, b->count = 1;
    b->next = first_active_bucket;
    first_active_bucket = b;
  }
  live_count.fetch_add(1, std::memory_order_relaxed);

  puff_rec& r = b->recs[slot];
  r.falls = k.falls, r.fades_in = k.fades_in, r.hidden = k.hidden;
  const float v[3] = {vx, vy, vz};
  for (int i = 0; i < 3; ++i)
    r.vel[i] = k.exact_velocity ? v[i] : v[i] * (k.spread_lo + rnd() * (k.spread_hi - k.spread_lo));
  r.grow = (0.5f + 0.5f * rnd()) * size * k.grow_scale;
  r.drift = k.drift, r.follow = k.follow, r.fade = k.fade;
  r.ground = ground;
  r.size = (rnd() + 0.5f) * size;
  const float f = 0.75f + 0.5f * rnd();
  for (int i = 0; i < 3; ++i) r.col[i] = std::clamp(f * tc[i], 0.0f, 1.0f);
  // The factor is at least 0.5 and faint requests are already gone, so this cannot be 0, which
  // would mark the record free.
  r.alpha = (rnd() + 0.5f) * alpha;
  r.spin = 20.0f * rnd() - 10.0f;
  r.angle = 360.0f * rnd();
  r.age = 0.0f;

  // Picks one of 16 cells in a 4 by 4 texture: a draw of 0.6 gives 2.4, cut to 2, so s runs from
  // 0.5 to 0.75.
  const float S = static_cast<float>(static_cast<int>(rnd() * 4.0f)) * 0.25f;
  const float T = static_cast<float>(static_cast<int>(rnd() * 4.0f)) * 0.25f;
  const float st[4][2] = {{S, T}, {S, T + 0.25f}, {S + 0.25f, T + 0.25f}, {S + 0.25f, T}};
  const float uv[4][2] = {{-r.size, -r.size}, {-r.size, r.size}, {r.size, r.size}, {r.size, -r.size}};
  // Only the drawn opacity starts at 0; the record keeps its real alpha, or it would count as
  // free.
  const float a = r.hidden || r.fades_in ? 0.0f : r.alpha;
  float* vert = &b->verts[slot * 4 * puff_vertex_floats];
  for (int c = 0; c < 4; ++c, vert += puff_vertex_floats) {
    vert[0] = x, vert[1] = y, vert[2] = z;
    vert[4] = tc[0], vert[5] = tc[1], vert[6] = tc[2], vert[7] = a;
    vert[8] = st[c][0], vert[9] = st[c][1];
    vert[10] = uv[c][0], vert[11] = uv[c][1];
  }
  const float p[3] = {x, y, z};
  puff_grow_sphere(*b, p, size);
}
