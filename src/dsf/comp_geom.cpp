// The plane helpers: rectangle maps, angle sweeps, insets and thinning.
#include <cmath>
#include <numbers>

#include "dsf/comp_geom.h"

namespace {

// Exactly axial vectors stay exact (no rounding through a square root).
Vector2 normalize2(const Vector2& v)
{
  // A zero vector comes back as zero here, so the division below never sees a length of 0.
  if (v.dx == 0.0) return {0.0, v.dy > 0.0 ? 1.0 : v.dy < 0.0 ? -1.0 : 0.0};
  if (v.dy == 0.0) return {v.dx > 0.0 ? 1.0 : -1.0, 0.0};
  const double len = std::sqrt(v.dx * v.dx + v.dy * v.dy);
  return {v.dx / len, v.dy / len};
}

double squared_length(const Vector2& v) { return dot(v, v); }

// The side a->b moved left by dist.
Segment2 inset_side(const Point2& a, const Point2& b, double dist)
{
  const Vector2 d = b - a;
  // (-dy, dx) is the direction turned a quarter turn counter-clockwise, which is left. The side
  // (0,0) to (4,0) with dist 1 moves up to y = 1. A side of no length stays where it is.
  const Vector2 m = normalize2({-d.dy, d.dx}) * dist;
  return {a + m, b + m};
}

// The crossing of the infinite lines through two segments; the caller has
// ruled out parallel ones.
Point2 line_crossing(const Segment2& s, const Segment2& t)
{
  const double x1 = s.p1.x, y1 = s.p1.y, x2 = s.p2.x, y2 = s.p2.y;
  const double x3 = t.p1.x, y3 = t.p1.y, x4 = t.p2.x, y4 = t.p2.y;
  const double den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
  const double a = x1 * y2 - y1 * x2, b = x3 * y4 - y3 * x4;
  return {(a * (x3 - x4) - (x1 - x2) * b) / den, (a * (y3 - y4) - (y1 - y2) * b) / den};
}

}  // namespace

Point2 CoordTranslator::Forward(Point2 p) const
{
  // Each axis is mapped on its own: 3 in 0..10 becomes 130 in 100..200. Points outside the source
  // rectangle are extrapolated, and its width and height must not be 0.
  return {dst_min.x + (p.x - src_min.x) * (dst_max.x - dst_min.x) / (src_max.x - src_min.x),
          dst_min.y + (p.y - src_min.y) * (dst_max.y - dst_min.y) / (src_max.y - src_min.y)};
}

Point2 CoordTranslator::Reverse(Point2 p) const
{
  // The inverse of Forward, so here the destination rectangle must have a width and height other
  // than 0.
  return {src_min.x + (p.x - dst_min.x) * (src_max.x - src_min.x) / (dst_max.x - dst_min.x),
          src_min.y + (p.y - dst_min.y) * (src_max.y - src_min.y) / (dst_max.y - dst_min.y)};
}

bool Is_CCW_Between(const Vector2& a, const Vector2& b, const Vector2& c)
{
  constexpr float pi = std::numbers::pi_v<float>, two_pi = 2.0f * pi;
  float A = std::atan2(static_cast<float>(a.dy), static_cast<float>(a.dx));
  float B = std::atan2(static_cast<float>(b.dy), static_cast<float>(b.dx));
  float C = std::atan2(static_cast<float>(c.dy), static_cast<float>(c.dx));
  // Equal angles count as a full turn, so the answer is true whatever b is.
  if (A == C) return true;
  // atan2 can return -pi for a negative zero dy; moving it to +pi gives that direction a single
  // angle.
  for (float* angle : {&A, &B, &C})
    if (*angle <= -pi) *angle += two_pi;
  // Measures b and c onward from a. For 170, -170 and -90 degrees, b becomes 190 and c 270, so b
  // lies between.
  if (B < A) B += two_pi;
  if (C < A) C += two_pi;
  return A < B && B < C;
}

// Works out how much length each side loses per unit of inset; its length divided by that loss is
// the distance at which it vanishes.
double CalcMaxInset(const Polygon2& poly, const double* weights, bool is_ring)
{
  const int n = static_cast<int>(poly.size());
  const int sides = is_ring ? n : n - 1;
  double result = 0.0;
  auto weight = [weights](int k) { return weights != nullptr ? weights[k] : 1.0; };
  auto angle = [](const Point2& from, const Point2& to) {
    return static_cast<double>(std::atan2(static_cast<float>(to.y - from.y), static_cast<float>(to.x - from.x)));
  };
  for (int i = 0; i < sides; ++i) {
    const int prev = i == 0 ? n - 1 : i - 1, next = (i + 1) % n, next2 = (i + 2) % n;
    const double len = std::sqrt(squared_length(poly[static_cast<std::size_t>(next)] - poly[static_cast<std::size_t>(i)]));
    const double a_i = angle(poly[static_cast<std::size_t>(i)], poly[static_cast<std::size_t>(next)]);
    const double a_prev = angle(poly[static_cast<std::size_t>(prev)], poly[static_cast<std::size_t>(i)]);
    const double a_next = angle(poly[static_cast<std::size_t>(next)], poly[static_cast<std::size_t>(next2)]);
    // The inner angles at the two ends of the side: a left turn of 90 degrees gives 90, a right
    // turn of 90 gives 270, brought to -90 below. The negative sine then makes the side grow at
    // that corner.
    double alpha = std::numbers::pi - (a_i - a_prev), beta = std::numbers::pi - (a_next - a_i);
    if (alpha > std::numbers::pi) alpha -= 2.0 * std::numbers::pi;
    if (beta > std::numbers::pi) beta -= 2.0 * std::numbers::pi;
    // An open chain's free ends do not pull its end sides shorter.
    const double start = !is_ring && i == 0 ? 0.0
                                            : weight(prev) / std::sin(alpha) + weight(i) * std::cos(alpha) / std::sin(alpha);
    const double end = !is_ring && i == sides - 1
                           ? 0.0
                           : weight(next) / std::sin(beta) + weight(i) * std::cos(beta) / std::sin(beta);
    // Each corner takes (neighbour's weight + own weight x cos) / sin off the side. In a 4 x 4
    // square with weights 1 both ends take 1, so shrink is 2 and the side vanishes at 2.
    const double shrink = start + end;
    // A side that keeps its length or grows sets no limit.
    if (shrink > 0.0) {
      const double candidate = len / shrink;
      if (i == 0 || candidate < result) result = candidate;
    }
  }
  return result;
}

