/*
 * Lays a beach as a strip of textured quads. LayBeach offsets the coastline to both sides, splits
 * it into runs of one kind and divides each run into slots for caps and tiles; StQuadMerger cuts
 * the run's quads to those slots and collects the vertices. BuildBeach wraps this in a patch group
 * and lets the merger drape its quads when it is destroyed. Corners keep one order throughout:
 * start plus, start minus, end minus, end plus.
 */
#include "scenery/beach_build.h"

#include <algorithm>
#include <cmath>

#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_extrude_utils.h"

namespace {

constexpr int vertex_floats = 8;
constexpr int normal_at = 3;
constexpr int st_at = 6;
// Has to equal the shift the beach reader uses for its cap keys, or no cap of a pair of kinds
// would be found.
constexpr std::uint32_t kind_shift = 16;
constexpr int patch_tag = 4;

// The clamp keeps rounding, or an f slightly outside 0 to 1, from carrying the result past either
// end. Taking min and max first makes it work for falling ranges too, such as p = 5, q = 2.
float lerp_limited(float p, float q, float f)
{
  const float v = p + (q - p) * f;
  return std::clamp(v, std::min(p, q), std::max(p, q));
}

// A kind without an entry gets 0: its strip has no width, and a tile length of 0 is caught where
// the slots are counted.
float lookup(const std::map<int, float>& m, int k)
{
  const auto it = m.find(k);
  return it == m.end() ? 0.0f : it->second;
}

// Where several caps share a key only one of them is used; they do not alternate as the body tiles
// do.
const BeachTile_t* first_of(const BeachDef_t::tile_map& m, std::uint32_t key)
{
  const auto it = m.find(key);
  return it == m.end() ? nullptr : &it->second;
}

// c0 start plus edge, c1 start minus, c2 end minus, c3 end plus.
void tile_st(const BeachTile_t& t, float st[8])
{
  // t2 is not written: it only set the two widths when the definition was read, and the texture
  // runs straight from t3 to t1 across the strip.
  const float v[8] = {t.s2, t.t3, t.s2, t.t1, t.s1, t.t1, t.s1, t.t3};
  std::copy(v, v + 8, st);
}

}  // namespace

// Clears what it has draped, so the destructor's call adds nothing after an explicit one.
void StQuadMerger::Output()
{
  if (!verts.empty())
    drape_quads(verts.data(), static_cast<int>(verts.size() / vertex_floats), vertex_floats, normal_at, st_at,
                vertex_floats, buckets, nullptr, patch, 0.0f, -1.0f, nullptr, 0, 0);
  verts.clear();
  open = false;
}

// A quad continues the last one when its start corners 0 and 1 equal the stored end corners 3 and
// 2 in position and texture. The last quad's end is then moved: one from x = 0 to 10 followed by
// one from 10 to 25 becomes a single quad from 0 to 25. Direction is not compared, so a caller
// that must keep a bend calls Break first.
void StQuadMerger::AddQuad(const float xyz[12], const float st[8])
{
  if (open && verts.size() >= 4 * vertex_floats) {
    float* last = verts.data() + verts.size() - 4 * vertex_floats;
    auto same = [&](int stored, int corner) {
      const float* v = last + stored * vertex_floats;
      return v[0] == xyz[3 * corner] && v[1] == xyz[3 * corner + 1] && v[2] == xyz[3 * corner + 2] &&
             v[st_at] == st[2 * corner] && v[st_at + 1] == st[2 * corner + 1];
    };
    if (same(3, 0) && same(2, 1)) {
      for (int c : {2, 3}) {
        float* v = last + c * vertex_floats;
        v[0] = xyz[3 * c];
        v[1] = xyz[3 * c + 1];
        v[2] = xyz[3 * c + 2];
        v[st_at] = st[2 * c];
        v[st_at + 1] = st[2 * c + 1];
      }
      return;
    }
  }
  for (int c = 0; c < 4; ++c)
    verts.insert(verts.end(), {xyz[3 * c], xyz[3 * c + 1], xyz[3 * c + 2], 0.0f, 1.0f, 0.0f, st[2 * c], st[2 * c + 1]});
  open = true;
}

void StQuadMerger::AddQuadScaled(const float xyz[12], float a, float b, const float st[8])
{
  float q[12];
  for (int k = 0; k < 3; ++k) {
    // Corners 0 and 3 lie on the plus edge, 1 and 2 on the minus edge; a and b cut both edges at
    // the same fractions.
    q[k] = lerp_limited(xyz[k], xyz[9 + k], a);
    q[3 + k] = lerp_limited(xyz[3 + k], xyz[6 + k], a);
    q[6 + k] = lerp_limited(xyz[3 + k], xyz[6 + k], b);
    q[9 + k] = lerp_limited(xyz[k], xyz[9 + k], b);
  }
  AddQuad(q, st);
}

