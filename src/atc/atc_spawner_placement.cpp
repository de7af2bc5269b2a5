// Where new traffic starts: at a gate, near the airport inbound, en route
// through the user's area, or slot 0 when the computer flies it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_ai_aircraft.h"
#include "atc/atc_globals.h"
#include "atc/atc_controller_link.h"
#include "atc/atc_file_flight_plan.h"
#include "atc/atc_geometry.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_spawner.h"
#include "atc/atc_utils.h"
#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "utl/random_int.h"
#include "utl/stats.h"
#include "veh/veh.h"

// The running total of departures, kept by the spawner.
extern UTL_stat atc_debug_dep;

namespace {

// About 1 / 2147483647, so draw() covers 0 to 1 where RAND_MAX is 2147483647.
constexpr float rand_unit = 4.656613e-10f;
constexpr float box_half_mtr = 27780.0f;  // 15 nm
// Kept below the spawner's 30 nm retirement distance, so an aircraft put on this circle is not
// deleted in the same frame.
constexpr float enroute_radius_nm = 28.5f;
constexpr float seed_route_nm = 30.0f;
constexpr int arrival_above_apt_ft = 6000;
constexpr float enroute_cruise_ft = 5000.0f;
constexpr float p0_above_apt_mtr = 1524.0f;

float draw() { return static_cast<float>(std::rand()) * rand_unit; }
// Draws of 0, 0.5 and 1 give centre - 27780, centre and centre + 27780 m.
float spread(float centre) { return centre - box_half_mtr + 2.0f * box_half_mtr * draw(); }

Point2 apt_lonlat(const vec_apt_struct& apt) { return ATCUtilsAptRefPoint(apt); }

float slot_vs(int slot) { return veh[static_cast<std::size_t>(slot)].acf_Vs_kts; }

// The controller of the airspace owns new airborne traffic.
void hand_to_airspace(ATCAircraft& a, flt_class* tune)
{
  // Without a link or a controller the aircraft is left as it is. A null tune leaves the radio
  // alone; otherwise the first radio gets the controller's first frequency before ownership
  // passes.
  if (gATCControllerLink == nullptr) return;
  ATCController* ctl = gATCControllerLink->FindControllerForAirspace(a);
  if (ctl == nullptr) return;
  if (tune != nullptr) tune->com_freq[0] = gATCControllerLink->GetFirstFreq(ctl);
  gATCControllerLink->AcceptOwnership(ctl, &a);
  gATCControllerLink->AdvanceAircraftRouteSegment(ctl, &a, false);
}

// A start location where another aircraft stands: the user starts at an
// airport's first one, where the first departure's count also points.
constexpr float start_taken_nm = 0.02f;  // about 37 m
bool start_taken(const vec_sta_struct& start, const ATCAircraft* placing)
{
  std::vector<ATCAircraft*> all;
  ATCAircraft::GetAll(all);
  for (const ATCAircraft* other : all)
    if (other != placing && ATCGeomDistBetweenLonLatPts(other->GetGeoPos2D(), {start.lon, start.lat}) < start_taken_nm)
      return true;
  return false;
}

float current_heading(ATCAircraft& a)
{
  const ATCFlightSegment* s = a.GetCurrentSegment();
  return s != nullptr ? static_cast<float>(s->GetHeading()) : 0.0f;
}

}  // namespace

void FindSpawnPoint(const Point2& centre, const Point2& start, const Vector2& dir, float radius_nm, Point2& out)
{
  // Solves |start + t * dir - centre| = r for t, in metres. From inside the circle the roots have
  // opposite signs and the smaller lies behind: a start at the centre, dir (0, 1) and 28.5 nm give
  // a = 1, b = 0, c = -r * r and t = -52782, a point 52782 m to the south.
  const float r = radius_nm * 1852.0f;
  const float sx = static_cast<float>(start.x - centre.x), sy = static_cast<float>(start.y - centre.y);
  const float dx = static_cast<float>(dir.dx), dy = static_cast<float>(dir.dy);
  const float a = dx * dx + dy * dy;
  const float b = 2.0f * (dx * sx + dy * sy);
  const float c = sx * sx + sy * sy - r * r;
  // Stays 0 when the line misses the circle or dir is the zero vector, so out is then the start
  // itself.
  float t = 0.0f;
  if (a == 0.0f) {
    t = b != 0.0f ? -c / b : 0.0f;
  } else {
    const float disc = b * b - 4.0f * a * c;
    if (disc == 0.0f)
      t = std::min(0.0f, -b / (2.0f * a));
    else if (disc > 0.0f)
      t = std::min((-b - std::sqrt(disc)) / (2.0f * a), (-b + std::sqrt(disc)) / (2.0f * a));
  }
  out = {start.x + t * dx, start.y + t * dy};
}