// Shifts all sides first, then makes each output corner from the two shifted sides that meet
// there. in and out must be different objects, since out is cleared before in is read.
void InsetPolygon(const Polygon2& in, const double* weights, double dist, bool is_ring, Polygon2& out,
                  inset_callback_t callback, void* ref)
{
  out.clear();
  const int n = static_cast<int>(in.size());
  auto pt = [&in](int k) { return in[static_cast<std::size_t>(k)]; };
  std::vector<Segment2> sides;
  sides.reserve(in.size());
  // The closing side from the last point to the first is built for open chains too, but is not
  // used for them.
  for (int k = 0; k < n; ++k)
    sides.push_back(inset_side(pt(k), pt((k + 1) % n), weights != nullptr ? dist * weights[k] : dist));
  int extra = 0;
  for (int k = 0; k < n; ++k) {
    const int prev = k == 0 ? n - 1 : k - 1;
    const Segment2 &sp = sides[static_cast<std::size_t>(prev)], &sk = sides[static_cast<std::size_t>(k)];
    if (!is_ring && k == 0) {
      out.push_back(sk.p1);
    } else if (!is_ring && k == n - 1) {
      // A chain of one point has taken the branch above, so n - 2 is not negative here.
      out.push_back(sides[static_cast<std::size_t>(n - 2)].p2);
    } else if (!(pt(prev) == pt((k + 1) % n))) {
      const bool parallel =
          (sk.p1.y - sk.p2.y) * (sp.p2.x - sp.p1.x) == (sp.p1.y - sp.p2.y) * (sk.p2.x - sk.p1.x);
      // Insetting the square (0,0), (4,0), (4,4), (0,4) by 1 puts point 1 where y = 1 meets x = 3,
      // at (3,1). Parallel sides have no single crossing, so the end of the previous shifted side
      // is taken.
      out.push_back(parallel ? sp.p2 : line_crossing(sp, sk));
    } else {
      // The ring doubles back here: cap the spike with the link between
      // the two inset sides, pushed out by this side's distance.
      const Segment2 cap = inset_side(sp.p2, sk.p1, weights != nullptr ? dist * weights[k] : dist);
      out.push_back(cap.p1);
      out.push_back(cap.p2);
      // Every earlier spike has added one point more, so k + extra is the index of the first cap
      // point in out. Spikes at points 1 and 3 report 1 and 4.
      if (callback != nullptr) callback(k + extra, ref);
      ++extra;
    }
  }
}

void ReducePolygon(Polygon2& poly, double max_dev_sq, double min_cos, double keep_len, double drop_len)
{
  const double keep_sq = keep_len * keep_len, drop_sq = drop_len * drop_len;
  // Removing a point gives its neighbours new neighbours, so points kept in one pass may go in the
  // next.
  for (bool removed = true; removed;) {
    removed = false;
    for (std::size_t i = 0; i < poly.size();) {
      const std::size_t n = poly.size();
      if (n < 3) return;
      const Point2 p = poly[i], q = poly[(i + n - 1) % n], s = poly[(i + 1) % n];
      // i moves on before the erase, so the point that slides into the freed place is skipped now
      // and looked at in the next pass.
      const std::size_t at = i++;
      const double before = squared_length(p - q), after = squared_length(s - p);
      bool drop = before < drop_sq || after < drop_sq;
      // A neighbour between the two lengths keeps the point: with drop_len 1 and keep_len 5, one
      // at distance 3 rules out both tests.
      if (!drop && before > keep_sq && after > keep_sq) {
        const Vector2 qs = s - q;
        // The nearest point to p on the line through its neighbours. If these coincide, the
        // division gives NaN, the comparison below fails and the point stays.
        const Point2 foot = q + qs * (dot(p - q, qs) / squared_length(qs));
        drop = squared_length(foot - p) < max_dev_sq && dot(normalize2(p - q), normalize2(s - p)) > min_cos;
      }
      if (drop) {
        poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(at));
        removed = true;
      }
    }
  }
}
