/*
 * Converts between longitude, latitude and elevation and a local Cartesian frame on a spherical
 * earth, and works out distances, containment, turns and bounding boxes. The conversion overloads
 * funnel into one full conversion each way. Those without a frame argument read the shared geoid,
 * so local coordinates have to be converted back under the same frame that made them. Angles
 * arrive in degrees and are worked in radians.
 */
#include "atc/atc_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double deg_to_rad = 0.017453292519943278;
constexpr double rad_to_deg = 57.29577951308238;
constexpr float deg_to_rad_f = 0.017453294f;
constexpr float rad_to_deg_f = 57.295776f;
constexpr double nm_per_mtr = 0.0005399568;
constexpr double half_pi = 1.570796326794895;
constexpr double pi = 3.14159265358979;
constexpr double antimeridian_deg = 179.99999011687976;

double as_float(double v) { return static_cast<double>(static_cast<float>(v)); }

}  // namespace

void ATCGeomLonLatEleToXYZPt(const UTL_geoid& f, double lon, double lat, double ele, Point3& out)
{
  const double dl = lon * deg_to_rad - f.lon_rad;
  const double pr = lat * deg_to_rad;
  const double r = f.radius + ele;
  // a and b are offsets from the frame centre, away from the earth's axis and southwards along it.
  // Rotating them by the centre latitude gives y up and z south, with x east; the centre maps to
  // zero and a point h above it to y = h.
  const double a = r * std::cos(pr) * std::cos(dl) - f.radius * f.cos_lat;
  const double b = f.radius * f.sin_lat - r * std::sin(pr);
  out.x = as_float(r * std::cos(pr) * std::sin(dl));
  out.y = as_float(f.cos_lat * a - f.sin_lat * b);
  out.z = as_float(f.sin_lat * a + f.cos_lat * b);
}

void ATCGeomLonLatEleToXYZPt(double lon, double lat, double ele, Point3& out)
{
  ATCGeomLonLatEleToXYZPt(geoid, lon, lat, ele, out);
}

Point3 ATCGeomLonLatEleToXYZPt(const UTL_geoid& f, const Point3& lle)
{
  Point3 out;
  ATCGeomLonLatEleToXYZPt(f, lle.x, lle.y, lle.z, out);
  return out;
}

Point3 ATCGeomLonLatEleToXYZPt(const Point3& lle) { return ATCGeomLonLatEleToXYZPt(geoid, lle); }

void ATCGeomLonLatToXZPt(const UTL_geoid& f, double lon, double lat, Point2& out)
{
  Point3 p;
  ATCGeomLonLatEleToXYZPt(f, lon, lat, 0.0, p);
  // z points south, so it is negated to make the second coordinate north; the height is dropped.
  out = {p.x, -p.z};
}

void ATCGeomLonLatToXZPt(double lon, double lat, Point2& out) { ATCGeomLonLatToXZPt(geoid, lon, lat, out); }

Point2 ATCGeomLonLatToXZPt(const UTL_geoid& f, const Point2& ll)
{
  Point2 out;
  ATCGeomLonLatToXZPt(f, ll.x, ll.y, out);
  return out;
}

Point2 ATCGeomLonLatToXZPt(const Point2& ll) { return ATCGeomLonLatToXZPt(geoid, ll); }

void ATCGeomXYZToLonLatEle(const UTL_geoid& f, double x, double y, double z, Point3& out)
{
  // Undoes the rotation and adds the centre back: p is the distance from the earth's axis within
  // the centre's meridian plane, q the distance south of the equator. A point 15 degrees east of a
  // centre at 170 comes to 185, wrapped to -175.
  const double p = y * f.cos_lat + z * f.sin_lat + f.radius * f.cos_lat;
  const double q = f.cos_lat * z - f.sin_lat * y - f.radius * f.sin_lat;
  const double d = std::sqrt(x * x + p * p + q * q);
  const double lat = std::asin(-q / d) * rad_to_deg;
  double lon = std::atan2(static_cast<float>(x), static_cast<float>(p)) * rad_to_deg + f.lon_ctr;
  while (lon < -180.0) lon += 360.0;
  while (lon > 180.0) lon -= 360.0;
  out = {as_float(lon), as_float(lat), as_float(d - f.radius)};
}

void ATCGeomXYZToLonLatEle(double x, double y, double z, Point3& out) { ATCGeomXYZToLonLatEle(geoid, x, y, z, out); }

