// Autogen blocks: a four-sided polygon filled with runs of grid tiles. The
// block's frame runs along its first side; spellings along both axes pick
// the grid columns and rows that cover the polygon's box grown by the edge
// insets, and each run of abutting tiles is drawn as one quad, cut at the
// polygon's sides when the definition asks for it.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "scenery/ag_place.h"
#include "scenery/ren_extrude_sinks.h"
#include "tiles/ren_degree.h"
#include "world/yter.h"

namespace {

constexpr int subset_ground = 4;
constexpr float rad_to_deg = 57.29578f;

struct P2 {
  float x, z;
};

// One axis of the grid: the slots chosen for it, where each starts and ends measured from the
// grid's edge, and the runs as pairs of first and last slot, both inclusive. build() must come
// before extent(), which reads these arrays.
struct slots {
  UTL_spelling_slop_t sp;
  std::vector<float> start, end;
  std::vector<int> runs;

  void build(const std::vector<UTL_spelling_slop_t>& set, float length, int seed, const char* label)
  {
    UTL_pick_spelling(set, length, sp, seed);
    UTL_distribute_slop(sp, length, label);
    float at = 0;
    for (std::size_t i = 0; i < sp.tiles.size(); ++i) {
      start.push_back(at);
      end.push_back(at + sp.widths[i]);
      // A non-zero slop is the whole step to the next slot; otherwise the width is. A slot 10 wide
      // with slop 8 ends at 10 while the next one starts at 8, so slots can overlap and both
      // positions have to be stored.
      at += sp.slop[i] != 0 ? sp.slop[i] : sp.widths[i];
    }
    UTL_runs_for_spelling(sp, runs, start, end);
  }
  // The extent and texture of the run from slot f to slot l (cuts are the
  // grid's texture cuts along this axis).
  void extent(int f, int l, float org, const std::vector<float>& cuts, float& a, float& b, float& ta, float& tb,
              float& content) const
  {
    const bool last = static_cast<std::size_t>(l) + 1 >= sp.tiles.size();
    a = org + start[static_cast<std::size_t>(f)];
    b = org + end[static_cast<std::size_t>(l)];
    content = b;
    if (!last) {
      // If the next slot ends no later than this one, the ground quad stops at that end. The
      // content stops no later than the next slot's start, so that overlapping runs do not both
      // place things in the shared strip.
      if (end[static_cast<std::size_t>(l) + 1] <= end[static_cast<std::size_t>(l)])
        b = org + end[static_cast<std::size_t>(l) + 1];
      content = std::min(b, org + start[static_cast<std::size_t>(l) + 1]);
    }
    ta = cuts[sp.tiles[static_cast<std::size_t>(f)]];
    tb = cuts[static_cast<std::size_t>(sp.tiles[static_cast<std::size_t>(l)]) + 1];
    if (last) return;
    const float span = end[static_cast<std::size_t>(l)] - start[static_cast<std::size_t>(f)];
    // A run without length has no ratio to scale by, so its end takes the middle of the texture
    // range.
    if (start[static_cast<std::size_t>(f)] == end[static_cast<std::size_t>(l)] || !(span > 0)) {
      tb = (ta + tb) / 2;
      return;
    }
    // The texture ends where the quad ends.
    const float full = tb;
    // With a run from 0 to 10, a quad stopping at 8 and cuts from 0 to 0.5, tb becomes 0.4, which
    // keeps the texture's scale. The clamp bounds work for falling cuts as well as rising ones.
    tb = std::clamp(ta + (full - ta) * ((b - a) / span), std::min(ta, full), std::max(ta, full));
  }
};

// Where the run edge X to Y meets the line through Pa and Pb, kept on the edge.
P2 cut(P2 X, P2 Y, P2 Pa, P2 Pb)
{
  // (nx, nz) is normal to the line, so t is the fraction of the way from X to Y at which it is
  // met: from (0, 0) to (10, 0) against a line at x = 4, t is 0.4. A parallel edge divides by
  // zero; NaN and minus infinity then fall to X, plus infinity to Y.
  const float nx = Pb.z - Pa.z, nz = Pa.x - Pb.x;
  const float c = nx * Pa.x + nz * Pa.z;
  const float t = (c - (nx * X.x + nz * X.z)) / (nx * (Y.x - X.x) + nz * (Y.z - X.z));
  if (!(t > 0)) return X;
  if (t >= 1) return Y;
  return {X.x + t * (Y.x - X.x), X.z + t * (Y.z - X.z)};
}

// The quad A, B (or Q1), C (or Q2), D (or Q3) cut at the borders it lies on.
void cut_quad(P2 q[4], bool left, bool right, bool bottom, bool top, const P2 P[4])
{
  // The corners are copied because the cuts overwrite q while later ones still need the uncut
  // edges. A is the low u, low v corner and the order goes round by high v, which makes P[3] to
  // P[0] the left border and P[2] to P[3] the top.
  const P2 A = q[0], B = q[1], C = q[2], D = q[3];
  // A single run across an axis is both first and last there; left then wins over right, and top
  // over bottom, so each branch cuts at most one border per axis.
  if (left && right) right = false;
  if (top && bottom) bottom = false;
  if (left && top) {
    // Where two borders meet, the polygon's own corner replaces the quad's, and its two neighbours
    // slide along their edges to the borders.
    q[0] = cut(D, A, P[3], P[0]), q[1] = P[3], q[2] = cut(C, D, P[2], P[3]), q[3] = D;
  } else if (left && bottom) {
    q[0] = P[0], q[1] = cut(B, C, P[3], P[0]), q[2] = C, q[3] = cut(C, D, P[0], P[1]);
  } else if (left) {
    q[0] = cut(D, A, P[3], P[0]), q[1] = cut(B, C, P[3], P[0]);
  } else if (right && top) {
    q[1] = cut(A, B, P[2], P[3]), q[2] = P[2], q[3] = cut(D, A, P[1], P[2]);
  } else if (right && bottom) {
    q[0] = cut(A, B, P[0], P[1]), q[2] = cut(B, C, P[1], P[2]), q[3] = P[1];
  } else if (right) {
    q[2] = cut(B, C, P[1], P[2]), q[3] = cut(D, A, P[1], P[2]);
  } else if (top) {
    q[1] = cut(A, B, P[2], P[3]), q[2] = cut(C, D, P[2], P[3]);
  } else if (bottom) {
    q[0] = cut(A, B, P[0], P[1]), q[3] = cut(C, D, P[0], P[1]);
  }
}

// A leaning side already spreads the box, so its lean is taken off the wanted inset: best 10 with
// lean 4 gives 6 if the limits allow it.
float inset(float best, float lean, float lo, float hi)
{
  const float v = best - lean;
  if (v < lo) return lo;
  return v > hi ? hi : v;
}

}  // namespace

