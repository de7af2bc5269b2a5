/*
 * Places autogen tiles on the terrain and turns their contents into draped ground, objects,
 * facades and trees. AG_extrude_point picks a tile, works out its four ground corners with
 * matching texture positions, and then runs the step its mode asks for. The steps use those
 * corners to carry texture fractions to the ground. Trees are collected in three lists of cards,
 * one per draw distance, and handed to the patch together. Random choices come from positions
 * through a fixed table, so the same place gives the same result on each build.
 */
#include "scenery/ag_place.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "scenery/facade_build.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_extrude_utils.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_mesh_buckets.h"
#include "world/yter.h"

UTL_stat g_ag_tiles("ag/num_tiles", stat_total, 0.0f);
UTL_stat g_ag_trees("ag/num_trees", stat_total, 0.0f);
UTL_stat g_shrub_height("ag/shrub_height", stat_control, 2.0f);
UTL_stat g_tree_rotation_jitter("ag/tree_rotation_jitter", stat_control, 0.0f);
UTL_stat g_tree_height_jitter("ag/tree_height_jitter", stat_control, 0.0f);

namespace {

constexpr int max_crop_points = 8;
constexpr int subset_ground = 4;
constexpr int subset_trees = 7;
constexpr int drape_stride = 8;
constexpr float deg_to_rad = 0.017453294f;

// The absolute value and the remainder keep the index inside the table for negative k too, as
// happens with positions left of or above the origin.
float rr(long long k) { return randrat[static_cast<std::size_t>(std::llabs(k) % randrat_size)]; }

// The atomic add lets tiles built on several threads share a counter without losing counts;
// relaxed order is enough because nothing else depends on the total.
void count(UTL_stat& s, float n) { std::atomic_ref<float>(s.value).fetch_add(n, std::memory_order_relaxed); }

// Barycentric weights of p in the triangle a, b, c (signed areas).
void weights(float ax, float az, float bx, float bz, float cx, float cz, float px, float pz, float w[3])
{
  // Each weight is the signed area facing its corner over the whole area, so the three sum to 1. A
  // point outside gets a negative weight and is extrapolated. The triangle must have area, since
  // it is the divisor.
  const float area = (bx - ax) * (cz - az) - (cx - ax) * (bz - az);
  w[0] = ((bx - px) * (cz - pz) - (cx - px) * (bz - pz)) / area;
  w[1] = ((cx - px) * (az - pz) - (ax - px) * (cz - pz)) / area;
  w[2] = ((ax - px) * (bz - pz) - (bx - px) * (az - pz)) / area;
}

int whole_degree(float a)
{
  // The fraction is cut towards zero before wrapping to 0 to 359: -30.7 becomes -30 and then 330.
  int d = static_cast<int>(a);
  while (d < 0) d += 360;
  while (d >= 360) d -= 360;
  return d;
}

void hand_bands(REN_extrude_patch* patch, std::vector<float> pos[3], std::vector<float> st[3], const float dist[3])
{
  for (int b = 0; b < 3; ++b) {
    // A band without cards or with no positive distance opens no group, so each mode set below is
    // matched by an end.
    if (pos[b].empty() || !(dist[b] > 0)) continue;
    patch->extrude_patch(patch_set_mode, subset_trees, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
    patch->extrude_patch(patch_quads, static_cast<int>(pos[b].size() / 3), pos[b].data(), nullptr, nullptr,
                         st[b].data(), nullptr, 0, 0, dist[b]);
    patch->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
  }
}

void card(std::vector<float>& pos, std::vector<float>& st, const float v[12], const float uv[8])
{
  // Four vertices of three floats and four texture pairs go in together; hand_bands takes its
  // vertex count from pos alone, so the two lists must stay in step.
  pos.insert(pos.end(), v, v + 12);
  st.insert(st.end(), uv, uv + 8);
}

}  // namespace

void AG_tex_to_local(const AG_corners& c, float s, float t, float& x, float& z)
{
  float w[3];
  // Three corners settle the whole mapping. The fourth has weights 1, -1 and 1, which gives c[0] -
  // c[1] + c[2], correct as long as the tile is a parallelogram.
  weights(c[0].s, c[0].t, c[1].s, c[1].t, c[2].s, c[2].t, s, t, w);
  x = w[0] * c[0].x + w[1] * c[1].x + w[2] * c[2].x;
  z = w[0] * c[0].z + w[1] * c[1].z + w[2] * c[2].z;
}

void AG_local_to_tex(const AG_corners& c, float x, float z, float& s, float& t)
{
  float w[3];
  weights(c[0].x, c[0].z, c[1].x, c[1].z, c[2].x, c[2].z, x, z, w);
  s = w[0] * c[0].s + w[1] * c[1].s + w[2] * c[2].s;
  t = w[0] * c[0].t + w[1] * c[1].t + w[2] * c[2].t;
}

// Tests the point against every edge and gives up at the first one it lies beyond. Points on an
// edge count as inside. The outline must be convex and wound like AG_corners: for an edge from (0,
// 0) to (0, -1) the inside is where x is 0 or more. With n 0 no edge is tested and the result is
// true.
bool AG_inside_convex(const float* p, int n, float x, float z)
{
  for (int i = 0; i < n; ++i) {
    const float ax = p[2 * i], az = p[2 * i + 1];
    const float bx = p[2 * ((i + 1) % n)], bz = p[2 * ((i + 1) % n) + 1];
    // A repeated point gives an edge without direction, and the whole outline then holds nothing.
    if (bx - ax == 0 && bz - az == 0) return false;
    if ((x - ax) * (bz - az) - (z - az) * (bx - ax) > 0) return false;
  }
  return true;
}

void make_crop_poly(const std::vector<float>& crop, const float o[2], const float a[2], const float b[2], float la,
                    float lb, std::vector<float>& out)
{
  // Without a crop the outline is the full rectangle, in the corner order that AG_inside_convex
  // expects.
  if (crop.empty()) {
    out = {o[0], o[1], o[0] + lb * b[0], o[1] + lb * b[1], o[0] + lb * b[0] + la * a[0], o[1] + lb * b[1] + la * a[1],
           o[0] + la * a[0], o[1] + la * a[1]};
    return;
  }
  // Clearing the lowest bit drops a last x that has no z.
  out.resize(crop.size() & ~std::size_t{1});
  for (std::size_t i = 0; i + 1 < crop.size(); i += 2) {
    // Steps crop x along a and crop z along b from the origin. With a (1, 0), b (0, -1) and origin
    // (100, 200), the pair (10, 20) lands at (110, 180).
    out[i] = o[0] + crop[i] * a[0] + crop[i + 1] * b[0];
    out[i + 1] = o[1] + crop[i] * a[1] + crop[i + 1] * b[1];
  }
}

void AG_do_one_tile(const AG_corners& c, const float* crop, int crop_count, REN_degree* tile,
                    REN_extrude_patch* patch, float far_dist)
{
  // Counted before the size test, so a tile cropped down to nothing still shows in the total.
  count(g_ag_tiles, 1);
  // Points after the eighth are ignored.
  const int n = std::min(crop_count, max_crop_points);
  if (n < 3) return;
  std::vector<float> v;
  v.reserve(static_cast<std::size_t>(3 * (n - 2) * drape_stride));
  auto vertex = [&](int i) {
    float s, t;
    AG_local_to_tex(c, crop[2 * i], crop[2 * i + 1], s, t);
    // The eight floats are the position with height 0, three zeros, and the texture pair at offset
    // 6; they must agree with drape_stride and the offsets given to drape_tris.
    v.insert(v.end(), {crop[2 * i], 0, crop[2 * i + 1], 0, 0, 0, s, t});
  };
  // A fan around point 0, which covers the outline correctly only if it is convex. Four points
  // make two triangles, the 3 * 4 - 6 = 6 vertices passed on below.
  for (int i = 2; i < n; ++i) vertex(0), vertex(i - 1), vertex(i);
  drape_tris(v.data(), 3 * n - 6, drape_stride, 3, 6, 8, &tile->ytest_terrain, nullptr, patch, 0, far_dist, nullptr,
             0, 0);
}

void AG_do_objects(const AG_entity& def, const AG_tile& t, const AG_corners& c, const float* crop, int crop_count,
                   float heading, REN_extrude_object* objects, int probe, REN_degree* tile)
{
  if (objects == nullptr || t.obj_list.empty()) return;
  float gx, gz;
  AG_tex_to_local(c, t.ground_s, t.ground_t, gx, gz);
  // One height, taken at the tile's ground point, serves all its objects, so they stay level with
  // each other on a slope.
  const float y = yter.degree_ret_ter_y_hs(tile, gx, gz, probe);
  int i = 0;
  for (const AG_obj& o : t.obj_list) {
    // Advances before any test can skip the object, so cropping one does not change the seeds of
    // those after it.
    const int seed = i++;
    float x, z;
    AG_tex_to_local(c, o.s, o.t, x, z);
    if (crop_count >= 1 && !AG_inside_convex(crop, crop_count, x, z)) continue;
    // Indices were checked when read; the guard keeps hand-made records safe.
    if (o.obj_index < 0 || static_cast<std::size_t>(o.obj_index) >= def.object_ranges.size()) continue;
    const asset_range r = def.object_ranges[static_cast<std::size_t>(o.obj_index)];
    // Besides skipping empty ranges, this keeps the pointer and length passed below within
    // def.objects.
    if (r.end <= r.start || static_cast<std::size_t>(r.end) > def.objects.size()) continue;
    objects->extrude_obj(x, y, z, heading + o.heading, o.graded == 0, 0, def.objects.data() + r.start,
                         r.end - r.start, nullptr, nullptr, probe, seed);
  }
}

// Builds every footprint of the tile by carrying its points to the ground and passing them to the
// facade builder with one shared reference point. The crop arguments are ignored: a facade is
// built whole or not at all.
void AG_do_facades(const AG_entity& def, const AG_tile& t, const AG_corners& c, const float*, int,
                   REN_extrude_patch* patch, REN_extrude_object* objects, int probe, REN_degree* tile)
{
  if (patch == nullptr || t.facade_list.empty()) return;
  float ref[3];
  AG_tex_to_local(c, t.ground_s, t.ground_t, ref[0], ref[2]);
  ref[1] = yter.degree_ret_ter_y_hs(tile, ref[0], ref[2], probe);
  std::vector<float> outline;
  for (const AG_facade& f : t.facade_list) {
    // Indices were checked when read; the guard keeps hand-made records safe.
    if (f.facade_index < 0 || static_cast<std::size_t>(f.facade_index) >= def.facades.size()) continue;
    const REN_facade* fac = def.facades[static_cast<std::size_t>(f.facade_index)].get();
    if (fac == nullptr || f.points.size() < 4) continue;
    const std::size_t n = f.points.size() / 2;
    // The buffer is reused between footprints, and resizing it each time removes points left by a
    // longer one.
    outline.resize(2 * n);
    for (std::size_t i = 0; i < n; ++i) AG_tex_to_local(c, f.points[2 * i], f.points[2 * i + 1], outline[2 * i], outline[2 * i + 1]);
    // A wall choice per point, or none to choose by length and heading.
    const int* walls = f.walls.size() >= n ? f.walls.data() : nullptr;
    REN_build_facade(*fac, outline, ref, walls, false, f.floors, tile, patch, objects, probe, 1, 1,
                     tile != nullptr ? &tile->debug : nullptr);
  }
}

// Spreads trees evenly between two points and appends their cards to the three bands; equal end
// points plant a single tree. A width of 0 sizes trees from their height range, and a heading of 0
// turns them at random. The caller hands over the bands afterwards, so many calls can share them.
void AG_do_one_tree_line(float x0, float z0, float x1, float z1, REN_degree* tile, const forest_info_struct& forest,
                         float heading, float width, int layer, std::vector<float> pos[3], std::vector<float> st[3],
                         const REN_ytest_tri*& hint)
{
  if (layer < 0 || static_cast<std::size_t>(layer) >= forest.layers.size() || !(forest.spacing_x > 0)) return;
  const tree_layer_struct& L = forest.layers[static_cast<std::size_t>(layer)];
  if (L.groups.empty()) return;
  const float len = std::hypot(x1 - x0, z1 - z0);
  // A 25 m line at 10 m spacing rounds 2.5 to 3 trees, at 0, 12.5 and 25 m; a 14 m line gets one
  // in the middle. The cap bounds the memory and the loop when the spacing is tiny.
  long long n = std::llround(std::min(len / forest.spacing_x, 1e6f));
  if (n < 2) n = 1;
  for (int b = 0; b < 3; ++b) {
    pos[b].reserve(pos[b].size() + static_cast<std::size_t>(n) * 12);
    st[b].reserve(st[b].size() + static_cast<std::size_t>(n) * 8);
  }
  count(g_ag_trees, static_cast<float>(n));
  const float shrub = g_shrub_height.value, rot_jitter = g_tree_rotation_jitter.value;
  const float h_jitter = g_tree_height_jitter.value;
  for (long long i = 0; i < n; ++i) {
    float x, z;
    if (n == 1) {
      x = (x0 + x1) / 2, z = (z0 + z1) / 2;
    } else {
      // Rounding could carry the last tree slightly past the end; the clamp keeps it between the
      // two points, which the caller may have tested against the crop.
      x = std::clamp(x0 + (x1 - x0) / static_cast<float>(n - 1) * static_cast<float>(i), std::min(x0, x1),
                     std::max(x0, x1));
      z = std::clamp(z0 + (z1 - z0) / static_cast<float>(n - 1) * static_cast<float>(i), std::min(z0, z1),
                     std::max(z0, z1));
    }
    float y, nrm[3];
    int code = 0;
    // Where the mesh gives no height there is no tree, although it has already been counted.
    if (!y_for_mesh(x, z, tile->ytest_terrain, y, hint, code, nrm)) continue;
    // Whole metres of x + z seed all choices for this tree, so it looks the same whenever the tile
    // is rebuilt.
    const long long seed = static_cast<long long>(std::fabs(x + z));
    int k = 1;
    // Each call takes the next table entry, so adding or moving a draw alters the ones after it.
    // At most four are made per tree, which keeps them clear of the fixed offsets 7 and 10 used
    // for species and group.
    auto draw = [&] { return rr(seed + k++); };
    const tree_group_struct& g = L.groups[static_cast<std::size_t>(static_cast<float>(L.groups.size()) * rr(seed + 10))];
    if (g.trees.empty()) continue;
    const tree_info_struct& tr = g.trees[static_cast<std::size_t>(static_cast<float>(g.trees.size()) * rr(seed + 7))];
    // Drawn even when a width is given, because it still decides below whether the tree counts as
    // tall.
    const float h = tr.min_height + (tr.max_height - tr.min_height) * draw();
    float W, H;
    if (width != 0) {
      float w = width;
      // The factor runs from 1 - h_jitter to 1 + h_jitter: a jitter of 0.1 and a draw of 0.75 give
      // 0.9 + 0.15 = 1.05.
      if (h_jitter != 0) w *= (1 - h_jitter) + 2 * h_jitter * draw();
      // The aspect is width over height, so a 6 m wide tree with aspect 0.5 stands 12 m high.
      W = w, H = w / tr.aspect;
    } else {
      H = h, W = h * tr.aspect;
    }
    // The offset is the share of the width left of the trunk, so the card turns about the trunk
    // rather than its middle.
    const float lft = W * tr.offset, rgt = W - lft;
    float a = heading;
    if (heading != 0 && rot_jitter != 0) {
      a = heading + rot_jitter * draw();
      while (a < 0) a += 360;
      while (a > 360) a -= 360;
    }
    // A heading of 0, or an angle not above 0, is replaced by a random turn. The result can be
    // 360, so both lookup tables need that entry.
    const int deg = (heading == 0 || a <= 0) ? static_cast<int>(draw() * 361) : std::min(static_cast<int>(a), 360);
    const float ca = lookup_cos[deg], sa = lookup_sin[deg];
    const float uv[8] = {tr.s1, tr.t1, tr.s1, tr.t2, tr.s2, tr.t2, tr.s2, tr.t1};
    if (tr.quads <= 1) {
      // The rise per metre along the card, from the ground normal, which holds while the normal is
      // nearly upright. With ca 1 and a normal x of 0.1, an edge 2 m to the right sinks by 0.2 m,
      // so the base follows the slope.
      const float dy = -(ca * nrm[0] + sa * nrm[2]);
      const float v[12] = {x - ca * lft, y - dy * lft,     z - sa * lft, x - ca * lft, y - dy * lft + H, z - sa * lft,
                           x + ca * rgt, y + dy * rgt + H, z + sa * rgt, x + ca * rgt, y + dy * rgt,     z + sa * rgt};
      card(pos[0], st[0], v, uv);
    } else {
      // Two upright cards crossing at right angles at the trunk. Unlike the single card, their
      // bases stay level.
      const float va[12] = {x - ca * lft, y, z - sa * lft, x - ca * lft, y + H, z - sa * lft,
                            x + ca * rgt, y + H, z + sa * rgt, x + ca * rgt, y, z + sa * rgt};
      const float vb[12] = {x + sa * lft, y, z - ca * lft, x + sa * lft, y + H, z - ca * lft,
                            x - sa * rgt, y + H, z + ca * rgt, x - sa * rgt, y, z + ca * rgt};
      // A tall tree puts its two cards in different bands, so each has its own draw distance; a
      // low one keeps both in band 0.
      const bool tall = h >= shrub;
      card(pos[tall ? 1 : 0], st[tall ? 1 : 0], va, uv);
      card(pos[tall ? 2 : 0], st[tall ? 2 : 0], vb, uv);
    }
    if (tr.y_height > 0) {
      const int b = whole_degree(static_cast<float>(deg) + tr.y_rotation);
      const float cb = lookup_cos[b], sb = lookup_sin[b];
      // The centre fractions set which point of the flat card sits over the trunk: 0.5 with a
      // width of 4 m runs from -2 to 2.
      const float u0 = -tr.y_center_s * W * tr.y_width, u1 = u0 + W * tr.y_width;
      const float e0 = -tr.y_center_t * W * tr.y_depth, e1 = e0 + W * tr.y_depth;
      // The card lies flat at a fraction of the tree's height: 0.6 of a 10 m tree is 6 m above its
      // foot.
      const float yq = y + H * tr.y_height;
      auto corner = [&](float u, float e, float* out) {
        out[0] = x + u * cb + e * sb, out[1] = yq, out[2] = z + u * sb - e * cb;
      };
      float v[12];
      corner(u0, e0, v), corner(u0, e1, v + 3), corner(u1, e1, v + 6), corner(u1, e0, v + 9);
      const float yuv[8] = {tr.y_s1, tr.y_t1, tr.y_s1, tr.y_t2, tr.y_s2, tr.y_t2, tr.y_s2, tr.y_t1};
      card(pos[1], st[1], v, yuv);
    }
  }
}

void AG_do_trees(const AG_entity& def, const AG_tile& t, const AG_corners& c, const float* crop, int crop_count,
                 float heading, REN_degree* tile, REN_extrude_patch* patch, const REN_ytest_tri*& hint)
{
  const float dist[3] = {for_distance(0), for_distance(1), for_distance(2)};
  // The third distance switches trees as a whole: when it is not positive, the nearer bands are
  // not built either.
  if (!(dist[2] > 0)) return;
  std::vector<float> pos[3], st[3];
  for (const AG_tree& tr : t.tree_list) {
    float x, z;
    AG_tex_to_local(c, tr.s, tr.t, x, z);
    if (crop_count > 0 && !AG_inside_convex(crop, crop_count, x, z)) continue;
    // A sum that wraps to 0 counts as no heading, so 350 plus 10 gives a random turn.
    const int a = whole_degree(heading + tr.heading);
    AG_do_one_tree_line(x, z, x, z, tile, def.forest, static_cast<float>(a), tr.width, tr.forest_layer, pos, st,
                        hint);
  }
  for (const AG_tree_line& l : t.tree_line_list) {
    float xa, za, xb, zb;
    AG_tex_to_local(c, l.s1, l.t1, xa, za);
    AG_tex_to_local(c, l.s2, l.t2, xb, zb);
    // Because the crop is convex, having both ends inside puts the whole line inside; a line that
    // is only partly inside is dropped, not shortened.
    if (crop_count > 0 && (!AG_inside_convex(crop, crop_count, xa, za) || !AG_inside_convex(crop, crop_count, xb, zb)))
      continue;
    // The heading of -1 is not above 0, so while the rotation jitter is 0 each tree on the line
    // draws its own turn.
    AG_do_one_tree_line(xa, za, xb, zb, tile, def.forest, -1, 0, l.forest_layer, pos, st, hint);
  }
  hand_bands(patch, pos, st, dist);
}

// Fills the raster's area with trees row by row, each row spacing_z deep. Inside each covered
// range it steps along x by a random distance and puts the tree at a random depth in the row,
// leaving out those within an exclusion.
void AG_do_forest(const std::vector<float>& exclusions, const AG_entity& def, PolyRasterizer<float>& raster,
                  int layer, REN_degree* tile, REN_extrude_patch* patch, const REN_ytest_tri*& hint)
{
  const float dist[3] = {for_distance(0), for_distance(1), for_distance(3)};
  if (!(dist[2] > 0)) return;
  const forest_info_struct& f = def.forest;
  const float h = f.spacing_z;
  // The smallest step must be positive for the walk to move on. Spacing 10 with random_x 2 gives
  // steps from 6 to 14.
  if (!(h > 0) || !(f.spacing_x - 2 * f.random_x > 0)) return;
  std::vector<float> pos[3], st[3];
  float y0 = raster.bounds[1], y1 = y0 + h;
  BoxRasterizer<float> box(&raster);
  box.StartScanline(y0, y1);
  while (!box.finished()) {
    for (std::size_t r = 0; r + 1 < box.ranges.size(); r += 2) {
      const float start = box.ranges[r], end = box.ranges[r + 1];
      long long u = static_cast<long long>(y0 + start) + 1;
      float x = start + f.random_z * rr(u);
      while (x < end) {
        const float z = y0 + (y1 - y0) * rr(u + 1);
        bool excluded = false;
        // Exclusions are four-cornered outlines of eight floats each, wound as AG_inside_convex
        // needs; an incomplete one at the end is ignored.
        for (std::size_t q = 0; q + 7 < exclusions.size() && !excluded; q += 8)
          excluded = AG_inside_convex(&exclusions[q], 4, x, z);
        if (!excluded) AG_do_one_tree_line(x, z, x, z, tile, f, 0, 0, layer, pos, st, hint);
        // Each tree uses two table entries, one for its step and one for its depth, and skipped
        // trees use them too, so an exclusion does not shift the rest of the row.
        u += 2;
        const float step = (f.spacing_x - 2 * f.random_x) + 4 * f.random_x * rr(u);
        // Far from the origin a float can swallow a small step; without this test x would stop
        // moving and the loop would not end. The row test further down does the same for y1.
        if (!(x + step > x)) break;
        x += step;
      }
    }
    if (!(y1 + h > y1)) break;
    y0 = y1, y1 = y1 + h;
    box.AdvanceScanline(y0, y1);
  }
  hand_bands(patch, pos, st, dist);
}

// Places one tile of the definition with its anchor at x, z, turned by heading degrees. The height
// argument is ignored, since heights come from the terrain. Each call does one kind of work, so a
// complete tile needs a call per mode.
void AG_extrude_point(float x, float, float z, float heading, const AG_point& def, REN_degree* tile,
                      REN_extrude_patch* patch, REN_extrude_object* objects, int probe, int mode)
{
  if (def.tiles.empty() || mode < ag_mode_objects || mode > ag_mode_facades) return;
  // The choice hangs on the position alone, so the calls for the separate modes agree on the tile.
  const std::size_t pick = static_cast<std::size_t>(
      static_cast<float>(def.tiles.size()) * rr(static_cast<long long>(std::trunc(x + z))));
  const AG_tile& t = def.tiles[std::min(pick, def.tiles.size() - 1)];
  const float h = heading * deg_to_rad;
  // a runs along the tile's width and b along its depth: heading 0 gives (1, 0) and (0, -1),
  // heading 90 gives (0, 1) and (1, 0).
  const float a[2] = {std::cos(h), std::sin(h)}, b[2] = {std::sin(h), -std::cos(h)};
  const bool odd = t.rotation % 2 != 0;
  // An odd number of quarter turns swaps the sides, so W and D are the extents on the ground.
  const float W = odd ? t.depth : t.width, D = odd ? t.width : t.depth;
  const float tex[4] = {t.s1, t.t1, t.s2, t.t2};
  // Corner k takes s from entry sk[r] and t from entry tk[r] of tex.
  static constexpr int s_of[4][4] = {{0, 2, 2, 0}, {0, 0, 2, 2}, {2, 0, 0, 2}, {2, 2, 0, 0}};
  // Each further turn moves the texture on by one corner: corner 0 has s1, t1 at rotation 0, and
  // corner 1 has it at rotation 1.
  static constexpr int t_of[4][4] = {{1, 1, 3, 3}, {3, 1, 1, 3}, {3, 3, 1, 1}, {1, 3, 3, 1}};
  const int r = t.rotation & 3;
  AG_corners c;
  // Steps back from the placing point by the anchor: at (100, 200) with heading 0 and anchor (5,
  // 10), corner 0 is at (95, 210).
  c[0].x = x - t.anchor_x * a[0] - t.anchor_z * b[0];
  c[0].z = z - t.anchor_x * a[1] - t.anchor_z * b[1];
  c[1].x = c[0].x + D * b[0], c[1].z = c[0].z + D * b[1];
  c[2].x = c[0].x + W * a[0] + D * b[0], c[2].z = c[0].z + W * a[1] + D * b[1];
  c[3].x = c[0].x + W * a[0], c[3].z = c[0].z + W * a[1];
  for (int k = 0; k < 4; ++k) c[k].s = tex[s_of[k][r]], c[k].t = tex[t_of[k][r]];
  // A tile without extent has no map between texture and ground.
  if (!(W > 0) || !(D > 0)) return;

  switch (mode) {
    case ag_mode_objects: {
      // The ground is drawn only in this mode, so the other calls for the tile do not lay it
      // again.
      if (def.show_tiles && patch != nullptr) {
        std::vector<float> crop;
        const float origin[2] = {c[0].x, c[0].z};
        make_crop_poly(t.crop_poly, origin, a, b, W, D, crop);
        patch->extrude_patch(patch_set_mode, subset_ground, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
        AG_do_one_tile(c, crop.data(), static_cast<int>(crop.size() / 2), tile, patch, def.tile_lod);
        patch->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
      }
      AG_do_objects(def, t, c, nullptr, 0, 90.0f * static_cast<float>(t.rotation) + heading, objects, probe, tile);
      break;
    }
    case ag_mode_trees: {
      // The tree code uses patch without a test of its own, so a null one must stop here.
      if (patch == nullptr) return;
      const REN_ytest_tri* hint = nullptr;
      AG_do_trees(def, t, c, nullptr, 0, heading, tile, patch, hint);
      break;
    }
    default:
      AG_do_facades(def, t, c, nullptr, 0, patch, objects, probe, tile);
      break;
  }
}
