/*
 * Builds bands of quads along a chain of points and cuts pieces off their ends. ChainToQuadStrip
 * mitres the inner turns, and the cutters then measure along each rail separately. The two cut
 * points close the removed piece and normally open what is left. A cut at the back is a front cut
 * on the reversed strip. The index arithmetic relies on an even number of points, so that each
 * rail keeps its own parity.
 */
#include "dsf/quad_strip.h"

#include <algorithm>
#include <cmath>

namespace {

// Cosine beyond which a chain counts as straight (or as turning back).
constexpr double straight_cos = 0.9995;

void push_rung(std::vector<Point3>& strip, const Point3& p, const Vector3& side, double half)
{
  strip.push_back(p + side * half);
  strip.push_back(p - side * half);
}

// The rung point on side sigma at an inner turn: where the two offset side
// planes meet the plane through p across up.
Point3 mitre_point(const Point3& p, const Vector3& s_in, const Vector3& s_out, const Vector3& up, double offset)
{
  // Each offset plane holds the points whose dot product with its side vector is c1 or c2. With p
  // at the origin, sides (0, 0, 1) and (-1, 0, 0), up along y and offset 1, c1 = c2 = 1 and k = 1,
  // so x becomes (-1, 0, 1), the inner corner of a right-angle turn.
  const double c1 = dot(s_in, as_vector(p + s_in * offset)), c2 = dot(s_out, as_vector(p + s_out * offset));
  const double ii = squared_length(s_in), oo = squared_length(s_out), io = dot(s_in, s_out);
  const double k = ii * oo - io * io;
  Point3 x = p + s_in * offset;
  Vector3 d = up;
  if (!(s_in.dx == s_out.dx && s_in.dy == s_out.dy && s_in.dz == s_out.dz) && k != 0.0) {
    x = Point3{} + (s_in * ((c1 * oo - c2 * io) / k) + s_out * ((c2 * ii - c1 * io) / k));
    d = cross(s_in, s_out);
  }
  const Vector3 u = normalize(up);
  const double du = dot(d, u);
  if (du == 0.0) return p + s_in * offset;
  // Slides x along the meeting line until it is level with p as measured along up.
  return x + d * ((dot(as_vector(p), u) - dot(as_vector(x), u)) / du);
}

double distance(const Point3& a, const Point3& b) { return std::sqrt(squared_length(a - b)); }

}  // namespace

Point3 strip_lerp(const Point3& a, const Point3& b, double t)
{
  auto mix = [t](double u, double v) { return u == v ? u : u * (1.0 - t) + v * t; };
  return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z)};
}

void ChainToQuadStrip(const std::vector<Point3>& pts, const std::vector<Vector3>& ups,
                      const std::vector<double>& widths, std::vector<Point3>& strip)
{
  const std::size_t n = pts.size();
  if (n < 2) return;
  // strip must not be the same vector as pts, which is still read below.
  strip.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const Point3& p = pts[i];
    const Vector3& up = ups[i];
    const double h = widths[i] * 0.5;
    if (i == 0 || i == n - 1) {
      const Vector3 d = i == 0 ? pts[1] - pts[0] : pts[n - 1] - pts[n - 2];
      push_rung(strip, p, normalize(cross(d, up)), h);
      continue;
    }
    const Vector3 s_in = normalize(cross(normalize(p - pts[i - 1]), up));
    const Vector3 s_out = normalize(cross(normalize(pts[i + 1] - p), up));
    const double c = dot(s_in, s_out);
    if (c > straight_cos) {
      push_rung(strip, p, s_in, h);
    } else if (c < -straight_cos) {
      // A mitre lengthens as the chain folds back, to about 63 half widths at this limit, so a
      // reversal gets two plain rungs instead.
      push_rung(strip, p, s_in, h);
      push_rung(strip, p, s_out, h);
    } else {
      strip.push_back(mitre_point(p, s_in, s_out, up, h));
      strip.push_back(mitre_point(p, s_in, s_out, up, -h));
    }
  }
}

