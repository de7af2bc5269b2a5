/*
 * Fits bounding spheres, and for the point pool also a box, around an object's geometry. For a
 * whole object it walks the command list of each level of detail, fits a sphere to each draw
 * command or light, carries that sphere through the animations in force, and merges it into one
 * result. The pool's own bounds come from its stored points, with no animation applied. Spheres
 * travel as four floats, centre then radius, and a negative radius marks an empty one, which
 * merging relies on.
 */
#include "obj/obj_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "obj/obj_registry.h"
#include "ogl/ogl_matrix_utils.h"
#include "utl/random_int.h"

namespace {

constexpr float pool_merge_slack = 0.1f;
constexpr float light_sphere_radius = 0.5f;
constexpr float pool_light_radius = 10.0f;
constexpr float min_cull_radius = 1.0f;
constexpr int32_t kind_spill = 3, kind_custom_spill = 6;
// The light parameter holding a spill light's size; its magnitude is the
// radius the spill reaches.
constexpr int spill_size_param = 7;  // slot 4 of the light definitions
// The slow sphere tries about this many points in all per command.
constexpr int slow_point_budget = 50000;
constexpr int slow_min_passes = 3, slow_max_passes = 256;
constexpr int fast_max_rot_steps = 18, slow_max_rot_steps = 180;

void set_sphere(float s[4], const float c[3], float r) { s[0] = c[0], s[1] = c[1], s[2] = c[2], s[3] = r; }

// Grows (c, r) just enough to hold p, moving the centre towards it.
void grow_sphere(float s[4], const float p[3])
{
  const float dx = p[0] - s[0], dy = p[1] - s[1], dz = p[2] - s[2];
  const float d2 = dx * dx + dy * dy + dz * dz;
  // Also covers a point exactly at the centre, so d is above 0 in the division below.
  if (d2 <= s[3] * s[3]) return;
  const float d = std::sqrt(d2);
  // The new sphere reaches from the old one's far side to p. With radius 1 at the origin and p at
  // x = 3, r is 2 and k is 1/3, so the centre moves to x = 1 and the sphere spans -1 to 3.
  const float r = (s[3] + d) * 0.5f;
  const float k = (d - r) / d;
  s[0] += dx * k, s[1] += dy * k, s[2] += dz * k;
  s[3] = r;
}

// One pass over n points: the first starts a sphere of radius 0.
void pass_sphere(float s[4], const float* pts, int n, int stride)
{
  set_sphere(s, pts, 0.0f);
  for (int i = 0; i < n; ++i) grow_sphere(s, pts + static_cast<ptrdiff_t>(i) * stride);
}

// Merges b into a; a result that had to grow is widened by slack.
void merge_sphere(float a[4], const float b[4], float slack)
{
  if (b[3] < 0.0f) return;
  if (a[3] < 0.0f) {
    std::copy(b, b + 4, a);
    return;
  }
  float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const float d2 = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
  const float dr = a[3] - b[3];
  // True when the centres are further apart than the radii differ, so neither sphere contains the
  // other. Otherwise the larger one is already the answer.
  if (dr * dr < d2) {
    const float len = std::sqrt(d2);
    if (len > 0.0f) u[0] /= len, u[1] /= len, u[2] /= len;
    // e1 and e2 are the outermost ends on the line through both centres; their midpoint and half
    // their distance give the result. Two spheres of radius 1 at x = 0 and x = 4 have ends at -1
    // and 5, giving centre 2 and radius 3 before slack.
    const float e1[3] = {b[0] + b[3] * u[0], b[1] + b[3] * u[1], b[2] + b[3] * u[2]};
    const float e2[3] = {a[0] - a[3] * u[0], a[1] - a[3] * u[1], a[2] - a[3] * u[2]};
    const float w[3] = {e1[0] - e2[0], e1[1] - e2[1], e1[2] - e2[2]};
    a[0] = (e1[0] + e2[0]) * 0.5f, a[1] = (e1[1] + e2[1]) * 0.5f, a[2] = (e1[2] + e2[2]) * 0.5f;
    a[3] = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]) * 0.5f + slack;
  } else if (a[3] < b[3]) {
    std::copy(b, b + 4, a);
  }
}

