#pragma once
// ATC's coordinate conversions and measures: geographic positions
// (x longitude, y latitude, degrees; z elevation in metres), local XYZ of a
// UTL_geoid frame (x east, y up, z south) and the local plane (x east,
// y north, metres). The overloads without a frame use the global one.
#include <vector>

#include "dsf/geometry_2d.h"
#include "dsf/geometry_3d.h"
#include "dsf/segment_2d.h"
#include "utl/geoid.h"

void ATCGeomLonLatEleToXYZPt(const UTL_geoid& frame, double lon, double lat, double ele, Point3& out);
void ATCGeomLonLatEleToXYZPt(double lon, double lat, double ele, Point3& out);
Point3 ATCGeomLonLatEleToXYZPt(const UTL_geoid& frame, const Point3& lle);
Point3 ATCGeomLonLatEleToXYZPt(const Point3& lle);

void ATCGeomLonLatToXZPt(const UTL_geoid& frame, double lon, double lat, Point2& out);
void ATCGeomLonLatToXZPt(double lon, double lat, Point2& out);
Point2 ATCGeomLonLatToXZPt(const UTL_geoid& frame, const Point2& ll);
Point2 ATCGeomLonLatToXZPt(const Point2& ll);

void ATCGeomXYZToLonLatEle(const UTL_geoid& frame, double x, double y, double z, Point3& out);
void ATCGeomXYZToLonLatEle(double x, double y, double z, Point3& out);
Point3 ATCGeomXYZToLonLatEle(const UTL_geoid& frame, const Point3& xyz);
Point3 ATCGeomXYZToLonLatEle(const Point3& xyz);

void ATCGeomXZToLonLat(const UTL_geoid& frame, double x, double y, Point2& out);
void ATCGeomXZToLonLat(double x, double y, Point2& out);
Point2 ATCGeomXZToLonLat(const UTL_geoid& frame, const Point2& xz);
Point2 ATCGeomXZToLonLat(const Point2& xz);

// Great-circle distances in nautical miles; elevations are ignored.
float ATCGeomDistBetweenLonLatElePts(const Point3& a, const Point3& b);
float ATCGeomDistBetweenLonLatPts(const Point2& a, const Point2& b);

struct ATCRadioVolume {
  double lon = 0.0;
  double lat = 0.0;
  float radius_nm = 0.0f;
};

struct ATCAirspacePolygon {
  std::vector<Point2> points;  // longitude, latitude
  Bbox2 bounds;
  bool convex = false;  // convex and wound counter-clockwise
  float floor = 0.0f;
  float ceiling = 0.0f;
};

struct ATCAirspace {
  std::vector<ATCAirspacePolygon> polygons;
};

bool ATCGeomIsPtInRadioVolume(const Point3& p, const ATCRadioVolume& volume);
bool ATCGeomIsPtInAirspace(const Point3& p, const ATCAirspace& airspace);

// The foot of the perpendicular from p on the segment's line, and where it
// lies (0 at the source, 1 at the target; not clamped). A segment of zero
// length projects every point to its source, at ratio 0.
Point2 ATCGeomProjectPoint(const Segment2& s, const Point2& p);
float ATCGeomRatioAlong(const Segment2& s, const Point2& p);

// Standard-rate (3 degrees a second) turn radius in metres, and the lead
// in nautical miles before a turn point for a turn of angle degrees.
float ATCGeomCalcTurnRadius(float knots);
float ATCGeomCalcTurnLead(float knots, float angle_deg);

// Boxes of (latitude, longitude) corners covering radius_nm around centre;
// two when the circle crosses the antimeridian.
std::vector<Bbox2> ATCGeomCreatePoleSafeBBoxes(const Point2& centre, double radius_nm);

// point is given along direction (first axis) and its left normal (second
// axis) from origin; it is replaced by its plane position.
void ATCGeomRebasePoint(const Point2& origin, const Vector2& direction, Point2& point);

// Unit vector as Vector2 normalisation does: exact on the axes, zero stays zero.
Vector2 ATCGeomUnit(const Vector2& v);
