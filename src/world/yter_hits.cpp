/*
 * Finds ground on vessels and animated objects by running a vertical segment through their hard
 * surfaces. For a vessel, yter_vessel_at copies the table entry and hit_one_obj tests it, with
 * yter_deck_velocity giving the motion. For a tile's objects, iterate_cull_node descends the
 * quadtree and narrows the window in object_ytest with each accepted hit. Both paths publish the
 * object's placement in plg just before they probe it.
 */
#include "world/yter_hits.h"

#include <cmath>

#include "obj/obj_probe.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "weapons/boat.h"
#include "world/yter_counters.h"
#include "world/yter_surfaces.h"

namespace {

// One unit in the last place above the float nearest pi / 180.
constexpr float deg_to_rad = 0.017453294f;
// Reach of the segment each way: a probe at y = 20 covers 120 down to -80.
constexpr float vessel_segment_half = 100.0f;

// Tells the object's animations where it stands.
void publish_placement(float x, float y, float z, float psi)
{
  // These are shared globals, one placement at a time, which is why the callers stay on the main
  // thread.
  plg.draw_object_x = x;
  plg.draw_object_y = y;
  plg.draw_object_z = z;
  plg.draw_object_psi = psi;
}

// Column-major matrix: elements 12 to 14 are the translation, which transform_dir leaves out
// because a direction has no position.
void transform_point(const float m[16], const float p[3], float out[3])
{
  for (int i = 0; i < 3; ++i) out[i] = m[i] * p[0] + m[4 + i] * p[1] + m[8 + i] * p[2] + m[12 + i];
}

void transform_dir(const float m[16], const float d[3], float out[3])
{
  for (int i = 0; i < 3; ++i) out[i] = m[i] * d[0] + m[4 + i] * d[1] + m[8 + i] * d[2];
}

}  // namespace

yter_vessel yter_vessel_at(int slot)
{
  yter_vessel v;
  // A slot outside the table gives a vessel with a null obj, which hit_one_obj treats as a miss.
  if (slot < 0 || slot >= boat_count) return v;
  const boat_class& b = boat[static_cast<std::size_t>(slot)];
  v.position[0] = b.x;
  v.position[1] = b.y;
  v.position[2] = b.z;
  v.velocity[0] = b.vx;
  v.velocity[1] = b.vy;
  v.velocity[2] = b.vz;
  v.psi = b.psi;
  v.theta = b.theta;
  v.phi = b.phi;
  v.rates[0] = b.roll_rate;
  v.rates[1] = b.pitch_rate;
  v.rates[2] = b.turn_rate;
  v.obj = boat_class::obj[slot];
  return v;
}

void yter_deck_velocity(const yter_vessel& v, const float p[3], float out[3])
{
  const float sp = std::sin(v.psi * deg_to_rad), cp = std::cos(v.psi * deg_to_rad);
  const float st = std::sin(v.theta * deg_to_rad), ct = std::cos(v.theta * deg_to_rad);
  const float sf = std::sin(v.phi * deg_to_rad), cf = std::cos(v.phi * deg_to_rad);
  const float dx = p[0] - v.position[0], dy = p[1] - v.position[1], dz = p[2] - v.position[2];
  // Turns the offset from the vessel's position through psi, then theta, then phi. With all three
  // angles zero, f, g and e are simply dx, dy and dz; at the position itself they vanish and the
  // result is the vessel's own velocity.
  const float a = cp * dx + sp * dz;
  const float b = cp * dz - sp * dx;
  const float c = ct * dy + st * b;
  const float e = ct * b - st * dy;
  const float f = cf * a - sf * c;
  const float g = sf * a + cf * c;
  const float w0 = v.rates[0], w1 = v.rates[1], w2 = v.rates[2];
  out[0] = v.velocity[0] + g * w0 - e * w2;
  out[1] = v.velocity[1] - e * w1 - f * w0;
  out[2] = v.velocity[2] + g * w1 + f * w2;
}

