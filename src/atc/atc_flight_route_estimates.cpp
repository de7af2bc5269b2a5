// Lengths, courses, altitude and time estimates of a route, and finding or
// inserting points along it by time and by distance.
#include <algorithm>
#include <cmath>

#include "atc/atc_aircraft.h"
#include "atc/atc_flight_route.h"
#include "atc/atc_geometry.h"
#include "atc/atc_utils.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"

namespace {

constexpr float nm_per_mtr = 0.0005399568f;
constexpr float taxi_knots = 50.0f;
constexpr float airborne_knots = 300.0f;
constexpr float insert_tolerance_nm = 3.0f;

// Linear between the two points and held at the nearer end outside them: interpolate(5, 0, 0, 10,
// 100) is 50, and x = 20 gives 100. Equal x values would divide by zero, so they return the mean
// of y1 and y2.
float interpolate(float x, float x1, float y1, float x2, float y2)
{
  if (x1 == x2) return (y1 + y2) / 2.0f;
  const float y = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
  return std::clamp(y, std::min(y1, y2), std::max(y1, y2));
}

float wrap360(float a)
{
  while (a < 0.0f) a += 360.0f;
  while (a > 360.0f) a -= 360.0f;
  return a;
}

}  // namespace

float ATCRouteNow() { return xtim.total_running_time; }

Point2 ATCWaypoint::GetOGLCoords() const { return ATCGeomLonLatToXZPt(GetGeoCoords()); }

float ATCWaypoint::GetTurnHdg() const
{
  if (next == nullptr || next->dst == nullptr) return -1.0f;
  const Point2 a = GetOGLCoords(), b = next->dst->GetOGLCoords();
  // The east difference goes first, so the angle runs clockwise from north: a leg due west comes
  // out as -90 and wraps to 270.
  return wrap360(static_cast<float>(std::atan2(b.x - a.x, b.y - a.y) * 57.29577951308238));
}

float ATCFlightSegment::GetLength() const
{
  const Point2 a = src->GetOGLCoords(), b = dst->GetOGLCoords();
  return static_cast<float>(std::hypot(b.x - a.x, b.y - a.y) * nm_per_mtr);
}

std::int32_t ATCFlightSegment::GetHeading() const
{
  float course = 0.0f;
  ATCUtilsGreatCircleLeg(src->GetGeoCoords(), dst->GetGeoCoords(), nullptr, &course);
  // The cast drops the fraction after wrapping, so a sum of -2.5 becomes 357.5 and then 357.
  return static_cast<std::int32_t>(wrap360(course + magv.value));
}

void ATCFlightRoute::UpdateAltEst(ATCAircraft& aircraft)
{
  if (IsEmpty()) return;
  const float here = static_cast<float>(aircraft.GetGeoPos3D().z);
  // A start estimate already set is kept, so the profile stays anchored to it and not to the
  // aircraft's present height.
  if (start_->alt_est == atc_no_estimate) start_->alt_est = here;
  const float gradient = aircraft.GetPerformanceSpec(ATCPerf_ClimbGradient);
  for (ATCWaypoint* w = start_->GetNextPt(); w != nullptr; w = w->GetNextPt()) {
    if (w->has_min_alt && w->has_max_alt && w->min_alt == w->max_alt) {
      w->alt_est = w->min_alt;
      continue;
    }
    const ATCFlightSegment* s = w->prev;
    const float prev = s->src->alt_est == atc_no_estimate ? here : s->src->alt_est;
    const float target = s->alt_low == s->alt_high ? s->alt_low : (s->alt_low + s->alt_high) / 2.0f;
    const float delta = std::fabs(target - prev);
    // The gradient is height per nautical mile, used for descents too, so delta / gradient is the
    // distance the whole change needs. From 1000 to 3000 at 100 per mile needs 20 miles: a 5 mile
    // leg reaches 1500, and one beyond 20 levels off at 3000.
    const float change = interpolate(s->GetLength(), 0.0f, 0.0f, delta / gradient, delta);
    float v = target > prev ? prev + change : prev - change;
    if (w->has_min_alt && w->has_max_alt) {
      if (v < w->min_alt)
        v = w->min_alt;
      else if (v > w->max_alt)
        v = w->max_alt;
    } else if (w->has_min_alt) {
      v = std::max(v, w->min_alt);
    } else if (w->has_max_alt) {
      v = std::min(v, w->max_alt);
    }
    w->alt_est = v;
  }
}

