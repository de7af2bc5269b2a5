#include "obj/obj_probe.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "cmnd/cmnd.h"
#include "obj/obj_anim_eval.h"
#include "obj/obj_registry.h"
#include "ogl/ogl_matrix_utils.h"
#include "utl/stats.h"

namespace {

UTL_stat num_mouse_tri("object/num_mouse_tri", stat_total, 0.0f);

// Hits farther than about 99.5 km from the start do not count.
const float max_hit_d2 = std::bit_cast<float>(0x50138581u);
// Animation groups open at once; drawing keeps the same depth.
constexpr int max_anim_depth = 100;

struct probe_pose {
  float s[3];
  float q[3];
  float m[16];
  bool visible;
};

float dot(const float a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void sub(const float a[3], const float b[3], float out[3])
{
  out[0] = a[0] - b[0];
  out[1] = a[1] - b[1];
  out[2] = a[2] - b[2];
}

void cross(const float a[3], const float b[3], float out[3])
{
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

void transform_point(const float m[16], float p[3])
{
  const float in[4] = {p[0], p[1], p[2], 1.0f};
  float out[4];
  multMatrixVecf(m, in, out);
  p[0] = out[0], p[1] = out[1], p[2] = out[2];
}

// The animation's input as read, without the loop wrap that drawing
// applies: a part driven past its loop is probed where its raw value puts it.
double raw_input(const obj_animation_struct& anim)
{
  const int32_t command = anim.dref.command;
  if (command >= 0)
    return command < static_cast<int32_t>(cmnd.held_count.size()) && cmnd.held_count[command] >= 1 ? 1.0 : 0.0;
  return anim.dref.handle ? anim.dref.get() : 0.0;
}

const obj_animation_struct* anim_of(const obj_mod_struct* obj, const vec_act_struct& c)
{
  const int32_t i = c.argi(0);
  return i >= 0 && i < static_cast<int32_t>(obj->anims.size()) ? &obj->anims[static_cast<size_t>(i)] : nullptr;
}

// Whether the ray from s towards q can reach the box around the sphere.
// A ray that starts outside the box on some axis and does not head back
// towards it never meets it; one that starts outside but heads in may, even
// when q still lies on the same side.
bool ray_may_reach(const float sphere[4], const float s[3], const float q[3])
{
  if (sphere[3] <= 0.0f) return true;  // no bounds known: test every triangle
  for (int k = 0; k < 3; ++k) {
    const float lo = sphere[k] - sphere[3], hi = sphere[k] + sphere[3];
    const float d = q[k] - s[k];
    if ((s[k] < lo && d <= 0.0f) || (s[k] > hi && d >= 0.0f)) return false;
  }
  return true;
}

}  // namespace

void obj_bounding_sphere(const obj_mod_struct* obj, float sphere[4]) { std::copy(obj->sphere, obj->sphere + 4, sphere); }

bool obj_has_animated_hard(const obj_mod_struct* obj) { return (obj->flags & obj_mod_struct::hard_dynamic) != 0; }

bool obj_has_static_hard(const obj_mod_struct* obj) { return !obj->hard_tris.empty(); }

int sub_find_click_3d(const float* a, const float* b, const float* c, const float o[3], const float d[3],
                      float hit[3], float normal[3], float st[2], float& best_d2)
{
  // The plane normal is left at its own length until a hit is accepted:
  // the crossing, the side tests and the area ratios do not depend on it,
  // and most triangles of a probe are missed.
  float bc[3], ac[3], n[3];
  sub(b, c, bc);
  sub(a, c, ac);
  cross(bc, ac, n);
  const float nd = dot(n, d);
  if (nd == 0.0f) return 0;  // parallel to the plane, or no plane at all
  const float u = (dot(n, c) - dot(n, o)) / nd;
  const float p[3] = {o[0] + u * d[0], o[1] + u * d[1], o[2] + u * d[2]};
  float po[3];
  sub(p, o, po);
  const float d2 = dot(po, po);
  if (!(d2 < best_d2) || !(dot(po, d) > 0.0f)) return 0;

  const float* corner[3] = {a, b, c};
  for (int k = 0; k < 3; ++k) {
    const float* e0 = corner[k];
    const float* e1 = corner[(k + 1) % 3];
    float e[3], en[3], pe[3];
    sub(e1, e0, e);
    cross(e, n, en);
    sub(p, e0, pe);
    if (!(dot(en, pe) >= 0.0f)) return 0;
  }

  best_d2 = d2;
  // Signed areas against the normal: each weight is the sub-triangle
  // opposite a corner over the whole.
  auto area = [&n](const float* p0, const float* p1, const float* p2) {
    float e1[3], e2[3], x[3];
    sub(p1, p0, e1);
    sub(p2, p0, e2);
    cross(e1, e2, x);
    return dot(x, n);
  };
  const float whole = area(a, b, c);
  if (whole != 0.0f) {
    const float wa = area(p, b, c) / whole, wb = area(a, p, c) / whole, wc = area(a, b, p) / whole;
    st[0] = wa * a[6] + wb * b[6] + wc * c[6];
    st[1] = wa * a[7] + wb * b[7] + wc * c[7];
  } else {
    st[0] = a[6];
    st[1] = a[7];
  }
  const float inv = 1.0f / std::sqrt(dot(n, n));
  std::memcpy(hit, p, sizeof p);
  normal[0] = n[0] * inv, normal[1] = n[1] * inv, normal[2] = n[2] * inv;
  return 1;
}

int obj_probe_vector(const obj_mod_struct* obj, float x, float y, float z, float heading, float pitch, float roll,
                     int32_t tracked_cmd, int32_t initial_value, const float start[3], const float second[3],
                     int32_t animated_only, float hit[3], float normal[3], float st[2], int32_t& value,
                     float transform[16])
{
  value = -1;
  num_mouse_tri.value = 0.0f;
  const OBJ_point_pool& pool = obj->pool;
  // Objects whose vertex copy was dropped have nothing to test.
  if (pool.vt_count <= 0 || pool.data.size() < static_cast<size_t>(pool.vt_count) * obj_floats_per_vt) return 0;
  const float* data = pool.data.data();
  const uint32_t vt_count = static_cast<uint32_t>(pool.vt_count);
  const size_t index_count = pool.indices.size();

  float scratch_hit[3], scratch_normal[3], scratch_st[2];
  if (!hit) hit = scratch_hit;
  if (!normal) normal = scratch_normal;
  if (!st) st = scratch_st;

  float w[16];
  setIdentityMatrixf(w);
  if (roll != 0.0f) applyRotationf(w, -roll, 0.0f, 0.0f, -1.0f);
  if (pitch != 0.0f) applyRotationf(w, -pitch, 1.0f, 0.0f, 0.0f);
  if (heading != 0.0f) applyRotationf(w, -heading, 0.0f, -1.0f, 0.0f);
  applyTranslationf(w, -x, -y, -z);

  probe_pose pose;
  std::copy(start, start + 3, pose.s);
  std::copy(second, second + 3, pose.q);
  transform_point(w, pose.s);
  transform_point(w, pose.q);
  if (!ray_may_reach(obj->sphere, pose.s, pose.q)) return 0;

  setIdentityMatrixf(pose.m);
  if (transform) {
    applyTranslationf(pose.m, x, y, z);
    if (heading != 0.0f) applyRotationf(pose.m, heading, 0.0f, -1.0f, 0.0f);
    if (pitch != 0.0f) applyRotationf(pose.m, pitch, 1.0f, 0.0f, 0.0f);
    if (roll != 0.0f) applyRotationf(pose.m, roll, 0.0f, 0.0f, -1.0f);
  }
  pose.visible = true;

  std::array<probe_pose, max_anim_depth> stack;
  int depth = 0;
  int32_t current = initial_value;
  float best_d2 = max_hit_d2;
  const bool additive = (obj->flags & obj_mod_struct::additive_lod) != 0;

  for (const obj_lod_struct* lod = obj->lods; lod; lod = additive ? lod->next : nullptr) {
    for (const vec_act_struct& c : lod->cmds) {
      if (c.cmd == tracked_cmd) {
        current = c.argi(0);
        continue;
      }
      switch (c.cmd) {
        case obj_cmd_tris: {
          if ((animated_only != 0 && depth <= 0) || current < 0 || !pose.visible) break;
          const int32_t first = c.argi(0), count = c.argi(1);
          if (first < 0 || count <= 0 || static_cast<size_t>(first) + static_cast<size_t>(count) > index_count) break;
          num_mouse_tri.value += static_cast<float>(count / 3);
          float d[3];
          sub(pose.q, pose.s, d);
          const uint32_t* idx = pool.indices.data() + first;
          bool any = false;
          for (int32_t t = 0; t + 3 <= count; t += 3, idx += 3) {
            if (idx[0] >= vt_count || idx[1] >= vt_count || idx[2] >= vt_count) continue;
            any |= sub_find_click_3d(data + static_cast<size_t>(idx[0]) * obj_floats_per_vt,
                                     data + static_cast<size_t>(idx[1]) * obj_floats_per_vt,
                                     data + static_cast<size_t>(idx[2]) * obj_floats_per_vt, pose.s, d, hit, normal,
                                     st, best_d2) != 0;
          }
          if (any) {
            value = current;
            if (transform) std::copy(pose.m, pose.m + 16, transform);
          }
          break;
        }
        case obj_cmd_anim_translate: {
          const obj_animation_struct* a = anim_of(obj, c);
          if (!a) break;
          const double v = raw_input(*a);
          float t[3];
          for (int k = 0; k < 3; ++k) t[k] = static_cast<float>(obj_anim_key_eval(a->key_tables[k], v));
          sub(pose.s, t, pose.s);
          sub(pose.q, t, pose.q);
          if (transform) applyTranslationf(pose.m, t[0], t[1], t[2]);
          break;
        }
        case obj_cmd_anim_rotate: {
          const obj_animation_struct* a = anim_of(obj, c);
          if (!a) break;
          const float angle = static_cast<float>(obj_anim_key_eval(a->key_tables[0], raw_input(*a)));
          float r[16];
          buildRotationf(r, -angle, a->axis[0], a->axis[1], a->axis[2]);
          transform_point(r, pose.s);
          transform_point(r, pose.q);
          if (transform) applyRotationf(pose.m, angle, a->axis[0], a->axis[1], a->axis[2]);
          break;
        }
        case obj_cmd_anim_hide:
        case obj_cmd_anim_show: {
          const obj_animation_struct* a = anim_of(obj, c);
          if (!a) break;
          const float v = static_cast<float>(raw_input(*a));
          if (static_cast<float>(a->lo) <= v && v <= static_cast<float>(a->hi)) pose.visible = c.cmd == obj_cmd_anim_show;
          break;
        }
        case obj_cmd_anim_push:
          // Groups deeper than the stack still count, so their ends pair up;
          // their poses are simply not restored.
          if (depth >= 0 && depth < max_anim_depth) stack[static_cast<size_t>(depth)] = pose;
          ++depth;
          break;
        case obj_cmd_anim_pop:
          if (depth <= 0) break;  // an end without a begin changes nothing
          --depth;
          if (depth < max_anim_depth) pose = stack[static_cast<size_t>(depth)];
          break;
        default:
          break;
      }
    }
  }
  return value >= 0 ? 1 : 0;
}
