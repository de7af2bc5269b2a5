// Radar vectors: the approach tee's legs laid into an arrival's route, the
// heading given when a vector leg begins, and when an aircraft on a plain
// vector must turn onto its next leg.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_geometry.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_utils.h"
#include "atc/atc_vectoring.h"
#include "fm/fm_mag_var.h"

namespace {

constexpr double mtr_per_nm = 1852.0;
constexpr double ft_to_mtr = 0.3048;
constexpr double mtr_to_ft = 3.28084;
constexpr double rad_to_deg = 57.29577951308232;
constexpr float mps_per_kt = 0.5144445f;
constexpr float approach_alt_above_ft = 2000.0f;
constexpr float off_course_nm = 4.0f;
constexpr int straight_on_deg = 20;
// Within this distance of the next waypoint, an aircraft whose following segment is IFR is
// released without a computed turn.
constexpr float let_loose_nm = 2.0f;
constexpr float min_lead_nm = 0.2f;
// Flying time added to the turn lead. At 180 kt it is 180 * 0.5144445 * 5 / 1852, about 0.25 nm.
constexpr float lead_allowance_sec = 5.0f;
constexpr float ils_approach_pt_nm = 6.0f;

// Positive when b points counterclockwise from a. With a unit vector as a, it is the signed
// distance of b's tip from a's line.
double cross(const Vector2& a, const Vector2& b) { return a.dx * b.dy - a.dy * b.dx; }

// The result is at least 0 and below 360; 360 itself becomes 0.
float wrap360(float a)
{
  while (a < 0.0f) a += 360.0f;
  while (a >= 360.0f) a -= 360.0f;
  return a;
}

void debug_vectors(const char* text)
{
  if (atc_debug_vectors.value > 0.0f) std::printf("%s\n", text);
}

// The heading of the runway end the pair names, 0 to 360.
float runway_heading(const ATCRunwayEnd& e)
{
  return e.second ? wrap360(e.first->heading + 180.0f) : e.first->heading;
}

Point2 threshold_ll(const ATCRunwayEnd& e)
{
  return e.second ? Point2{e.first->end2_lon, e.first->end2_lat} : Point2{e.first->end1_lon, e.first->end1_lat};
}

// Without an airport the elevation counts as 0. A field at 100 m gives 328.084 + 2000, cut to 2328
// ft before the adjustment; the metres returned are cut to a whole number too.
float approach_alt_mtr(const vec_apt_struct* apt)
{
  const int ft = static_cast<int>((apt != nullptr ? apt->elevation_mtr : 0.0f) * mtr_to_ft + approach_alt_above_ft);
  return static_cast<float>(static_cast<int>(ATCUtilsMassageAltFeet(ft) * ft_to_mtr));
}

// std::clamp needs its lower bound first, and a and b come in either order depending on the
// runway's direction.
double clamp_between(double v, double a, double b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

Point2 lonlat(const Point2& local) { return ATCGeomXZToLonLat(local); }

// The first three waypoints of the route in the local plane; false when the
// route has fewer.
bool legs(ATCAircraft& a, Point2& w0, Point2& w1, Point2& w2, ATCFlightSegment** after_w1)
{
  ATCWaypoint* p0 = a.route.GetStart();
  ATCWaypoint* p1 = p0 != nullptr ? p0->GetNextPt() : nullptr;
  ATCWaypoint* p2 = p1 != nullptr ? p1->GetNextPt() : nullptr;
  if (p2 == nullptr) return false;
  w0 = p0->GetOGLCoords();
  w1 = p1->GetOGLCoords();
  w2 = p2->GetOGLCoords();
  // Optional: the segment that leaves w1, for callers that care what kind of leg comes next.
  if (after_w1 != nullptr) *after_w1 = p1->GetNextSeg();
  return true;
}

// Unit direction of travel in the local plane, whose y runs against the 3D z axis, hence the sign
// change. With no horizontal speed the 2D velocity supplies the direction.
Vector2 ground_track(const ATCAircraft& a)
{
  const Vector3 v = a.GetVelVec3D();
  Vector2 h{v.dx, -v.dz};
  if (h.dx == 0.0 && h.dy == 0.0) h = a.GetVelVec2D();
  return ATCGeomUnit(h);
}

// Where the line through p along h meets the line through q along n;
// false for parallel lines.
bool line_meet(const Point2& p, const Vector2& h, const Point2& q, const Vector2& n, Point2& out)
{
  const double den = cross(h, n);
  if (den == 0.0) return false;
  // t is the distance along h when h is a unit vector, and it may be negative, so the point can
  // lie behind p. From (0,0) along (1,0) to the line through (5,-3) along (0,1), t is 5 and the
  // point is (5,0).
  const double t = cross(q - p, n) / den;
  out = {p.x + h.dx * t, p.y + h.dy * t};
  return true;
}

// Appends the legs an arrival still has to fly, from the tee's outer points down to the landing
// runway. The start position and velocity decide how many legs are needed. The zone is judged with
// the plain parameters, while the points come from the wide tee.
void append_tee(ATCAircraft& aircraft, const Point2& start, vec_apt_struct* apt, const ATCRunwayEnd& rwy,
                float landing_pt_dist, bool ils)
{
  ATCVectorTeeParams plain, wide;
  if (ils) {
    ATCUtilsCreateILSVectorTeeParams(aircraft, false, plain);
    ATCUtilsCreateILSVectorTeeParams(aircraft, true, wide);
  } else {
    ATCUtilsCreateVisualVectorTeeParams(aircraft, false, plain);
    ATCUtilsCreateVisualVectorTeeParams(aircraft, true, wide);
  }
  const int hdg = static_cast<int>(runway_heading(rwy));
  const Point2 s = ATCGeomLonLatToXZPt(start);
  const ATCVectorZoneType zone =
      ATCUtilsDetermineEffectiveAppVectorZone(s, aircraft.GetVelVec2D(), rwy, plain, hdg, nullptr);
  ATCVectorTee_t tee;
  ATCUtilsCreateVectoringTee(threshold_ll(rwy), hdg, wide, tee);
  const Point2* t = tee.pts;
  // Tells on which side of the line from t[2] to t[0] the start lies. Points 4, 6 and 8 serve the
  // counterclockwise side and the line itself, points 3, 5 and 7 the other side.
  const double side = (t[0].x - t[2].x) * (s.y - t[2].y) - (t[0].y - t[2].y) * (s.x - t[2].x);
  const Point2& base = side >= 0.0 ? t[4] : t[3];
  const Point2& outer = side >= 0.0 ? t[6] : t[5];
  const Point2& entry = side >= 0.0 ? t[8] : t[7];
  const float alt = approach_alt_mtr(apt);
  const std::int32_t kind = ils ? ATCVec_ILS : ATCVec_Visual;
  // Lives until the function returns, on the visual path as well, so it spans the appends below.
  ATCRouteEdit edit(aircraft);
  // These tests add up and rely on zone values rising from inner through downwind to base. A start
  // in the downwind zone skips entry and gets outer, base and t[2]; the leg number passed along
  // rises with each step and is stable whatever was skipped.
  if (zone <= ATCVecZone_Inner) ATCRouteUtils::AppendZoneVector(aircraft, lonlat(entry), alt, kind, 0, rwy);
  if (zone <= ATCVecZone_Downwind) ATCRouteUtils::AppendZoneVector(aircraft, lonlat(outer), alt, kind, 1, rwy);
  if (zone <= ATCVecZone_Base) ATCRouteUtils::AppendZoneVector(aircraft, lonlat(base), alt, kind, 2, rwy);
  ATCRouteUtils::AppendZoneVector(aircraft, lonlat(t[2]), alt, kind, 3, rwy);
  if (!ils) {
    ATCRouteUtils::AppendZoneVector(aircraft, lonlat(t[1]), alt, kind, 4, rwy);
    ATCRouteUtils::AppendRunway(aircraft, lonlat(t[0]), alt, ATCRwy_Landing, apt, rwy);
    return;
  }
  // The ILS points are placed as fractions of the line from t[0] to t[2]. With an intercept of 12
  // nm, the 6 nm approach point falls halfway; with 4 nm the ratio is 1.5 and is clamped to t[2].
  // A zero intercept leaves both points at the middle.
  const double d = plain.intercept_nm;
  Point2 a{(t[0].x + t[2].x) / 2.0, (t[0].y + t[2].y) / 2.0}, b = a;
  if (d != 0.0) {
    const double ra = ils_approach_pt_nm / d, rb = landing_pt_dist / d;
    a = {clamp_between(t[0].x + (t[2].x - t[0].x) * ra, t[0].x, t[2].x),
         clamp_between(t[0].y + (t[2].y - t[0].y) * ra, t[0].y, t[2].y)};
    b = {clamp_between(t[0].x + (t[2].x - t[0].x) * rb, t[0].x, t[2].x),
         clamp_between(t[0].y + (t[2].y - t[0].y) * rb, t[0].y, t[2].y)};
  }
  // The order is the flying order: approach, hand-off, then landing at t[0].
  ATCRouteUtils::AppendApproach(aircraft, lonlat(a), alt, apt, rwy);
  ATCRouteUtils::AppendRunway(aircraft, lonlat(b), alt, ATCRwy_ArrivalHandoff, apt, rwy);
  ATCRouteUtils::AppendRunway(aircraft, lonlat(t[0]), alt, ATCRwy_Landing, apt, rwy);
}

}  // namespace

// Adds the variation at the aircraft's position to the true heading: 355 with a variation of 10
// gives 5.
float ATCMagneticHeading(const ATCAircraft& aircraft, float true_hdg)
{
  const Point3 p = aircraft.GetGeoPos3D();
  return wrap360(true_hdg + fm_mag_var_at(static_cast<float>(p.y), static_cast<float>(p.x)));
}

// landing_pt_dist is divided by the intercept in nautical miles, so it must be in that unit; it
// sets the hand-off point.
void ATCController::CreateILSVectorTee(ATCAircraft* aircraft, const Point2& start, vec_apt_struct* apt,
                                       const ATCRunwayEnd& rwy, float landing_pt_dist)
{
  append_tee(*aircraft, start, apt, rwy, landing_pt_dist, true);
}

// landing_pt_dist has no effect here, because the visual path returns before the step that uses
// it.
void ATCController::CreateVisualVectorTee(ATCAircraft* aircraft, const Point2& start, vec_apt_struct* apt,
                                          const ATCRunwayEnd& rwy, float landing_pt_dist)
{
  append_tee(*aircraft, start, apt, rwy, landing_pt_dist, false);
}

// Called with the segment just left, which may be null. The aircraft is steered by true heading,
// while the transmission gets the magnetic one.
void ATCController::IssueTurnIfNecessary(ATCAircraft* aircraft, ATCFlightSegment* prev, ATCTxon& txon)
{
  ATCFlightSegment* c = aircraft->GetCurrentSegment();
  if (c == nullptr) return;
  if (c->type == ATCSeg_IFR) {
    // Points are issued on entering a run of IFR segments, not again at each one that follows.
    if (prev == nullptr || prev->type != ATCSeg_IFR) IssueFlyToPoints(aircraft);
    return;
  }
  if (c->type != ATCSeg_Vector) return;
  // Tee legs take their heading from where the aircraft is now. A tee leg without a runway falls
  // through to the heading stored in its source waypoint.
  if ((c->vec_subtype == ATCVec_ILS || c->vec_subtype == ATCVec_Visual) && c->runway.first != nullptr) {
    const int hdg = ATCUtilsDetermineVectorTeeTurnHeading(aircraft->GetOGLPos2D(), c->runway,
                                                          static_cast<int>(runway_heading(c->runway)), c->vector_zone);
    aircraft->FlyHdg(hdg, atc_turn_shortest);
    txon.FlyHdg(ATCMagneticHeading(*aircraft, static_cast<float>(hdg)));
    return;
  }
  const float hdg = c->GetSrcPt()->GetTurnHdg();
  aircraft->FlyHdg(static_cast<int>(hdg), atc_turn_shortest);
  // After take-off the hand-off speaks the heading.
  if (prev != nullptr && prev->type == ATCSeg_Runway && prev->rwy_subtype == ATCRwy_Takeoff) return;
  txon.FlyHdg(ATCMagneticHeading(*aircraft, hdg));
  // Following one vector with another needs no new destination, so only the heading is spoken.
  if (prev != nullptr && prev->type == ATCSeg_Vector) return;
  // Finds the first segment after the run of vectors. Only its source point is considered: if that
  // is made up or unnamed, no destination is spoken.
  for (ATCFlightSegment* s = c->GetNextSeg(); s != nullptr; s = s->GetNextSeg()) {
    if (s->type == ATCSeg_Vector) continue;
    const ATCWaypoint* w = s->GetSrcPt();
    if (w->point_kind != atc_point_made_up && !w->name.empty()) txon.VectorsTo(w->name);
    break;
  }
}

// Sorts the aircraft's position and track relative to the first two legs into a numbered zone,
// which CalculateVectorLead switches on. The first test that holds wins, so the order of the
// returns is part of the meaning. 0 means the route has fewer than three points.
int DetermineVectorZone(ATCAircraft* aircraft)
{
  Point2 w0, w1, w2;
  if (!legs(*aircraft, w0, w1, w2, nullptr)) return 0;
  const Point2 p = aircraft->GetOGLPos2D();
  const Vector2 h = ground_track(*aircraft);
  const Vector2 u = ATCGeomUnit(w1 - w0), n = ATCGeomUnit(w2 - w1);
  const double turn = cross(u, n);
  const bool neg = turn < 0.0;
  auto has_sign = [neg](double v) { return neg ? v < 0.0 : v > 0.0; };
  // Both legs are unit vectors, so these are signed distances in metres from each leg's line. The
  // aircraft is inside when both have the sign of the turn, which puts it in the corner the turn
  // cuts across.
  const double cu = cross(u, p - w0), cn = cross(n, p - w1);
  const bool inside = has_sign(cu) && has_sign(cn);
  // Track points backwards along the first leg.
  if (dot(u, h) < 0.0) return 6;
  if (cu > off_course_nm * mtr_per_nm) return inside ? 2 : 7;
  // The clamp keeps rounding from pushing the dot product past 1, where acos gives no number. The
  // cast drops fractions: 19.9 counts as 19 and is straight on, while 90.9 counts as 90 and is not
  // yet a sharp turn.
  const int angle = static_cast<int>(std::acos(std::clamp(dot(u, n), -1.0, 1.0)) * rad_to_deg);
  if (angle < straight_on_deg) return 9;
  if (angle > 90) return 8;
  if (inside) return 1;
  // A normal to the first leg, pointing away from the turn. Crossing it with the offset from w1
  // tells whether the aircraft has passed w1. With legs (1,0) and (0.6,0.8) and w1 at the origin,
  // (-100,-200) is zone 3 and (100,-200) is zone 5.
  const Vector2 m = neg ? Vector2{-u.dy, u.dx} : Vector2{u.dy, -u.dx};
  const auto turn_side = [neg](double v) { return neg ? v <= 0.0 : v > 0.0; };
  if (turn_side(cn)) return 4;
  if (turn_side(cross(m, p - w1))) return 5;
  return 3;
}

// Returns 0 to go on to the next leg now, 1 to keep waiting and 2 when the aircraft needs a
// correction. turn_degrees is written only when the computed lead is reached; the other two ways
// to return 0 leave it untouched, so the caller must set it beforehand.
unsigned char ATCController::CalculateVectorLead(ATCAircraft* aircraft, float* turn_degrees)
{
  Point2 w0, w1, w2;
  ATCFlightSegment* after = nullptr;
  // A route of fewer than three points has no next leg to turn onto.
  if (!legs(*aircraft, w0, w1, w2, &after)) return 1;
  const Point2 p = aircraft->GetOGLPos2D();
  // Comes before the zone test, so closeness to an IFR leg wins over any correction.
  if (std::hypot(p.x - w1.x, p.y - w1.y) < let_loose_nm * mtr_per_nm && after != nullptr && after->type == ATCSeg_IFR) {
    debug_vectors("CalculateVectorLead: Aircraft is \"close enough\" to his next pt which begins an IFR segment so "
                  "we'll let'em loose!");
    return 0;
  }
  const Vector2 h = ground_track(*aircraft);
  const Vector2 u = ATCGeomUnit(w1 - w0), n = ATCGeomUnit(w2 - w1);
  Point2 meet;
  // True when the present track meets the second leg's line in front of the aircraft.
  bool ahead = line_meet(p, h, w1, n, meet) && dot(meet - p, h) > 0.0;
  const auto keep_going = [] {
    debug_vectors("CalculateVectorLead: A/C headed away from course. Give him some time...");
    return static_cast<unsigned char>(1);
  };
  switch (DetermineVectorZone(aircraft)) {
    case 2: debug_vectors("CalculateVectorLead: Zone #2: A/C too far off course. Correction needed."); return 2;
    case 6: debug_vectors("CalculateVectorLead: Zone #6: A/C headed away from course. Correction needed."); return 2;
    case 7: debug_vectors("CalculateVectorLead: Zone #7: A/C too far off course. Correction needed."); return 2;
    case 3: {
      // Flips the sign for left turns, so a positive product means the track leads further from
      // the second leg's line in either case. With the second leg at (0.6,0.8) after a left turn,
      // a track of (1,0) gives -0.8 * -1 = 0.8 and needs a correction.
      const double dir = cross(u, n) <= 0.0 ? 1.0 : -1.0;
      if (cross(n, h) * dir > 0.0) {
        debug_vectors("CalculateVectorLead: Zone #3: A/C headed away from course. Correction needed.");
        return 2;
      }
      if (!ahead) return keep_going();
      break;
    }
    case 5: {
      if (ahead) {
        debug_vectors("CalculateVectorLead: Zone #5: A/C doesn't intersect course. Correction needed.");
        return 2;
      }
      const float r = ATCGeomRatioAlong(Segment2{w1, w2}, meet);
      if (r < 0.0f || r > 1.0f) {
        debug_vectors("CalculateVectorLead: Zone #5: A/C headed away from course. Correction needed.");
        return 2;
      }
      return keep_going();
    }
    // Nearly straight legs need no lead; the aircraft moves on once it is past the waypoint.
    case 9: return ATCUtilsIsPtPastSeg(&w0, &w1, &w2, &p) ? 0 : 1;
    case 8:
      // For a sharp turn the distance is taken to the first leg's line instead, and only a
      // parallel track counts as having no meeting point.
      ahead = line_meet(p, h, w0, u, meet);
      if (!ahead) return keep_going();
      break;
    default:
      if (!ahead) return keep_going();
      break;
  }
  const double dist_nm = std::hypot(meet.x - p.x, meet.y - p.y) / mtr_per_nm;
  // The turn is measured from the present track, not from the first leg, so a drifting aircraft
  // gets its real angle.
  const float angle = static_cast<float>(std::acos(std::clamp(dot(n, h), -1.0, 1.0)) * rad_to_deg);
  const float kias = aircraft->GetAirspeedKIAS();
  // The floor applies before the time allowance is added. At 180 kt the lead is therefore at least
  // 0.2 + 0.25 = 0.45 nm.
  const float lead = std::max(ATCGeomCalcTurnLead(kias, angle), min_lead_nm) +
                     static_cast<float>(kias * mps_per_kt * lead_allowance_sec / mtr_per_nm);
  // An aircraft exactly at the lead distance still waits.
  if (lead <= dist_nm) {
    if (atc_debug_vectors.value > 0.0f)
      std::printf("CalculateVectorLead: turnDeg=%f, speed=%f, lead=%f, distToSeg=%f\n", static_cast<double>(angle),
                  static_cast<double>(kias * mps_per_kt), static_cast<double>(lead), dist_nm);
    return 1;
  }
  *turn_degrees = angle;
  debug_vectors("CalculateVectorLead: Time to turn!");
  return 0;
}