Point3 ATCGeomXYZToLonLatEle(const UTL_geoid& f, const Point3& xyz)
{
  Point3 out;
  ATCGeomXYZToLonLatEle(f, xyz.x, xyz.y, xyz.z, out);
  return out;
}

Point3 ATCGeomXYZToLonLatEle(const Point3& xyz) { return ATCGeomXYZToLonLatEle(geoid, xyz); }

void ATCGeomXZToLonLat(const UTL_geoid& f, double x, double y, Point2& out)
{
  Point3 p;
  ATCGeomXYZToLonLatEle(f, x, 0.0, -y, p);
  out = {p.x, p.y};
}

void ATCGeomXZToLonLat(double x, double y, Point2& out) { ATCGeomXZToLonLat(geoid, x, y, out); }

Point2 ATCGeomXZToLonLat(const UTL_geoid& f, const Point2& xz)
{
  Point2 out;
  ATCGeomXZToLonLat(f, xz.x, xz.y, out);
  return out;
}

Point2 ATCGeomXZToLonLat(const Point2& xz) { return ATCGeomXZToLonLat(geoid, xz); }

float ATCGeomDistBetweenLonLatElePts(const Point3& a, const Point3& b)
{
  const double p1 = a.y * deg_to_rad_f, p2 = b.y * deg_to_rad_f;
  const double l1 = a.x * -deg_to_rad_f, l2 = b.x * -deg_to_rad_f;
  // Haversine on a sphere; elevations play no part. A minute of arc counts as one nautical mile,
  // so points one degree of latitude apart give 60.
  float s1 = static_cast<float>(std::sin((p1 - p2) / 2.0));
  float s2 = static_cast<float>(std::sin((l1 - l2) / 2.0));
  s1 *= s1;
  s2 *= s2;
  const double d = 2.0 * std::asin(std::sqrt(s1 + std::cos(p1) * std::cos(p2) * s2));
  if (d == 0.0) return 0.0f;
  return static_cast<float>(d * rad_to_deg_f * 60.0);
}

float ATCGeomDistBetweenLonLatPts(const Point2& a, const Point2& b)
{
  return ATCGeomDistBetweenLonLatElePts({a.x, a.y, 0.0}, {b.x, b.y, 0.0});
}

bool ATCGeomIsPtInRadioVolume(const Point3& p, const ATCRadioVolume& v)
{
  const float d = ATCGeomDistBetweenLonLatElePts(p, {v.lon, v.lat, 0.0});
  return v.radius_nm >= d;  // false for a distance that is not a number
}

namespace {

bool polygon_contains(const ATCAirspacePolygon& poly, const Point3& p)
{
  if (!(poly.floor <= p.z && p.z <= poly.ceiling)) return false;
  if (p.x < poly.bounds.p1.x || p.x > poly.bounds.p2.x || p.y < poly.bounds.p1.y || p.y > poly.bounds.p2.y)
    return false;
  const std::size_t n = poly.points.size();
  if (poly.convex) {
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i) {
      const Point2& a = poly.points[i];
      const Point2& b = poly.points[(i + 1) % n];
      // The point must lie strictly left of each edge, so corners have to run counterclockwise,
      // and a point on an edge is outside.
      if (!((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0.0)) return false;
    }
    return true;
  }
  if (n < 1) return false;
  bool inside = false;
  for (std::size_t i = 0; i < n; ++i) {
    const Point2& a = poly.points[i];
    const Point2& b = poly.points[(i + 1) % n];
    // Counts the edges below the point; an odd number means inside. Leaving out the lower end of
    // each x range keeps a corner the boundary passes through from counting twice, and skips
    // vertical edges, which would divide by zero below.
    if (!(std::min(a.x, b.x) < p.x && p.x <= std::max(a.x, b.x))) continue;
    const double y = p.x == a.x ? a.y : p.x == b.x ? b.y : a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x);
    if (p.y > y) inside = !inside;
  }
  return inside;
}

}  // namespace

bool ATCGeomIsPtInAirspace(const Point3& p, const ATCAirspace& airspace)
{
  for (const ATCAirspacePolygon& poly : airspace.polygons)
    if (polygon_contains(poly, p)) return true;
  return false;
}

