// Autogen strings. Corners go down first for every ring, so that the rows
// between them can start and end against the corner pieces' stop points;
// every choice comes from positions and randrat, so the three output modes
// lay exactly the same tiles.
#include "scenery/ag_place_string.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "scenery/ren_extrude_sinks.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"

UTL_stat g_ags_slop_h("autogen/ags_slop_h", stat_control, 0.1f);
// Distance by which a row is pushed off its side along the normal, so that points on the tile's
// anchor line test as inside the rings instead of on their edge.
UTL_stat g_ags_slop_v("autogen/ags_slop_v", stat_control, 0.1f);
UTL_stat g_ags_corner("autogen/ags_corner", stat_control, 13.0f);

namespace {

constexpr float rad_to_deg = 57.295776f;
constexpr int subset_ground = 4;

// The sign is dropped and the rest wraps, so any seed is valid, and the wide type keeps the
// absolute value of the smallest int defined. Equal seeds give equal picks, which the three modes
// rely on.
float rr(long long k) { return randrat[static_cast<std::size_t>(std::llabs(k) % randrat_size)]; }
int seed_of(float x) { return static_cast<int>(std::trunc(x)); }

bool odd(int r) { return r % 2 != 0; }
// An odd quarter turn swaps the sides: a tile 10 wide and 20 deep with rotation 1 takes 20 along
// the row and 10 away from it.
float length_a(const AG_tile& t) { return odd(t.rotation) ? t.depth : t.width; }
float length_b(const AG_tile& t) { return odd(t.rotation) ? t.width : t.depth; }

void unit_of(float x, float z, float out[2])
{
  const float l = std::sqrt(x * x + z * z);
  if (l > 0)
    out[0] = x / l, out[1] = z / l;
  else
    out[0] = 0, out[1] = 0;
}
void side_dir(ag_side s, float out[2]) { unit_of(s.pt[2] - s.pt[0], s.pt[3] - s.pt[1], out); }
float side_len(ag_side s) { return std::hypot(s.pt[2] - s.pt[0], s.pt[3] - s.pt[1]); }
// Gives the left-hand normal, seen from above with north at minus z: travelling east (1, 0) yields
// (0, -1). Tiles extend to this side of the string.
void normal_of(const float d[2], float n[2]) { n[0] = d[1], n[1] = -d[0]; }
float dot(const float a[2], const float b[2]) { return a[0] * b[0] + a[1] * b[1]; }

void footprint(const float o[2], const float a[2], const float b[2], float la, float lb, float q[8])
{
  q[0] = o[0], q[1] = o[1];
  q[2] = o[0] + lb * b[0], q[3] = o[1] + lb * b[1];
  q[4] = o[0] + la * a[0] + lb * b[0], q[5] = o[1] + la * a[1] + lb * b[1];
  q[6] = o[0] + la * a[0], q[7] = o[1] + la * a[1];
}

const AG_string_tile* tile_at(const AG_string& def, int i)
{
  return i >= 0 && static_cast<std::size_t>(i) < def.tiles.size() ? &def.tiles[static_cast<std::size_t>(i)] : nullptr;
}

void append(std::vector<float>& to, const std::vector<float>& from) { to.insert(to.end(), from.begin(), from.end()); }

}  // namespace

// South is plus z, so a positive cross product is a right turn: east (1, 0) followed by south (0,
// 1) gives 1. A straight line or a reversal gives 0 and counts as left.
bool is_right_turn_xz(const float u[2], const float v[2]) { return u[0] * v[1] - u[1] * v[0] > 0; }

float ag_turn_angle(const float du[2], const float dv[2])
{
  // Rounding may push the cosine past 1; a nearly straight vertex stays 0.
  const float a = std::acos(std::clamp(dot(du, dv), -1.0f, 1.0f)) * rad_to_deg;
  return is_right_turn_xz(du, dv) ? a : -a;
}

bool crease_angle(ag_side u, ag_side v, float cos_left, float cos_right)
{
  float du[2], dv[2];
  side_dir(u, du);
  side_dir(v, dv);
  // A smaller cosine is a sharper turn: with a limit of 0.9 a turn of 30 degrees (0.866) is a
  // crease and one of 20 degrees (0.94) is not.
  return dot(du, dv) < (is_right_turn_xz(du, dv) ? cos_right : cos_left);
}

