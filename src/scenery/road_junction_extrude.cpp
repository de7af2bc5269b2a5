/*
 * Turns a junction rule into world geometry: the rule's mesh is bent to fit the real legs, then
 * its objects are placed by the same bending. Each bone first becomes a matrix fitted to the leg
 * it refers to, and vertices and objects are weighted blends of those matrices, so the matrices
 * must be built before either. Triangles of the requested layer go to the patch sink, draped or
 * flat by the rule's kind. Objects follow, thinned by a noise field sampled at their final
 * position.
 */
#include "scenery/road_junction_extrude.h"

#include <algorithm>
#include <cmath>

#include "ogl/ogl_matrix_utils.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_extrude_utils.h"
#include "scenery/road_junction_geometry.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"

namespace {

constexpr int in_floats = 16;   // position, normal, s t, four bone-weight pairs
constexpr int out_floats = 8;   // position, normal, s t
constexpr int patch_tag_roads = 4;
constexpr int hard_surface_code = 3;
constexpr int noise_stride = 316;  // the row stride into randrat
constexpr float deg_to_rad = 0.017453294f;
constexpr float rad_to_deg = 57.29578f;
constexpr float lod_far = 20000.0f;

// w is 1 for points and 0 for directions, which drops the matrix's translation. The input is
// copied first, so out may be v itself.
void transform(const float* m, const float* v, float w, float* out)
{
  const float in[4] = {v[0], v[1], v[2], w};
  float r[4];
  multMatrixVecf(m, in, r);
  std::copy(r, r + 3, out);
}

// Point (and outward direction) of the rule's leg r at meters from j.
void leg_point(const road_junction* j, int leg, float meters, float out[6])
{
  const road_leg& l = j->legs[static_cast<std::size_t>(leg)];
  l.first->get_pt_dir_for_meters(meters, l.second, out);
}

// Fills m with the matrix that carries the rule's space near bone b onto the actual junction. base
// is the junction leg that plays the rule's leg 0; n must not be zero.
void bone_matrix(const RoadDef_t& def, const RoadDef_t::Bone& b, const road_junction* j, int base, int n, float* m)
{
  // The second modulo keeps negative sums in range: with n = 4, a sum of 5 gives leg 1 and a sum
  // of -1 gives leg 3.
  const int leg = ((base + b.leg) % n + n) % n;
  const int next = (leg + 1) % n;
  float pd[6];
  switch (b.kind) {
    case bone_edge_left:
    case bone_edge_right: {
      float x[3];
      calc_junction_xon(def, j, leg, next, b.dist, b.offset, x);
      leg_point(j, b.kind == bone_edge_left ? leg : next, 0, pd);
      const float to[3] = {pd[0] + x[0], pd[1] + x[1], pd[2] + x[2]};
      make_trans_rot(m, b.pt, b.dir, to, pd + 3);
      return;
    }
    // Both sides share one formula through the sign of c: with dist 2 and offset 5, the left
    // corner is shifted by -3 along dir and the right one by -7.
    case bone_approach_left:
    case bone_approach_right: {
      const float c = b.kind == bone_approach_left ? b.dist : -b.dist;
      float corners[6], dir[3], across[3];
      calc_approach_pts(def, j, leg, corners, dir, across, c, true);
      const float* q = b.kind == bone_approach_left ? corners + 3 : corners;
      leg_point(j, leg, 0, pd);
      float to[3];
      for (int k = 0; k < 3; ++k) to[k] = pd[k] + q[k] - (b.offset - c) * dir[k];
      make_trans_rot(m, b.pt, b.dir, to, pd + 3);
      return;
    }
    // Pure translation: b.pt lands on the junction's point and nothing turns.
    case bone_centroid:
      std::fill(m, m + 16, 0.0f);
      m[0] = m[5] = m[10] = m[15] = 1.0f;
      applyTranslationf(m, j->pt[0], j->pt[1], j->pt[2]);
      applyTranslationf(m, -b.pt[0], -b.pt[1], -b.pt[2]);
      return;
    case bone_bezier:
      leg_point(j, leg, b.dist, pd);
      // Flattening the direction leaves only its heading, so a sloping leg does not tilt the mesh.
      pd[4] = 0;
      make_trans_rot(m, b.pt, b.dir, pd, pd + 3);
      return;
    default:
      std::fill(m, m + 16, 0.0f);
  }
}

float rr(unsigned k) { return randrat[k % randrat_size]; }

}  // namespace

