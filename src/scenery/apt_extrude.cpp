/*
 * Lays out an airport's ground pieces as quads and hands them to a patch sink, one draw layer at a
 * time. REN_extrude_parts wraps the layer in a layer_view, asks it which pieces belong there, and
 * sends the flat ones through quad_out to push_quad, which sets their heights and drapes them. The
 * snow layer takes pavements, runway tiles, shoulders, overruns and curved polygons whatever their
 * texture. Signs go only into the sign layer; they get their height from y_for_mesh and carry the
 * last triangle found from one sign to the next in sign_place.
 */
#include "scenery/apt_extrude.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "apt/apt_layout.h"
#include "apt/apt_tables.h"
#include "render/ren_graphstate.h"
#include "scenery/apt_assets.h"
#include "scenery/apt_draped_poly.h"
#include "scenery/apt_line_paint.h"
#include "scenery/apt_layers.h"
#include "scenery/apt_signs.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_extrude_utils.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_layer.h"
#include "tiles/ren_ytest.h"
#include "utl/geoid.h"
#include "world/yter.h"

namespace {

constexpr int patch_state_airport = 4;
constexpr int surface_shoulder = 9;
constexpr int surface_blastpad = 10;

struct layer_view {
  const REN_graphstate* state;
  int number;
  bool snow;

  bool matches(int slot) const
  {
    // A slot that tman has no object for matches nothing, so its pieces are left out of ordinary
    // layers.
    const TEX_obj* t = tman.get_known_obj(slot);
    return t != nullptr && state->matches_base_(t);
  }
  bool matches(int slot, int second) const
  {
    const TEX_obj* a = tman.get_known_obj(slot);
    const TEX_obj* b = tman.get_known_obj(second);
    return a != nullptr && b != nullptr && state->matches_base_(a, b);
  }
  // A piece of texture slot on overlap layer base + layer.
  bool holds(int slot, int base, int layer) const
  {
    // Snow takes a piece even when its slot is 0.
    if (snow) return true;
    if (slot == 0) return false;
    // Number and texture must normally both agree. A shared texture is accepted by texture alone,
    // because its layer is built on the base number whatever the overlap: with layer 2, a slot 111
    // piece needs base + 2, while a slot 122 piece does not.
    return (number == base + layer && matches(slot)) || (apt_shared_texture(slot) && matches(slot));
  }
};

void lerp(const float* a, const float* b, float u, float* out)
{
  // u is not limited to 0..1; blast pads pass values outside it to extend the edge past its
  // corners.
  for (int c = 0; c < 3; ++c) out[c] = a[c] + (b[c] - a[c]) * u;
}

// The point at fraction u along a long edge, each coordinate kept between
// the edge's corners.
void edge_point(const float* a, const float* b, float u, float* out, bool clamp)
{
  lerp(a, b, u, out);
  if (!clamp) return;
  // Rounding in lerp can miss the corner slightly at u = 1; the clamp keeps the tiles within the
  // runway.
  for (int c = 0; c < 3; ++c) out[c] = std::clamp(out[c], std::min(a[c], b[c]), std::max(a[c], b[c]));
}

// Holds the arguments that stay the same for a whole layer. The pointers are borrowed and must
// outlive the REN_extrude_parts call.
struct quad_out {
  REN_extrude_patch* sink;
  const REN_ytest_buckets* buckets;
  const float* elevation;
  int flatten_mode;
  const REN_degree* tile;
  const UTL_geoid* frame;
  int probe;
  bool snow;

