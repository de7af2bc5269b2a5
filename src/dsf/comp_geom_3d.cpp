// The space helpers: sideways insets, Bezier sampling, clipping and line
// crossings.
#include "dsf/comp_geom.h"

namespace {

// a * (1 - t) + b * t per coordinate.
Point3 lerp(const Point3& a, const Point3& b, double t)
{
  return {a.x * (1.0 - t) + b.x * t, a.y * (1.0 - t) + b.y * t, a.z * (1.0 - t) + b.z * t};
}

}  // namespace

void MoveSegLeft(const Segment3& seg, double dist, Segment3& out, const Vector3& up)
{
  // Normalizing after the cross product makes the move exactly sideways and dist long, even for a
  // sloping segment. With up (0,1,0), a segment along +x moves towards -z.
  const Vector3 left = normalize(cross(up, seg.p2 - seg.p1)) * dist;
  out = {seg.p1 + left, seg.p2 + left};
}

void InsetPolygon(const Polygon3& in, const double* weights, double dist, bool is_ring, const Vector3& up,
                  Polygon3& out)
{
  // in and out must be different objects, as out is emptied before in is read.
  out.clear();
  const int n = static_cast<int>(in.size());
  auto pt = [&in](int k) { return in[static_cast<std::size_t>(k)]; };
  auto d = [&](int k) { return weights != nullptr ? dist * weights[k] : dist; };
  std::vector<Segment3> sides(in.size());
  // As in the plane form, the closing side is computed for open chains as well but stays unused.
  for (int k = 0; k < n; ++k) MoveSegLeft({pt(k), pt((k + 1) % n)}, d(k), sides[static_cast<std::size_t>(k)], up);
  for (int k = 0; k < n; ++k) {
    const int prev = k == 0 ? n - 1 : k - 1;
    const Segment3 &sp = sides[static_cast<std::size_t>(prev)], &sk = sides[static_cast<std::size_t>(k)];
    if (!is_ring && k == 0) {
      out.push_back(sk.p1);
    } else if (!is_ring && k == n - 1) {
      out.push_back(sides[static_cast<std::size_t>(n - 2)].p2);
    } else if (!(pt(prev) == pt((k + 1) % n))) {
      // Where side k's line meets the vertical plane through side prev.
      const Vector3 normal = normalize(cross(sp.p2 - sp.p1, up));
      const Vector3 e = sk.p2 - sk.p1;
      const double ne = dot(normal, e);
      // The corner is sought along side k, so it takes its height from that side even when the two
      // moved sides pass each other at different heights. If ne is 0, side k runs parallel to the
      // plane and its own start is used.
      if (ne != 0.0)
        out.push_back(sk.p1 + e * ((dot(normal, as_vector(sp.p2)) - dot(normal, as_vector(sk.p1))) / ne));
      else
        out.push_back(sk.p1);
    } else {
      // A spike gives two points here too, so out can be longer than in, but this form does not
      // report it.
      Segment3 cap;
      MoveSegLeft({sp.p2, sk.p1}, d(k), cap, up);
      out.push_back(cap.p1);
      out.push_back(cap.p2);
    }
  }
}

void BezierCurve(const Point3& p1, const Point3& p2, bool has_c1, bool has_c2, const Point3& c1, const Point3& c2,
                 int steps, double clear_start, double clear_end, std::vector<Point3>& out)
{
  // Fewer than one step counts as one, which leaves just the two ends.
  int n = steps < 1 ? 1 : steps;
  if (!has_c1 && !has_c2) n = 1;
  // A missing control point falls back on its own end of the curve.
  const Point3 k1 = has_c1 ? c1 : p1, k2 = has_c2 ? c2 : p2;
  out.clear();
  out.push_back(p1);
  const Vector3 d = p2 - p1;
  // Both cross products are zero when the two control points lie on the line through p1 and p2.
  const Vector3 e = cross(d, k1 - p1), f = cross(d, k2 - p1);
  const bool straight = e.dx == 0.0 && e.dy == 0.0 && e.dz == 0.0 && f.dx == 0.0 && f.dy == 0.0 && f.dz == 0.0;
  if (n > 1 && !straight) {
    const double start_sq = clear_start * clear_start, end_sq = clear_end * clear_end;
    // Only inner samples are computed; the ends are copied from p1 and p2, so they carry no
    // rounding and stay whatever the clearances are.
    for (int i = 1; i < n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
      // The cubic Bernstein weights, which sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and
      // 0.125.
      const double w0 = u * u * u, w1 = 3.0f * u * u * t, w2 = 3.0f * u * t * t, w3 = t * t * t;
      const Point3 s{w0 * p1.x + w1 * k1.x + w2 * k2.x + w3 * p2.x, w0 * p1.y + w1 * k1.y + w2 * k2.y + w3 * p2.y,
                     w0 * p1.z + w1 * k1.z + w2 * k2.z + w3 * p2.z};
      if (start_sq > 0.0 && squared_length(s - p1) < start_sq) continue;
      if (end_sq > 0.0 && squared_length(s - p2) < end_sq) continue;
      out.push_back(s);
    }
  }
  out.push_back(p2);
}

