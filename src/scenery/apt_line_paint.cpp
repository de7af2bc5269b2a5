/*
 * Reads painted-line definitions and turns placed chains into textured strips on the terrain. The
 * reader fills a definition with the texture, the scales and a left, centre and right s value per
 * line index, and refuses one that the builder could not draw. The builder converts the
 * placement's rings to local x and z, lets build_path turn nodes and handles into points, and sets
 * two vertices at each point, moved sideways and lengthened at corners. Finished strips go to
 * drape_tri_strip between one mode call and one end call to the sink.
 */
#include "scenery/apt_line_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/ren_std_shader_block.h"
#include "scenery/apt_bezier.h"
#include "scenery/apt_draped_poly.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_extrude_utils.h"
#include "sim/folder_of_path.h"
#include "utl/file_header.h"
#include "utl/xmap.h"

namespace {

constexpr int line_paint_version = 850;
constexpr int patch_state_lines = 4;
// The tau above which a MIRROR corner reverses the direction of t; it matches a mitre of about
// 0.986.
constexpr float mirror_flip_tan = 0.17f;

struct pt {
  float x, z;
};

bool same(pt a, pt b) { return a.x == b.x && a.z == b.z; }

// The path of one winding: nodes (with handles when curved) to points.
std::vector<pt> build_path(const std::vector<float>& w, bool curved, bool closed, const bezier_limits& lim)
{
  std::vector<pt> L;
  // A curved winding holds four floats per node, its x and z and then its handle's; a straight one
  // holds two.
  const std::size_t per = curved ? 4 : 2;
  const std::size_t n = w.size() / per;
  if (n == 0) return L;
  auto node = [&](std::size_t k) { return pt{w[k * per], w[k * per + 1]}; };
  auto handle = [&](std::size_t k) { return pt{w[k * per + 2], w[k * per + 3]}; };
  // A closed path has one segment more, which the modulo below leads from the last node back to
  // node 0.
  const std::size_t segments = closed ? n : n - 1;
  std::vector<float> curve;
  for (std::size_t k = 0; k < segments; ++k) {
    const std::size_t e = (k + 1) % n;
    const bool last = k + 1 == segments;
    const pt A = node(k), B = node(e);
    if (!curved) {
      if (same(A, B)) continue;
      const float len = std::hypot(B.x - A.x, B.z - A.z);
      // The quotient is cut down, so a piece may exceed the limit but stays under twice it: a
      // length of 2.5 limits gives m = 2 and pieces of 1.25 limits.
      const int m = std::max(1, static_cast<int>(len / g_max_straight_line.value));
      L.push_back(A);
      for (int q = 1; q < m; ++q) {
        const float u = static_cast<float>(q) / static_cast<float>(m);
        // Rounding could carry an inner point slightly past the segment's end; the clamp keeps it
        // within the box of A and B.
        L.push_back({std::clamp(A.x + (B.x - A.x) * u, std::min(A.x, B.x), std::max(A.x, B.x)),
                     std::clamp(A.z + (B.z - A.z) * u, std::min(A.z, B.z), std::max(A.z, B.z))});
      }
      if (last) L.push_back(B);
      continue;
    }
    const pt Ha = handle(k), Hb = handle(e);
    if (same(A, B) && (same(Ha, A) || same(Hb, B))) continue;
    curve.clear();
    // A node stores its outgoing handle, so the control point leading into B is Hb mirrored
    // through B: with B.x = 10 and Hb.x = 12 it lies at 8.
    InterpCurve(A.x, Ha.x, 2 * B.x - Hb.x, B.x, A.z, Ha.z, 2 * B.z - Hb.z, B.z, 1, lim.max_depth, 0.5f, lim.max_err2,
                lim.min_err2, lim.turn_cos, &curve);
    std::vector<pt> T{A};
    for (std::size_t c = 0; c + 1 < curve.size(); c += 2) T.push_back({curve[c], curve[c + 1]});
    T.push_back(B);
    for (std::size_t c = 0; c + 1 < T.size(); ++c)
      if (!same(T[c], T[c + 1])) L.push_back(T[c]);
    if (last) L.push_back(B);
  }
  return L;
}

}  // namespace