// Sums four layers of bilinearly interpolated noise from the randrat table, each with its own
// frequency and amplitude. One layer of amplitude 0.5 reading 0.75, the others at zero amplitude,
// gives 0.5 + 0.5 * 0.25 = 0.625. The absolute values mirror the pattern about both axes, and
// large amplitudes can push the result outside 0..1.
float junction_object_noise(const RoadDef_t::JuncObj& o, float x, float z)
{
  float sum = 0;
  for (int i = 0; i < 4; ++i) {
    const float u = std::fabs(x * o.freq[i]), v = std::fabs(z * o.freq[i]);
    const auto iu = static_cast<unsigned>(u), iv = static_cast<unsigned>(v);
    const float fu = u - static_cast<float>(iu), fv = v - static_cast<float>(iv);
    const unsigned r0 = noise_stride * iv + iu, r1 = noise_stride * (iv + 1) + iu;
    const float n = (rr(r0) * (1 - fu) + rr(r0 + 1) * fu) * (1 - fv) + (rr(r1) * (1 - fu) + rr(r1 + 1) * fu) * fv;
    sum += o.amp[i] * (2 * n - 1);
  }
  return 0.5f + 0.5f * sum;
}

void road_build_junction(const RoadDef_t& def, const RoadDef_t::Junction& rule, int layer, float seed,
                         road_junction* j, int base, REN_ytest_buckets* buckets, REN_extrude_patch* patch,
                         REN_extrude_object* objects, int obj_arg, REN_debug*)
{
  // Leg numbers are taken modulo n in bone_matrix, so a junction without legs must stop here.
  const int n = static_cast<int>(j->legs.size());
  if (n == 0) return;
  // The wire shader has no variant count: it uses the first variant.
  const int variants = layer >= 0 && static_cast<std::size_t>(layer) < def.shader_variants.size()
                           ? std::max(1, def.shader_variants[static_cast<std::size_t>(layer)])
                           : 1;
  // With 4 variants a seed of 0.6 picks variant 2, an s offset of 0.5; the clamp keeps a seed of 1
  // on variant 3.
  const int var = std::clamp(static_cast<int>(seed * static_cast<float>(variants)), 0, variants - 1);
  const float s_off = static_cast<float>(var) / static_cast<float>(variants);

  std::vector<float> mats(16 * rule.bones.size(), 0.0f);
  for (std::size_t b = 0; b < rule.bones.size(); ++b) bone_matrix(def, rule.bones[b], j, base, n, &mats[16 * b]);
  // Bone numbers are stored as floats among the vertex data; one outside the rule's bones yields
  // null, and callers skip that influence.
  auto bone_mat = [&](float number) -> const float* {
    const auto b = static_cast<long>(number);
    return b >= 0 && static_cast<std::size_t>(b) < rule.bones.size() ? &mats[16 * static_cast<std::size_t>(b)]
                                                                      : nullptr;
  };

  const std::size_t nv = rule.verts.size() / in_floats;
  std::vector<float> skinned(nv * out_floats, 0.0f);
  for (std::size_t v = 0; v < nv; ++v) {
    const float* in = &rule.verts[v * in_floats];
    float* out = &skinned[v * out_floats];
    for (int w = 0; w < 4; ++w) {
      // Weights are used as given, not normalised, so a vertex's weights must sum to 1 for its
      // position to come out right.
      const float weight = in[9 + 2 * w];
      const float* m = bone_mat(in[8 + 2 * w]);
      if (!(weight > 0) || m == nullptr) continue;
      float p[3], q[3];
      transform(m, in, 1, p);
      transform(m, in + 3, 0, q);
      for (int k = 0; k < 3; ++k) out[k] += weight * p[k], out[3 + k] += weight * q[k];
    }
    // Blending differently turned normals shortens them, so the length is restored; a zero normal
    // stays zero rather than being divided by zero.
    const float l = std::sqrt(out[3] * out[3] + out[4] * out[4] + out[5] * out[5]);
    if (l > 0)
      for (int k = 3; k < 6; ++k) out[k] /= l;
    out[6] = in[6];
    out[7] = in[7];
  }

  std::vector<float> tris;
  for (const auto& [key, indices] : rule.meshes) {
    if (key.first != layer || patch == nullptr) continue;
    tris.clear();
    for (int i : indices) {
      // Indices past the vertices are skipped with their whole triangle.
      if (i < 0 || static_cast<std::size_t>(i) >= nv) continue;
      const float* s = &skinned[static_cast<std::size_t>(i) * out_floats];
      tris.insert(tris.end(), s, s + out_floats);
      // Shifts s, the seventh of the eight floats just appended. The shift goes on the copy
      // because several meshes may share a skinned vertex.
      tris[tris.size() - 2] += s_off;
    }
    const int count = static_cast<int>(tris.size() / out_floats / 3 * 3);
    if (count == 0) continue;
    // Opens the group that the patch_end_group call closes with the mesh key's second number; the
    // triangles must be sent in between.
    patch->extrude_patch(patch_set_mode, patch_tag_roads, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, -1.0f);
    if (rule.kind == junc_draped)
      drape_tris(tris.data(), count, out_floats, 3, 6, 8, buckets, nullptr, patch, 0.0f, lod_far, nullptr, 0,
                 hard_surface_code);
    else
      optimize_tris(tris.data(), count, out_floats, -1, 6, 8, patch, 0.0f, lod_far, nullptr, 0, hard_surface_code);
    patch->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0,
                         static_cast<float>(key.second));
  }

  // Objects do not depend on the layer: each call given an object sink places them again.
  if (objects == nullptr) return;
  for (std::size_t i = 0; i < rule.objects.size(); ++i) {
    const RoadDef_t::JuncObj& o = rule.objects[i];
    if (o.models.empty()) continue;
    // Heading 0 faces -z and 90 faces +x; the atan2 below inverts this after the bones have turned
    // the direction.
    const float h = o.heading * deg_to_rad;
    const float model_pt[3] = {o.x, o.y, o.z}, model_dir[3] = {std::sin(h), 0, -std::cos(h)};
    float pos[3] = {}, dir[3] = {};
    for (int w = 0; w < 4; ++w) {
      const float* m = bone_mat(static_cast<float>(o.bone[w]));
      if (!(o.weight[w] > 0) || m == nullptr) continue;
      float p[3], q[3];
      transform(m, model_pt, 1, p);
      transform(m, model_dir, 0, q);
      for (int k = 0; k < 3; ++k) pos[k] += o.weight[w] * p[k], dir[k] += o.weight[w] * q[k];
    }
    const float heading = std::atan2(dir[0], -dir[2]) * rad_to_deg;
    const int m = static_cast<int>(o.models.size());
    // The seed that chose the texture variant also picks the model: 3 models and a seed of 0.5
    // give model 1.
    const int r = std::clamp(static_cast<int>(static_cast<float>(m) * seed), 0, m - 1);
    // Limits of exactly 0 and 1 mean no thinning, and skip the test because the noise itself may
    // stray outside that range.
    if (o.density_min != 0.0f || o.density_max != 1.0f) {
      const float w = junction_object_noise(o, pos[0], pos[2]);
      if (w < o.density_min || w > o.density_max) continue;
    }
    // A half-open range into def.objects; an empty one, or one reaching past the table, places
    // nothing.
    const asset_range& range = o.models[static_cast<std::size_t>(r)];
    if (range.start < 0 || range.start >= range.end || static_cast<std::size_t>(range.end) > def.objects.size())
      continue;
    // The last argument is the object's index in the rule, so it does not shift when earlier
    // objects are skipped.
    objects->extrude_obj(pos[0], pos[1], pos[2], heading, o.draped, 0.0f, &def.objects[range.start],
                         range.end - range.start, nullptr, nullptr, obj_arg, static_cast<int>(i));
  }
}