void ATCSpawner::MakeDepartureAcf(int slot, int apt_i)
{
  ATCAiAircraft* a = aiAircraft[slot];
  vec_apt_struct& dep = vec_apt[static_cast<std::size_t>(apt_i)];
  const Point2 from = apt_lonlat(dep);
  vec_apt_struct* dest = nullptr;
  ATCUtilsChooseAirport(*a, from, &dest);
  std::string text;
  std::vector<Point2> points;
  if (dest != nullptr) ATCUtilsChooseRouting(*a, from, apt_lonlat(*dest), text, points);

  // Successive departures cycle through the start locations, passing over
  // one another aircraft stands on.
  const auto d = static_cast<std::uint32_t>(static_cast<int>(atc_debug_dep.value));
  const auto n = static_cast<std::uint32_t>(dep.starts.size());
  // With 4 starts and a total of 6, (6 - 1) % 4 gives gate 1. The arithmetic is unsigned, so a
  // total of 0 wraps to 4294967295 and still yields a valid index, here 3.
  std::uint32_t gate = n != 0 ? (d - 1u) % n : 0;
  // At most n - 1 moves are made, so the search ends even when the starts are all taken; the last
  // one reached is then used.
  for (std::uint32_t tries = 1; tries < n && start_taken(dep.starts[gate], a); ++tries) gate = (gate + 1) % n;
  a->InitFlightAtGate(apt_i, static_cast<int>(gate));
  // Without a destination the aircraft stays at the gate and no plan is filed here.
  if (dest == nullptr) return;

  float course = 0.0f, dist = 0.0f;
  const Point2 to = apt_lonlat(*dest);
  magv.find_dis_crs_mag(from.y, from.x, 0.0, to.y, to.x, 0.0, &course, &dist);
  const int cruise = ATCUtilsComputeCruiseAlt(*a, dist, static_cast<int>(course));
  ATCFileFlightPlan(a, atc_flight_ifr, dep.icao, dest->icao, static_cast<float>(cruise), text);
}

void ATCSpawner::MakeArrivalAcf(int slot, int apt_i)
{
  ATCAiAircraft* a = aiAircraft[slot];
  const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(apt_i)];
  const Point2 at = apt_lonlat(apt);
  const Point3 xyz = ATCGeomLonLatEleToXYZPt({at.x, at.y, apt.elevation_mtr});
  const Point3 start =
      ATCGeomXYZToLonLatEle({spread(static_cast<float>(xyz.x)), xyz.y, spread(static_cast<float>(xyz.z))});
  const int alt_ft =
      ATCUtilsMassageAltFeet(static_cast<int>(apt.elevation_mtr * 3.2808399f) + arrival_above_apt_ft);
  // Filing and clearance come before the placement, because current_heading reads the route's
  // current segment. The plan takes feet, the placement metres.
  ATCFileFlightPlan(a, {start.x, start.y}, atc_flight_ifr, "", apt.icao, static_cast<float>(alt_ft), "");
  ATCRouteUtils::HandlePopupClearance(*a);
  a->InitFlightEnroute({start.x, start.y, static_cast<float>(alt_ft) * 0.3048f}, current_heading(*a), slot_vs(slot));
  hand_to_airspace(*a, &a->slot_flt());
}

