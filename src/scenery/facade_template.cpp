/*
 * Turns the text of a segment into triangle lists with normalised height and length, then maps
 * them onto a stretch of wall. read_inline stores the real sizes in the template and rescales the
 * vertices to fractions of them. The make_extrude_vol methods use those sizes to lay out
 * cross-sections of four corners, and extrude_to_volume_linear interpolates mesh vertices and
 * attached objects between the sections. The volume builders and the blend share the corner order
 * and the start-to-end direction, so a change to one needs the same change in the others.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "files/scenery_errors.h"
#include "scenery/facade_beach_defs.h"
#include "scenery/ren_extrude_sinks.h"
#include "utl/xmap.h"

// Wall segments of template facades: their meshes read from the lines
// after a SEGMENT line, and bent into volumes along a wall piece.

namespace {

// Layout of one vertex throughout: position at 0 to 2, normal at 3 to 5, texture coordinates at 6
// and 7.
constexpr int vertex_floats = 8;
constexpr float rad_to_deg = 57.295776f;
// More vertices announced than this is no building segment.
constexpr int max_reserve = 1 << 16;
constexpr float min_width = 0.01f;

bool at_line_end(xmap_class& in)
{
  while (in.cur < in.end && (*in.cur == ' ' || *in.cur == '\t')) ++in.cur;
  return in.cur >= in.end || *in.cur == '\r' || *in.cur == '\n' || *in.cur == 0;
}

void refuse(xmap_class& in, const char* why)
{
  DSF_NonFatalError(in.path, "%s\n", why);
  in.TXT_xer_line();
}

void cross(const float a[3], const float b[3], float out[3])
{
  const float r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  std::copy(r, r + 3, out);
}
void normalize(float v[3])
{
  const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (l > 0)
    for (int k = 0; k < 3; ++k) v[k] /= l;
}

void bezier_point(const float* p0, const float* c1, const float* c2, const float* p3, float t, float out[3])
{
  // The ends are copied rather than computed, so sides that share an end point get exactly equal
  // coordinates there and no crack opens between them.
  if (t == 0 || t == 1) {
    const float* e = t == 0 ? p0 : p3;
    std::copy(e, e + 3, out);
    return;
  }
  const float u = 1 - t;
  const float w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
  for (int k = 0; k < 3; ++k) out[k] = w[0] * p0[k] + w[1] * c1[k] + w[2] * c2[k] + w[3] * p3[k];
}
// Minus the curve's derivative at t.
void bezier_back(const float* p0, const float* c1, const float* c2, const float* p3, float t, float out[3])
{
  const float u = 1 - t;
  for (int k = 0; k < 3; ++k) {
    float d;
    if (t == 0)
      d = 3 * (c1[k] - p0[k]);
    else if (t == 1)
      d = 3 * (p3[k] - c2[k]);
    else
      d = 3 * u * u * (c1[k] - p0[k]) + 6 * u * t * (c2[k] - c1[k]) + 3 * t * t * (p3[k] - c2[k]);
    out[k] = -d;
  }
}

// Trilinear blend within interval s of the volume.
void blend(const std::vector<float>& vol, int s, float w1, float x, float y, float out[3])
{
  const float w0 = 1 - w1;
  const float* a = &vol[static_cast<std::size_t>(12 * s)];
  const float* b = a + 12;
  // Corner weights in the order the volume is stored: on the wall line, out by the depth, out and
  // raised, on the line and raised. They are not clamped: x = 2 at y = 0 gives -1 and 2, which
  // extends the section in a straight line past its depth corner.
  const float wt[4] = {(1 - x) * (1 - y), x * (1 - y), x * y, (1 - x) * y};
  for (int k = 0; k < 3; ++k) {
    float v = 0;
    for (int c = 0; c < 4; ++c) v += w0 * wt[c] * a[3 * c + k] + w1 * wt[c] * b[3 * c + k];
    out[k] = v;
  }
}

int interval_of(float u, int segments)
{
  const float f = std::floor(u);
  // Written so that a NaN lands in interval 0 too. The upper cap puts u equal to segments, the
  // very end of the wall, into the last interval rather than one past it.
  if (!(f > 0)) return 0;
  return f >= static_cast<float>(segments - 1) ? segments - 1 : static_cast<int>(f);
}

}  // namespace

bool REN_facade_template_t::read_inline(xmap_class& in)
{
  meshes.clear();
  mesh_lods.clear();
  std::vector<float> pool;
  while (!in.at_end()) {
    if (in.TXT_str_scan_match("MESH")) {
      const int near_d = in.TXT_int_scan();
      const float far_d = in.TXT_flt_scan();
      // Each MESH line overwrites this, so the last one read sets the subdivisions of the whole
      // segment.
      subdivisions = in.TXT_int_scan();
      const int count = in.TXT_int_scan();
      if (!std::isfinite(far_d) || subdivisions < 0) {
        refuse(in, "MESH needs a finite far distance and subdivisions of 0 or more.");
        return false;
      }
      meshes.emplace_back();
      mesh_lods.emplace_back(near_d, far_d);
      pool.clear();
      pool.reserve(static_cast<std::size_t>(std::clamp(count, 0, max_reserve)) * vertex_floats);
    } else if (in.TXT_str_scan_match("VERTEX")) {
      float v[vertex_floats];
      for (float& f : v) f = in.TXT_flt_scan();
      if (!std::all_of(v, v + vertex_floats, [](float f) { return std::isfinite(f); })) {
        refuse(in, "VERTEX needs eight finite numbers.");
        return false;
      }
      pool.insert(pool.end(), v, v + vertex_floats);
    } else if (in.TXT_str_scan_match("IDX")) {
      if (meshes.empty()) {
        refuse(in, "IDX found before any MESH of its segment.");
        return false;
      }
      const std::size_t n = pool.size() / vertex_floats;
      while (!at_line_end(in)) {
        const char* before = in.cur;
        const int k = in.TXT_int_scan();
        // A scan that took no characters would keep this loop on the same spot forever, so the
        // cursor is moved along here.
        if (in.cur == before) in.TXT_str_scan_space();
        if (k < 0 || static_cast<std::size_t>(k) >= n) {
          refuse(in, "IDX names a vertex its mesh does not have.");
          return false;
        }
        const float* v = &pool[static_cast<std::size_t>(k) * vertex_floats];
        meshes.back().insert(meshes.back().end(), v, v + vertex_floats);
      }
    } else {
      break;
    }
    in.TXT_str_scan_eoln();
  }
  if (meshes.empty()) return true;
  for (const auto& m : meshes)
    if ((m.size() / vertex_floats) % 3 != 0) {
      refuse(in, "A segment mesh ends with a partial triangle.");
      return false;
    }
  float lo[3], hi[3];
  std::fill(lo, lo + 3, std::numeric_limits<float>::max());
  std::fill(hi, hi + 3, -std::numeric_limits<float>::max());
  for (const auto& m : meshes)
    for (std::size_t i = 0; i + vertex_floats <= m.size(); i += vertex_floats)
      for (int k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], m[i + static_cast<std::size_t>(k)]);
        hi[k] = std::max(hi[k], m[i + static_cast<std::size_t>(k)]);
      }
  depth_scale = 1.0f;
  height = hi[1];
  width = hi[2] - lo[2];
  // Narrower than a centimetre counts as no width: a side would need
  // millions of such segments.
  if (!(width >= min_width)) {
    // Also reached when no mesh has a vertex, since hi then stays below lo.
    refuse(in, "ERROR: facade has a segment with zero width.");
    return false;
  }
  for (auto& m : meshes)
    for (std::size_t i = 0; i + vertex_floats <= m.size(); i += vertex_floats) {
      // The greatest z becomes 0, the start of the wall piece, and the least becomes 1, its end.
      // With z from -4 to 0 and a height of 3, the vertex y = 1.5, z = -1 becomes y = 0.5, z =
      // 0.25. At zero height the y chosen does not matter, because the raised corners coincide
      // with the lower ones.
      m[i + 1] = height == 0 ? 0.5f : m[i + 1] / height;
      m[i + 2] = 1 - std::clamp((m[i + 2] - lo[2]) / width, 0.0f, 1.0f);
    }
  return true;
}

void REN_facade_template_t::make_extrude_vol_linear(const float a[3], const float b[3], const float up[3],
                                                    float k_start, float k_end, std::vector<float>& vol) const
{
  // d points back from b to a, and n = up x d is the side the depth extends to: with up along y, a
  // wall running toward +x has d = (-1, 0, 0) and n = (0, 0, 1).
  float d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  normalize(d);
  float n[3];
  cross(up, d, n);
  normalize(n);
  const float D = depth_scale, H = height;
  vol.resize(24);
  auto section = [&](const float* p, float k, float* out) {
    for (int c = 0; c < 3; ++c) {
      // Positive k slides the depth corner forward along the wall, negative k slides it back; the
      // corner on the wall line does not move. At k = 1 the section is cut at 45 degrees.
      const float off = p[c] + D * n[c] - D * k * d[c];
      out[c] = p[c];
      out[3 + c] = off;
      out[6 + c] = off + H * up[c];
      out[9 + c] = p[c] + H * up[c];
    }
  };
  section(a, k_start, vol.data());
  section(b, k_end, vol.data() + 12);
}

void REN_facade_template_t::make_extrude_vol_bezier(const float p0[3], const float c1[3], const float c2[3],
                                                    const float p3[3], const float up[3], float k_start, float k_end,
                                                    int sections, float t0, float t1, std::vector<float>& vol) const
{
  if (sections < 1) {
    vol.clear();
    return;
  }
  vol.resize(static_cast<std::size_t>(12 * sections));
  const float D = depth_scale, H = height;
  for (int i = 0; i < sections; ++i) {
    float t, f;
    if (sections == 1) {
      t = (t0 + t1) / 2;
      f = 0.5f;
    } else {
      t = std::clamp(t0 + (t1 - t0) * static_cast<float>(i) / static_cast<float>(sections - 1), std::min(t0, t1),
                     std::max(t0, t1));
      f = std::clamp(static_cast<float>(i) / static_cast<float>(sections - 1), 0.0f, 1.0f);
    }
    float P[3], d[3], n[3];
    bezier_point(p0, c1, c2, p3, t, P);
    bezier_back(p0, c1, c2, p3, t, d);
    // A control point lying on its end point makes the derivative vanish there, so the direction
    // is taken from the other control point instead.
    if (t == 0 && std::equal(c1, c1 + 3, p0))
      for (int k = 0; k < 3; ++k) d[k] = p0[k] - c2[k];
    if (t == 1 && std::equal(c2, c2 + 3, p3))
      for (int k = 0; k < 3; ++k) d[k] = c1[k] - p3[k];
    normalize(d);
    cross(up, d, n);
    normalize(n);
    const float k = f == 0 ? k_start : f == 1 ? k_end : k_start * (1 - f) + k_end * f;
    float* out = &vol[static_cast<std::size_t>(12 * i)];
    for (int c = 0; c < 3; ++c) {
      const float off = P[c] + D * n[c] - D * k * d[c];
      out[c] = P[c];
      out[3 + c] = off;
      out[6 + c] = off + H * up[c];
      out[9 + c] = P[c] + H * up[c];
    }
  }
}

void extrude_to_volume_linear(const REN_facade_template_t& t, REN_extrude_patch* patch, REN_extrude_object* objects,
                              int terrain, int lod, int segments, const std::vector<float>& vol, const float p0[3],
                              const float* c1, const float* c2, const float p3[3], const float up[3],
                              const std::vector<asset_range>& ranges, const std::vector<obj_mod_struct*>& models)
{
  // A volume of n intervals needs n + 1 sections of 12 floats; blend would read past the end of a
  // shorter one.
  if (segments < 1 || vol.size() < static_cast<std::size_t>(12 * (segments + 1))) return;
  const bool curved = c1 != nullptr && c2 != nullptr;
  float sd[3] = {p0[0] - p3[0], p0[1] - p3[1], p0[2] - p3[2]};
  normalize(sd);
  float sn[3];
  cross(up, sd, sn);
  // For a curved piece the axes are worked out anew at each vertex, so the normals turn with the
  // curve. z is a fraction of the curve passed in, which must therefore be the piece's own and not
  // the whole side's.
  auto frame = [&](float z, float d[3], float n[3]) {
    if (!curved) {
      std::copy(sd, sd + 3, d);
      std::copy(sn, sn + 3, n);
      return;
    }
    bezier_back(p0, c1, c2, p3, z, d);
    normalize(d);
    cross(up, d, n);
  };
  std::vector<float> xyz, nrm, st;
  if (patch != nullptr)
    for (std::size_t m = 0; m < t.meshes.size() && m < t.mesh_lods.size(); ++m) {
      if (t.mesh_lods[m].first != lod) continue;
      const std::vector<float>& mesh = t.meshes[m];
      const std::size_t V = mesh.size() / vertex_floats;
      if (V == 0) continue;
      xyz.resize(3 * V);
      nrm.resize(3 * V);
      st.resize(2 * V);
      for (std::size_t i = 0; i < V; ++i) {
        const float* v = &mesh[i * vertex_floats];
        const float z = v[2];
        // With 4 segments, z = 0.6 gives u = 2.4: interval 2, with weight 0.4 toward section 3. At
        // z = 1 it is interval 3 with weight 1, exactly the last section.
        const float u = z * static_cast<float>(segments);
        const int s = interval_of(u, segments);
        const float w1 = z == 0 ? 0.0f : z == 1 ? 1.0f : u - static_cast<float>(s);
        blend(vol, s, w1, v[0], v[1], &xyz[3 * i]);
        float d[3], n[3];
        frame(z, d, n);
        // Mesh normals have x along the depth, y up and z back along the wall, matching n, up and
        // d.
        for (int k = 0; k < 3; ++k) nrm[3 * i + static_cast<std::size_t>(k)] = n[k] * v[3] + up[k] * v[4] + d[k] * v[5];
        st[2 * i] = v[6];
        st[2 * i + 1] = v[7];
      }
      patch->extrude_patch(patch_tris, static_cast<int>(V), xyz.data(), nrm.data(), nullptr, st.data(), nullptr, 0,
                           0.0f, t.mesh_lods[m].second);
    }
  if (objects == nullptr) return;
  for (const REN_facade_template_t::obj& o : t.attached) {
    if (o.obj_index < 0 || static_cast<std::size_t>(o.obj_index) >= ranges.size()) continue;
    const asset_range r = ranges[static_cast<std::size_t>(o.obj_index)];
    if (r.start < 0 || r.end <= r.start || static_cast<std::size_t>(r.end) > models.size()) continue;
    // An object's z is the negated fraction along the wall: 0 at the start, -1 at the end.
    const float g = -o.z;
    const float u = g * static_cast<float>(segments);
    const int s = interval_of(u, segments);
    float pos[3], d[3], n[3];
    blend(vol, s, u - static_cast<float>(s), o.x, o.y, pos);
    frame(g, d, n);
    const float heading = std::atan2(-d[0], d[2]) * rad_to_deg + o.heading;
    objects->extrude_obj(pos[0], pos[1], pos[2], heading, o.graded == 0, 0.0f, models.data() + r.start,
                         r.end - r.start, nullptr, nullptr, terrain, 0);
  }
}