int hit_one_obj(const yter_vessel& v, double x, double y, double z, float point[3], float normal[3],
                float velocity[3], std::int32_t* surface)
{
  if (v.obj == nullptr) return 0;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y), fz = static_cast<float>(z);
  const float top[3] = {fx, fy + vessel_segment_half, fz};
  const float bottom[3] = {fx, fy - vessel_segment_half, fz};

  float sphere[4];
  obj_bounding_sphere(v.obj, sphere);
  const float sp = std::sin(v.psi * deg_to_rad), cp = std::cos(v.psi * deg_to_rad);
  const float st = std::sin(v.theta * deg_to_rad), ct = std::cos(v.theta * deg_to_rad);
  const float sf = std::sin(v.phi * deg_to_rad), cf = std::cos(v.phi * deg_to_rad);
  const float ox = sphere[0], oy = sphere[1], oz = sphere[2], r = sphere[3];
  // Centre of the bounding sphere, turned by the vessel's attitude and moved to its position. The
  // segment is vertical, so only x and z are needed.
  const float cx = (cf * cp + sp * sf * st) * ox + (sf * cp - sp * cf * st) * oy - ct * sp * oz + v.position[0];
  const float cz = (cf * sp - sf * st * cp) * ox + (sf * sp + cf * st * cp) * oy + ct * cp * oz + v.position[2];
  // A cheap test against the square around the sphere, made before the costly probe. With a centre
  // at x = 0 and r = 150, a probe at x = 151 is dropped and one at 150 goes on.
  if (fx < cx - r || fx > cx + r || fz < cz - r || fz > cz + r) return 0;
  yter_count_add(yter_count_boat_checks);

  if (!obj_has_animated_hard(v.obj) && !obj_has_static_hard(v.obj)) return 0;
  if (!THREAD_is_main_thread()) return 0;
  // Must come before obj_probe_vector, which evaluates the animations against this placement.
  publish_placement(v.position[0], v.position[1], v.position[2], v.psi);

  float hit[3], hit_normal[3], m[16];
  std::int32_t word = -1;
  if (!obj_probe_vector(v.obj, v.position[0], v.position[1], v.position[2], v.psi, v.theta, v.phi,
                        obj_cmd_hard_attr, -1, top, bottom, 0, hit, hit_normal, nullptr, word, m))
    return 0;
  // The hit is in the object's own frame and m carries it to the local one. The outputs are first
  // written here, after the last way to miss.
  transform_point(m, hit, point);
  transform_dir(m, hit_normal, normal);
  *surface = static_cast<std::int32_t>(static_cast<std::uint32_t>(word) & yter_surface_code_mask);
  const float p[3] = {fx, fy, fz};
  yter_deck_velocity(v, p, velocity);
  return 1;
}

// The node must not be null. Its own items come before its children, so a hit here can already
// rule out whole branches below.
void iterate_cull_node(const REN_quadtree<scene_objct_traits>::Node* node, object_ytest& s)
{
  const float h = node->cull.radius;
  // Tests the node's cube against the probe column and the current window; merely touching is not
  // enough. Once a hit has raised the bottom to 50, a node with cy = 30 and radius 15 reaches only
  // 45 and is skipped with its children.
  if (!(std::fabs(s.probe_x - node->cull.cx) < h && std::fabs(s.probe_z - node->cull.cz) < h &&
        node->cull.cy - h < s.window_top && s.window_bottom < node->cull.cy + h))
    return;
  if (node->items != nullptr) {
    yter_count_add(yter_count_buckets);
    if (s.window_top != s.window_bottom) {
      const bool main_thread = THREAD_is_main_thread() != 0;
      for (const scene_objct_struct* e = node->items; e != nullptr; e = e->next) {
        yter_count_add(yter_count_objects);
        // Off the main thread the objects are still counted, but none is probed.
        if (!main_thread || !obj_has_animated_hard(e->obj)) continue;
        publish_placement(e->x, e->y, e->z, e->heading);
        const float top[3] = {s.probe_x, s.window_top, s.probe_z};
        // Built anew for each object, because window_bottom may have risen since the last one.
        const float bottom[3] = {s.probe_x, s.window_bottom, s.probe_z};
        float hit[3], hit_normal[3], m[16];
        std::int32_t word = -1;
        if (!obj_probe_vector(e->obj, e->x, e->y, e->z, e->heading, e->pitch, e->roll, obj_cmd_hard_attr, -1, top,
                              bottom, 1, hit, hit_normal, nullptr, word, m))
          continue;
        float H[3];
        transform_point(m, hit, H);
        const float dx = H[0] - s.probe_x, dy = H[1] - s.probe_y, dz = H[2] - s.probe_z;
        const bool deck = (static_cast<std::uint32_t>(word) & yter_surface_deck_bit) != 0;
        const bool near = std::sqrt(dx * dx + dy * dy + dz * dz) < yter_y_probe_error_margin.value;
        // A deck counts only close to the raised probe point; other hard surfaces count anywhere
        // in the window. With y = 10 and a margin of 1, probe_y is 11: a deck at 10.5 is 0.5 away
        // and accepted, one at 9.5 is 1.5 away and passed over.
        if (!near && deck) continue;
        // From now on only surfaces above this hit are searched, which is how the highest one
        // remains at the end.
        s.window_bottom = H[1];
        s.point[0] = H[0];
        s.point[1] = H[1];
        s.point[2] = H[2];
        s.surface = static_cast<std::int32_t>(static_cast<std::uint32_t>(word) & yter_surface_code_mask);
        s.hit = 1;
        transform_dir(m, hit_normal, s.normal);
      }
    }
  }
  for (const auto* kid : node->children)
    if (kid != nullptr) iterate_cull_node(kid, s);
}