namespace {

// Ratio along the segment; 0 for a segment of zero length.
double ratio_along(const Segment2& s, const Point2& p)
{
  const Vector2 d = s.p2 - s.p1;
  const double len2 = dot(d, d);
  if (len2 == 0.0) return 0.0;
  return dot(p - s.p1, d) / len2;
}

}  // namespace

// The ratio is not limited to 0 to 1, so the result can lie beyond the ends: (12, 3) on the
// segment (0, 0) to (10, 0) gives (12, 0).
Point2 ATCGeomProjectPoint(const Segment2& s, const Point2& p) { return s.p1 + (s.p2 - s.p1) * ratio_along(s, p); }

float ATCGeomRatioAlong(const Segment2& s, const Point2& p) { return static_cast<float>(ratio_along(s, p)); }

float ATCGeomCalcTurnRadius(float knots)
{
  const float v = knots * 0.5144445f;
  // At 3 degrees a second a full circle takes 120 seconds, and the distance flown in that time is
  // the circumference: 250 knots is about 128.6 m/s, giving a radius of about 2456 m.
  return static_cast<float>(v * (360.0 / 3.0) / 6.28318530717958);
}

float ATCGeomCalcTurnLead(float knots, float angle_deg)
{
  // An arc tangent to both legs begins this far before the corner; 250 knots and 90 degrees give
  // about 1.33 nautical miles.
  const float lead_m = static_cast<float>(ATCGeomCalcTurnRadius(knots) * std::tan(angle_deg * deg_to_rad_f * 0.5));
  return lead_m * static_cast<float>(nm_per_mtr);
}

std::vector<Bbox2> ATCGeomCreatePoleSafeBBoxes(const Point2& centre, double radius_nm)
{
  const double pr = centre.y * deg_to_rad_f;
  const double rho = radius_nm * 1852.0 / geoid.radius;
  double pmin = pr - rho, pmax = pr + rho;
  double lmin, lmax;
  if (pmin > -half_pi && pmax < half_pi) {
    // The pole test above keeps sin(rho) below cos(pr), so asin stays defined. Meridians close up
    // with latitude: a radius of 1 degree at 60 north needs about 2 degrees of longitude each
    // side.
    const double dl = std::asin(std::sin(rho) / std::cos(pr));
    const double lr = centre.x * deg_to_rad_f;
    lmin = lr - dl;
    lmax = lr + dl;
  } else {
    pmin = std::max(as_float(pmin), -1.5707963705062866);
    pmax = std::min(as_float(pmax), 1.5707963705062866);
    lmin = -pi;
    lmax = pi;
  }
  const double k = rad_to_deg_f;
  // Corners hold latitude first and longitude second, unlike centre. Latitudes are scaled to
  // degrees in here, longitudes at the call.
  auto box = [&](double lo_lon, double hi_lon) {
    return Bbox2{{std::min(pmin, pmax) * k, std::min(lo_lon, hi_lon)}, {std::max(pmin, pmax) * k, std::max(lo_lon, hi_lon)}};
  };
  // A range across the antimeridian becomes two boxes: 177 to 181 turns into roughly 177 to 180
  // and -180 to -179.
  if (lmin < -pi) return {box((lmin + 2.0 * pi) * k, antimeridian_deg), box(-antimeridian_deg, lmax * k)};
  if (lmax > pi) return {box(lmin * k, antimeridian_deg), box(-antimeridian_deg, (lmax - 2.0 * pi) * k)};
  return {box(lmin * k, lmax * k)};
}

Vector2 ATCGeomUnit(const Vector2& v)
{
  if (v.dx == 0.0 && v.dy == 0.0) return v;
  if (v.dx == 0.0) return {0.0, v.dy > 0.0 ? 1.0 : -1.0};
  if (v.dy == 0.0) return {v.dx > 0.0 ? 1.0 : -1.0, 0.0};
  const double len = std::sqrt(v.dx * v.dx + v.dy * v.dy);
  return {v.dx / len, v.dy / len};
}

void ATCGeomRebasePoint(const Point2& origin, const Vector2& direction, Point2& point)
{
  // x counts along direction and y to its left, whatever direction's length: origin (10, 10),
  // direction (0, 5) and point (3, 2) give (8, 13). A zero direction collapses the point onto
  // origin.
  const Vector2 u = ATCGeomUnit(direction);
  const Vector2 w = ATCGeomUnit({-direction.dy, direction.dx});
  point = {origin.x + point.x * u.dx + point.y * w.dx, origin.y + point.x * u.dy + point.y * w.dy};
}
