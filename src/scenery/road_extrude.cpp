// Building one cell of a road network for one draw layer: each chain's
// footprint, its runs of one real road type, the texture repeat snapped to
// the type's period, the cross-section parts laid along the run (draped
// parts onto the terrain), and in the wire layer its wires and objects.
#include <algorithm>
#include <cmath>
#include <mutex>

#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_extrude_utils.h"
#include "scenery/road_extrude.h"
#include "scenery/road_junction_extrude.h"
#include "scenery/road_junction_geometry.h"
#include "scenery/road_junction_match.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "utl/stats.h"

UTL_stat perf_kill_chains("perf/kill_chains", stat_control, 0.0f);
UTL_stat perf_kill_junctions("perf/kill_junctions", stat_control, 0.0f);
// Largest relative stretch calc_tmod accepts: 0.125 allows factors from 0.875 to 1.125.
UTL_stat road_max_uv_distort("road/max_uv_distort", stat_control, 0.125f);
UTL_stat road_start_uv_off("road/start_uv_off", stat_control, 64.0f);
UTL_stat road_do_pencil("road/do_pencil", stat_control, 1.0f);
UTL_stat road_do_slash("road/do_slash", stat_control, 1.0f);

namespace {

// Position, normal, then s and t.
constexpr int vertex_floats = 8;
constexpr float crease_dot = 0.7f;  // sharper bends end a run
// Ends the halving in calc_tmod: a period of 1 is tried at eleven sizes, from 1 down to 1/1024.
constexpr float min_period = 1.0f / 1024.0f;
constexpr int patch_tag_roads = 4;
constexpr float no_cutback = -999.0f;
constexpr float pencil_parallel_dot = 0.998f;  // two pencil planes this alike cut as one would
constexpr float slash_opposite_dot = 0.99f;
// Normal, plane offset, centre and squared radius, in the order push_plane writes them.
constexpr int cut_plane_floats = 8;

void normalise(float v[3])
{
  const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector stays zero, which spares callers a division by zero when two points coincide.
  if (l > 0)
    for (int k = 0; k < 3; ++k) v[k] /= l;
}

void centre(const std::vector<float>& fp, int k, float c[3])
{
  // A footprint row is nine floats: left edge, right edge and direction, three each. The centre is
  // the midpoint of the two edges.
  const float* p = &fp[9 * static_cast<std::size_t>(k)];
  for (int i = 0; i < 3; ++i) c[i] = 0.5f * (p[i] + p[3 + i]);
}

float dist(const float* a, const float* b)
{
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

// A layer counts as the wire layer when its base texture is the known wire texture. Layers out of
// range or without a texture do not.
bool is_wire_layer(const RoadDef_t& defs, int layer)
{
  if (layer < 0 || static_cast<std::size_t>(layer) >= defs.shaders.size()) return false;
  const TEX_obj* t = defs.shaders[static_cast<std::size_t>(layer)].base_tex;
  return t != nullptr && t == tman.get_known_obj(road_wire_known_texture);
}

// Compares both chain and end, so a chain with both ends at one junction has two separate legs.
// Gives -1 for a leg the junction does not hold.
int leg_index(const road_junction& j, const road_leg& leg)
{
  for (std::size_t k = 0; k < j.legs.size(); ++k)
    if (j.legs[k] == leg) return static_cast<int>(k);
  return -1;
}

// Unit direction from a leg's junction-end shape point to its neighbour.
void leg_outward(const road_leg& leg, float d[3])
{
  const road_chain& c = *leg.first;
  const int n = c.last();
  const float* p = leg.second ? c.pt(n) : c.pt(0);
  const float* q = leg.second ? c.pt(n - 1) : c.pt(1);
  for (int k = 0; k < 3; ++k) d[k] = q[k] - p[k];
  normalise(d);
}

float dot3(const float* a, const float* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void push_plane(std::vector<float>& planes, const float n[3], float d, const float* centre, float radius_sq)
{
  planes.insert(planes.end(), {n[0], n[1], n[2], d, centre[0], centre[1], centre[2], radius_sq});
}

}  // namespace

bool can_sane_slash(const std::pair<road_chain*, bool>& leg)
{
  const road_junction* j = leg.second ? leg.first->end_junction : leg.first->start_junction;
  if (j == nullptr || leg.first->last() < 1) return false;
  const int n = static_cast<int>(j->legs.size());
  const int k = leg_index(*j, leg);
  if (k < 0 || n < 2) return false;
  float a[3], b[3], c[3];
  leg_outward(leg, a);
  leg_outward(j->legs[static_cast<std::size_t>((k - 1 + n) % n)], b);
  leg_outward(j->legs[static_cast<std::size_t>((k + 1) % n)], c);
  // A horizontal vector square to the leg: for a leg along +z it is +x. The previous leg must lie
  // on that side and the next on the other, and neither may run within about 8 degrees of parallel
  // or opposite. With two legs both neighbours are the same leg, which cannot be on both sides, so
  // the answer is false.
  const float side[3] = {a[2], 0.0f, -a[0]};
  const float ab = dot3(a, b), ac = dot3(a, c);
  return dot3(b, side) > 0 && dot3(c, side) < 0 && ab >= -slash_opposite_dot && ab <= slash_opposite_dot &&
         ac >= -slash_opposite_dot && ac <= slash_opposite_dot;
}

void road_chain_cut_planes(const RoadDef_t& defs, road_chain* chain, std::vector<float>& planes)
{
  planes.clear();
  if (chain->last() < 1) return;
  for (const bool at_end : {false, true}) {
    road_junction* j = at_end ? chain->end_junction : chain->start_junction;
    if (j == nullptr) continue;
    const road_leg leg{chain, at_end};
    const int k = leg_index(*j, leg);
    if (k < 0) continue;
    // The corners are used as offsets from Q, the chain's end point at the junction. The squared
    // radius is therefore that of a circle around Q reaching the farther corner.
    const float* Q = at_end ? chain->pt(chain->last()) : chain->pt(0);
    const int legs = static_cast<int>(j->legs.size());
    float corners[6], dir[3], across[3];
    auto radius_sq = [&] {
      return std::max(dot3(corners, corners), dot3(corners + 3, corners + 3));
    };
    // At a composite junction the road ends in a point at the junction,
    // its sides cut along the lines to the corners of its mouth.
    if (road_do_pencil.value != 0 && j->rule == -3 && legs >= 2) {
      calc_approach_pts(defs, j, k, corners, dir, across, 0.0f, false);
      // Each normal is square to the line from Q to one corner, and the two are turned opposite
      // ways. Corners (-3, 10) and (3, 10) in x and z give (-10, -3) and (10, -3) before scaling,
      // so the middle of the mouth lies on the same side of both planes. Corners on one line
      // through Q give equal normals, and no planes are added.
      float n1[3] = {-corners[2], 0.0f, corners[0]}, n2[3] = {corners[5], 0.0f, -corners[3]};
      normalise(n1);
      normalise(n2);
      if (dot3(n1, n2) < pencil_parallel_dot) {
        const float r2 = radius_sq();
        push_plane(planes, n1, -dot3(n1, Q), Q, r2);
        push_plane(planes, n2, -dot3(n2, Q), Q, r2);
      }
    }
    // A whole rule's cutback squares the road off along its mouth.
    if (road_do_slash.value != 0 && j->rule >= 0 && static_cast<std::size_t>(j->rule) < defs.junctions.size() &&
        legs > 1) {
      const std::vector<float>& cutbacks = defs.junctions[static_cast<std::size_t>(j->rule)].cutbacks;
      // A rule may list fewer cutbacks than the junction has legs; a leg past the list gets the
      // value that means no slash.
      const float cutback = static_cast<std::size_t>(k) < cutbacks.size() ? cutbacks[static_cast<std::size_t>(k)]
                                                                          : no_cutback;
      if (cutback != no_cutback && can_sane_slash(leg)) {
        calc_approach_pts(defs, j, k, corners, dir, across, cutback, false);
        float n[3] = {across[2], 0.0f, -across[0]};
        normalise(n);
        // The corner is an offset from Q, so both dot products go into the plane offset. With
        // normal +z, Q at z = 100 and a corner at 12, it is -112 and the plane lies at z = 112.
        push_plane(planes, n, -dot3(n, corners) - dot3(n, Q), Q, radius_sq());
      }
    }
  }
}

// Returns the factor that makes a run hold a whole number of texture periods. D is the run's
// length in repeats. For D = 1.4 and period 1, one period needs a factor of 0.71, outside the
// tolerance; at period 0.5, three periods need 1.5 / 1.4 = 1.07, which is accepted. With no
// period, no length or no fit the factor is 1.
float calc_tmod(const std::vector<float>& footprint, int first, int last, float period, float length)
{
  if (period == 0 || first >= last || !(length > 0)) return 1;
  float L = 0, a[3], b[3];
  for (int k = first; k < last; ++k) {
    centre(footprint, k, a);
    centre(footprint, k + 1, b);
    L += dist(a, b);
  }
  if (L == 0) return 1;
  const float D = L / length, m = road_max_uv_distort.value;
  for (float t = period; t >= min_period; t /= 2) {
    const float r = std::round(D / t);
    const float f = r * t / D;
    if (1 - m <= f && f <= 1 + m) return f;
  }
  return 1;
}

void road_build_segments(const RoadDef_t& defs, const RoadDef_t::RoadType& type, const std::vector<float>& fp,
                         float half_left, float half_right, int first, int last, int layer, float seed, float stretch,
                         REN_ytest_buckets* buckets, REN_extrude_patch* patch, const float* cut_planes,
                         int cut_plane_count)
{
  const int count = last - first;
  if (count <= 0 || patch == nullptr) return;
  float c0[3], c1[3];
  centre(fp, first, c0);
  centre(fp, first + 1, c1);
  // This horizontal plane through the first centre, and its partner at the last one, measure how
  // far an edge vertex lies ahead of or behind the centre line, which corrects t on the first and
  // last rows.
  float sn[3] = {c1[0] - c0[0], 0, c1[2] - c0[2]};
  normalise(sn);
  const float sd = -(sn[0] * c0[0] + sn[2] * c0[2]);
  float e0[3], e1[3];
  centre(fp, last - 1, e0);
  centre(fp, last, e1);
  float en[3] = {e1[0] - e0[0], 0, e1[2] - e0[2]};
  normalise(en);
  const float ed = -(en[0] * e1[0] + en[2] * e1[2]);
  const float width = half_left + half_right;
  const float tex_len = type.length > 0 ? type.length : 1.0f;
  // At least 1, because it is the divisor of a remainder below.
  const int uv_off = std::max(1, static_cast<int>(road_start_uv_off.value));
  bool opened = false;
  std::vector<float> verts;
  for (const RoadDef_t::SegPart& part : type.segments) {
    if (part.shader != layer) continue;
    // The group is opened at the first part that belongs to this layer, so a run with nothing to
    // draw leaves no empty group. The matching end call at the bottom tests the same flag.
    if (!opened) patch->extrude_patch(patch_set_mode, patch_tag_roads, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                                      0, 0);
    opened = true;
    const std::size_t sh = static_cast<std::size_t>(part.shader);
    const int variants = sh < defs.shader_variants.size() ? std::max(1, defs.shader_variants[sh]) : 1;
    // The seed picks one of the variants lying side by side in s: 0.6 with four variants gives
    // number 2 and an offset of 0.5. The clamp keeps a seed of 1 from giving number 4.
    const int v = std::clamp(static_cast<int>(seed * static_cast<float>(variants)), 0, variants - 1);
    const float s_off = static_cast<float>(v) / static_cast<float>(variants);
    // The starting t comes from the run's first position, so it is the same on each build and for
    // all parts of the run, and their markings stay in step. The cap keeps the conversion to long
    // in range.
    const auto ri = static_cast<std::size_t>(std::abs(static_cast<long>(std::min(std::fabs(c0[0] + c0[2]), 1.0e9f))) %
                                             randrat_size);
    float t = static_cast<float>(static_cast<int>(randrat[ri] * 1001.0f) % uv_off);
    verts.assign(static_cast<std::size_t>(2 * (count + 1) * vertex_floats), 0.0f);
    float prev[3];
    for (int k = first; k <= last; ++k) {
      const float* p = &fp[9 * static_cast<std::size_t>(k)];
      float c[3];
      centre(fp, k, c);
      if (k > first) t += dist(prev, c) / tex_len * stretch * part.t_scale;
      std::copy(c, c + 3, prev);
      float dir[3] = {p[6], p[7], p[8]};
      // For a direction of +z, side is -x and up is +y; on a slope up tilts with the road while
      // side stays level. The part's normals are weights on these two.
      float side[3] = {-dir[2], 0, dir[0]};
      normalise(side);
      float up[3] = {side[1] * dir[2] - side[2] * dir[1], side[2] * dir[0] - side[0] * dir[2],
                     side[0] * dir[1] - side[1] * dir[0]};
      normalise(up);
      for (int e = 0; e < 2; ++e) {  // right end first
        const float x = e == 0 ? part.x_right : part.x_left;
        // Turns the part's offset into a fraction of the way from left to right edge: with both
        // halves 4 wide, x = 2 gives 0.75. Going by the edges lets the part follow the footprint
        // where it widens at bends. A footprint of zero width uses the middle.
        const float f = width != 0 ? (x + half_left) / width : 0.5f;
        const float* edge = e == 0 ? p + 3 : p;
        float* out = &verts[static_cast<std::size_t>((2 * (k - first) + e) * vertex_floats)];
        for (int i = 0; i < 3; ++i) out[i] = p[i] + (p[3 + i] - p[i]) * f;
        // The height comes from the edge on this vertex's own side, not from the blend above, plus
        // the part's own offset.
        out[1] = edge[1] + (e == 0 ? part.y_right : part.y_left);
        const float ns = e == 0 ? part.n_side_right : part.n_side_left;
        const float nu = e == 0 ? part.n_up_right : part.n_up_left;
        for (int i = 0; i < 3; ++i) out[3 + i] = side[i] * ns + up[i] * nu;
        out[6] = (e == 0 ? part.s_right : part.s_left) + s_off;
        out[7] = t;
        const bool at_start = k == first, at_end = k == last;
        // On slanted end rows an edge vertex is ahead of or behind the centre. Being 2 ahead with
        // a texture length of 10 adds 0.2 to t at scale 1, so the texture does not shear.
        if (at_start) out[7] += (sn[0] * out[0] + sn[2] * out[2] + sd) / tex_len * part.t_scale * stretch;
        if (at_end) out[7] += (en[0] * out[0] + en[2] * out[2] + ed) / tex_len * part.t_scale * stretch;
      }
    }
    const int nv = 2 * (count + 1);
    if (part.draped == 0) {
      float *xyz = nullptr, *nrm = nullptr, *st = nullptr;
      int* idx = nullptr;
      int base = 0, stride = vertex_floats;
      patch->extrude_patch_indexed(nv, 6 * count, &fp[9 * static_cast<std::size_t>(first)], &xyz, &nrm, nullptr, &st,
                                   nullptr, &idx, &base, &stride, part.near_lod, part.far_lod);
      // Without storage from the patch there is nowhere to write, and this part is skipped along
      // with its surface.
      if (xyz == nullptr || idx == nullptr) continue;
      for (int q = 0; q < nv; ++q) {
        const float* src = &verts[static_cast<std::size_t>(q * vertex_floats)];
        float* dst = xyz + static_cast<std::ptrdiff_t>(q) * stride;
        std::copy(src, src + 3, dst);
        if (nrm != nullptr) std::copy(src + 3, src + 6, nrm + static_cast<std::ptrdiff_t>(q) * stride);
        if (st != nullptr) std::copy(src + 6, src + 8, st + static_cast<std::ptrdiff_t>(q) * stride);
      }
      for (int j = 0; j < count; ++j) {
        // Rows hold the right vertex, then the left. The patch's storage may already hold
        // vertices, so indices start at base: with base 10, the second quad is 12, 13, 14 and 14,
        // 13, 15.
        const int b = base + 2 * j;
        const int quad[6] = {b, b + 1, b + 2, b + 2, b + 1, b + 3};
        std::copy(quad, quad + 6, idx + 6 * j);
      }
      if (part.surface != 0) {
        // The surface is given the local vertices, not the patch's storage, so its indices have to
        // count from 0.
        std::vector<int> local(static_cast<std::size_t>(6 * count));
        for (int j = 0; j < count; ++j) {
          const int b = 2 * j;
          const int quad[6] = {b, b + 1, b + 2, b + 2, b + 1, b + 3};
          std::copy(quad, quad + 6, local.begin() + 6 * j);
        }
        patch->extrude_patch_surface(nv, 6 * count, verts.data(), local.data(), 0, vertex_floats, part.surface);
      }
    } else {
      // With all four normal weights at zero the normals computed above are zero vectors and
      // cannot be used, so the draping call gets different offsets. Cut planes reach only draped
      // parts; the others are laid whole.
      const bool terrain_normals =
          part.n_side_left == 0 && part.n_side_right == 0 && part.n_up_left == 0 && part.n_up_right == 0;
      drape_tri_strip(verts.data(), nv, vertex_floats, terrain_normals ? 3 : -1, terrain_normals ? 6 : 3,
                      vertex_floats, buckets, nullptr, patch, part.near_lod, part.far_lod, cut_planes,
                      cut_plane_count, part.surface);
    }
  }
  if (opened) patch->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
}

void road_build_powerlines(const RoadDef_t::RoadType& type, const std::vector<float>& fp, float half_left,
                           float half_right, int first, int last, REN_extrude_patch* patch)
{
  const int count = last - first;
  if (count <= 0 || patch == nullptr || type.wires.empty()) return;
  constexpr int samples = 50;
  std::vector<float> strip;
  strip.reserve(static_cast<std::size_t>(3 * (samples * count + 1)));
  for (const RoadDef_t::WireSpec& w : type.wires) {
    patch->extrude_patch(patch_set_mode, 1, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
    strip.clear();
    const float width = half_left + half_right;
    const float f = width != 0 ? (w.lateral + half_left) / width : 0.5f;
    for (int k = first; k < last; ++k) {
      const float* a = &fp[9 * static_cast<std::size_t>(k)];
      const float* b = &fp[9 * static_cast<std::size_t>(k + 1)];
      float p0[3], p1[3];
      for (int i = 0; i < 3; ++i) {
        p0[i] = a[i] + (a[3 + i] - a[i]) * f;
        p1[i] = b[i] + (b[3 + i] - b[i]) * f;
      }
      // The first sample of a later span repeats the last one of the span before, so it is left
      // out. That gives 50 points per span plus one, as reserved above.
      for (int i = k == first ? 0 : 1; i <= samples; ++i) {
        const float s = static_cast<float>(i) / samples;
        const float base =
            std::clamp(p0[1] + (p1[1] - p0[1]) * s, std::min(p0[1], p1[1]), std::max(p0[1], p1[1]));
        // u runs from -1 to 1 across the span and is 0 in the middle. With height 10, a droop of
        // 0.2 puts the wire 10 above the base line at the ends and 8 in the middle. A droop of
        // -0.2 gives 8 at the ends and 10 in the middle, rising to a sharp peak there.
        const float u = 2 * s - 1;
        const float y = w.droop >= 0 ? base + u * u * w.droop * w.height + (1 - w.droop) * w.height
                                     : base + (1 + w.droop) * w.height -
                                           (1 - std::fabs(u)) * (1 - std::fabs(u)) * w.droop * w.height;
        strip.insert(strip.end(), {p0[0] + (p1[0] - p0[0]) * s, y, p0[2] + (p1[2] - p0[2]) * s});
      }
    }
    patch->extrude_patch(patch_line_strip, static_cast<int>(strip.size() / 3), strip.data(), nullptr, nullptr,
                         nullptr, nullptr, 0, w.near_lod, w.far_lod);
    patch->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
  }
}

void road_grid::ExtrudeArea(int layer, const RoadDef_t& defs, int x, int y, REN_extrude_patch* patch,
                            REN_extrude_object* objects, REN_degree* tile, int tag)
{
  if (x < 0 || y < 0 || x >= road_cells_per_side || y >= road_cells_per_side) return;
  REN_ytest_buckets* buckets = tile != nullptr ? &tile->ytest_terrain : nullptr;
  REN_debug* debug = tile != nullptr ? &tile->debug : nullptr;
  const bool wires = is_wire_layer(defs, layer);
  const int k = road_cells_per_side * x + y;
  std::vector<float> fp, planes;
  std::vector<int> index;
  if (perf_kill_chains.value == 0)
    for (road_chain* c = first(k); c != nullptr; c = c->next) {
      const auto vt = defs.virtual_types.find(c->type);
      const auto rt = defs.road_types.find(c->type);
      if (vt == defs.virtual_types.end() && rt == defs.road_types.end()) continue;
      const float seed = c->get_chain_noise_seed_();
      {
        // Matching changes the junction's legs: one builder at a time.
        std::lock_guard<std::mutex> hold(match_lock_);
        // Both junctions are matched before the pullbacks are taken, since matching can change the
        // legs. The rule is tested under the lock, so a builder that had to wait finds the
        // junction already matched.
        for (road_junction* j : {c->start_junction, c->end_junction})
          if (j != nullptr && j->rule == -1) MatchJunction(defs, this, j, debug);
      }
      // An end is open when it has no junction, when its chain is the junction's only leg, or when
      // no match was found.
      auto open = [](const road_junction* j) { return j == nullptr || j->legs.size() == 1 || j->rule == -1; };
      const float pull_start = PullbackFor(defs, c, c->start_junction);
      const float pull_end = PullbackFor(defs, c, c->end_junction);
      if (vt == defs.virtual_types.end()) {
        const RoadDef_t::RoadType& t = rt->second;
        fp.clear();
        index.clear();
        // A real type is built as one run over the full chain: its footprint is not pulled back,
        // and no cut planes are passed.
        c->CreateChainFootprint(t.half_left, t.half_right, 0, 0, fp, index);
        const int n = static_cast<int>(index.size()) - 1;
        if (n < 1) continue;
        const float stretch = calc_tmod(fp, 0, n, t.require_even, t.length);
        road_build_segments(defs, t, fp, t.half_left, t.half_right, 0, n, layer, seed, stretch, buckets, patch,
                            nullptr, 0);
        if (wires) {
          road_build_powerlines(t, fp, t.half_left, t.half_right, 0, n, patch);
          road_build_objects(defs, t, c, 0, index[static_cast<std::size_t>(n)], stretch, open(c->start_junction),
                             open(c->end_junction), pull_start, pull_end, objects, tag, debug);
        }
        continue;
      }
      const RoadDef_t::RoadDrape& v = vt->second;
      road_chain_cut_planes(defs, c, planes);
      const int plane_count = static_cast<int>(planes.size()) / cut_plane_floats;
      fp.clear();
      index.clear();
      c->CreateChainFootprint(v.half_left, v.half_right, pull_start, pull_end, fp, index);
      const int n = static_cast<int>(index.size()) - 1;
      if (n < 1) continue;
      // Maps a footprint row to its shape point and reads that point's choice. Several rows can
      // share one shape point, and a point without flags counts as choice 0.
      auto choice = [&](int f) {
        const auto s = static_cast<std::size_t>(index[static_cast<std::size_t>(f)]);
        return s < c->pt_flags.size() ? c->pt_flags[s] >> 4 : 0;
      };
      auto legs_of = [](const road_junction* j) { return j == nullptr ? 0 : static_cast<int>(j->legs.size()); };
      for (int f = 0; f < n;) {
        const int ch = choice(f);
        int l = f;
        for (;;) {
          // This test passes on the first turn, when l equals f, so each run covers at least one
          // span and the outer loop moves on.
          if (choice(l) != ch) break;
          ++l;
          if (l >= n) break;
          const int s = index[static_cast<std::size_t>(l)];
          // A row after the first that still belongs to shape point 0, or one before the end that
          // already belongs to the last point, ends the run, unless exactly two legs meet there.
          // The stretch beside a larger junction thus becomes a run of its own.
          if (s == 0 && legs_of(c->start_junction) != 2) break;
          if (s == c->last() && legs_of(c->end_junction) != 2) break;
          // Bends are tested once per interior shape point, at its first row, by comparing the
          // direction in which the curve arrives with the one in which it leaves. A right angle
          // gives 0 and ends the run.
          if (index[static_cast<std::size_t>(l - 1)] != s && s > 0 && s < c->last()) {
            float a[6], b[6];
            c->get_pt_dir_for_t(c->prev_n(s), 1, a);
            c->get_pt_dir_for_t(s, 0, b);
            if (a[3] * b[3] + a[4] * b[4] + a[5] * b[5] < crease_dot) break;
          }
        }
        // A choice outside the table, type number 0 or an unknown type draws nothing, and the loop
        // still goes on to the next run.
        if (static_cast<std::size_t>(ch) < v.real_types.size()) {
          const int number = v.real_types[static_cast<std::size_t>(ch)];
          const auto real = defs.road_types.find(number);
          if (number != 0 && real != defs.road_types.end()) {
            const RoadDef_t::RoadType& t = real->second;
            // The texture is fitted for each run separately, since runs can have types with
            // different lengths and periods.
            const float stretch = calc_tmod(fp, f, l, t.require_even, t.length);
            road_build_segments(defs, t, fp, v.half_left, v.half_right, f, l, layer, seed, stretch, buckets, patch,
                                plane_count > 0 ? planes.data() : nullptr, plane_count);
            if (wires) {
              road_build_powerlines(t, fp, v.half_left, v.half_right, f, l, patch);
              // Between two runs only the later one places its cap.
              road_build_objects(defs, t, c, index[static_cast<std::size_t>(f)], index[static_cast<std::size_t>(l)],
                                 stretch, f == 0 ? open(c->start_junction) : true,
                                 l == n ? open(c->end_junction) : false, pull_start, pull_end, objects, tag,
                                 debug);
            }
          }
        }
        // The next run starts on the row where this one ended, so neighbouring runs share that row
        // and leave no gap.
        f = l;
      }
    }
  if (perf_kill_junctions.value != 0) return;
  // Each junction is built once, with the cell of the chain of its first
  // leg that is not a stub.
  for (road_chain* c = first(k); c != nullptr; c = c->next)
    for (road_junction* j : {c->start_junction, c->end_junction}) {
      if (j == nullptr || (j->rule < 0 && j->rule != -3)) continue;
      // Cells are built separately, so one leg has to be chosen by a rule that gives the same
      // answer in all of them. A junction with nothing but stubs has no owner and is not built.
      const auto owner = std::find_if(j->legs.begin(), j->legs.end(), [](const road_leg& l) {
        return l.first->start_junction != nullptr && l.first->end_junction != nullptr;
      });
      if (owner == j->legs.end() || owner->first != c || owner->second != (j == c->end_junction)) continue;
      const int n = static_cast<int>(j->legs.size());
      // The index wraps around, so seed_of(i + 1) on the last leg uses the seed of leg 0.
      auto seed_of = [&](int leg) { return j->legs[static_cast<std::size_t>(leg % n)].first->get_chain_noise_seed_(); };
      auto build = [&](int r, int base, float seed) {
        // A negative number means that no rule was found; that piece is left out and the others
        // are still built.
        if (r < 0 || static_cast<std::size_t>(r) >= defs.junctions.size()) return;
        const RoadDef_t::Junction& rule = defs.junctions[static_cast<std::size_t>(r)];
        if (rule.shaders.count(layer) != 0)
          road_build_junction(defs, rule, layer, seed, j, base, buckets, patch, objects, tag, debug);
      };
      if (j->rule >= 0) {
        build(j->rule, 0, seed_of(0));
        continue;
      }
      if (n <= 2) continue;
      // A composite junction is put together from one centre, one approach per leg and one corner
      // per leg, up to seven pieces for three legs. The leg number is passed as base, which tells
      // the builder where in the leg list the piece begins.
      build(MatchCenter(defs, j), 0, seed_of(0));
      for (int i = 0; i < n; ++i) build(MatchApproach(defs, j, i), i, seed_of(i + 1));
      for (int i = 0; i < n; ++i) build(MatchCorner(defs, j, i), i, seed_of(i));
    }
}