  void push(float q[4][3], const float* st1, const float* st2, int surface) const
  {
    // For snow, both coordinate sets are dropped and the surface becomes 0, so the vertices carry
    // position and normal alone.
    push_quad(q, snow ? nullptr : st1, snow ? nullptr : st2, sink, buckets, elevation, snow ? 0 : surface,
              flatten_mode, tile, frame, probe);
  }
};

void copy3(float* d, const float* s) { d[0] = s[0], d[1] = s[1], d[2] = s[2]; }

// Lays a strip along both long edges, tile by tile, then past each end that has a blast pad. W is
// a fraction of the runway width, as are the sideways offsets below.
void shoulders(const REN_runway_t& r, const quad_out& out)
{
  const int kind = static_cast<int>((r.rwy->common_flags >> rwy_shoulder_offset) & rwy_shoulder_mask);
  const float W = r.rwy->shoulder_ratio;
  const bool narrow = kind == 2 || kind == 4;
  const float A = narrow ? 0.25f : 0.625f, B = narrow ? 0.625f : 1.0f;
  // A to C is the first texture's s range on the corner 0-2 side and D to B the range on the other
  // side, each W / 2 wide. With W = 0.25, a wide kind gives 0.625 to 0.75 and 0.875 to 1. The
  // clamps stop the ranges growing once W passes 0.625.
  const float C = std::clamp(W / 2 + 0.25f, 0.25f, 0.5625f) + (narrow ? 0.0f : 0.375f);
  const float D = std::clamp(0.625f - W / 2, 0.3125f, 0.625f) + (narrow ? 0.0f : 0.375f);
  const bool worn = kind == 3 || kind == 4;
  // E is the second texture's s at the runway edge and F its s at the outer edge. When the kind is
  // not worn both are 0, so s does not vary across the shoulder.
  const float E = worn ? 0.2421875f : 0.0f, F = worn ? 0.2421875f - W / 2 : 0.0f;
  const float *c0 = r.corners[0], *c1 = r.corners[1], *c2 = r.corners[2], *c3 = r.corners[3];
  // Both shoulder quads between along-fractions u0 and u1, first t from T0
  // to T1, second t from V0 to V1.
  auto pair = [&](float u0, float u1, float T0, float T1, float V0, float V1, bool clamp) {
    float a0[3], a1[3], b0[3], b1[3];
    edge_point(c0, c2, u0, a0, clamp);
    edge_point(c0, c2, u1, a1, clamp);
    edge_point(c1, c3, u0, b0, clamp);
    edge_point(c1, c3, u1, b1, clamp);
    float q[4][3];
    for (int c = 0; c < 3; ++c) {
      // Stepping back by W times the vector across the runway puts the outer corners beyond the
      // corner 0-2 edge.
      q[0][c] = a0[c] - W * (b0[c] - a0[c]);
      q[1][c] = a1[c] - W * (b1[c] - a1[c]);
    }
    copy3(q[2], a1);
    copy3(q[3], a0);
    const float st1a[8] = {A, T0, A, T1, C, T1, C, T0};
    const float st2a[8] = {F, V0, F, V1, E, V1, E, V0};
    out.push(q, st1a, st2a, surface_shoulder);
    // push overwrites the y of q, so the second quad is rebuilt from a0 to b1 and not from what is
    // left in q.
    copy3(q[0], b0);
    copy3(q[1], b1);
    for (int c = 0; c < 3; ++c) {
      q[2][c] = a1[c] + (1 + W) * (b1[c] - a1[c]);
      q[3][c] = a0[c] + (1 + W) * (b0[c] - a0[c]);
    }
    const float st1b[8] = {D, T0, D, T1, B, T1, B, T0};
    const float st2b[8] = {E, V0, E, V1, F, V1, F, V0};
    out.push(q, st1b, st2b, surface_shoulder);
  };
  // T0 adds up the tile lengths, so each tile's texture starts where the previous one stopped.
  float T0 = 0.0f;
  for (const REN_runway_tile_t& t : r.tiles) {
    const float T1 = T0 + t.length;
    // The second texture runs the other way beyond the middle. A tile that ends exactly at 0.5
    // still belongs to the first half.
    const float sign = t.end_frac <= 0.5f ? 1.0f : -1.0f;
    pair(t.start_frac, t.end_frac, T0, T1, sign * T0, sign * T1, true);
    T0 = T1;
  }
  // The blast pads divide by length and width. Written this way, the test also turns away NaN.
  if (!(r.length > 0.0f) || !(r.width > 0.0f)) return;
  if (r.rwy->end1_blastpad_mtr > 0.0f) {
    // f1 is the pad as a fraction of the length, for positions; g1 is the pad in runway widths,
    // for texture t. A 60 m pad on a 3000 m by 45 m runway gives 0.02 and 1.33.
    const float f1 = r.rwy->end1_blastpad_mtr / r.length, g1 = r.rwy->end1_blastpad_mtr / r.width;
    pair(-f1, 0.0f, -g1, 0.0f, -g1, 0.0f, false);
  }
  if (r.rwy->end2_blastpad_mtr > 0.0f) {
    const float f2 = r.rwy->end2_blastpad_mtr / r.length, g2 = r.rwy->end2_blastpad_mtr / r.width;
    // T0 now holds the sum of all tile lengths, so the pad continues the texture from the last
    // tile.
    pair(1.0f, 1.0f + f2, T0, T0 + g2, -T0, -(T0 + g2), false);
  }
}

void overruns(const REN_runway_t& r, const quad_out& out)
{
  if (!(r.length > 0.0f) || !(r.width > 0.0f)) return;
  float S = 0.0f;
  // S is where the texture stops at the far end, the same sum that shoulders builds up in T0.
  for (const REN_runway_tile_t& t : r.tiles) S += t.length;
  const float *c0 = r.corners[0], *c1 = r.corners[1], *c2 = r.corners[2], *c3 = r.corners[3];
  float q[4][3];
  if (r.rwy->end1_blastpad_mtr > 0.0f) {
    const float f1 = r.rwy->end1_blastpad_mtr / r.length, g1 = r.rwy->end1_blastpad_mtr / r.width;
    edge_point(c0, c2, -f1, q[0], false);
    copy3(q[1], c0);
    copy3(q[2], c1);
    edge_point(c1, c3, -f1, q[3], false);
    // The texture spans the runway once from side to side, and t reaches 0 at the threshold. Both
    // sets use the same coordinates.
    const float st[8] = {0, -g1, 0, 0, 1, 0, 1, -g1};
    out.push(q, st, st, surface_blastpad);
  }
  if (r.rwy->end2_blastpad_mtr > 0.0f) {
    const float f2 = r.rwy->end2_blastpad_mtr / r.length, g2 = r.rwy->end2_blastpad_mtr / r.width;
    copy3(q[0], c2);
    edge_point(c0, c2, 1 + f2, q[1], false);
    edge_point(c1, c3, 1 + f2, q[2], false);
    copy3(q[3], c3);
    // Here s falls from 1 to 0 and t is negative, which turns the texture half a turn from the
    // first end's and carries on from -S.
    const float st[8] = {1, -S, 1, -(S + g2), 0, -(S + g2), 0, -S};
    out.push(q, st, st, surface_blastpad);
  }
}

// Checks that the point is on the inner side of each edge in plan, ignoring y. This works for one
// winding only, clockwise seen with x to the right and z down; an opposite triangle rejects its
// own interior. Points on an edge count as inside, and an edge with no length in plan rejects
// everything.
bool holds_point(const REN_ytest_tri* t, float x, float z)
{
  for (int e = 0; e < 3; ++e) {
    const float* a = t->v[e];
    const float* b = t->v[(e + 1) % 3];
    if (a[0] == b[0] && a[2] == b[2]) return false;
    if ((x - a[0]) * (b[2] - a[2]) - (z - a[2]) * (b[0] - a[0]) > 0.0f) return false;
  }
  return true;
}

// Solves the triangle's plane for y at (x, z), using the normal from the cross product of two
// sides. With no area, or with a plane standing upright, there is no single answer and the first
// vertex's height is returned.
float plane_height(const REN_ytest_tri* t, float x, float z)
{
  const float *v1 = t->v[0], *v2 = t->v[1], *v3 = t->v[2];
  const float ax = v3[0] - v1[0], ay = v3[1] - v1[1], az = v3[2] - v1[2];
  const float bx = v2[0] - v1[0], by = v2[1] - v1[1], bz = v2[2] - v1[2];
  float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
  const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (len == 0.0f) return v1[1];
  nx /= len, ny /= len, nz /= len;
  if (ny == 0.0f) return v1[1];
  return v1[1] + (nx * (v1[0] - x) + nz * (v1[2] - z)) / ny;
}

// Shared by all signs of one call. cache points into the mesh, so it is good only while the
// buckets' triangles stay alive.
struct sign_place {
  const REN_airport_t& airport;
  const vec_apt_struct& apt;
  const REN_ytest_buckets* buckets;
  REN_extrude_patch* sink;
  const REN_ytest_tri* cache = nullptr;
};

// A runway sign across-fraction c of the width and along-fraction a of the
// length from one end, unless it stands on another runway or off the mesh.
void splat_sign(const REN_runway_t& r, float across, float along, float heading, int from_second,
                const std::string& text, bool test_runways, bool test_pavement, sign_place& sp)
{
  // The second order reads the corners from the far end, which swaps both the ends and the sides.
  // The same across and along values then mean the same place as seen from either end.
  static const int first[4] = {0, 1, 2, 3}, second[4] = {3, 2, 1, 0};
  const int* o = from_second ? second : first;
  const float *p0 = r.corners[o[0]], *p1 = r.corners[o[1]], *p2 = r.corners[o[2]], *p3 = r.corners[o[3]];
  const float q1x = p0[0] + (p1[0] - p0[0]) * across, q1z = p0[2] + (p1[2] - p0[2]) * across;
  const float q2x = p2[0] + (p3[0] - p2[0]) * across, q2z = p2[2] + (p3[2] - p2[2]) * across;
  const float px = q1x + (q2x - q1x) * along, pz = q1z + (q2z - q1z) * along;
  if (test_runways)
    for (const REN_runway_t& other : sp.airport.runways) {
      if (&other == &r) continue;
      // Where runways cross, a sign beside one would otherwise stand on the other.
      if (apt_inside_quad(other.corners, px, pz)) return;
    }
  if (test_pavement)
    for (const REN_pavement_t& piece : sp.airport.pavements) {
      if (apt_inside_quad(piece.corners, px, pz)) return;
    }
  float h;
  if (!y_for_mesh(px, pz, sp.buckets, &h, &sp.cache)) return;
  REN_extrude_sign(px, h, pz, heading, 0, 0, text, sp.apt.icao, sp.sink);
}

void runway_signs(const REN_runway_t& r, sign_place& sp)
{
  const vec_rwy_struct& rwy = *r.rwy;
  if (rwy.is_helipad() || rwy.is_sealane() || !(r.width > 0.0f) || !(r.length > 0.0f)) return;
  const float W = r.width, L = r.length, h = r.heading;
  if ((rwy.common_flags >> end_sign_offset) & 1u) {
    if (rwy.end1_id[0]) {
      const std::string t = std::string("{@R}") + rwy.end1_id;
      // 4 / W turns 4 m into a fraction of the width, so the signs stand 4 m outside each edge: on
      // a 40 m runway, at -0.1 and 1.1.
      splat_sign(r, -4 / W, 0, h + 90, 0, t, true, false, sp);
      splat_sign(r, 1 + 4 / W, 0, h - 90, 0, t, true, false, sp);
    }
    if (rwy.end2_id[0]) {
      const std::string t = std::string("{@R}") + rwy.end2_id;
      splat_sign(r, -4 / W, 0, h - 90, 1, t, true, false, sp);
      splat_sign(r, 1 + 4 / W, 0, h + 90, 1, t, true, false, sp);
    }
  }
  if (!((rwy.common_flags >> dis_remaining_offset) & 1u)) return;
  // The length in whole feet, since the distance signs count in thousands of feet. Their numbers
  // stop at 9.
  const int Lf = static_cast<int>(std::floor(L * 3.2808399f));
  const int n = Lf / 1000, rest = Lf - 1000 * n, k = std::min(n, 9);
  char text[32];
  // Well away from a multiple of 1000 ft, each direction gets its own signs, measured from both
  // ends. A 2500 m runway is 8202 ft, so n is 8, rest is 202 and signs 8 to 1 are set out from
  // each end.
  if (rest >= 101 && rest <= 899) {
    for (int j = k; j >= 1; --j) {
      std::snprintf(text, sizeof text, "{@B}%d", j);
      // Sign j stands j thousand feet from the end it counts towards: for j = 3 on 2500 m, 914.4 /
      // 2500 = 0.366 of the way.
      const float a = 1000.0f * static_cast<float>(j) * 0.3048f / L;
      splat_sign(r, -6 / W, a, h + 180, 0, text, true, false, sp);
      splat_sign(r, 1 + 6 / W, a, h + 180, 0, text, true, false, sp);
      splat_sign(r, -6 / W, a, h, 1, text, true, false, sp);
      splat_sign(r, 1 + 6 / W, a, h, 1, text, true, false, sp);
    }
    return;
  }
  // Close to a multiple of 1000 ft the two directions' positions nearly coincide, so one pair of
  // signs carries both numbers. At 2450 m (8038 ft) the first step is 0.124, where a is 7 and b is
  // 1.
  const float step = 304.8f / L;
  if (step >= 1.0f) return;
  for (float f = step; f < 1.0f; f += step) {
    const long a = std::lround(L * (1 - f) * 3.2808399f / 1000);
    const long b = std::lround(L * f * 3.2808399f / 1000);
    float heading;
    // a is the distance left to the far end and b the distance back to the first, both rounded to
    // thousands of feet. A number outside 1 to 9 is left off; if only b remains, the sign is
    // turned round to face the other way.
    if (a >= 1 && a <= 9) {
      if (b >= 1 && b <= 9)
        std::snprintf(text, sizeof text, "{@B}%ld{@@}%ld", a, b);
      else
        std::snprintf(text, sizeof text, "{@B}%ld", a);
      heading = h;
    } else if (b >= 1 && b <= 9) {
      std::snprintf(text, sizeof text, "{@B}%ld", b);
      heading = h + 180;
    } else {
      continue;
    }
    splat_sign(r, -6 / W, f, heading, 0, text, true, false, sp);
    splat_sign(r, 1 + 6 / W, f, heading, 0, text, true, false, sp);
  }
}

void taxiway_signs(const vec_apt_more& layout, const UTL_geoid* frame, sign_place& sp)
{
  // Turns latitude and longitude into the tile's local x and z by rotating about the frame's
  // centre. The trigonometry stays in double, because float would lose metres at the scale of the
  // radius. The sign's height comes from the mesh instead.
  const double R = frame->radius + sp.apt.elevation_mtr;
  const double lat0 = frame->lat_rad, s0 = std::sin(lat0), c0 = std::cos(lat0);
  for (const vec_sign_struct& g : layout.signs) {
    const double phi = g.lat * (M_PI / 180.0), dl = g.lon * (M_PI / 180.0) - frame->lon_rad;
    const float x = static_cast<float>(R * std::cos(phi) * std::sin(dl));
    const float z = static_cast<float>(R * (std::cos(phi) * std::cos(dl) * s0 - std::sin(phi) * c0));
    float h;
    if (!y_for_mesh(x, z, sp.buckets, &h, &sp.cache)) continue;
    REN_extrude_sign(x, h, z, g.heading, g.style, g.size, g.text, sp.apt.icao, sp.sink);
  }
}

}  // namespace