void output_range(const std::vector<obj_key_frame>& keys, float& lo, float& hi)
{
  lo = hi = 0.0f;
  if (keys.empty()) return;
  double l = keys[0].out, h = keys[0].out;
  // All keys are scanned because the outputs need not rise or fall steadily along the table.
  for (const obj_key_frame& k : keys) l = std::min(l, k.out), h = std::max(h, k.out);
  lo = static_cast<float>(l), hi = static_cast<float>(h);
}

// Moves the centre to the middle of the travel and widens the radius by half its diagonal. Travel
// of 0 to 4 in x and 0 to 3 in y shifts the centre by 2 and 1.5 and adds 2.5 to the radius.
void translate_sphere(float s[4], const obj_animation_struct& a)
{
  float span[3];
  for (int k = 0; k < 3; ++k) {
    float lo, hi;
    output_range(a.key_tables[k], lo, hi);
    s[k] += (lo + hi) * 0.5f;
    span[k] = hi - lo;
  }
  s[3] += std::sqrt(span[0] * span[0] + span[1] * span[1] + span[2] * span[2]) * 0.5f;
}

// The sphere's centre turned through the animation's whole angle range,
// sampled at whole degrees, each copy keeping the radius.
void rotate_sphere(float s[4], const obj_animation_struct& a, bool fast)
{
  float a0, a1;
  output_range(a.key_tables[0], a0, a1);
  const float c0[4] = {s[0], s[1], s[2], 1.0f};
  const float r0 = s[3];
  // Starts the result as empty, so the first turned copy is taken as it is and the unturned
  // position counts only if the range includes it.
  s[0] = s[1] = s[2] = 0.0f, s[3] = -1.0f;
  const int max_steps = fast ? fast_max_rot_steps : slow_max_rot_steps;
  // About one step per degree up to the limit: 0 to 90 degrees takes 90 steps in slow mode, but 18
  // steps of 5 degrees in fast mode.
  const float steps = std::trunc(a1 - a0);
  // Written so that a range that is not a number takes one step.
  const int n = steps >= static_cast<float>(max_steps) ? max_steps : steps > 1.0f ? static_cast<int>(steps) : 1;
  // Runs to n inclusive so that both ends of the range are sampled.
  for (int i = 0; i <= n; ++i) {
    const float angle = std::trunc(std::clamp(a0 + static_cast<float>(i) * (a1 - a0) / static_cast<float>(n), a0, a1));
    float m[16], c[4];
    buildRotationf(m, angle, a.axis[0], a.axis[1], a.axis[2]);
    multMatrixVecf(m, c0, c);
    const float copy[4] = {c[0], c[1], c[2], r0};
    merge_sphere(s, copy, 0.0f);
  }
}

// The vertex count a pointer into the object's own vertex array may
// address; unlimited for any other array.
size_t vertices_after(const obj_mod_struct* obj, const float* pts, int stride)
{
  if (!obj || stride <= 0) return std::numeric_limits<size_t>::max();
  const std::vector<float>& data = obj->pool.data;
  if (data.empty() || pts < data.data() || pts > data.data() + data.size())
    return std::numeric_limits<size_t>::max();
  // Line points follow the triangle vertices in the same array, so the limit here is the vertex
  // count; dividing the floats that remain would count line data as vertices.
  if (pts == data.data() && stride == obj_floats_per_vt) return static_cast<size_t>(std::max(obj->pool.vt_count, 0));
  return (data.size() - static_cast<size_t>(pts - data.data())) / static_cast<size_t>(stride);
}

}  // namespace

void accum_sphere(const obj_mod_struct*, float local[4], float sphere[4], const std::vector<int32_t>& codes,
                  const std::vector<const obj_animation_struct*>& anims, bool fast)
{
  // The latest animation is the innermost, so it is applied first: a translation inside a rotation
  // shifts the sphere before it is turned. local is changed in place, and codes must run parallel
  // to anims.
  for (size_t i = anims.size(); i-- > 0 && local[3] >= 0.0f;) {
    if (codes[i] == obj_cmd_anim_translate) translate_sphere(local, *anims[i]);
    else if (codes[i] == obj_cmd_anim_rotate) rotate_sphere(local, *anims[i], fast);
  }
  merge_sphere(sphere, local, 0.0f);
}