// Walks the running sum S of the fractions to find the quads holding a and b, then lays the pieces
// between. With f = {0.25, 0.75}, a = 0 and b = 0.5, it takes all of quad 0 and the first third of
// quad 1, and each covers half of the texture.
void StQuadMerger::AddMultiQuadScaled(const float* quads, const float* f, int count, float a, float b,
                                      const float st[8])
{
  // Written as !(a < b) so that NaN is refused along with an empty part.
  if (count <= 0 || !(a < b)) return;
  int first = -1, last = -1;
  float from0 = 0, to1 = 1, S = 0;
  for (int i = 0; i < count; ++i) {
    const float next = S + f[i];
    // A quad of zero length has next == S and passes neither this test nor the one for b, so the
    // divisions never see a zero.
    if (first < 0 && S <= a && a < next) {
      first = i;
      from0 = (a - S) / (next - S);
    }
    if (last < 0 && S < b && b <= next) {
      last = i;
      to1 = (b - S) / (next - S);
    }
    S = next;
  }
  if (first < 0) return;
  // Rounding can leave the sum just short of b, say 0.9999999 for b = 1. The last quad with a
  // length is then taken to end at exactly 1, which gives to1 = 1 for b = 1. If its fraction is so
  // small that 1 - f rounds to 1, the division is skipped.
  if (last < 0) {
    int e = 0;
    for (int i = count - 1; i >= 0; --i)
      if (f[i] != 0) {
        e = i;
        break;
      }
    last = std::max(e, first);
    const float x = 1 - f[last];
    to1 = x == 1 ? 1.0f : (b - x) / (1 - x);
  }
  const float s_start = st[0], s_end = st[4];
  float v = 0;
  for (int i = first; i <= last; ++i) {
    const float from = i == first ? from0 : 0.0f, to = i == last ? to1 : 1.0f;
    // v is the share of the part from a to b laid so far; it sets where s stands between the
    // tile's two ends.
    const float v2 = v + (to - from) * f[i] / (b - a);
    const float sa = lerp_limited(s_start, s_end, v), sb = lerp_limited(s_start, s_end, v2);
    const float piece[8] = {sa, st[1], sa, st[3], sb, st[5], sb, st[7]};
    AddQuadScaled(quads + 12 * i, from, to, piece);
    // Neighbouring quads of the chain may meet at an angle; merging them would cut the corner.
    if (i != last) Break();
    v = v2;
  }
}

void BuildBeach(const BeachDef_t& def, const std::vector<float>& points, const std::uint8_t* kinds, bool closed,
                REN_extrude_patch* patch, const REN_ytest_buckets* buckets)
{
  const std::size_t n = points.size() / 2;
  // The same tests as in LayBeach, made here first so that no group is opened for a strip that
  // would stay empty.
  if (n < 2 || (n == 2 && closed) || patch == nullptr || kinds == nullptr) return;
  patch->extrude_patch(patch_set_mode, patch_tag, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0.0f, -1.0f);
  {
    // The inner scope matters: the merger drapes its quads on destruction, which has to happen
    // before the group is ended.
    StQuadMerger merger(patch, buckets);
    LayBeach(def, points, kinds, closed, merger);
  }
  patch->extrude_patch(patch_end_group, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0.0f, -1.0f);
}