bool apt_inside_quad(const float (&c)[4][3], float x, float z)
{
  // The corners are stored as two ends of two, so this order walks round the outline. Taking them
  // as 0, 1, 2, 3 would cross the quad and break the side test.
  const float* e[4] = {c[0], c[2], c[3], c[1]};
  for (int k = 0; k < 4; ++k) {
    const float* a = e[k];
    const float* b = e[(k + 1) % 4];
    if (a[0] == b[0] && a[2] == b[2]) return false;
    if ((x - a[0]) * (b[2] - a[2]) - (z - a[2]) * (b[0] - a[0]) > 0.0f) return false;
  }
  return true;
}

bool y_for_mesh(float x, float z, const REN_ytest_buckets* buckets, float* height, const REN_ytest_tri** cache)
{
  // Neighbouring points often share a triangle, so this can skip the tree. On a miss the cached
  // triangle is kept and the search goes on.
  if (cache && *cache && holds_point(*cache, x, z)) {
    *height = plane_height(*cache, x, z);
    return true;
  }
  if (buckets == nullptr || buckets->root == nullptr || buckets->levels < 1) return false;
  const int d = buckets->levels;
  const float span_x = buckets->x_max - buckets->x_min, span_z = buckets->z_max - buckets->z_min;
  if (!(span_x > 0.0f) || !(span_z > 0.0f)) return false;
  // The deepest level has 2^(d - 1) cells along each axis; fx and fz are the point's cell at that
  // level.
  const double cells = std::ldexp(1.0, d - 1);
  const double fx = std::floor((x - buckets->x_min) / span_x * cells);
  const double fz = std::floor((z - buckets->z_min) / span_z * cells);
  // A point exactly on x_max or z_max gives fx or fz equal to cells and is refused, as is one
  // outside the area.
  if (!(fx >= 0 && fx < cells && fz >= 0 && fz < cells)) return false;
  long ix = static_cast<long>(fx), iz = static_cast<long>(fz);
  const REN_ytest_node* node = ytest_load(buckets->root);
  for (int l = d - 1; node != nullptr; --l) {
    // Items are tested at each node on the way down, since a triangle can be held above the
    // deepest level. The first one that contains the point wins.
    for (const REN_ytest_item* it = ytest_load(node->items); it != nullptr; it = ytest_load(it->next))
      for (const REN_ytest_tri* t : it->tri) {
        if (t == nullptr) break;
        if (holds_point(t, x, z)) {
          if (cache) *cache = t;
          *height = plane_height(t, x, z);
          return true;
        }
      }
    if (l <= 0) break;
    // The top remaining bit of ix and iz picks the child, and the masks then drop it. With d = 4,
    // ix = 5 and iz = 2, the path is child 1, then 2, then 1. The break above keeps the shift from
    // going negative at the last level.
    const int child = static_cast<int>((ix >> (l - 1)) + 2 * (iz >> (l - 1)));
    ix &= (1L << (l - 1)) - 1;
    iz &= (1L << (l - 1)) - 1;
    node = ytest_load(node->child[child]);
  }
  return false;
}