void accum_pts(const obj_mod_struct* obj, const float* pts, int start, int count, int stride,
               const uint32_t* indices, float sphere[4], const std::vector<int32_t>& codes,
               const std::vector<const obj_animation_struct*>& anims, bool fast)
{
  if (!pts || start < 0 || count <= 0) return;
  // The positions, copied out once: the slow fit reorders them.
  const size_t limit = vertices_after(obj, pts, stride);
  // The index count is known only for the pool's own index array; with any other array the caller
  // must vouch for start and count.
  const size_t index_size = obj && indices == obj->pool.indices.data() ? obj->pool.indices.size()
                                                                        : std::numeric_limits<size_t>::max();
  std::vector<float> work;
  work.reserve(static_cast<size_t>(count) * 3);
  for (int i = 0; i < count; ++i) {
    const size_t pos = static_cast<size_t>(start) + static_cast<size_t>(i);
    // Later positions would be past the end too, so the loop stops here, whereas a vertex number
    // out of range is skipped on its own because the next index may be valid.
    if (indices && pos >= index_size) break;
    const size_t v = indices ? indices[pos] : pos;
    if (v >= limit) continue;
    const float* p = pts + v * static_cast<size_t>(stride);
    work.insert(work.end(), p, p + 3);
  }
  const int n = static_cast<int>(work.size() / 3);
  if (n == 0) return;

  float local[4];
  if (fast) {
    pass_sphere(local, work.data(), n, 3);
  } else {
    pass_sphere(local, work.data(), n, 3);
    // Smaller sets get more tries: 1000 points give 50 passes, 100 points would give 500 but stop
    // at 256, and 50000 points still get 3.
    const int passes = std::clamp(slow_point_budget / n, slow_min_passes, slow_max_passes);
    for (int k = 0; k < passes; ++k) {
      for (int s = 0; s < n / 2; ++s) {
        const int a = int_rand(0, n - 1), b = int_rand(0, n - 1);
        std::swap_ranges(work.begin() + 3 * a, work.begin() + 3 * a + 3, work.begin() + 3 * b);
      }
      float trial[4];
      pass_sphere(trial, work.data(), n, 3);
      // Each shuffled order gives a valid sphere, so the smallest can be kept, and the slow result
      // is never larger than the first pass.
      if (trial[3] < local[3]) std::copy(trial, trial + 4, local);
    }
  }
  accum_sphere(obj, local, sphere, codes, anims, fast);
}