// Tells whether the side crosses the column through p at a smaller z than p's. check_tile_at
// counts these crossings, and an odd count means inside. The half-open range makes a vertex shared
// by two sides that carry on in x count once.
bool compare_ag_side(ag_side side, const float p[2])
{
  const float x1 = side.pt[0], z1 = side.pt[1], x2 = side.pt[2], z2 = side.pt[3];
  const float lo = std::min(x1, x2), hi = std::max(x1, x2);
  // The x range is open at its smaller end, closed at its larger: a
  // vertical side has an empty range and never counts.
  if (!(p[0] > lo && p[0] <= hi)) return false;
  float z;
  if (p[0] == x1)
    z = z1;
  else if (p[0] == x2)
    z = z2;
  else
    z = std::clamp(z1 + ((z2 - z1) / (x2 - x1)) * (p[0] - x1), std::min(z1, z2), std::max(z1, z2));
  return z < p[1];
}

float min_dist_to_line(const float o[2], const float a[2], const float b[2], const std::vector<float>& points,
                       const float line[3])
{
  if (points.size() < 2) return 0;
  float best = 0;
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
    const float wx = o[0] + points[i] * a[0] + points[i + 1] * b[0];
    const float wz = o[1] + points[i] * a[1] + points[i + 1] * b[1];
    const float d = line[0] * wx + line[1] * wz + line[2];
    if (i == 0 || d < best) best = d;
  }
  return best;
}

void find_corner_placement(const float p[2], const float u[2], const float v[2], float k, float h, float out1[2],
                           float out2[2])
{
  // With c and s the cosine and sine between u and v, t reduces to (k - c * h) / s. That puts q on
  // the line along u where out1, set off sideways by h, stands k from the line through p along v;
  // out2 lies h to the other side. For k 2, h 1, c 0.6 and s 0.8, t is 1.75, and 1.75 * 0.8 + 0.6
  // gives 2 again. u and v must not be parallel, as s divides.
  const float c = dot(u, v);
  const float s = std::sqrt(std::clamp(1 - c * c, 0.0f, 1.0f));
  const float t = (k * s * s - c * (h - c * k)) / s;
  const float q[2] = {p[0] + t * u[0], p[1] + t * u[1]};
  out1[0] = q[0] + h * u[1], out1[1] = q[1] - h * u[0];
  out2[0] = q[0] - h * u[1], out2[1] = q[1] + h * u[0];
}

float crop_extra(const std::vector<float>& polygon, float z)
{
  const std::size_t n = polygon.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const float xs = polygon[2 * i], zs = polygon[2 * i + 1], xe = polygon[2 * j], ze = polygon[2 * j + 1];
    // Only an edge running towards larger z counts, closed at its start and open at its end, so
    // flat edges never divide by zero. An edge from (2, 0) to (4, 10) gives 3 at z 5.
    if (zs <= z && z < ze)
      return std::clamp(xs + ((xe - xs) / (ze - zs)) * (z - zs), std::min(xs, xe), std::max(xs, xe));
  }
  return 0;
}

std::size_t AG_string::pick_corner(float angle, int seed) const
{
  std::size_t count = 0;
  for (const AG_string_corner& c : corners)
    if (c.min_angle <= angle && angle <= c.max_angle) ++count;
  if (count == 0) return corners.size();
  // Chooses among the matching corners only: with three matches and a ratio of 0.5, k is 1 and the
  // second match is returned. k drops only on a match, because the range is tested first. A result
  // of corners.size() means no corner.
  std::size_t k = static_cast<std::size_t>(static_cast<float>(count) * rr(seed));
  for (std::size_t i = 0; i < corners.size(); ++i)
    if (corners[i].min_angle <= angle && angle <= corners[i].max_angle && k-- == 0) return i;
  return corners.size();
}