void push_quad(float corners[4][3], const float* st1, const float* st2, REN_extrude_patch* sink,
               const REN_ytest_buckets* buckets, const float* elevation, int surface, int flatten_mode,
               const REN_degree* tile, const UTL_geoid* frame, int probe_tag)
{
  const double R = frame->radius, e = elevation ? *elevation : 0.0;
  for (int i = 0; i < 4; ++i) {
    float* c = corners[i];
    // This writes into the caller's array, so corners that are used again keep the new height.
    c[1] = tile ? yter.degree_ret_ter_y_hs(tile, c[0], c[2], probe_tag) : 0.0f;
    if (flatten_mode == flatten_raise) {
      // The flattened airport follows a sphere of radius R + e, so its height is e at the frame's
      // origin and about 0.08 m less 1 km away on an Earth-sized globe. The max below only raises:
      // terrain that is already higher stays.
      const double r2 = (R + e) * (R + e) - static_cast<double>(c[0]) * c[0] - static_cast<double>(c[2]) * c[2];
      c[1] = std::max(c[1], static_cast<float>(std::sqrt(std::max(0.0, r2)) - R));
    }
  }
  // Six floats for position and normal, plus two for each coordinate set, so 6, 8 or 10. st2 is
  // used only together with st1.
  const int stride = 6 + (st1 ? 2 : 0) + (st1 && st2 ? 2 : 0);
  float v[4 * 10];
  // The corners run round the quad, but a strip zigzags; swapping the last two gives triangles
  // 0-1-3 and 1-3-2 instead of a folded shape.
  static const int order[4] = {0, 1, 3, 2};
  for (int k = 0; k < 4; ++k) {
    const int i = order[k];
    float* o = v + k * stride;
    o[0] = corners[i][0], o[1] = corners[i][1], o[2] = corners[i][2];
    o[3] = 0.0f, o[4] = 1.0f, o[5] = 0.0f;
    if (st1) o[6] = st1[2 * i], o[7] = st1[2 * i + 1];
    if (st1 && st2) o[8] = st2[2 * i], o[9] = st2[2 * i + 1];
  }
  drape_tri_strip(v, 4, stride, 3, 6, stride, buckets, flatten_mode == flatten_raise ? elevation : nullptr, sink, 0.0f,
                  -1.0f, nullptr, 0, surface);
}