bool REN_read_line_paint(int tile_lon, int tile_lat, const std::string& path, REN_line_paint_def& def,
                         REN_resource_mgr* mgr)
{
  std::string folder;
  get_path_with_path(folder, path);
  def = REN_line_paint_def{};
  float divisor = 1.0f;
  xmap_class in(path);
  static const int versions[] = {line_paint_version, 0};
  if (in.check_file(ouf_type_text, versions, "LINE_PAINT") != line_paint_version) return false;
  while (!in.at_end()) {
    const char* before = in.cur;
    if (read_std_shader(tile_lon, tile_lat, in, folder, def.shader, mgr, false, false)) {
    } else if (REN_def_keyword(in, "TEX_WIDTH")) {
      const float w = in.TXT_flt_scan();
      // The width divides S_OFFSET values as they are read, so it affects the lines after it. With
      // TEX_WIDTH 512, S_OFFSET 0 16 32 48 is kept as 0.03125, 0.0625 and 0.09375.
      if (w > 0.0f) divisor = w;
    } else if (REN_def_keyword(in, "SCALE")) {
      def.scale_s = in.TXT_flt_scan();
      def.scale_t = in.TXT_flt_scan();
    } else if (REN_def_keyword(in, "S_OFFSET")) {
      const int index = in.TXT_int_scan();
      const float l = in.TXT_flt_scan(), c = in.TXT_flt_scan(), r = in.TXT_flt_scan();
      // An index past any sensible count is a broken file, not a reason to
      // grow the lists without bound.
      if (index >= 0 && index < 64) {
        const std::size_t k = static_cast<std::size_t>(index);
        // A gap in the indexes leaves entries of zeros. Their left s is not below their right s,
        // so the check at the end rejects the whole definition.
        if (def.s_center.size() <= k) {
          def.s_left.resize(k + 1, 0.0f);
          def.s_center.resize(k + 1, 0.0f);
          def.s_right.resize(k + 1, 0.0f);
        }
        def.s_left[k] = l / divisor;
        def.s_center[k] = c / divisor;
        def.s_right[k] = r / divisor;
      }
    } else if (REN_def_keyword(in, "LOD")) {
      def.lod_far = in.TXT_flt_scan();
    } else if (REN_def_keyword(in, "LAYER_GROUP")) {
      std::string group;
      in.TXT_str_scan_space(&group);
      def.layer = REN_layer_group(group, in.TXT_int_scan(), line_paint_default_layer);
    } else if (REN_def_keyword(in, "MIRROR", true)) {
      def.mirror = true;
    }
    in.TXT_str_scan_eoln(nullptr);
    // A pass that did not move the read position would repeat without end.
    if (in.cur == before) break;
  }
  in.close();
  if (def.shader.base_tex == nullptr || def.s_center.empty() || !(def.scale_s > 0.0f) || !(def.scale_t > 0.0f))
    return false;
  for (std::size_t k = 0; k < def.s_center.size(); ++k)
    if (!(def.s_left[k] < def.s_right[k])) return false;
  return true;
}