// Tests a tile without placing it. After a failure out_pts ends at the point that fell outside or
// holds just the blocking point, so callers may keep the two outputs only when the result is true.
bool check_tile_at(const float o[2], const float a[2], const float b[2], const AG_string_tile& t,
                   const ag_limit_set& limits, const std::vector<float>& placed, const float* skip1,
                   const float* skip2, std::vector<float>& out_pts, std::vector<float>& out_quad)
{
  const float la = length_a(t), lb = length_b(t);
  out_quad.assign(8, 0.0f);
  footprint(o, a, b, la, lb, out_quad.data());
  out_pts.clear();
  for (std::size_t i = 0; i + 1 < t.stop_points.size(); i += 2) {
    const float x = t.stop_points[i], z = t.stop_points[i + 1];
    out_pts.push_back(o[0] + x * a[0] + z * b[0]);
    out_pts.push_back(o[1] + x * a[1] + z * b[1]);
  }
  for (std::size_t i = 0; i + 1 < out_pts.size(); i += 2) {
    int n = 0;
    for (const ag_side& s : limits.sides) n += compare_ag_side(s, &out_pts[i]) ? 1 : 0;
    // The parity is taken over all rings together, so a point within a ring nested in another
    // meets an even count and fails like one outside.
    if (n % 2 == 0) {
      out_pts.resize(i + 2);
      return false;
    }
  }
  std::vector<float> crop;
  make_crop_poly(t.crop_poly, o, a, b, la, lb, crop);
  if (crop.size() == 8) out_quad = crop;
  const int crop_count = static_cast<int>(crop.size() / 2);
  for (std::size_t i = 0; i + 1 < placed.size(); i += 2) {
    const float qx = placed[i], qz = placed[i + 1];
    // The pins are copies of points in placed, so an exact compare finds them. The row was fitted
    // against these two and may touch them.
    if (skip1 != nullptr && skip1[0] == qx && skip1[1] == qz) continue;
    if (skip2 != nullptr && skip2[0] == qx && skip2[1] == qz) continue;
    if (AG_inside_convex(crop.data(), crop_count, qx, qz)) {
      out_pts = {qx, qz};
      return false;
    }
  }
  return true;
}

void splat_tile_at(const float o[2], const float a[2], const float b[2], const AG_string& def,
                   const AG_string_tile& t, REN_degree* tile, REN_extrude_patch* patch, REN_extrude_object* objects,
                   int probe, int mode, const REN_ytest_tri*& hint)
{
  const float la = length_a(t), lb = length_b(t);
  float q[8];
  footprint(o, a, b, la, lb, q);
  // Entries 0 and 2 are s, 1 and 3 are t. For rotation 1 the origin corner gets (s2, t1) and the
  // corner along b gets (s1, t1), so s runs along b, in step with the swap in length_a and
  // length_b.
  const float tex[4] = {t.s1, t.t1, t.s2, t.t2};
  // Corner k takes s from tex[s_of[r][k]] and t from tex[t_of[r][k]].
  static constexpr int s_of[4][4] = {{0, 0, 2, 2}, {2, 0, 0, 2}, {2, 2, 0, 0}, {0, 2, 2, 0}};
  static constexpr int t_of[4][4] = {{1, 3, 3, 1}, {1, 1, 3, 3}, {3, 1, 1, 3}, {3, 3, 1, 1}};
  const int r = t.rotation & 3;
  AG_corners c;
  for (int k = 0; k < 4; ++k)
    c[k].x = q[2 * k], c[k].z = q[2 * k + 1], c[k].s = tex[s_of[r][k]], c[k].t = tex[t_of[r][k]];
  // A tile without extent has no map between texture and ground.
  if (!(la > 0) || !(lb > 0)) return;
  // This is the compass direction of b plus a quarter turn per rotation step: b of (0, -1) points
  // north and gives 0, and rotation 1 makes that 90.
  const float heading = std::atan2(b[0], -b[1]) * rad_to_deg + 90.0f * static_cast<float>(t.rotation);
  switch (mode) {
    case ag_mode_objects:
      if (def.show_tiles != 0 && patch != nullptr) {
        std::vector<float> crop;
        make_crop_poly(t.crop_poly, o, a, b, la, lb, crop);
        AG_do_one_tile(c, crop.data(), static_cast<int>(crop.size() / 2), tile, patch, def.tile_lod);
      }
      AG_do_objects(def, t, c, nullptr, 0, heading, objects, probe, tile);
      break;
    case ag_mode_trees:
      if (patch != nullptr) AG_do_trees(def, t, c, nullptr, 0, heading, tile, patch, hint);
      break;
    case ag_mode_facades:
      AG_do_facades(def, t, c, nullptr, 0, patch, objects, probe, tile);
      break;
    default:
      break;
  }
}

