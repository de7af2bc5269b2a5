// The frame update of the puffs: wind, drift, growth, spin and fading,
// ground contact, and the retiring of dead puffs and empty buckets; and the
// re-centring shift and the clear.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "sim/stuf.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "utl/geoid.h"
#include "utl/stats.h"

namespace {

constexpr double deg_to_rad = 0.017453292519943295;
// The lower bound also keeps the new size above zero, since update_record divides by it.
constexpr float min_puff_size = 0.05f, max_puff_size = 100.0f;
constexpr float dead_alpha = 0.004f;

UTL_stat kill_puff_compute("puff/kill_comp", stat_control, 0.0f);
UTL_stat kill_puff_draw("puff/kill_draw", stat_control, 0.0f);
UTL_stat kill_puff_test("puff/kill_test", stat_control, 0.0f);

bool live(const puff_rec& r) { return r.alpha > 0.0f; }

// A falling drop of water or retardant puts out every fire it passes
// within this distance of.
constexpr float drop_reach_sqr = 100.0f * 100.0f;

void put_out_fires_near(const float c[3])
{
  for (int i = 0; i < stuf_fire_points; ++i) {
    const float* p = stuf.fire_pts[i];
    const float dx = p[0] - c[0], dy = p[1] - c[1], dz = p[2] - c[2];
    if (dx * dx + dy * dy + dz * dz < drop_reach_sqr) stuf.fire_on[i] = 0;
  }
}

void update_record(puff_bucket& b, int i, float dt, float k, const float wind[3])
{
  puff_rec& r = b.recs[i];
  float* v = &b.verts[i * 4 * puff_vertex_floats];
  const float speed = std::sqrt(r.vel[0] * r.vel[0] + r.vel[1] * r.vel[1] + r.vel[2] * r.vel[2]);
  // Fast puffs grow and spin faster: at speed 16 and a 0.05 s frame, m is (4 + 1) * 0.05 = 0.25.
  // The speed is taken before the wind is blended in.
  const float m = (std::sqrt(speed) + 1.0f) * dt;
  const float follow = dt * r.follow;
  for (int a = 0; a < 3; ++a) r.vel[a] = r.vel[a] * (1.0f - follow) + wind[a] * follow;
  float c[3] = {};
  for (int corner = 0; corner < 4; ++corner)
    for (int a = 0; a < 3; ++a) c[a] += 0.25f * v[corner * puff_vertex_floats + a];
  c[0] += r.vel[0] * dt;
  c[1] += (r.vel[1] + r.drift) * dt;
  c[2] += r.vel[2] * dt;
  r.angle += m * r.spin;
  const float s = std::clamp(r.size + m * r.grow, min_puff_size, max_puff_size);
  // Spreading thins the puff: growing from 2 to 2.5 takes alpha 0.5 to 0.4 before the fade is
  // subtracted. r.size must still hold the old size here, so it is stored afterwards.
  r.alpha = r.alpha * r.size / s - dt * r.fade * k;
  r.size = s;
  r.age += dt;
  // A hidden puff that slows below 1 m/s before landing is retired unseen.
  if (r.hidden && r.vel[0] * r.vel[0] + r.vel[1] * r.vel[1] + r.vel[2] * r.vel[2] < 1.0f) r.alpha = 0.0f;
  bool landed = false;
  if (!r.falls) {
    const float g = r.ground + r.size * 0.5f;
    if (c[1] < g) {
      const double th = static_cast<double>(std::rand() % 360) * deg_to_rad;
      // The vertical speed at impact is turned into horizontal speed along a random heading, so
      // puffs fan out over the ground; a slight rise proportional to growth replaces it.
      r.vel[0] += r.vel[1] * static_cast<float>(std::sin(th));
      r.vel[2] += r.vel[1] * static_cast<float>(std::cos(th));
      r.vel[1] = 2.0f * r.grow * dt;
      r.hidden = 0;
      landed = true;
      c[1] = g;
    }
  } else {
    put_out_fires_near(c);
  }
  if (r.alpha < dead_alpha) r.alpha = 0.0f;
  float a = r.hidden ? 0.0f : r.alpha;
  // Invisible up to age 0.5 s, half visible at 0.75 s and full from 1 s. The stored alpha is not
  // scaled, so the ramp cannot retire the puff.
  if (r.fades_in) a *= std::clamp(2.0f * (r.age - 0.5f), 0.0f, 1.0f);
  const float uv[4][2] = {{-r.size, -r.size}, {-r.size, r.size}, {r.size, r.size}, {r.size, -r.size}};
  for (int corner = 0; corner < 4; ++corner) {
    float* p = v + corner * puff_vertex_floats;
    p[0] = c[0], p[1] = c[1], p[2] = c[2];
    // Until it lands, a puff shows the plain table colour written at spawn; contact switches it to
    // its own randomly brightened one.
    if (landed) p[4] = r.col[0], p[5] = r.col[1], p[6] = r.col[2];
    p[7] = a;
    p[10] = uv[corner][0], p[11] = uv[corner][1];
  }
  // Runs once per puff, because the caller passes live records only.
  if (r.alpha <= 0.0f) --b.count;
  puff_grow_sphere(b, c, r.size);
}

}  // namespace