void REN_build_line_paint(const REN_line_paint_def& def, const REN_bezier_placement& placement,
                          REN_extrude_patch* sink, const REN_ytest_buckets* buckets, int line_index,
                          const float* flatten, const REN_degree* tile, const UTL_geoid* frame, int probe_tag)
{
  if (sink == nullptr || line_index < 0 || static_cast<std::size_t>(line_index) >= def.s_center.size() ||
      !(def.scale_t > 0.0f))
    return;
  const std::size_t i = static_cast<std::size_t>(line_index);
  const bezier_limits lim = REN_bezier_limits(REN_bezier_turn_limit());
  const bool closed = static_cast<int>(placement.param) != 0;
  std::vector<std::vector<float>> windings;
  ConvertWindingXZ(placement.rings, windings, 0, tile, frame, probe_tag);
  bool started = false;
  // Both offsets are signed: with scale_s 10 and s values 0.03125, 0.0625 and 0.09375, wR is
  // 0.3125 and wL is -0.3125.
  const float wR = def.scale_s * (def.s_right[i] - def.s_center[i]);
  const float wL = def.scale_s * (def.s_left[i] - def.s_center[i]);
  std::vector<float> strip;
  for (const std::vector<float>& w : windings) {
    const std::vector<pt> L = build_path(w, placement.curved != 0, closed, lim);
    const std::size_t m = L.size();
    if (m < 2) continue;
    if (!started) {
      // Sent with the first strip that has points, so a placement without one sends neither this
      // nor the end call.
      sink->extrude_patch(patch_set_mode, patch_state_lines, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
      started = true;
    }
    const bool ring = same(L.front(), L.back());
    float t = 0.0f;
    bool reversed = false;
    strip.clear();
    for (std::size_t j = 0; j < m; ++j) {
      float perp[2], mitre = 1.0f, len = 0.0f;
      bool turn = false;
      auto straight = [&](pt a, pt b) {
        const float dx = b.x - a.x, dz = b.z - a.z, l = std::hypot(dx, dz);
        const float ux = l > 0 ? dx / l : 0.0f, uz = l > 0 ? dz / l : 0.0f;
        perp[0] = -uz;
        perp[1] = ux;
        len = l;
      };
      // On a ring the first and last points are one joint. Both take the corner from the
      // second-last point to the second, so the strip's ends meet.
      if (ring && (j == 0 || j == m - 1) && m >= 3) {
        const float a[2] = {L[m - 2].x, L[m - 2].z}, b[2] = {L[0].x, L[0].z}, c[2] = {L[1].x, L[1].z};
        turn = calc_turn(a, b, c, mitre, len, perp);
      } else if (j == 0) {
        straight(L[0], L[1]);
      } else if (j == m - 1) {
        straight(L[m - 2], L[m - 1]);
      } else {
        const float a[2] = {L[j - 1].x, L[j - 1].z}, b[2] = {L[j].x, L[j].z}, c[2] = {L[j + 1].x, L[j + 1].z};
        turn = calc_turn(a, b, c, mitre, len, perp);
      }
      // Dividing by mitre lengthens the offset at a corner, and tau is the slant along the line
      // per unit of width: a mitre of 0.8 gives a factor of 1.25 and a tau of 0.75. Without MIRROR
      // tau is 0 and both edges share one t.
      const float tau =
          def.mirror ? std::sqrt(std::min(1.0f, std::max(0.0f, 1.0f - mitre * mitre))) / mitre : 0.0f;
      const float sign = turn == reversed ? 1.0f : -1.0f;
      const float tr = t + sign * (wR / def.scale_t) * tau, tl = t + sign * (wL / def.scale_t) * tau;
      const pt P = L[j];
      strip.insert(strip.end(), {P.x + wR * perp[0] / mitre, 0, P.z + wR * perp[1] / mitre, 0, 1, 0, def.s_right[i], tr});
      strip.insert(strip.end(), {P.x + wL * perp[0] / mitre, 0, P.z + wL * perp[1] / mitre, 0, 1, 0, def.s_left[i], tl});
      t += (reversed ? -len : len) / def.scale_t;
      if (def.mirror && tau > mirror_flip_tan) reversed = !reversed;
    }
    // Two vertices per point, the s_right one first, with eight floats in each: position, normal,
    // s and t.
    drape_tri_strip(strip.data(), static_cast<int>(2 * m), 8, 3, 6, 8, buckets, flatten, sink, 0.0f, def.lod_far,
                    nullptr, 0, 0);
  }
  if (started) sink->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
}