void accum_more_corner_pins(ag_pin_map& corner_pins, const ag_pin_map& corner_quads, const std::vector<float>& placed,
                            std::size_t first, std::size_t last)
{
  // first and last count points, not floats. The break below leaves only one corner's quads: a
  // point in two of them is pinned once there, yet can still be pinned at other corners.
  for (std::size_t i = first; i < last && 2 * i + 1 < placed.size(); ++i) {
    const float qx = placed[2 * i], qz = placed[2 * i + 1];
    for (const auto& [key, quads] : corner_quads)
      for (std::size_t f = 0; f + 7 < quads.size(); f += 8)
        if (AG_inside_convex(&quads[f], 4, qx, qz)) {
          std::vector<float>& pins = corner_pins[key];
          pins.push_back(qx);
          pins.push_back(qz);
          break;
        }
  }
}

void do_string_corner(ag_side u, ag_side v, const AG_string& def, REN_degree* tile, REN_extrude_patch* patch,
                      REN_extrude_object* objects, int probe, int mode, const REN_ytest_tri*& hint,
                      const ag_limit_set& limits, std::vector<float>& placed, std::vector<float>& placed_quads,
                      ag_pin_map& corner_pins, ag_pin_map& corner_quads, ag_cap_map& entry_caps,
                      ag_cap_map& exit_caps)
{
  // The vertex's address in the ring array is the key for pins, quads and caps, and
  // AG_extrude_string looks them up by the same pointer. At a ring's closing corner v is the first
  // side, so the key is the ring's first point.
  const float* P = v.pt;
  float du[2], dv[2], nu[2], nv[2];
  side_dir(u, du);
  side_dir(v, dv);
  normal_of(du, nu);
  normal_of(dv, nv);
  const float angle = ag_turn_angle(du, dv);
  float m[2];
  // m is the bisector on the side of the normals. In a gentle turn the difference of the
  // directions is close to zero and a poor guide, so the normal of their sum is used; sharper
  // turns use the difference, as there the sum shrinks.
  if (dot(du, dv) > 0.7f)
    unit_of(du[1] + dv[1], -(du[0] + dv[0]), m);
  else if (is_right_turn_xz(du, dv))
    unit_of(du[0] - dv[0], du[1] - dv[1], m);
  else
    unit_of(dv[0] - du[0], dv[1] - du[1], m);
  cap_req_t& entry = entry_caps[P];
  cap_req_t& exit = exit_caps[P];
  // 255 marks no cap. It must be set before the returns below, so that a corner that places
  // nothing asks for no cap.
  entry.tile = 255;
  exit.tile = 255;

  const std::size_t ci = def.pick_corner(angle, seed_of(u.pt[0]));
  if (ci >= def.corners.size()) return;
  const AG_string_corner& corner = def.corners[ci];
  const float slop_h = g_ags_slop_h.value;
  std::vector<float> pts, quad;
  auto keep = [&](const float o[2], const float a[2], const float b[2], const AG_string_tile& t,
                  const std::vector<float>& p, const std::vector<float>& q) {
    splat_tile_at(o, a, b, def, t, tile, patch, objects, probe, mode, hint);
    append(placed, p);
    append(corner_pins[P], p);
    append(placed_quads, q);
    append(corner_quads[P], q);
  };

  if (corner.corner_tiles[1] == corner.corner_tiles[2]) {
    const AG_string_tile* T = tile_at(def, corner.corner_tiles[0]);
    if (T == nullptr) return;
    const float la = length_a(*T), lb = length_b(*T);
    float o[2] = {P[0] - la * du[0] - T->anchor_z * nu[0], P[1] - la * du[1] - T->anchor_z * nu[1]};
    // This is the line of side v with its left normal. At a left turn of 90 degrees, with the
    // nearest stop point at distance 3 and a slop of 0.1, the tile moves 2.9 forward and that
    // point ends 0.1 inside v's line.
    const float line[3] = {nv[0], nv[1], -(nv[0] * P[0] + nv[1] * P[1])};
    const float d = min_dist_to_line(o, du, nu, T->stop_points, line);
    o[0] += (d - slop_h) * du[0], o[1] += (d - slop_h) * du[1];
    if (!check_tile_at(o, du, nu, *T, limits, placed, nullptr, nullptr, pts, quad)) return;
    keep(o, du, nu, *T, pts, quad);
    const auto first = static_cast<std::uint8_t>(corner.corner_tiles[0]);
    exit = {{o[0] + la * du[0] + lb * nu[0], o[1] + la * du[1] + lb * nu[1]}, {nu[0], nu[1]}, {-du[0], -du[1]}, first};
    entry = {{o[0], o[1]}, {du[0], du[1]}, {nu[0], nu[1]}, first};
    return;
  }

  const AG_string_tile* A = tile_at(def, corner.corner_tiles[0]);
  const AG_string_tile* B = tile_at(def, corner.corner_tiles[1]);
  const AG_string_tile* C = tile_at(def, corner.corner_tiles[2]);
  if (A == nullptr || B == nullptr || C == nullptr) return;
  // h is half the span between B's two pivots and k the distance of A's leading pivot from the
  // side's line, so out1 becomes the joint of A and B, and out2 that of B and C.
  const float h = 0.5f * std::hypot(B->pivot_lead_x - B->pivot_trail_x, B->pivot_lead_z - B->pivot_trail_z);
  const float k = A->pivot_lead_z - A->anchor_z;
  float out1[2], out2[2];
  find_corner_placement(P, m, du, k, h, out1, out2);
  // B's pivots need not lie parallel to its own axis. th is their angle in the tile's frame, and
  // turning w by th gives the axis for which the trailing to leading pivot points along w.
  const float th = std::atan2(B->pivot_lead_z - B->pivot_trail_z, B->pivot_lead_x - B->pivot_trail_x);
  float w[2];
  unit_of(out2[0] - out1[0], out2[1] - out1[1], w);
  const float aB[2] = {w[0] * std::cos(th) - std::sin(th) * w[1], w[0] * std::sin(th) + w[1] * std::cos(th)};
  float nB[2];
  normal_of(aB, nB);
  // Each origin is worked backwards from a joint by subtracting the tile's pivot in world axes,
  // which makes the pivots of neighbours coincide.
  const float oA[2] = {out1[0] - A->pivot_lead_x * du[0] - A->pivot_lead_z * nu[0],
                       out1[1] - A->pivot_lead_x * du[1] - A->pivot_lead_z * nu[1]};
  const float oB[2] = {out1[0] - B->pivot_trail_x * aB[0] - B->pivot_trail_z * nB[0],
                       out1[1] - B->pivot_trail_x * aB[1] - B->pivot_trail_z * nB[1]};
  const float oC[2] = {out2[0] - C->pivot_trail_x * dv[0] - C->pivot_trail_z * nv[0],
                       out2[1] - C->pivot_trail_x * dv[1] - C->pivot_trail_z * nv[1]};
  std::vector<float> pa, qa, pb, qb, pc, qc;
  // All three are tested before any is recorded, so that they do not block one another where they
  // join. Each is then kept on its own, and a missing A or C leaves its cap at 255.
  const bool okA = check_tile_at(oA, du, nu, *A, limits, placed, nullptr, nullptr, pa, qa);
  const bool okB = check_tile_at(oB, aB, nB, *B, limits, placed, nullptr, nullptr, pb, qb);
  const bool okC = check_tile_at(oC, dv, nv, *C, limits, placed, nullptr, nullptr, pc, qc);
  if (okA) {
    keep(oA, du, nu, *A, pa, qa);
    entry = {{oA[0], oA[1]}, {du[0], du[1]}, {nu[0], nu[1]}, static_cast<std::uint8_t>(corner.corner_tiles[0])};
  }
  if (okC) {
    keep(oC, dv, nv, *C, pc, qc);
    const float lc = length_a(*C);
    exit = {{oC[0] + lc * dv[0], oC[1] + lc * dv[1]}, {dv[0], dv[1]}, {nv[0], nv[1]},
            static_cast<std::uint8_t>(corner.corner_tiles[2])};
  }
  if (okB) keep(oB, aB, nB, *B, pb, qb);
}