void OBJ_calc_bounds_simple(obj_mod_struct* obj, bool fast)
{
  float s[4] = {0.0f, 0.0f, 0.0f, -1.0f};
  OBJ_point_pool& pool = obj->pool;
  const bool have_data = pool.vt_count + pool.line_count != 0 && !pool.data.empty();
  const float* tris = have_data ? pool.get_raw_data_pre_purge() : nullptr;
  const float* lines = have_data ? tris + static_cast<size_t>(pool.vt_count) * obj_floats_per_vt : nullptr;
  const uint32_t* indices = pool.indices.empty() ? nullptr : pool.indices.data();

  // anims and codes form the stack of animations in force, and groups holds how many of them each
  // open push has added.
  std::vector<const obj_animation_struct*> anims;
  std::vector<int32_t> codes;
  std::vector<int32_t> groups;
  // The stacks start afresh for each level of detail, but s carries on, so the final sphere covers
  // them all.
  for (const obj_lod_struct* lod = obj->lods; lod; lod = lod->next) {
    anims.clear(), codes.clear(), groups.clear();
    for (const vec_act_struct& c : lod->cmds) {
      switch (c.cmd) {
        case obj_cmd_tris:
          if (indices) accum_pts(obj, tris, c.argi(0), c.argi(1), obj_floats_per_vt, indices, s, codes, anims, fast);
          break;
        case obj_cmd_lines:
          if (indices) accum_pts(obj, lines, c.argi(0), c.argi(1), obj_floats_per_line, indices, s, codes, anims, fast);
          break;
        case obj_cmd_lights:
        case obj_cmd_lights_custom: {
          // The sum is done in 64 bits so that a large start and count cannot overflow. A negative
          // start loses its out-of-range part: -2 with a count of 5 leaves lights 0 to 2.
          const int64_t first = std::max(c.argi(0), 0);
          const int64_t end =
              std::min<int64_t>(int64_t{c.argi(0)} + c.argi(1), static_cast<int64_t>(obj->lights.size()));
          for (int64_t i = first; i < end; ++i) {
            const OBJ_lightinfo& l = obj->lights[static_cast<size_t>(i)];
            const bool spill = l.kind == kind_spill || l.kind == kind_custom_spill;
            const float r = spill ? std::fabs(l.params[spill_size_param]) : light_sphere_radius;
            float local[4] = {l.params[0], l.params[1], l.params[2], r};
            accum_sphere(obj, local, s, codes, anims, fast);
          }
          break;
        }
        case obj_cmd_anim_translate:
        case obj_cmd_anim_rotate: {
          const int32_t a = c.argi(0);
          // A bad index is neither stacked nor counted, so the matching pop still removes exactly
          // what was added.
          if (a < 0 || static_cast<size_t>(a) >= obj->anims.size()) break;
          anims.push_back(&obj->anims[static_cast<size_t>(a)]);
          codes.push_back(c.cmd);
          if (!groups.empty()) ++groups.back();
          break;
        }
        case obj_cmd_anim_push:
          groups.push_back(0);
          break;
        case obj_cmd_anim_pop:
          if (groups.empty()) break;
          // With groups of 2 and 1, this pop drops the last animation and leaves the outer two in
          // force.
          anims.resize(anims.size() - static_cast<size_t>(groups.back()));
          codes.resize(anims.size());
          groups.pop_back();
          break;
        default:
          break;
      }
    }
  }
  // An object that contributed nothing still has radius -1 here and ends up as a sphere of radius
  // 1 at the origin.
  if (s[3] < min_cull_radius) s[3] = min_cull_radius;
  std::copy(s, s + 4, obj->sphere);
}

void OBJ_point_pool::calc_bounds()
{
  // An empty pool leaves with a zero sphere and its box untouched.
  std::fill(sphere, sphere + 4, 0.0f);
  if (data.empty() || (vt_count == 0 && line_count == 0)) return;
  const float* tris = data.data();
  const float* lines = tris + static_cast<size_t>(vt_count) * obj_floats_per_vt;
  // Without widen the first point sets the box afresh; with it the box is extended, which lets the
  // lines add to what the triangles gave.
  const auto box_of = [this](const float* p, int n, int stride, bool widen) {
    for (int i = 0; i < n; ++i, p += stride)
      for (int k = 0; k < 3; ++k) {
        if (!widen && i == 0) {
          bbox_min[k] = bbox_max[k] = p[k];
          continue;
        }
        bbox_min[k] = std::min(bbox_min[k], p[k]);
        bbox_max[k] = std::max(bbox_max[k], p[k]);
      }
  };
  if (vt_count == 0) {
    box_of(lines, line_count, obj_floats_per_line, false);
    pass_sphere(sphere, lines, line_count, obj_floats_per_line);
    return;
  }
  box_of(tris, vt_count, obj_floats_per_vt, false);
  pass_sphere(sphere, tris, vt_count, obj_floats_per_vt);
  if (line_count == 0) return;
  box_of(lines, line_count, obj_floats_per_line, true);
  float line_sphere[4];
  pass_sphere(line_sphere, lines, line_count, obj_floats_per_line);
  merge_sphere(sphere, line_sphere, pool_merge_slack);
}

// Adds a light to bounds that already exist. calc_bounds resets the sphere and, when there are
// points, the box, so lights have to be added after it. The sphere takes in a radius of 10 around
// the light, while the box grows only to its position.
void OBJ_point_pool::accum_lite_for_bounds(float x, float y, float z)
{
  const float p[3] = {x, y, z};
  float lite[4];
  set_sphere(lite, p, pool_light_radius);
  merge_sphere(sphere, lite, pool_merge_slack);
  for (int k = 0; k < 3; ++k) bbox_min[k] = std::min(bbox_min[k], p[k]), bbox_max[k] = std::max(bbox_max[k], p[k]);
}