void puff_class::puff_per_frame()
{
  if (kill_puff_compute.value != 0.0f) return;
  const float dt = xtim.frame_period;
  float wind[3] = {};
  if (!flt.empty()) {
    wind[0] = flt[0].wind.wind_now_x_msc;
    wind[1] = flt[0].wind.wind_now_y_msc;
    wind[2] = flt[0].wind.wind_now_z_msc;
  }
  // Fading speeds up when frames are slow, to shed load: the factor is 1 at 20 frames per second
  // or more, 8.6 at 18, and 20 at 15 or fewer.
  const float k = dt > 0.0f ? std::clamp(1.0f - 3.8f * (1.0f / dt - 20.0f), 1.0f, 20.0f) : 1.0f;
  int total = 0;
  for (puff_bucket* b = first_active_bucket; b; b = b->next) {
    if (b->count <= 0) continue;
    b->centre[0] = b->centre[1] = b->centre[2] = 0.0f;
    // Emptied so that the sphere is rebuilt from this frame's positions; otherwise it could only
    // grow.
    b->radius = -1.0f;
    // Afterwards both ends are trimmed to the outermost live records. Dead ones in between stay as
    // holes for puff_spawn to refill.
    for (int i = b->lo; i < b->hi; ++i)
      if (live(b->recs[i])) update_record(*b, i, dt, k, wind);
    while (b->hi > b->lo && !live(b->recs[b->hi - 1])) --b->hi;
    while (b->lo < b->hi && !live(b->recs[b->lo])) ++b->lo;
    total += b->count;
  }
  live_count.store(total, std::memory_order_relaxed);
  puff_bucket** link = &first_active_bucket;
  // link points at the pointer that leads to the current bucket, so unlinking needs no special
  // case for the head. After a removal it stays put, as it already leads to the next bucket. Empty
  // buckets are kept for reuse, not freed.
  while (*link) {
    puff_bucket* b = *link;
    if (b->count <= 0) {
      *link = b->next;
      b->next = first_unused_bucket;
      first_unused_bucket = b;
    } else {
      link = &b->next;
    }
  }
}

void puff_class::puff_shift(const float q[4])
{
  const double R = geoid.radius;
  // Moves the point into axes centred one radius below the local origin, rotates it, and maps it
  // back; the identity quaternion returns the point unchanged. Doubles are used because the radius
  // would swamp small offsets in a float.
  auto rotate = [&](double px, double py, double pz, double out[3]) {
    const double v[3] = {-pz, px, -(py + R)};
    const double w = q[0], x = q[1], y = q[2], z = q[3];
    // q v q-bar for a unit quaternion.
    const double t[3] = {2.0 * (y * v[2] - z * v[1]), 2.0 * (z * v[0] - x * v[2]), 2.0 * (x * v[1] - y * v[0])};
    const double r[3] = {v[0] + w * t[0] + (y * t[2] - z * t[1]), v[1] + w * t[1] + (z * t[0] - x * t[2]),
                         v[2] + w * t[2] + (x * t[1] - y * t[0])};
    out[0] = r[1], out[1] = -r[2] - R, out[2] = -r[0];
  };
  for (puff_bucket* b = first_active_bucket; b; b = b->next)
    for (int i = b->lo; i < b->hi; ++i) {
      float* v = &b->verts[i * 4 * puff_vertex_floats];
      if (live(b->recs[i])) {
        double g[3];
        // Must come before the corner loop, since it pairs the ground height with the first
        // corner's x and z from before the shift.
        rotate(v[0], b->recs[i].ground, v[2], g);
        b->recs[i].ground = static_cast<float>(g[1]);
      }
      for (int corner = 0; corner < 4; ++corner) {
        float* p = v + corner * puff_vertex_floats;
        double out[3];
        rotate(p[0], p[1], p[2], out);
        p[0] = static_cast<float>(out[0]), p[1] = static_cast<float>(out[1]), p[2] = static_cast<float>(out[2]);
      }
    }
}

void puff_class::puff_clear()
{
  while (first_active_bucket) {
    puff_bucket* b = first_active_bucket;
    first_active_bucket = b->next;
    // Zeroed because a leftover alpha would make the record look live.
    for (puff_rec& r : b->recs) r.alpha = 0.0f;
    b->count = 0, b->lo = b->hi = 0, b->radius = -1.0f;
    b->next = first_unused_bucket;
    first_unused_bucket = b;
  }
  live_count.store(0, std::memory_order_relaxed);
}