void REN_extrude_parts(const vec_apt_more& layout, const REN_airport_t& airport, const REN_layer* layer,
                       REN_extrude_patch* sink, const REN_ytest_buckets* buckets, int flatten_mode,
                       const REN_degree* tile, const UTL_geoid* frame, int probe_tag)
{
  if (layer == nullptr || layer->graphics_state == nullptr || sink == nullptr || frame == nullptr) return;
  sink->extrude_patch(patch_set_mode, patch_state_airport, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
  layer_view lv{layer->graphics_state, layer->layer_num, false};
  // Both the number and the texture must match, and matches needs state, so the flag is set after
  // the view is built.
  lv.snow = lv.number == apt_layer_snow && lv.matches(apt_tex_snow);
  const quad_out out{sink, buckets, &airport.elevation, flatten_mode, tile, frame, probe_tag, lv.snow};

  for (const REN_pavement_t& p : airport.pavements) {
    if (!lv.holds(p.tile, apt_layer_pavement, p.layer)) continue;
    float q[4][3];
    static const int order[4] = {0, 2, 3, 1};
    float st[8];
    for (int i = 0; i < 4; ++i) {
      copy3(q[i], p.corners[order[i]]);
      const float x = q[i][0], z = q[i][2];
      // The texture is projected along the piece's axis from its local position, so adjoining
      // pieces with the same axis and scale join without a seam. With scale 0.04 and axis (1, 0),
      // the point (50, 25) gets s = 2 and t = -1.
      st[2 * i] = p.tex_scale * (p.axis_x * x + p.axis_z * z);
      st[2 * i + 1] = p.tex_scale * (p.axis_z * x - p.axis_x * z);
    }
    out.push(q, st, nullptr, p.ground_surface);
  }

  for (const REN_runway_t& r : airport.runways) {
    const float *c0 = r.corners[0], *c1 = r.corners[1], *c2 = r.corners[2], *c3 = r.corners[3];
    for (const REN_runway_tile_t& t : r.tiles) {
      // Snow also covers tiles that have no texture of their own.
      if (!(lv.snow || (t.tile != 0 && lv.holds(t.tile, apt_layer_runway, r.layer)))) continue;
      float q[4][3];
      edge_point(c0, c2, t.start_frac, q[0], true);
      edge_point(c0, c2, t.end_frac, q[1], true);
      edge_point(c1, c3, t.end_frac, q[2], true);
      edge_point(c1, c3, t.start_frac, q[3], true);
      const float st1[8] = {t.s_edge_a, t.t_start, t.s_edge_a, t.t_end, t.s_edge_b, t.t_end, t.s_edge_b, t.t_start};
      const float st2[8] = {0, t.wear_start, 0, t.wear_end, 1, t.wear_end, 1, t.wear_start};
      out.push(q, st1, st2, r.ground_surface);
    }
    const int kind = static_cast<int>((r.rwy->common_flags >> rwy_shoulder_offset) & rwy_shoulder_mask);
    if (kind >= 1 && kind <= 4 && (lv.snow || lv.matches(apt_tex_shoulders))) shoulders(r, out);
    const int surface = r.rwy->surface();
    // The overrun layers have the same number, so the texture pair tells asphalt from concrete.
    // Snow lays overruns for all surfaces.
    if (lv.snow || (surface == surf_asphalt && lv.matches(apt_tex_pave, apt_tex_blastpad)) ||
        (surface == surf_concrete && lv.matches(apt_tex_pave + 1, apt_tex_blastpad)))
      overruns(r, out);
  }
  sink->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);

  // apt_index is checked here because it indexes vec_apt directly.
  if (lv.number == apt_layer_signs && lv.matches(apt_tex_signs) && airport.apt_index >= 0 &&
      static_cast<std::size_t>(airport.apt_index) < vec_apt.size()) {
    sign_place sp{airport, vec_apt[static_cast<std::size_t>(airport.apt_index)], buckets, sink};
    for (const REN_runway_t& r : airport.runways) runway_signs(r, sp);
    taxiway_signs(layout, frame, sp);
  }

  const float* flatten = flatten_mode == flatten_raise ? &airport.elevation : nullptr;
  for (const REN_curved_pavement_t& c : airport.curved_pavements) {
    if (c.def_index < 0 || c.def_index >= pavement_def_count) continue;
    const REN_pavement_def& def = gPavementDefs[c.def_index];
    if (lv.snow) {
      // Works on a copy, so clearing the surface leaves the shared definition in gPavementDefs
      // unchanged.
      REN_draped_poly_def plain = def;
      plain.surface = 0;
      REN_build_draped_poly(plain, c, sink, buckets, flatten, 1, tile, frame, probe_tag);
    } else if (def.base_slot != 0 && lv.holds(def.base_slot, apt_layer_pavement, c.layer)) {
      REN_build_draped_poly(def, c, sink, buckets, flatten, 0, tile, frame, probe_tag);
    }
  }

  // Entry j of a paint's s_center is drawn in layer apt_layer_lines + j, the numbering
  // REN_build_airport_layers uses. Other layers give an index out of range and are skipped below.
  const int line_index = lv.number - apt_layer_lines;
  for (const REN_bezier_placement& line : airport.lines) {
    if (line.def_index < 0 || line.def_index >= airport_line_slots) continue;
    const REN_line_paint_def& paint = kLineModels[line.def_index];
    if (paint.shader.base_tex == nullptr || !lv.state->matches_base_(paint.shader.base_tex)) continue;
    if (line_index < 0 || static_cast<std::size_t>(line_index) >= paint.s_center.size()) continue;
    REN_build_line_paint(paint, line, sink, buckets, line_index, flatten, tile, frame, probe_tag);
  }
}