void ATCFlightRoute::UpdateETAs(ATCAircraft& aircraft)
{
  if (IsEmpty()) return;
  const float now = ATCRouteNow();
  if (start_->eta == atc_no_estimate) start_->eta = now;
  for (ATCWaypoint* w = start_->GetNextPt(); w != nullptr; w = w->GetNextPt()) {
    const ATCFlightSegment* s = w->prev;
    const float low = s->has_min_speed ? s->min_speed : 0.0f;
    const float high = s->has_max_speed ? s->max_speed : airborne_knots;
    float dist, base;
    // The first leg is timed from where the aircraft is now, so the part already flown adds
    // nothing. Later legs build on the ETA just stored for their source, which is why the walk
    // runs forwards.
    if (s->src == start_) {
      dist = aircraft.GetDistToWpt(w);
      base = now;
    } else {
      dist = s->GetLength();
      base = s->src->eta;
    }
    float knots = taxi_knots;
    if (s->type != ATCSeg_Taxi) {
      const bool climb = w->alt_est > s->src->alt_est, descent = s->src->alt_est > w->alt_est;
      knots = static_cast<float>(ATCUtilsKIASToGS(
          ATCUtilsEstKIAS(static_cast<int>(airborne_knots), static_cast<int>(low), static_cast<int>(high), climb,
                          descent, aircraft.GetOperationsType()),
          aircraft.GetWxrEnvelope()));
    }
    // Miles over knots gives hours: 10 miles at 300 knots adds 120 seconds.
    w->eta = base + 3600.0f * dist / knots;
  }
}

void ATCFlightRoute::ResetInitialETA()
{
  // UpdateETAs fills the start only when it is unset, so an old start time stays until it is reset
  // here.
  if (start_ != nullptr) start_->eta = ATCRouteNow();
}

void ATCFlightRoute::ResetInitialAltEst(float alt_mtr)
{
  if (start_ != nullptr) start_->alt_est = alt_mtr;
}

bool ATCFlightRoute::FindSegByTime(float t, ATCFlightSegment*& out)
{
  // A leg covers its source ETA but not its destination ETA, so a time exactly on a waypoint picks
  // the leg leaving it. Times before the start, or from the last ETA onwards, find nothing and
  // leave out alone.
  for (ATCWaypoint* w = start_; w != nullptr && w->next != nullptr; w = w->GetNextPt())
    if (w->eta <= t && t < w->next->dst->eta) {
      out = w->next;
      return true;
    }
  return false;
}

bool ATCFlightRoute::FindGeoPtByTime(float t, Point2& out)
{
  ATCFlightSegment* s = nullptr;
  if (!FindSegByTime(t, s)) return false;
  out.x = interpolate(t, s->src->eta, static_cast<float>(s->src->lon), s->dst->eta, static_cast<float>(s->dst->lon));
  out.y = interpolate(t, s->src->eta, static_cast<float>(s->src->lat), s->dst->eta, static_cast<float>(s->dst->lat));
  return true;
}

bool ATCFlightRoute::FindSegByDist(const ATCAircraft& aircraft, float nm, ATCFlightSegment*& out)
{
  float sum = 0.0f;
  for (ATCWaypoint* w = start_; w != nullptr && w->next != nullptr; w = w->GetNextPt()) {
    // Distance counts from the aircraft, not from the start. With 4 miles to the next waypoint and
    // a 10 mile leg after it, 3 finds the first leg, 4 the second and 14 neither.
    sum += w == start_ ? aircraft.GetDistToWpt(w->next->dst) : w->next->GetLength();
    if (sum > nm) {
      out = w->next;
      return true;
    }
  }
  return false;
}