void do_string_side(ag_side first, ag_side end, const AG_string& def, REN_degree* tile, REN_extrude_patch* patch,
                    REN_extrude_object* objects, int probe, int mode, const REN_ytest_tri*& hint,
                    const ag_limit_set& limits, std::vector<float>& placed, std::vector<float>& placed_quads,
                    const std::vector<float>& start_pins_in, const std::vector<float>& end_pins,
                    const cap_req_t& end_entry_cap, const cap_req_t& start_exit_cap, std::vector<cap_req_t>& caps)
{
  // Holds the corner's pins at first, then the points of the last placed tile, which the next side
  // after a gentle bend has to start beyond.
  std::vector<float> start_pins = start_pins_in;
  // The cap for the open end of the row so far. A placed tile replaces it with its own far end; a
  // tile that fails hands it to caps, since the row breaks there.
  cap_req_t pending = start_exit_cap;
  const float slop_h = g_ags_slop_h.value, slop_v = g_ags_slop_v.value;
  for (const float* sp = first.pt; sp < end.pt; sp += 2) {
    const ag_side side{sp};
    const bool last_side = sp + 2 >= end.pt;
    const float P0[2] = {sp[0], sp[1]};
    const float L = side_len(side);
    float d[2], n[2];
    side_dir(side, d);
    normal_of(d, n);

    // A gentle turn may still have its own corner tile leading the row.
    const AG_string_tile* C = nullptr;
    int c_index = -1;
    if (sp != first.pt) {
      float dp[2];
      side_dir(ag_side{sp - 2}, dp);
      const std::size_t ci = def.pick_corner(ag_turn_angle(dp, d), seed_of(sp[-2]));
      if (ci < def.corners.size()) {
        c_index = def.corners[ci].corner_tiles[0];
        C = tile_at(def, c_index);
      }
    }

    // The corner tile's anchor sits on the vertex, so the row begins anchor_x before it and the
    // tile's depth range shifts by anchor_z. Pins outside that band are not in the way.
    const float s0 = C != nullptr ? -C->anchor_x : 0.0f;
    const float band_lo = C != nullptr ? -C->anchor_z : 0.0f;
    const float band_hi = C != nullptr ? def.max_depth - C->anchor_z : def.max_depth;
    float start = s0;
    const float* start_pin = nullptr;
    for (std::size_t i = 0; i + 1 < start_pins.size(); i += 2) {
      const float qx = start_pins[i] - P0[0], qz = start_pins[i + 1] - P0[1];
      const float e = qx * n[0] + qz * n[1];
      if (e < band_lo || e > band_hi) continue;
      float f = qx * d[0] + qz * d[1];
      // The tile's cropped edge, not its rectangle, has to clear the pin: a pin at 5 with the edge
      // 2 into the tile at that depth allows a start at 3. The farthest pin wins.
      if (C != nullptr && !C->crop_poly.empty()) f -= crop_extra(C->crop_poly, e + C->anchor_z);
      if (s0 <= f && f <= L && f > start) start = f, start_pin = &start_pins[i];
    }
    float stop = L;
    const float* end_pin = nullptr;
    if (last_side)
      for (std::size_t i = 0; i + 1 < end_pins.size(); i += 2) {
        const float qx = end_pins[i] - P0[0], qz = end_pins[i + 1] - P0[1];
        const float e = qx * n[0] + qz * n[1], f = qx * d[0] + qz * d[1];
        if (e < def.max_depth && 0 <= f && f <= L && f < stop) stop = f, end_pin = &end_pins[i];
      }

    UTL_spelling_slop_t spell;
    // The corner tile is entered ahead of the picked spelling. Its fixed width counts in min_len
    // and its full width in max_len, and the difference is its slop.
    if (C != nullptr) {
      const float full = length_a(*C), fixed = C->get_non_slop_width();
      spell.tiles.push_back(static_cast<std::uint8_t>(c_index));
      spell.slop.push_back(full - fixed);
      spell.widths.push_back(full);
      spell.min_len += fixed;
      spell.max_len += full;
    }
    const float length = (stop - start) - 2 * slop_h;
    if (!def.spellings.empty()) UTL_pick_spelling(def.spellings, length, spell, seed_of(first.pt[0]));
    if (spell.tiles.empty()) continue;
    UTL_distribute_slop(spell, length, "AGString");

    std::vector<float> side_pts, pts, quad;
    // The pins of this side are copied: a placed tile replaces start_pins.
    const std::vector<float> pin_store = start_pin != nullptr ? std::vector<float>{start_pin[0], start_pin[1]}
                                                              : std::vector<float>{};
    float pos = start + slop_h;
    if (!(pos > stop)) {
      for (std::size_t k = 0; k < spell.tiles.size(); ++k) {
        const AG_string_tile* T = tile_at(def, spell.tiles[k]);
        if (T == nullptr) break;
        const bool last_tile = k + 1 == spell.tiles.size();
        const float o[2] = {P0[0] + pos * d[0] - (T->anchor_z - slop_v) * n[0],
                            P0[1] + pos * d[1] - (T->anchor_z - slop_v) * n[1]};
        AG_string_tile cropped;
        float along = length_a(*T);
        if (last_tile && last_side) {
          cropped = *T;
          // The row's last tile is cut to the space left but not below its fixed width: with 6
          // fixed and 8 left w is 8, with 4 left it is 6. The copy is declared outside this block
          // because T points to it afterwards.
          const float w = std::max(T->get_non_slop_width(), stop - pos);
          cropped.crop_leading_side(w);
          T = &cropped;
          along = w;
        }
        // Moves on before the test, so a tile that fails leaves a gap and the next one is still
        // tried further along.
        pos += T->get_non_slop_width() + spell.slop[k];
        if (!check_tile_at(o, d, n, *T, limits, placed, pin_store.empty() ? nullptr : pin_store.data(), end_pin, pts,
                           quad)) {
          if (pending.tile != 255) caps.push_back(pending);
          pending.tile = 255;
          if (last_tile && end_entry_cap.tile != 255) caps.push_back(end_entry_cap);
          if (last_tile) break;
        } else {
          splat_tile_at(o, d, n, def, *T, tile, patch, objects, probe, mode, hint);
          append(side_pts, pts);
          append(placed_quads, quad);
          start_pins = pts;
          pending = {{o[0] + along * d[0], o[1] + along * d[1]}, {d[0], d[1]}, {n[0], n[1]}, spell.tiles[k]};
          if (last_tile) break;
        }
        if (pos > stop) break;
      }
    }
    // The points are recorded only when the side is done, so that its tiles are not tested against
    // one another.
    append(placed, side_pts);
  }
  if (pending.tile != 255) caps.push_back(pending);
}