void LayBeach(const BeachDef_t& def, const std::vector<float>& points, const std::uint8_t* kinds, bool closed,
              StQuadMerger& merger)
{
  const std::size_t n = points.size() / 2;
  if (n < 2 || (n == 2 && closed) || kinds == nullptr) return;
  // An open line has one segment fewer than points, so its last point's kind is not used as a
  // segment.
  const std::size_t segs = closed ? n : n - 1;
  auto P = [&](std::size_t i, int k) { return points[2 * i + static_cast<std::size_t>(k)]; };

  std::vector<float> B(2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t nx = (i + 1) % n, pv = (i + n - 1) % n;
    float out[2] = {P(nx, 0) - P(i, 0), P(nx, 1) - P(i, 1)};
    float in[2] = {P(i, 0) - P(pv, 0), P(i, 1) - P(pv, 1)};
    // The ends of an open line have a neighbour on one side only, so the wrapped direction is
    // replaced by the real one.
    if (!closed && i == 0) std::copy(out, out + 2, in);
    if (!closed && i == n - 1) std::copy(in, in + 2, out);
    for (float* d : {out, in}) {
      const float l = std::hypot(d[0], d[1]);
      // Coinciding points leave a zero direction instead of dividing by zero; the other direction
      // then decides alone.
      if (l > 0) d[0] /= l, d[1] /= l;
    }
    // The sum of both directions turned by a quarter: a line along +x gives (0, 1), so the plus
    // edge lies towards +z. If the line doubles straight back the sum is zero and the strip has no
    // width at that point.
    float b[2] = {-(in[1] + out[1]), in[0] + out[0]};
    const float l = std::hypot(b[0], b[1]);
    if (l > 0) b[0] /= l, b[1] /= l;
    B[2 * i] = b[0];
    B[2 * i + 1] = b[1];
  }

  std::vector<float> quads(12 * segs);
  for (std::size_t i = 0; i < segs; ++i) {
    const int k = kinds[i];
    // Both ends of a segment take the widths of its own kind, so the strip changes width in a step
    // where the kind changes.
    const float wp = lookup(def.width_plus, k), wm = lookup(def.width_minus, k);
    const std::size_t j = (i + 1) % n;
    float* q = &quads[12 * i];
    const float c[4][3] = {{P(i, 0) + wp * B[2 * i], 0, P(i, 1) + wp * B[2 * i + 1]},
                           {P(i, 0) - wm * B[2 * i], 0, P(i, 1) - wm * B[2 * i + 1]},
                           {P(j, 0) - wm * B[2 * j], 0, P(j, 1) - wm * B[2 * j + 1]},
                           {P(j, 0) + wp * B[2 * j], 0, P(j, 1) + wp * B[2 * j + 1]}};
    for (int v = 0; v < 4; ++v) std::copy(c[v], c[v] + 3, q + 3 * v);
  }

  std::vector<float> fractions;
  for (std::size_t r0 = 0; r0 < segs;) {
    const int K = kinds[r0];
    std::size_t r1 = r0 + 1;
    while (r1 < segs && kinds[r1] == K) ++r1;
    // Beyond the ends of an open line the neighbour counts as kind 0, so caps keyed with 0 close
    // them.
    const int prev = r0 > 0 ? kinds[r0 - 1] : closed ? K : 0;
    const int next = r1 < segs ? kinds[r1] : closed ? kinds[0] : 0;
    fractions.clear();
    float L = 0;
    for (std::size_t i = r0; i < r1; ++i) {
      const std::size_t j = (i + 1) % n;
      fractions.push_back(std::hypot(P(j, 0) - P(i, 0), P(j, 1) - P(i, 1)));
      L += fractions.back();
    }
    // A run whose points all coincide has no length to divide by and is skipped.
    if (L > 0) {
      for (float& f : fractions) f /= L;
      const std::uint32_t uk = static_cast<std::uint32_t>(K);
      const BeachTile_t* caps[4] = {
          first_of(def.trans_right, (static_cast<std::uint32_t>(prev) << kind_shift) | uk),
          first_of(def.trans_right_any, prev != K ? uk : 0u),
          first_of(def.trans_left_any, next != K ? uk : 0u),
          first_of(def.trans_left, (static_cast<std::uint32_t>(next) << kind_shift) | uk),
      };
      int c = 0;
      for (const BeachTile_t* t : caps) c += t != nullptr;
      const float W = lookup(def.tile_length, K);
      const float q = L / W;
      // Without a tile length the quotient is infinite and counts as 0; a negative length gives r
      // = 0 below as well.
      const float rr = std::isfinite(q) ? std::round(q) : 0.0f;
      const int r = rr > 0 && rr < 65536.0f ? static_cast<int>(rr) : 0;
      // N counts half-tile slots: a cap takes one, a tile two. N is odd exactly when c is, so N -
      // c splits into whole tiles. A run of 47 m with 10 m tiles has r = 5: with two caps N is 10
      // and four tiles fit between them, with one cap N is 11 and five fit. The slots stretch or
      // shrink to fill the run.
      const int N = std::max({2, 2 * r, c - c % 2}) + c % 2;
      int u = 0;
      const float* quad0 = &quads[12 * r0];
      const int count = static_cast<int>(r1 - r0);
      auto lay = [&](const BeachTile_t& t, int w) {
        float st[8];
        tile_st(t, st);
        // Both ends come from whole slot numbers, so one tile's end is the very float the next
        // starts from, and the last ends at exactly 1.
        merger.AddMultiQuadScaled(quad0, fractions.data(), count, static_cast<float>(u) / N,
                                  static_cast<float>(u + w) / N, st);
        u += w;
      };
      for (int k = 0; k < 2; ++k)
        if (caps[k] != nullptr) lay(*caps[k], 1);
      const auto range = def.tiles.equal_range(uk);
      auto it = range.first;
      for (int t = 0; t < (N - c) / 2; ++t) {
        // A kind without tiles leaves its tile slots bare.
        if (range.first == range.second) {
          u += 2;
          continue;
        }
        lay(it->second, 2);
        // Several tiles of one kind take turns, starting again from the first in each run.
        if (++it == range.second) it = range.first;
      }
      for (int k = 2; k < 4; ++k)
        if (caps[k] != nullptr) lay(*caps[k], 1);
    }
    r0 = r1;
  }
}
