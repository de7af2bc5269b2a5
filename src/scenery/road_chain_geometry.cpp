// Geometry along a road chain: the walk over on-curve points, lengths of
// straight and Bezier pieces, distances to parameters, points and
// directions (a chain end takes a nearly straight neighbour's direction so
// roads run on smoothly through junctions), and the chain's noise seed.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "scenery/road_network.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "utl/stats.h"

// Works on a chain stored as a flat list of xyz triples plus optional flags that mark control
// points. Stepping between on-curve points yields the pieces: a gap of one index is straight, two
// a quadratic, three a cubic. Distances are turned into a pair of on-curve index and parameter
// within the piece starting there, and that pair into a position and a unit direction. The editing
// methods use the same pair to find where to cut, then rewrite points and flags together, so
// indices taken before an edit no longer hold after it.
extern UTL_stat roads_noise_freq;
extern UTL_stat roads_min_dot_for_mitre;
extern UTL_stat roads_bezier_calc_split_len;

namespace {

// A fixed count, while the distance walk in bezier_rat splits by a tunable length, so a curve's
// measured length and the distance walked along it can differ slightly.
constexpr int length_chords = 10;
constexpr int lattice_side = 316;  // the whole part of the square root of the table size

float dist(const float* a, const float* b)
{
  const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void normalise(float v[3])
{
  const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector stays zero instead of being divided by its length, so coinciding points give a
  // zero direction.
  if (l > 0)
    for (int k = 0; k < 3; ++k) v[k] /= l;
}

// Point of the quadratic (n = 3) or cubic (n = 4) piece through p.
void bezier(const float* p, int n, float t, float out[3])
{
  const float u = 1 - t;
  for (int k = 0; k < 3; ++k)
    out[k] = n == 3 ? u * u * p[k] + 2 * u * t * p[3 + k] + t * t * p[6 + k]
                    : u * u * u * p[k] + 3 * u * u * t * p[3 + k] + 3 * u * t * t * p[6 + k] + t * t * t * p[9 + k];
  // The ends are copied from the stored points, so that neighbouring pieces meet exactly, without
  // rounding.
  if (t == 0)
    for (int k = 0; k < 3; ++k) out[k] = p[k];
  if (t == 1)
    for (int k = 0; k < 3; ++k) out[k] = p[3 * (n - 1) + k];
}

// Parameter where m runs out along a Bezier piece, walked from its start
// (or its end); m is reduced by what was walked.
float bezier_rat(const float* p, int n, float& m, bool reverse)
{
  float poly = 0;
  for (int k = 0; k + 1 < n; ++k) poly += dist(p + 3 * k, p + 3 * k + 3);
  // The control polygon is at least as long as the curve, so it gives a cheap upper estimate: 95
  // with a split length of 10 gives 9 chords, and a short piece still gets one.
  const int subs = std::max(1, static_cast<int>(poly / roads_bezier_calc_split_len.value));
  for (int j = 0; j < subs; ++j) {
    const int k = reverse ? subs - 1 - j : j;
    const float ta = static_cast<float>(k) / static_cast<float>(subs);
    const float tb = static_cast<float>(k + 1) / static_cast<float>(subs);
    float a[3], b[3];
    bezier(p, n, ta, a);
    bezier(p, n, tb, b);
    const float chord = dist(a, b);
    if (m <= chord) {
      // The parameter is taken as linear along the chord. With four chords of length 10 and m = 5,
      // the forward walk gives 0.125 and the reverse walk 0.875. A chord of no length takes the
      // middle to avoid dividing by zero.
      float t = chord == 0 ? 0.5f * (ta + tb) : reverse ? tb + (ta - tb) / chord * m : ta + (tb - ta) / chord * m;
      t = std::clamp(t, ta, tb);
      m = 0;
      return t;
    }
    m -= chord;
  }
  // The piece was too short: m is still positive and carries over to the next piece, and the far
  // end is returned.
  return reverse ? 0.0f : 1.0f;
}

float straight_rat(const float* p, float& m, bool reverse)
{
  const float l = dist(p, p + 3);
  // Keeps the contract of bezier_rat: m above zero on return means go on to the next piece. A
  // distance equal to the length ends here, at the far end.
  if (m > l) {
    m -= l;
    return reverse ? 0.0f : 1.0f;
  }
  const float t = l > 0 ? m / l : 0.0f;
  m = 0;
  return reverse ? 1 - t : t;
}

// Direction of a leg into its junction, normalised.
void leg_dir_in(const road_leg& l, float out[3])
{
  const road_chain* c = l.first;
  const int n = c->last();
  // The second member says whether the leg is the chain's end or its start. The neighbouring point
  // may be a control point, which makes this the curve's tangent at the junction.
  const float* a = l.second ? c->pt(n) : c->pt(0);
  const float* b = l.second ? c->pt(n - 1) : c->pt(1);
  for (int k = 0; k < 3; ++k) out[k] = a[k] - b[k];
  normalise(out);
}

}  // namespace

// Returns -1 when no point follows. The last point counts as on-curve whatever its flag says, so
// the walk always ends there; flags 0, 1, 1, 0 lead from 0 straight to 3.
int road_chain::next_n(int i) const
{
  const int last_i = last();
  if (i + 1 >= last_i) return i + 1 == last_i ? last_i : -1;
  if (pt_flags.empty()) return i + 1;
  int k = i + 1;
  while (k < last_i && is_control(k)) ++k;
  return k;
}

// Returns -1 when no on-curve point lies before i. A chain without flags has no control points, so
// this is then simply i - 1.
int road_chain::prev_n(int i) const
{
  int k = i - 1;
  while (k >= 0 && !pt_flags.empty() && is_control(k)) --k;
  return k < 0 ? -1 : k;
}

float road_chain::get_segment_length(int i) const
{
  const int n = next_n(i);
  if (n == i + 2 || n == i + 3) {
    float sum = 0, prev[3] = {pts[3 * i], pts[3 * i + 1], pts[3 * i + 2]};
    for (int k = 1; k <= length_chords; ++k) {
      float p[3];
      bezier(pt(i), n - i + 1, static_cast<float>(k) / static_cast<float>(length_chords), p);
      sum += dist(prev, p);
      for (int c = 0; c < 3; ++c) prev[c] = p[c];
    }
    return sum;
  }
  // The last point has no piece after it and measures zero.
  if (i < 0 || i + 1 > last()) return 0.0f;
  return dist(pt(i), pt(i + 1));
}

float road_chain::get_total_length() const
{
  float l = 0;
  for (int i = 0; i >= 0 && i < last(); i = next_n(i)) l += get_segment_length(i);
  return l;
}

// Returns the on-curve index and the parameter of the piece that starts there, counted from the
// piece's start in both walking directions. For straight pieces of 10 and 20, m = 15 gives (1,
// 0.25) from either end. A distance beyond the chain gives its far end with parameter 0.
std::pair<int, float> road_chain::t_for_meters(float m, bool from_end) const
{
  if (!from_end) {
    for (int i = 0;;) {
      const int n = next_n(i);
      if (n < 0) return {i, 0.0f};
      float t;
      if (n == i + 1)
        t = straight_rat(pt(i), m, false);
      else if (n == i + 2 || n == i + 3)
        t = bezier_rat(pt(i), n - i + 1, m, false);
      else
        return {i, 0.0f};
      // The end of a piece is reported as the start of the next, so a point on the chain has one
      // form: m = 10 in the example gives (1, 0), not (0, 1).
      if (m <= 0) return t != 1 ? std::pair{i, t} : std::pair{n, 0.0f};
      i = n;
    }
  }
  for (int e = last();;) {
    if (e - 1 < 0) return {e, 0.0f};
    const int s = prev_n(e);
    float t;
    if (s == e - 1)
      t = straight_rat(pt(s), m, true);
    else if (s == e - 2 || s == e - 3)
      t = bezier_rat(pt(s), e - s + 1, m, true);
    else
      return {e, 0.0f};
    if (m <= 0) return t != 1 ? std::pair{s, t} : std::pair{e, 0.0f};
    e = s;
    // The chain's start is reached with distance left over, so the walk stops there.
    if (e == 0) return {0, 0.0f};
  }
}

// Writes the position to out[0..2] and the direction to out[3..5]. Index -1 or the last index asks
// for a chain end with its junction taken into account; (0, 0) is the same start point with the
// plain tangent.
void road_chain::get_pt_dir_for_t(int i, float t, float out[6]) const
{
  const int last_i = last();
  if (i == -1 || i == last_i) {
    const bool at_end = i == last_i;
    const float* p = at_end ? pt(last_i) : pt(0);
    const float* q = at_end ? pt(last_i - 1) : pt(1);
    float d[3];
    // Pointing along the chain at its start, into the end junction at its end.
    for (int k = 0; k < 3; ++k) d[k] = at_end ? p[k] - q[k] : q[k] - p[k];
    normalise(d);
    for (int k = 0; k < 3; ++k) out[k] = p[k], out[3 + k] = d[k];
    const road_junction* j = at_end ? end_junction : start_junction;
    if (j == nullptr) return;
    // The threshold is the first value to beat, so the best aligned leg above it wins. With 0.9
    // and legs at 0.95 and -0.97, the second is taken, turned round.
    float best = roads_min_dot_for_mitre.value;
    for (const road_leg& l : j->legs) {
      // Skips this very end, but not the chain's other end when a loop returns to the same
      // junction.
      if (l.first == this && l.second == at_end) continue;
      float o[3];
      leg_dir_in(l, o);
      float c = d[0] * o[0] + d[1] * o[1] + d[2] * o[2];
      // Leg directions point into the junction while d may point either way, so an opposed one is
      // flipped before comparing.
      if (c < 0) {
        c = -c;
        for (float& v : o) v = -v;
      }
      if (c > best) {
        best = c;
        for (int k = 0; k < 3; ++k) out[3 + k] = o[k];
      }
    }
    return;
  }
  const int n = next_n(i);
  const float* p = pt(i);
  float d[3];
  if (n == i + 2) {
    bezier(p, 3, t, out);
    for (int k = 0; k < 3; ++k) {
      const float p0 = p[k], p1 = p[3 + k], p2 = p[6 + k];
      // The derivative of the quadratic; at the ends it reduces to twice the first or last side of
      // the control polygon.
      d[k] = t == 0 ? 2 * (p1 - p0) : t == 1 ? 2 * (p2 - p1) : 2 * t * (p2 - 2 * p1 + p0) + 2 * (p1 - p0);
    }
  } else if (n == i + 3) {
    bezier(p, 4, t, out);
    for (int k = 0; k < 3; ++k) {
      const float p0 = p[k], p1 = p[3 + k], p2 = p[6 + k], p3 = p[9 + k];
      d[k] = t == 0   ? 3 * (p1 - p0)
             : t == 1 ? 3 * (p3 - p2)
                      : 3 * t * t * (p3 + 3 * p1 - p0 - 3 * p2) + 2 * t * (3 * p0 - 6 * p1 + 3 * p2) + 3 * (p1 - p0);
    }
  } else {
    const float* q = pt(std::min(i + 1, last_i));
    for (int k = 0; k < 3; ++k) {
      const float v = p[k] + (q[k] - p[k]) * t;
      // Rounding must not push the point outside the span of its two ends.
      out[k] = std::clamp(v, std::min(p[k], q[k]), std::max(p[k], q[k]));
      d[k] = q[k] - p[k];
    }
  }
  normalise(d);
  for (int k = 0; k < 3; ++k) out[3 + k] = d[k];
}

void road_chain::get_pt_dir_for_meters(float m, bool from_end, float out[6]) const
{
  auto [i, t] = t_for_meters(m, from_end);
  // At an inner point the direction of the arriving piece is used, not the leaving one. This also
  // turns the last index into the end of the last piece, so the junction branch is not entered
  // from here.
  if (i > 0 && t == 0) {
    i = prev_n(i);
    t = 1;
  }
  get_pt_dir_for_t(i, t, out);
  if (from_end)
    for (int k = 3; k < 6; ++k) out[k] = -out[k];
}

float road_chain::get_chain_noise_seed_() const
{
  if (pts.size() < 3) return 0.0f;
  const float f = roads_noise_freq.value;
  // Negative coordinates are mirrored, which keeps the table index from going below zero. The
  // comparisons below are negated so that a NaN fails them too.
  const float u = std::fabs(pts[0] / f), v = std::fabs(pts[2] / f);
  // Far beyond a tile the lattice repeats; the seed stays defined.
  if (!(u < 1.0e9f) || !(v < 1.0e9f)) return 0.0f;
  const auto iu = static_cast<long long>(u), iv = static_cast<long long>(v);
  const float fu = u - static_cast<float>(iu), fv = v - static_cast<float>(iv);
  // Lattice rows lie 316 entries apart, so cell (2, 1) reads entry 318 before wrapping. The four
  // corners are then blended by the fractions fu and fv.
  auto V = [](long long a, long long b) { return randrat[(b * lattice_side + a) % randrat_size]; };
  const float s = ((1 - fu) * V(iu, iv) + fu * V(iu + 1, iv)) * (1 - fv) +
                  ((1 - fu) * V(iu, iv + 1) + fu * V(iu + 1, iv + 1)) * fv;
  return std::fabs(2 * s - 1);
}

namespace {

void lerp3(const float* a, const float* b, float t, float* out)
{
  for (int k = 0; k < 3; ++k) out[k] = a[k] + (b[k] - a[k]) * t;
}

// Cuts the piece starting at on-curve point i at t, keeping its part from
// t on, and joins the chain's start point to it in a straight line.
void trim_start(road_chain& c, int i, float t)
{
  // Saved first, because cutting the first piece overwrites point 0.
  const float S[3] = {c.pts[0], c.pts[1], c.pts[2]};
  const std::uint8_t f = c.pt_flags.empty() ? 0 : c.pt_flags[0];
  if (t != 0) {
    const int n = c.next_n(i);
    float* p = &c.pts[3 * static_cast<std::size_t>(i)];
    if (n == i + 1) {
      float q[3];
      lerp3(p, p + 3, t, q);
      std::copy(q, q + 3, p);
    } else if (n == i + 2) {
      // Subdivision keeps the curve's shape: for 0, 10, 40 at t = 0.5 the rest is 15, 25, 40. The
      // old end point stays.
      float b[3], p1[3];
      bezier(p, 3, t, b);
      lerp3(p + 3, p + 6, t, p1);
      std::copy(b, b + 3, p);
      std::copy(p1, p1 + 3, p + 3);
    } else if (n == i + 3) {
      // The cubic's remainder is the cut point, p123, p23 and the old end. All are computed before
      // p is overwritten.
      float b[3], p12[3], p23[3], p123[3];
      bezier(p, 4, t, b);
      lerp3(p + 3, p + 6, t, p12);
      lerp3(p + 6, p + 9, t, p23);
      lerp3(p12, p23, t, p123);
      std::copy(b, b + 3, p);
      std::copy(p123, p123 + 3, p + 3);
      std::copy(p23, p23 + 3, p + 6);
    }
  }
  // With i at 0 the cut point has taken the start's place, so the start goes in before it. With i
  // = 3, points 1 and 2 are dropped; with i = 1 the two are already neighbours.
  if (i == 0) {
    c.pts.insert(c.pts.begin(), S, S + 3);
    if (!c.pt_flags.empty()) c.pt_flags.insert(c.pt_flags.begin(), f);
  } else if (i >= 2) {
    c.pts.erase(c.pts.begin() + 3, c.pts.begin() + 3 * i);
    if (c.pt_flags.size() > static_cast<std::size_t>(i))
      c.pt_flags.erase(c.pt_flags.begin() + 1, c.pt_flags.begin() + i);
  }
}

void reverse_chain(road_chain& c)
{
  const int n = c.last() + 1;
  for (int a = 0, b = n - 1; a < b; ++a, --b)
    for (int k = 0; k < 3; ++k)
      std::swap(c.pts[3 * static_cast<std::size_t>(a) + k], c.pts[3 * static_cast<std::size_t>(b) + k]);
  std::reverse(c.pt_flags.begin(), c.pt_flags.end());
}

bool make_straight(road_chain& c)
{
  const int last = c.last();
  // A closed loop would shrink to a line of no length, so it is left alone.
  if (std::equal(c.pts.begin(), c.pts.begin() + 3, c.pts.begin() + 3 * last)) return false;
  const std::vector<float> ends = {c.pts[0], c.pts[1], c.pts[2], c.pts[3 * static_cast<std::size_t>(last)],
                                   c.pts[3 * static_cast<std::size_t>(last) + 1],
                                   c.pts[3 * static_cast<std::size_t>(last) + 2]};
  c.pts = ends;
  if (c.pt_flags.size() > 2) c.pt_flags = {c.pt_flags.front(), c.pt_flags.back()};
  return true;
}

}  // namespace

bool road_chain::straighten_road_to(bool at_end, float d)
{
  if (last() < 1) return false;
  // Less than a tenth of the chain would be left over, so all of it is straightened: with a length
  // of 100, d = 95 does this and d = 80 does not.
  if (0.9f * get_total_length() < d) return make_straight(*this);
  auto [i, t] = t_for_meters(d, at_end);
  if (!at_end) {
    if (i == last()) return make_straight(*this);
    // The stretch lies within a first piece that is already straight, so nothing changes.
    if (i == 0 && (pt_flags.empty() || next_n(0) == 1)) return false;
    trim_start(*this, i, t);
    return true;
  }
  if (i == 0 && t == 0) return make_straight(*this);
  if (i == last() && (last() < 1 || pt_flags.empty() || !is_control(last() - 1))) return false;
  reverse_chain(*this);
  // The first pair refers to the old point order, so it is worked out again on the reversed chain
  // before the start is trimmed.
  std::tie(i, t) = t_for_meters(d, false);
  trim_start(*this, i, t);
  reverse_chain(*this);
  return true;
}

// Replaces the stretch of about d at one end by a single cubic running between ref and an on-curve
// point. The direction in ref points from the end into the chain, at either end.
void road_chain::remake_curve_for_end(bool at_end, const float ref[6], float d)
{
  if (last() < 1) return;
  if (pt_flags.size() != pts.size() / 3) pt_flags.assign(pts.size() / 3, 0);
  const auto [i, t] = t_for_meters(d, at_end);
  // Whole pieces are replaced, so the cut moves to the on-curve point at or beyond d: with
  // straight pieces of 10, d = 15 from the start gives point 2.
  int k = (!at_end && t > 0) ? next_n(i) : i;
  if (k < 0) k = last();
  float q[6];
  // No piece starts at the last point, so its tangent comes from the end of the piece before.
  if (k == last())
    get_pt_dir_for_t(prev_n(last()), 1, q);
  else
    get_pt_dir_for_t(k, 0, q);
  const float* R = ref;
  const float* dR = ref + 3;
  // Handles of a third of the gap: ends 30 apart get handles of 10, which on a straight line
  // spaces the four points evenly.
  const float h = std::sqrt((R[0] - q[0]) * (R[0] - q[0]) + (R[1] - q[1]) * (R[1] - q[1]) + (R[2] - q[2]) * (R[2] - q[2])) / 3;
  std::vector<float> np;
  std::vector<std::uint8_t> nf;
  if (!at_end) {
    const std::uint8_t f = pt_flags.front();
    np = {R[0], R[1], R[2], R[0] + h * dR[0], R[1] + h * dR[1], R[2] + h * dR[2],
          q[0] - h * q[3], q[1] - h * q[4], q[2] - h * q[5], q[0], q[1], q[2]};
    // The handles take the end's flag with the low bit set. Point k's own flag follows with the
    // kept tail, so flags and points stay equal in number.
    nf = {f, static_cast<std::uint8_t>(f | 1), static_cast<std::uint8_t>(f | 1)};
    np.insert(np.end(), pts.begin() + 3 * (k + 1), pts.end());
    nf.insert(nf.end(), pt_flags.begin() + k, pt_flags.end());
  } else {
    const std::uint8_t fk = pt_flags[static_cast<std::size_t>(k)];
    np.assign(pts.begin(), pts.begin() + 3 * k);
    np.insert(np.end(), {q[0], q[1], q[2], q[0] + h * q[3], q[1] + h * q[4], q[2] + h * q[5],
                         R[0] + h * dR[0], R[1] + h * dR[1], R[2] + h * dR[2], R[0], R[1], R[2]});
    nf.assign(pt_flags.begin(), pt_flags.begin() + k + 1);
    nf.insert(nf.end(), {static_cast<std::uint8_t>(fk | 1), static_cast<std::uint8_t>(fk | 1), pt_flags.back()});
  }
  pts.swap(np);
  pt_flags.swap(nf);
}