void ATCSpawner::MakeEnrouteAcf(int slot)
{
  ATCAiAircraft* a = aiAircraft[slot];
  ATCAircraft* p0 = gP0Aircraft;
  Point2 seed;
  // The seed is a point the flight is to pass: a random distance along the user's route, at most
  // 30 nm or the distance to its end, or else a random point in the square around the user.
  // gP0Aircraft must not be null; SpawnAircraft returns early when it is.
  if (!p0->route.IsEmpty()) {
    const float d = p0->GetDistToWpt(p0->route.GetEnd());
    if (!p0->route.FindGeoPtByDist(*p0, draw() * std::min(d, seed_route_nm), seed)) seed = p0->GetGeoPos2D();
  } else {
    const Point2 here = p0->GetOGLPos2D();
    const float ex = spread(static_cast<float>(here.x)), ny = spread(static_cast<float>(here.y));
    seed = ATCGeomXZToLonLat(Point2{ex, ny});
  }
  vec_apt_struct* dest = nullptr;
  ATCUtilsChooseAirport(*a, seed, &dest);
  std::string chosen;
  std::vector<Point2> points;
  if (dest != nullptr) ATCUtilsChooseRouting(*a, seed, apt_lonlat(*dest), chosen, points);
  // The seed opens the route text, so the plan leads through it although the aircraft starts
  // elsewhere on the line.
  const std::string text = ATCUtilsLatLonToString(static_cast<float>(seed.y), static_cast<float>(seed.x)) + " " + chosen;

  const Point2 seed_xz = ATCGeomLonLatToXZPt(seed);
  // With neither a routing point nor a destination, toward equals the seed, dir becomes zero and
  // FindSpawnPoint returns the seed.
  const Point2 toward = !points.empty() ? ATCGeomLonLatToXZPt(points.front())
                        : dest != nullptr ? ATCGeomLonLatToXZPt(apt_lonlat(*dest))
                                          : seed_xz;
  const Vector2 dir = ATCUnitHeading(toward.x - seed_xz.x, toward.y - seed_xz.y);
  Point2 s_xz;
  // Backs the start up along the track to the circle around the user: a northbound flight seeded
  // at the user's position starts 28.5 nm to the south.
  FindSpawnPoint(p0->GetOGLPos2D(), seed_xz, dir, enroute_radius_nm, s_xz);
  const Point2 s = ATCGeomXZToLonLat(s_xz);
  if (dest != nullptr) {
    ATCFileFlightPlan(a, s, atc_flight_ifr, "", dest->icao, enroute_cruise_ft, text);
    ATCRouteUtils::HandlePopupClearance(*a);
  }
  // The edit stays open across placement and hand-over until FinishEdit, so no return may be added
  // in between.
  a->route.StartEdit();
  // Passing dx before dy makes 0 north and 90 east. Westward headings come out negative, so due
  // west goes from -90 to 270.
  float hdg = static_cast<float>(std::atan2(dir.dx, dir.dy) * 57.295776);
  if (hdg < 0.0f) hdg += 360.0f;
  // The start altitude is the user's own, not the cruise altitude in the plan.
  a->InitFlightEnroute({s.x, s.y, p0->GetGeoPos3D().z}, hdg, slot_vs(slot));
  hand_to_airspace(*a, &a->slot_flt());
  a->route.FinishEdit(*a);
}

void ATCSpawner::MakeP0Acf(int apt_i)
{
  ATCAiAircraft* a = aiAircraft[0];
  ATCAircraft* p0 = gP0Aircraft;
  if (a == nullptr || p0 == nullptr) return;
  // With a negative index an airborne aircraft keeps its position and airspeed. One on the ground
  // is moved to 5000 ft (1524 m) above the nearest airport, since this method starts slot 0 in
  // flight.
  if (apt_i < 0 && p0->GetOnGround()) apt_i = ATCUtilsGetNearestApt(p0->GetGeoPos2D());
  Point3 p;
  float speed = 0.0f;
  if (apt_i < 0) {
    p = p0->GetGeoPos3D();
    speed = p0->GetAirspeedKIAS();
  } else {
    const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(apt_i)];
    const Point2 at = apt_lonlat(apt);
    p = {at.x, at.y, apt.elevation_mtr + p0_above_apt_mtr};
    speed = slot_vs(0);
  }
  const float hdg = static_cast<float>(int_rand(0, 359));
  vec_apt_struct* dest = nullptr;
  ATCUtilsChooseAirport(*a, {p.x, p.y}, &dest);
  if (dest != nullptr) {
    std::string text;
    std::vector<Point2> points;
    ATCUtilsChooseRouting(*a, {p.x, p.y}, apt_lonlat(*dest), text, points);
    ATCFileFlightPlan(a, {p.x, p.y}, atc_flight_ifr, "", dest->icao, enroute_cruise_ft, text);
    ATCRouteUtils::HandlePopupClearance(*a);
  }
  a->InitFlightEnroute(p, hdg, speed);
  // Null, so this hand-over does not retune slot 0's radio, unlike those of arrivals and en-route
  // traffic.
  hand_to_airspace(*a, nullptr);
}