void ClipToHalfPlane3(const Polygon3& in, const Plane3& plane, Polygon3& out)
{
  out.clear();
  if (in.empty()) return;
  const Vector3 n{plane.n[0], plane.n[1], plane.n[2]};
  // Only the first corner is classified directly; from there the state flips at each crossing
  // found.
  bool outside = plane.d < dot(n, as_vector(in[0]));
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Point3& a = in[i];
    const Point3& b = in[(i + 1) % in.size()];
    if (!outside) out.push_back(a);
    const double den = dot(n, b - a);
    // An edge parallel to the plane has no single crossing, and the division below would fail.
    if (den == 0.0) continue;
    // The fraction of the way from a to b at which the plane is met: n . a = 2, n . b = 6 and d =
    // 3 give 0.25.
    const double t = (plane.d - dot(n, as_vector(a))) / den;
    if (t < 0.0 || t > 1.0) continue;
    const Point3 x = lerp(a, b, t);
    if (!(x == a) && !(x == b)) out.push_back(x);
    outside = !outside;
  }
}

bool PointInPolygon3(const Polygon3& poly, const Point3& p)
{
  if (poly.size() < 3) return false;
  // Taken from the first three corners, so these must not lie on one line. It turns round with the
  // winding, which makes m below point outwards for either one.
  const Vector3 normal = normalize(cross(poly[1] - poly[0], poly[1] - poly[2]));
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Point3& a = poly[i];
    const Vector3 m = normalize(cross(normal, poly[(i + 1) % poly.size()] - a));
    // m lies in the polygon's plane, so the height of p above that plane does not count. A result
    // of 0 is on the side's line and still inside.
    if (dot(m, as_vector(p)) - dot(m, as_vector(a)) > 0.0) return false;
  }
  return true;
}

// The lines need not meet in space. A line along x through (0,3,1) and one along y through
// (2,0,5), with the junction at (0,0,2), give (2,3,2).
bool IntersectLinesAroundJunction(const Line3& a, const Line3& b, const Point3& junction, Point3& out)
{
  const Vector3 ab = cross(a.v, b.v);
  if (ab.dx == 0.0 && ab.dy == 0.0 && ab.dz == 0.0) return false;
  const Vector3 n = normalize(normalize(ab));
  // Normals of the two planes that each hold one line and the direction n.
  const Vector3 na = normalize(cross(a.v, n)), nb = normalize(cross(b.v, n));
  if (na.dx == nb.dx && na.dy == nb.dy && na.dz == nb.dz) return false;
  // The planes through each line that contain n meet in a line along D.
  const double da = dot(na, as_vector(a.p)), db = dot(nb, as_vector(b.p));
  const double aa = squared_length(na), bb = squared_length(nb), ab_dot = dot(na, nb);
  const double k = aa * bb - ab_dot * ab_dot;
  if (k == 0.0) return false;
  // Solves for the point s * na + t * nb that lies on both planes; k is the determinant and is 0
  // when the planes are parallel.
  const double s = (da * bb - db * ab_dot) / k, t = (db * aa - da * ab_dot) / k;
  const Point3 x = Point3{} + (na * s + nb * t);
  const Vector3 dir = cross(na, nb);
  const double dn = dot(dir, n);
  if (dn == 0.0) return false;
  // Slides along the common line of the planes until the point is level with junction, measured
  // along n.
  out = x + dir * ((dot(n, as_vector(junction)) - dot(n, as_vector(x))) / dn);
  return true;
}