bool ATCFlightRoute::FindGeoPtByDist(const ATCAircraft& aircraft, float nm, Point2& out)
{
  ATCFlightSegment* s = nullptr;
  if (!FindSegByDist(aircraft, nm, s)) return false;
  const Point2 d = s->dst->GetOGLCoords();
  Point2 a;
  float d0, d1;
  if (s->src == start_) {
    // The aircraft may be off the leg, so distance zero is placed at its projection on the leg's
    // line. Interpolation runs in the local plane, and the result is converted back to longitude
    // and latitude.
    a = ATCGeomProjectPoint({s->src->GetOGLCoords(), d}, aircraft.GetOGLPos2D());
    d0 = 0.0f;
    d1 = aircraft.GetDistToWpt(s->dst);
  } else {
    a = s->src->GetOGLCoords();
    d0 = aircraft.GetDistToWpt(s->src);
    d1 = d0 + s->GetLength();
  }
  const Point2 p{interpolate(nm, d0, static_cast<float>(a.x), d1, static_cast<float>(d.x)),
                 interpolate(nm, d0, static_cast<float>(a.y), d1, static_cast<float>(d.y))};
  out = ATCGeomXZToLonLat(p);
  return true;
}

bool ATCFlightRoute::InsertAtDistFromEnd(float nm, ATCWaypoint*& w)
{
  if (end_ == nullptr || end_ == start_) return false;
  if (nm <= insert_tolerance_nm) {
    w = end_;
    return true;
  }
  float sum = 0.0f;
  for (ATCWaypoint* p = end_; p->prev != nullptr; p = p->prev->src) {
    ATCFlightSegment* s = p->prev;
    const float total = sum + s->GetLength();
    // The leg's near end was tested in the round before, so the far end is enough. For 20 miles
    // with legs of 12 and 15 counted from the end, neither 12 nor 27 lies within 17 to 23, so the
    // second leg is split 8 miles from its destination.
    if (nm - insert_tolerance_nm <= total && total <= nm + insert_tolerance_nm) {
      w = s->src;
      return true;
    }
    if (total > nm) {
      const float lon = interpolate(nm, sum, static_cast<float>(s->dst->lon), total, static_cast<float>(s->src->lon));
      const float lat = interpolate(nm, sum, static_cast<float>(s->dst->lat), total, static_cast<float>(s->src->lat));
      w = Split(s, lon, lat);
      return false;
    }
    sum = total;
    if (s->src == start_) break;
  }
  return false;
}

bool ATCFlightRoute::InsertAtDistFromStart(float nm, ATCWaypoint*& w)
{
  if (start_ == nullptr || end_ == start_) return false;
  if (nm <= insert_tolerance_nm) {
    w = start_;
    return true;
  }
  float sum = 0.0f;
  for (ATCWaypoint* p = start_; p->next != nullptr; p = p->next->dst) {
    ATCFlightSegment* s = p->next;
    const float total = sum + s->GetLength();
    // Asking for 10 miles with legs of 5 and 4 returns the waypoint at 9, which lies within 7 to
    // 13.
    if (nm - insert_tolerance_nm <= total && total <= nm + insert_tolerance_nm) {
      w = s->dst;
      return true;
    }
    if (total > nm) {
      const float lon = interpolate(nm, sum, static_cast<float>(s->src->lon), total, static_cast<float>(s->dst->lon));
      const float lat = interpolate(nm, sum, static_cast<float>(s->src->lat), total, static_cast<float>(s->dst->lat));
      w = Split(s, lon, lat);
      return false;
    }
    sum = total;
    if (s->dst == end_) break;
  }
  return false;
}

ATCWaypoint* ATCFlightRoute::InsertCurrentLocation(const ATCAircraft& aircraft)
{
  const Point2 p = aircraft.GetGeoPos2D();
  // start_ stays in place and the aircraft's position becomes the second waypoint. Without a first
  // leg the point is appended, and on an empty route it becomes both ends.
  if (start_ != nullptr && start_->next != nullptr) return Split(start_->next, p.x, p.y);
  InsertBack({p});
  return end_;
}