void AG_extrude_string(const float* pts, int, const int* ring_ends, int ring_count, int string_rings,
                       const AG_string& def, REN_degree* tile, REN_extrude_patch* patch, REN_extrude_object* objects,
                       int probe, int mode)
{
  if (pts == nullptr || ring_ends == nullptr || ring_count <= 0) return;
  if (mode == ag_mode_objects && patch != nullptr)
    patch->extrude_patch(patch_set_mode, subset_ground, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);

  // Sides of every ring take part in the inside test, even of rings past string_rings that carry
  // no tiles. ring_ends holds running end indexes: 5 and 9 mean points 0 to 4 and 5 to 8. No
  // closing side is added, so a closed ring must repeat its first point.
  ag_limit_set limits{pts, ring_ends, ring_count, {}};
  for (int r = 0, b = 0; r < ring_count; b = ring_ends[r++])
    for (int i = b; i + 1 < ring_ends[r]; ++i) limits.sides.push_back({pts + 2 * i});

  std::vector<float> placed, placed_quads;
  std::vector<cap_req_t> caps;
  ag_pin_map corner_pins, corner_quads;
  ag_cap_map entry_caps, exit_caps;
  const REN_ytest_tri* hint = nullptr;
  const int rings = std::min(string_rings, ring_count);
  auto ring_first = [&](int r) { return r == 0 ? 0 : ring_ends[r - 1]; };
  auto closed = [&](int b, int e) {
    return e - b > 2 && pts[2 * b] == pts[2 * (e - 1)] && pts[2 * b + 1] == pts[2 * (e - 1) + 1];
  };

  for (int r = 0; r < rings; ++r) {
    const int b = ring_first(r), e = ring_ends[r];
    for (int i = b; i + 2 < e; ++i)
      if (crease_angle({pts + 2 * i}, {pts + 2 * i + 2}, def.crease_cos[0], def.crease_cos[1]))
        do_string_corner({pts + 2 * i}, {pts + 2 * i + 2}, def, tile, patch, objects, probe, mode, hint, limits,
                         placed, placed_quads, corner_pins, corner_quads, entry_caps, exit_caps);
    if (closed(b, e) && crease_angle({pts + 2 * (e - 2)}, {pts + 2 * b}, def.crease_cos[0], def.crease_cos[1]))
      do_string_corner({pts + 2 * (e - 2)}, {pts + 2 * b}, def, tile, patch, objects, probe, mode, hint, limits,
                       placed, placed_quads, corner_pins, corner_quads, entry_caps, exit_caps);
  }

  for (int r = 0; r < rings; ++r) {
    const int b = ring_first(r), e = ring_ends[r];
    if (e - b < 2) continue;
    const float* firstp = pts + 2 * b;
    const float* lastp = pts + 2 * (e - 1);
    for (const float* cs = firstp; cs < lastp;) {
      const float* es = cs + 2;
      while (es < lastp && !crease_angle({es - 2}, {es}, def.crease_cos[0], def.crease_cos[1])) es += 2;
      // A closed ring's last point has no entries of its own: the closing corner was stored under
      // the first point.
      const float* end_key = es == lastp ? firstp : es;
      const cap_req_t start_exit = exit_caps[cs];
      const cap_req_t end_entry = entry_caps[end_key];
      const std::vector<float> end_pins = corner_pins[end_key];
      const std::vector<float> start_pins = corner_pins[cs];
      const std::size_t before = placed.size() / 2;
      do_string_side({cs}, {es}, def, tile, patch, objects, probe, mode, hint, limits, placed, placed_quads,
                     start_pins, end_pins, end_entry, start_exit, caps);
      // New points that fall within a corner's quads become pins there, so that a row laid later
      // from or to that corner stops short of them.
      if (placed.size() / 2 > before)
        accum_more_corner_pins(corner_pins, corner_quads, placed, before, placed.size() / 2);
      cs = es;
    }
  }

  if (!def.caps.empty())
    for (const cap_req_t& c : caps) {
      const std::size_t pick = std::min(
          def.caps.size() - 1,
          static_cast<std::size_t>(static_cast<float>(def.caps.size()) * rr(seed_of(c.pos[0]))));
      const AG_string_tile* T = tile_at(def, def.caps[pick]);
      if (T == nullptr) continue;
      // The cap's anchor_x lands on the requested position. Caps come after all rows and skip
      // check_tile_at, and their points and quads are not recorded.
      const float o[2] = {c.pos[0] - T->anchor_x * c.dir[0], c.pos[1] - T->anchor_x * c.dir[1]};
      splat_tile_at(o, c.dir, c.perp, def, *T, tile, patch, objects, probe, mode, hint);
    }

  if (mode == ag_mode_trees && patch != nullptr && !limits.sides.empty() && def.fill_layer >= 0) {
    PolyRasterizer<float> raster;
    // Sides of constant z are left out, since a scan along lines of constant z has no single
    // crossing with them. The edges must be sorted before AG_do_forest reads them.
    for (const ag_side& s : limits.sides)
      if (s.pt[1] != s.pt[3]) raster.AddEdge(s.pt[0], s.pt[1], s.pt[2], s.pt[3]);
    raster.SortMasters();
    AG_do_forest(placed_quads, def, raster, def.fill_layer, tile, patch, hint);
  }

  // Pairs with the patch_set_mode call at the top under the same condition; the early return comes
  // before both.
  if (mode == ag_mode_objects && patch != nullptr)
    patch->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
}