void AG_extrude_block(const float corners[12], const AG_block& def, REN_degree* tile, REN_extrude_patch* patch,
                      REN_extrude_object* objects, int probe, int mode, unsigned param)
{
  if (mode < ag_mode_objects || mode > ag_mode_facades) return;
  std::size_t set = param;
  if (set >= def.spellings_s.size()) {
    std::printf("WARNING: polygon param %d too big for AG block.\n", static_cast<int>(param));
    set = 0;
  }
  // Definitions without spellings or grid, or a block without direction,
  // place nothing.
  if (set >= def.spellings_s.size() || set >= def.spellings_t.size() || def.spellings_s[set].empty() ||
      def.spellings_t[set].empty() || def.widths_h.empty() || def.widths_v.empty())
    return;
  const P2 P[4] = {{corners[0], corners[2]}, {corners[3], corners[5]}, {corners[6], corners[8]}, {corners[9], corners[11]}};
  // North is minus z, so dn is the northward part, and the V axis lies to the left of the first
  // side. With P[0] at (0, 0) and P[1] at (10, 0), at(2, 3) is (2, -3).
  const float dx = P[1].x - P[0].x, dn = P[0].z - P[1].z, L = std::hypot(dx, dn);
  if (!(L > 0)) return;
  const float ux = dx / L, uy = dn / L;
  auto at = [&](float U, float V) { return P2{P[0].x + ux * U - uy * V, P[0].z - uy * U - ux * V}; };
  auto U_of = [&](P2 p) { return ux * (p.x - P[0].x) + uy * (P[0].z - p.z); };
  auto V_of = [&](P2 p) { return -uy * (p.x - P[0].x) + ux * (P[0].z - p.z); };
  const float heading = std::atan2(-uy, ux) * rad_to_deg;

  const float U2 = U_of(P[2]), V2 = V_of(P[2]), U3 = U_of(P[3]), V3 = V_of(P[3]), V1 = V_of(P[1]);
  const float umin = std::min({0.0f, L, U2, U3}), umax = std::max({0.0f, L, U2, U3});
  const float vmin = std::min({0.0f, V1, V2, V3}), vmax = std::max({0.0f, V1, V2, V3});
  const float lean[4] = {std::fabs(U3), std::fabs(V1), std::fabs(U2 - L), std::fabs(V3 - V2)};
  float in[4];
  for (int k = 0; k < 4; ++k) in[k] = inset(def.edge_best[k], lean[k], def.edge_max[k], def.edge_min[k]);
  const float u_org = umin - in[0], v_org = vmin - in[1];
  const float Ls = (umax + in[2]) - u_org, Lt = (vmax + in[3]) - v_org;

  slots S, T;
  // Both seeds come from the first corner, so separate calls for objects, trees and facades on the
  // same polygon ask for the same grid.
  S.build(def.spellings_s[set], Ls, static_cast<int>(std::trunc(corners[0])), "AGBlock x");
  T.build(def.spellings_t[set], Lt, static_cast<int>(std::trunc(corners[1])), "AGBlock y");
  if (S.sp.tiles.empty() || T.sp.tiles.empty()) return;

  if (mode == ag_mode_objects && patch)
    patch->extrude_patch(patch_set_mode, subset_ground, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
  const REN_ytest_tri* hint = nullptr;
  const std::size_t cols = def.widths_h.size();
  for (std::size_t tr = 0; tr + 1 < T.runs.size(); tr += 2)
    for (std::size_t sr = 0; sr + 1 < S.runs.size(); sr += 2) {
      const int sF = S.runs[sr], sL = S.runs[sr + 1], tF = T.runs[tr], tL = T.runs[tr + 1];
      if (sL < sF || tL < tF) continue;
      const int colF = S.sp.tiles[static_cast<std::size_t>(sF)], colL = S.sp.tiles[static_cast<std::size_t>(sL)];
      const int rowF = T.sp.tiles[static_cast<std::size_t>(tF)], rowL = T.sp.tiles[static_cast<std::size_t>(tL)];
      // The cell loop below walks the columns and rows between a run's ends, so these must ascend;
      // extent() also needs one cut beyond the last cell.
      if (colL < colF || rowL < rowF || static_cast<std::size_t>(colL) + 1 >= def.cuts_h.size() ||
          static_cast<std::size_t>(rowL) + 1 >= def.cuts_v.size())
        continue;
      float uA, uB, sA, sB, uC, vA, vB, tA, tB, vC;
      S.extent(sF, sL, u_org, def.cuts_h, uA, uB, sA, sB, uC);
      T.extent(tF, tL, v_org, def.cuts_v, vA, vB, tA, tB, vC);
      AG_corners c;
      const P2 pa = at(uA, vA), pb = at(uA, vB), pc = at(uB, vB), pd = at(uB, vA);
      // c keeps the uncut corners because they fix the texture map. Cutting alters only the crop
      // polygons g and o, so the image does not stretch along a slanted side.
      c[0] = {pa.x, pa.z, sA, tA}, c[1] = {pb.x, pb.z, sA, tB}, c[2] = {pc.x, pc.z, sB, tB}, c[3] = {pd.x, pd.z, sB, tA};
      P2 g[4] = {pa, pb, pc, pd};
      P2 o[4] = {pa, at(uA, vC), at(uC, vC), at(uC, vA)};
      if (def.crop != 0) {
        const bool left = sr == 0, right = sr + 2 >= S.runs.size(), bottom = tr == 0, top = tr + 2 >= T.runs.size();
        cut_quad(g, left, right, bottom, top, P);
        cut_quad(o, left, right, bottom, top, P);
      }
      const float gq[8] = {g[0].x, g[0].z, g[1].x, g[1].z, g[2].x, g[2].z, g[3].x, g[3].z};
      const float oq[8] = {o[0].x, o[0].z, o[1].x, o[1].z, o[2].x, o[2].z, o[3].x, o[3].z};
      if (mode == ag_mode_objects && def.show_tiles && patch) AG_do_one_tile(c, gq, 4, tile, patch, def.tile_lod);
      for (int r = rowF; r <= rowL; ++r)
        for (int col = colF; col <= colL; ++col) {
          const std::size_t k = static_cast<std::size_t>(r) * cols + static_cast<std::size_t>(col);
          if (k >= def.tiles.size()) continue;
          const AG_tile& t = def.tiles[k];
          if (mode == ag_mode_objects)
            AG_do_objects(def, t, c, oq, 4, heading, objects, probe, tile);
          else if (mode == ag_mode_trees && patch)
            AG_do_trees(def, t, c, oq, 4, heading, tile, patch, hint);
          else if (mode == ag_mode_facades)
            AG_do_facades(def, t, c, oq, 4, patch, objects, probe, tile);
        }
    }
  // Closes the group opened before the loops; the condition must stay the same as there, and no
  // return may come in between.
  if (mode == ag_mode_objects && patch)
    patch->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
}

void ag_debug_rect_basis(const float o[3], const float u[2], const float v[2], float uA, float vA, float uB,
                         float vB, REN_degree* tile, int probe, float r, float g, float b)
{
  const float U[4] = {uA, uA, uB, uB}, V[4] = {vA, vB, vB, vA};
  float p[4][3];
  for (int k = 0; k < 4; ++k) {
    p[k][0] = o[0] + u[0] * U[k] + v[0] * V[k];
    // The axes are east and north pairs, so the north part is subtracted from z. The terrain
    // height can be asked for only once x and z are known.
    p[k][2] = o[2] - u[1] * U[k] - v[1] * V[k];
    p[k][1] = yter.degree_ret_ter_y_hs(tile, p[k][0], p[k][2], probe);
  }
  for (int k = 0; k < 4; ++k) {
    const float* a = p[k];
    const float* e = p[(k + 1) % 4];
    tile->debug.line_final(a[0], a[1], a[2], r, g, b, e[0], e[1], e[2], r, g, b);
  }
}