void ReverseQuadStrip(std::vector<Point3>& strip) { std::reverse(strip.begin(), strip.end()); }

double LongerSideOfQuad(const std::vector<Point3>& strip)
{
  const Point3 &q0 = strip[0], &q1 = strip[1], &q2 = strip[2], &q3 = strip[3];
  const Vector3 odd = q1 - q3;
  // s places q0 along the odd rail, 0 at q3 and 1 at q1. With q0 at 0, q1 at -2 and both far
  // points at 10, s is 10/12 and the result is -2. Needs four points.
  const double s = dot(q0 - q3, odd) / squared_length(odd);
  if (s < 1.0) return -distance(q3 + odd * s, q1);
  const Vector3 even = q0 - q2;
  const double t = dot(q1 - q2, even) / squared_length(even);
  return distance(q2 + even * t, q0);
}

void RemoveFromQuadStripFront(std::vector<Point3>& strip, double dist, std::vector<Point3>& removed, bool square)
{
  removed.clear();
  const std::size_t n = strip.size();
  if (n < 4) return;
  double d_odd = dist, d_even = dist;
  if (square) {
    const double v = LongerSideOfQuad(strip);
    if (v < 0.0)
      d_odd = dist - v;
    else
      d_even = dist + v;
  }
  if (dist <= 0.0) return;

  // The rail segment in which the cut lies and where in it. The odd rail
  // cuts strictly beyond, the even rail at or beyond, the cut length.
  struct cut {
    std::size_t j;
    double t;
    bool found;
  };
  auto find_cut = [&strip](std::size_t first, std::size_t last_start, double length, bool at_or_beyond) {
    double acc = 0.0;
    for (std::size_t j = first; j <= last_start; j += 2) {
      const double seg = distance(strip[j], strip[j + 2]);
      // The length is above 0 here, so a segment that satisfies the test has a length above 0 and
      // the division holds.
      if (at_or_beyond ? acc + seg >= length : acc + seg > length) return cut{j, (length - acc) / seg, true};
      acc += seg;
    }
    return cut{0, 0.0, false};
  };
  const cut odd = find_cut(1, n - 3, d_odd, false);
  const cut even = find_cut(0, n - 4, d_even, true);
  if (!odd.found || !even.found) return;
  auto at = [&strip](const cut& c) {
    if (c.t == 0.0) return strip[c.j];
    if (c.t == 1.0) return strip[c.j + 2];
    return strip_lerp(strip[c.j], strip[c.j + 2], c.t);
  };
  const Point3 e = at(even), o = at(odd);
  // For rungs 10 apart and a cut of 10, even gives j = 0, t = 1 and odd gives j = 3, t = 0. Then
  // lo is 1 and hi is 3: rung 0 and the cut pair go to removed, and the pair is put back in front
  // of the rest.
  const std::size_t lo = std::min(odd.j, even.j + 1), hi = std::max(odd.j, even.j + 1);
  removed.assign(strip.begin(), strip.begin() + static_cast<std::ptrdiff_t>(lo + 1));
  removed.push_back(e);
  removed.push_back(o);
  strip.erase(strip.begin(), strip.begin() + static_cast<std::ptrdiff_t>(hi + 1));
  if ((!strip.empty() && strip[0] == e) || (strip.size() > 1 && strip[1] == o)) return;
  strip.insert(strip.begin(), {e, o});
}

void RemoveFromQuadStripBack(std::vector<Point3>& strip, double dist, std::vector<Point3>& removed, bool square)
{
  // Reversal swaps the rails as well as the ends. removed is not turned back, so it starts at the
  // strip's old back end.
  ReverseQuadStrip(strip);
  RemoveFromQuadStripFront(strip, dist, removed, square);
  ReverseQuadStrip(strip);
}
