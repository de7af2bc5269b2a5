/*
 * Builds the walls and roofs of one facade for one of its floors. Sides whose ends coincide are
 * dropped, and one mitre factor per corner is worked out. Each LOD pass then picks a rule and a
 * spelling per side and hands the pieces to the template methods. The first pass also places the
 * wall objects and collects the outline, so the roof code depends on it having run. Patch calls
 * are bracketed by a mode call and an end-group call, and the early returns stand before both.
 */
#include <algorithm>
#include <cmath>

#include "ogl/ogl_matrix_utils.h"
#include "scenery/facade_beach_defs.h"
#include "scenery/facade_build.h"
#include "scenery/facade_floors.h"
#include "scenery/poly_raster.h"
#include "scenery/polygon_extruder.h"
#include "scenery/ren_extrude_sinks.h"

// Version 1000 facades: each side gets a wall rule, the rule's spellings
// fill it with segments bent along the side, mitred at the corners; roofs
// lie over the outline the pieces leave, with roof objects on a grid.

namespace {

constexpr int facade_tag = 4;
constexpr float rad_to_deg = 57.2957763671875f;
constexpr float roof_far = 20000.0f;
// A corner turning back on itself would get an endless mitre.
constexpr float max_mitre = 8.0f;
// Roof objects of one roof at most: a huge footprint at a small roof scale
// would otherwise place millions.
constexpr int max_roof_cells = 100000;
constexpr int curve_chords = 10;
// A side would need more segments than any building has: it is left bare
// rather than filled with millions of pieces.
constexpr float max_pieces_per_side = 10000.0f;

struct v3 {
  float x = 0, y = 0, z = 0;
};
v3 operator+(v3 a, v3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
v3 operator-(v3 a, v3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
v3 operator*(v3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(v3 a, v3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
v3 cross(v3 a, v3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float length(v3 a) { return std::sqrt(dot(a, a)); }
v3 unit(v3 a)
{
  const float l = length(a);
  return l > 0 ? a * (1 / l) : a;
}
bool zero(v3 a) { return a.x == 0 && a.y == 0 && a.z == 0; }
v3 lerp(v3 a, v3 b, float t)
{
  if (t == 0) return a;
  if (t == 1) return b;
  return a * (1 - t) + b * t;
}
v3 bez(const v3 c[4], float t)
{
  if (t == 0) return c[0];
  if (t == 1) return c[3];
  const float u = 1 - t;
  return c[0] * (u * u * u) + c[1] * (3 * u * u * t) + c[2] * (3 * u * t * t) + c[3] * (t * t * t);
}
// The part of the curve from 0 to t (first) and from t to 1 (second).
void split(const v3 c[4], float t, v3 first[4], v3 second[4])
{
  const v3 a = lerp(c[0], c[1], t), b = lerp(c[1], c[2], t), d = lerp(c[2], c[3], t);
  const v3 e = lerp(a, b, t), g = lerp(b, d, t), m = lerp(e, g, t);
  const v3 f[4] = {c[0], a, e, m}, s[4] = {m, g, d, c[3]};
  std::copy(f, f + 4, first);
  std::copy(s, s + 4, second);
}
void piece_of(const v3 c[4], float t0, float t1, v3 out[4])
{
  v3 head[4], tail[4];
  if (t1 < 1)
    split(c, t1, head, tail);
  else
    std::copy(c, c + 4, head);
  // The head left by the first cut runs from 0 to 1 again, hence the ratio: for t0 = 0.25 and t1 =
  // 0.75 the second cut is at 1/3.
  if (t0 > 0 && t1 > 0)
    split(head, t0 / t1, tail, out);
  else
    std::copy(head, head + 4, out);
}

struct side_rec {
  v3 c[4];  // p0, c1, c2, p3
  bool curved = false;
  int choice = 0;
};

}  // namespace

void REN_build_template_facade(const REN_facade& f, const std::vector<float>& points, const float* reference,
                               const int* wall_choices, bool curved, int floor_code, REN_degree* tile,
                               REN_extrude_patch* patch, REN_extrude_object* objects, int terrain_code,
                               int build_walls, int build_roof)
{
  // A code beyond the floors is not one this facade made; nothing fits it.
  if (floor_code < 0 || static_cast<std::size_t>(floor_code) >= f.floors.size()) return;
  const REN_facade_floor_t& fl = *std::next(f.floors.begin(), floor_code);
  const std::size_t n = curved ? points.size() / 4 : points.size() / 2;
  if (n == 0) return;
  const std::size_t sides = f.ring ? n : n - 1;

  std::vector<float> base;
  float plane[4];
  calc_facade_base(points, reference, 0, vec_inserter{base}, plane, tile, terrain_code, f.graded);
  const v3 up{plane[0], plane[1], plane[2]};
  const std::size_t stride = curved ? 4 : 2;
  auto P = [&](std::size_t i) {
    // base holds three floats for each coordinate pair in points, so curved point 3 starts at
    // base[18] and its control point at base[21].
    const std::size_t e = i * stride / 2;
    return v3{base[3 * e], base[3 * e + 1], base[3 * e + 2]};
  };
  auto C = [&](std::size_t i) {
    const std::size_t e = i * stride / 2 + 1;
    return v3{base[3 * e], base[3 * e + 1], base[3 * e + 2]};
  };
  auto raw = [&](std::size_t i, int k) { return points[i * stride + static_cast<std::size_t>(k)]; };

  std::vector<side_rec> recs;
  for (std::size_t i = 0; i < sides; ++i) {
    const std::size_t j = (i + 1) % n;
    // A side without length has no direction to mitre or extrude along. Later loops count only the
    // kept sides, so their k can differ from the point index.
    if (raw(i, 0) == raw(j, 0) && raw(i, 1) == raw(j, 1)) continue;
    side_rec r;
    const bool straight =
        !curved || (raw(i, 0) == raw(i, 2) && raw(i, 1) == raw(i, 3) && raw(j, 0) == raw(j, 2) && raw(j, 1) == raw(j, 3));
    if (straight) {
      // A straight side is not stored as a curve: the slots repeat its two ends, so that c[1] -
      // c[0] gives the direction at the start and c[3] - c[2] the one at the end, as the corner
      // code expects from curves too.
      r.c[0] = P(i);
      r.c[1] = P(j);
      r.c[2] = P(i);
      r.c[3] = P(j);
    } else {
      r.curved = true;
      r.c[0] = P(i);
      r.c[1] = C(i);
      // The control point stored at j shapes the side leaving j; its mirror image about P(j)
      // shapes the side arriving. A point at x = 10 with its control at 12 gives 8 here.
      r.c[2] = P(j) * 2 - C(j);
      r.c[3] = P(j);
    }
    if (wall_choices != nullptr) r.choice = wall_choices[curved ? 2 * i : i];
    recs.push_back(r);
  }
  const std::size_t K = recs.size();

  v3 front{};
  if (K > 0) {
    front = recs[0].c[1] - recs[0].c[0];
    front.y = 0;
    if (zero(front)) front = recs[0].c[2] - recs[0].c[0];
    front.y = 0;
    front = unit(front);
  }
  std::vector<float> phi(K, 0.0f);
  for (std::size_t k = 0; k < K; ++k) {
    const side_rec& prev = recs[(k + K - 1) % K];
    v3 in = recs[k].c[0] - prev.c[2];
    if (zero(in)) in = recs[k].c[0] - prev.c[1];
    v3 out = recs[k].c[1] - recs[k].c[0];
    if (zero(out)) out = recs[k].c[2] - recs[k].c[0];
    in = unit(in);
    out = unit(out);
    const float c = std::clamp(dot(in, out), -1.0f, 1.0f);
    // For unit directions this is the tangent of half the turn: 0 when straight on, about 0.58 at
    // 60 degrees, 1 at a right angle. The test on 1 + c avoids a division by zero when a side
    // doubles back.
    float p = 1 + c > 0 ? std::sqrt((1 - c) / (1 + c)) : max_mitre;
    p = std::min(p, max_mitre);
    // Negative where the outline turns toward the side the depth extends to, which shortens the
    // far face there; a positive factor lengthens it.
    if (dot(cross(in, out), up) < 0) p = -p;
    phi[k] = p;
  }
  // The end of the last side reads phi[(k + 1) % K], which wraps to phi[0], so this one zero
  // squares off both ends of an open facade.
  if (!f.ring && K > 0) phi[0] = 0;

  patch->extrude_patch(patch_set_mode, facade_tag, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0.0f, 0.0f);
  const float rs = f.roof_scale != 0 ? f.roof_scale : 1.0f;
  const v3 fp = front * (1 / rs), pp = v3{-front.z, 0, front.x} * (1 / rs);
  float mf = -9.9e9f, mp = -9.9e9f;
  std::vector<v3> outline;
  auto note = [&](v3 p) {
    outline.push_back(p);
    // The largest negated projection is the shift that brings the smallest one to 0: projections
    // 3, 8 and 5 give a shift of -3 and coordinates 0, 5 and 2.
    mf = std::max(mf, -dot(fp, p));
    mp = std::max(mp, -dot(pp, p));
  };
  const float upf[3] = {up.x, up.y, up.z};
  std::vector<float> vol, cuts;
  for (std::size_t pass = 0; pass < fl.lod_starts.size(); ++pass) {
    const int key = fl.lod_starts[pass];
    // Attached objects are not matched against the LOD when extruded, so later passes would place
    // them again.
    REN_extrude_object* sink_objs = pass == 0 ? objects : nullptr;
    // The seed restarts in each pass and steps once per side, bare sides included, so a side is
    // given the same seed at each LOD. The clamp keeps the float within the range of int.
    int seed = K > 0 ? static_cast<int>(std::clamp(recs[0].c[0].x, -2e9f, 2e9f)) + 1 : 1;
    for (std::size_t k = 0; k < K; ++k, ++seed) {
      const side_rec& r = recs[k];
      float L;
      v3 chord;
      if (!r.curved) {
        L = length(r.c[1] - r.c[0]);
        chord = r.c[1] - r.c[0];
      } else {
        L = 0;
        v3 last = r.c[0];
        for (int s = 1; s <= curve_chords; ++s) {
          const v3 p = bez(r.c, static_cast<float>(s) / curve_chords);
          L += length(p - last);
          last = p;
        }
        chord = r.c[3] - r.c[0];
      }
      const v3 ref_dir = (K > 1 ? recs[1].c[0] : recs[0].c[0]) - recs[0].c[0];
      const float rel = facade_wrap_360(facade_heading_of(chord.x, chord.z) - facade_heading_of(ref_dir.x, ref_dir.z));
      if (fl.walls.empty()) continue;
      const REN_facade_wall_t* rule = &fl.walls[0];
      if (wall_choices != nullptr) {
        rule = &fl.walls[static_cast<std::size_t>(std::clamp(r.choice, 0, static_cast<int>(fl.walls.size()) - 1))];
      } else {
        // There is no break: when several rules fit, the last one wins, and when none fits, the
        // first rule stays.
        for (const REN_facade_wall_t& w : fl.walls)
          if (w.min_width <= L && L <= w.max_width &&
              in_heading_range(rel, static_cast<float>(w.min_heading), static_cast<float>(w.max_heading)))
            rule = &w;
      }
      // A rule without spellings leaves its side bare.
      if (rule->spellings.empty()) continue;
      const float narrowest = rule->spellings.front().total;
      if (!(L < narrowest * max_pieces_per_side)) continue;
      UTL_spelling_t spelling;
      UTL_pick_spelling(rule->spellings, L, spelling, seed);
      cuts.clear();
      UTL_cuts_for_spelling(spelling, cuts);
      const std::size_t m = cuts.size() > 0 ? cuts.size() - 1 : 0;
      const float phi_next = phi[(k + 1) % K];
      for (std::size_t q = 0; q < m && q < spelling.tiles.size(); ++q) {
        const std::size_t index = spelling.tiles[q];
        const float a = cuts[q], b = cuts[q + 1];
        if (!r.curved) {
          if (index >= fl.segments.size()) continue;
          const REN_facade_template_t& t = fl.segments[index];
          const v3 S = lerp(r.c[0], r.c[1], a), E = lerp(r.c[0], r.c[1], b);
          // Start and end factors carry opposite signs so that both sides cut a corner on the same
          // plane: with depth 1 and a turn from +x to +z at the origin, phi is -1 and both depth
          // corners land on (-1, 0, 1). Joints within a side stay square.
          const float kS = q == 0 ? -phi[k] : 0.0f, kE = q == m - 1 ? phi_next : 0.0f;
          if (build_walls) {
            const float s3[3] = {S.x, S.y, S.z}, e3[3] = {E.x, E.y, E.z};
            t.make_extrude_vol_linear(s3, e3, upf, kS, kE, vol);
            extrude_to_volume_linear(t, patch, sink_objs, terrain_code, key, 1, vol, s3, nullptr, nullptr, e3, upf,
                                     f.obj_ranges, f.models);
          }
          // Noted even when no walls are built, so that a roof can be made alone. In a ring, the
          // end of this piece is noted as the start of the next.
          if (pass == 0) note(S);
        } else {
          if (index >= fl.curved_segments.size()) continue;
          const REN_facade_template_t& t = fl.curved_segments[index];
          const int N = t.subdivisions;
          // Curved sides spread the mitre over their whole length rather than over the first and
          // last piece: with phi of 1 at both corners, the factor runs from -1 through 0 at the
          // middle to 1.
          auto kappa = [&](float u) {
            return u == 0 ? -phi[k] : u == 1 ? phi_next : -phi[k] * (1 - u) + phi_next * u;
          };
          v3 qc[4];
          piece_of(r.c, a, b, qc);
          if (build_walls && N > 0) {
            const float p0[3] = {r.c[0].x, r.c[0].y, r.c[0].z}, c1[3] = {r.c[1].x, r.c[1].y, r.c[1].z};
            const float c2[3] = {r.c[2].x, r.c[2].y, r.c[2].z}, p3[3] = {r.c[3].x, r.c[3].y, r.c[3].z};
            // The volume is sampled on the whole curve between a and b, while the extrusion gets
            // the cut-out piece, because its axes are evaluated from 0 to 1 within that piece.
            t.make_extrude_vol_bezier(p0, c1, c2, p3, upf, kappa(a), kappa(b), N + 1, a, b, vol);
            const float q0[3] = {qc[0].x, qc[0].y, qc[0].z}, q1[3] = {qc[1].x, qc[1].y, qc[1].z};
            const float q2[3] = {qc[2].x, qc[2].y, qc[2].z}, q3[3] = {qc[3].x, qc[3].y, qc[3].z};
            extrude_to_volume_linear(t, patch, sink_objs, terrain_code, key, N, vol, q0, q1, q2, q3, upf,
                                     f.obj_ranges, f.models);
          }
          if (pass == 0)
            for (int s = 0; s < N; ++s) note(bez(qc, static_cast<float>(s) / static_cast<float>(N)));
        }
      }
    }
  }

  if (build_roof && !outline.empty())
    for (const float h : fl.roof_heights) {
      PolyRasterizer<float> raster;
      {
        polygon_extruder roof(patch, nullptr, nullptr, 0, 0.0f, roof_far, fl.hard_roof_surface, fl.two_sided_roof);
        roof.begin_contour();
        roof.reserve(static_cast<int>(outline.size()));
        for (std::size_t i = 0; i < outline.size(); ++i) {
          const v3 p = outline[i], v = p + up * h;
          const float s = dot(fp, p) + mf, t = dot(pp, p) + mp;
          const float vert[8] = {v.x, v.y, v.z, 0, 1, 0, s, t};
          roof.vertex(vert);
          const v3 p2 = outline[(i + 1) % outline.size()];
          const float s2 = dot(fp, p2) + mf, t2 = dot(pp, p2) + mp;
          // Edges of constant t are left out: the scanlines run along s, so such an edge has no
          // single crossing to give.
          if (t != t2) raster.AddEdge(s, t, s2, t2);
        }
        roof.end_contour();
      }
      if (f.roof_objs.empty() || objects == nullptr || raster.masters.empty()) continue;
      // Column-major map from world x and z to roof s and t, the same sums as for the vertices
      // above; its inverse takes grid positions back to the world.
      const float M[16] = {fp.x, 0, pp.x, 0, 0, 1, 0, 0, fp.z, 0, pp.z, 0, mf, 0, mp, 1};
      float Mi[16];
      if (!invertMatrixf(Mi, M)) continue;
      raster.SortMasters();
      BoxRasterizer<float> box(&raster);
      float y0 = std::floor(raster.bounds[1]), y1 = y0 + 1;
      box.StartScanline(y0, y1);
      const float heading = std::atan2(pp.x, -pp.z) * rad_to_deg;
      int placed = 0;
      while (!box.finished() && placed < max_roof_cells && y0 <= raster.bounds[3] + 1) {
        for (std::size_t r = 0; r + 1 < box.ranges.size(); r += 2)
          for (const REN_facade::robj& o : f.roof_objs) {
            if (o.obj_index < 0 || static_cast<std::size_t>(o.obj_index) >= f.obj_ranges.size()) continue;
            const asset_range ar = f.obj_ranges[static_cast<std::size_t>(o.obj_index)];
            if (ar.end <= ar.start || static_cast<std::size_t>(ar.end) > f.models.size()) continue;
            // Only whole cells between the two crossings are used: a range from 0.3 to 4.7 gives u
            // = 1, 2 and 3. One cell is rs units wide in the world.
            for (float u = std::ceil(box.ranges[r]); u < std::floor(box.ranges[r + 1]) && placed < max_roof_cells;
                 u += 1, ++placed) {
              const float rx = u + o.x, rz = y0 + o.y;
              const float X = Mi[0] * rx + Mi[8] * rz + Mi[12], Z = Mi[2] * rx + Mi[10] * rz + Mi[14];
              objects->extrude_obj(X + h * up.x, h * up.y - (plane[0] * X + plane[2] * Z + plane[3]), Z + h * up.z,
                                   heading, false, 0.0f, f.models.data() + ar.start, ar.end - ar.start, nullptr,
                                   nullptr, terrain_code, 0);
            }
          }
        y0 += 1;
        y1 += 1;
        box.AdvanceScanline(y0, y1);
      }
    }
  patch->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0.0f, 0.0f);
}
