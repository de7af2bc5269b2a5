/*
 * Moves each stub by adding velocity times frame time to its position, with no forces in between.
 * A command from ATC only stores a mode, a path, a runway, a heading or an altitude band;
 * do_work_per_frame then picks the step function for that mode. Position and velocity are the
 * shared state: speed and heading are not stored but worked out from vel, so a step that rewrites
 * vel reads them first. The local frame has x east, y up and z south, which is why north appears
 * as -z throughout.
 */
#include "atc/atc_stub_aircraft.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "apt/apt_tables.h"
#include "atc/atc_controller_link.h"
#include "atc/atc_file_flight_plan.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_vectoring.h"
#include "fm/flt.h"
#include "sim/xtim.h"
#include "utl/debug_log.h"
#include "world/yter.h"

namespace {

constexpr double kts_to_ms = 0.5144444704055786;
constexpr float kts_to_ms_f = 0.5144445f;
constexpr float ms_to_kts = 1.9438444f;
constexpr double taxi_ms = 51.44444704055786;  // 100 kt
constexpr float takeoff_accel_kts = 6.8f;  // per second
constexpr float rotate_kts = 160.0f;
constexpr float climb_out_kts = 210.0f;
constexpr double climb_ms = 12.192;  // 2,400 ft/min
constexpr double band_ms = 9.144;    // 1,800 ft/min
constexpr float rollout_decel_kts = 8.0f;
constexpr float turn_deg_per_sec = 3.0f;
constexpr float aim_beyond_threshold_mtr = 150.0f;
constexpr const char* scenario_apt = "KBOS";
constexpr const char* scenario_route = "CELTS TAN";

float terrain_y(double x, double z) { return yter.ret_ter_y_hs(x, z, yter_checker_general); }

Point3 local_at(double lon, double lat, double ele) { return ATCGeomLonLatEleToXYZPt(Point3{lon, lat, ele}); }

// (vx, vz) made unit length, vy 0; the zero vector stays zero.
Vector3 flat_unit(const Vector3& v)
{
  const double len = std::hypot(v.dx, v.dz);
  if (len == 0.0) return {0.0, 0.0, 0.0};
  return {v.dx / len, 0.0, v.dz / len};
}

Vector3 unit3(const Vector3& v)
{
  const double len = std::sqrt(v.dx * v.dx + v.dy * v.dy + v.dz * v.dz);
  if (len == 0.0) return v;
  return {v.dx / len, v.dy / len, v.dz / len};
}

Vector3 toward(const Point3& from, const Point3& to) { return {to.x - from.x, to.y - from.y, to.z - from.z}; }
Vector3 scaled(const Vector3& v, double k) { return {v.dx * k, v.dy * k, v.dz * k}; }

// Brings an angle into 0 up to but not including 360: -90 becomes 270 and 360 becomes 0.
float wrap360(float a)
{
  while (a < 0.0f) a += 360.0f;
  while (a >= 360.0f) a -= 360.0f;
  return a;
}

Point2 flat(const Point3& p) { return {p.x, -p.z}; }

// The threshold of a runway end at elevation 0, local frame.
Point3 threshold(const ATCRunwayEnd& r, bool end)
{
  return end ? local_at(r.first->end2_lon, r.first->end2_lat, 0.0) : local_at(r.first->end1_lon, r.first->end1_lat, 0.0);
}

}  // namespace

ATC_stub_aircraft::ATC_stub_aircraft() { all_dem_aircraft.insert(this); }

ATC_stub_aircraft::~ATC_stub_aircraft() { all_dem_aircraft.erase(this); }

// Walks the live set itself, so no stub may be deleted from inside a step: its destructor erases
// it from the set and would invalidate the iterator in use here.
void ATC_stub_aircraft::update_all_stub_AI()
{
  for (ATC_stub_aircraft* s : all_dem_aircraft) s->do_work_per_frame();
}

// ---- commands

void ATC_stub_aircraft::set_path(double* lons, double* lats, int count)
{
  // Element 0 is where the stub is now and element 1 the point it heads for, so the first leg
  // starts at the stub. With count 0 only that one element remains, and the step functions that
  // need a leg are not run.
  pathPoints.assign(1, pos);
  for (int i = 0; i < count; ++i) {
    Point3 p = local_at(lons[i], lats[i], 0.0);
    p.y = terrain_y(p.x, p.z);
    pathPoints.push_back(p);
  }
}

void ATC_stub_aircraft::Taxi(double* lons, double* lats, int count)
{
  ATCPrintAcfCmd("Stub taxi\n");
  ATCAircraft::Taxi(lons, lats, count);
  mode = atc_StubMode_Taxi;
  set_path(lons, lats, count);
  if (pathPoints.size() >= 2) vel = scaled(flat_unit(toward(pos, pathPoints[1])), taxi_ms);
}

void ATC_stub_aircraft::FlyToPoints(double* lons, double* lats, int count)
{
  mode = atc_StubMode_FlyToPoints;
  // The speed comes from the old velocity, so it is read before vel is replaced below.
  const double speed = GetAirspeedKIAS() * kts_to_ms_f;
  set_path(lons, lats, count);
  if (pathPoints.size() >= 2) vel = scaled(unit3(toward(pos, pathPoints[1])), speed);
}

void ATC_stub_aircraft::Takeoff(const vec_apt_struct*, const Point3& p, const ATCRunwayEnd& runway)
{
  ATCPrintAcfCmd("Stub cleared for takeoff: %s\n", ATCRunwayEndName(runway));
  mode = atc_StubMode_Takeoff;
  rwy = runway;
  Point3 q = local_at(p.x, p.y, p.z);
  q.y = terrain_y(q.x, q.z);
  // A path with a single leg, to the line-up point. ground_step drives it; once it is passed, one
  // element is left and do_work_per_frame changes over to takeoff_roll.
  pathPoints = {pos, q};
  vel = scaled(unit3(toward(pos, q)), taxi_ms);
}

// Leaves position and velocity alone: land_step follows the direction the stub already has, so it
// must be flying toward the runway, with onGround false, when this is called.
void ATC_stub_aircraft::Land(const vec_apt_struct*, const ATCRunwayEnd& runway, ATCLandingType)
{
  ATCPrintAcfCmd("Stub cleared to land: %s\n", ATCRunwayEndName(runway));
  mode = atc_StubMode_Land;
  rwy = runway;
}

// The turn direction asked for is ignored; fly_hdg_step takes the shorter way round.
void ATC_stub_aircraft::FlyHdg(int hdg, ATCTurnDir)
{
  mode = atc_StubMode_FlyHdg;
  targetHdg = static_cast<float>(hdg);
}

void ATC_stub_aircraft::SetAlt(int low, int high)
{
  altMin = low;
  altMax = high;
}

// ---- what ATC reads

float ATC_stub_aircraft::GetAirspeedKIAS() const
{
  // Horizontal speed only, with no correction for wind or air density. Leaving out vel.dy means
  // that a climb or descent does not change the speed the step functions carry on from frame to
  // frame.
  return static_cast<float>(std::sqrt(vel.dx * vel.dx + vel.dz * vel.dz)) * ms_to_kts;
}

float ATC_stub_aircraft::GetAirspeedMach() const
{
  const flt_class& user = flt[0];
  // Indicated speed divided by the root of the density ratio gives true speed, using the air at
  // flt[0] and not at the stub. With sigma 0.25 and sound at 340 m/s, 200 kt gives 200 / (0.5 *
  // 661), about Mach 0.61. The inner max keeps a negative sigma out of the root, and the lower
  // clamp keeps the divisor above zero.
  const float f = std::clamp(std::sqrt(std::max(user.sigma, 0.0f)), 0.01f, 1.0f);
  const float a = user.speed_sound_ms;
  return a > 0.0f ? GetAirspeedKIAS() / (f * a * ms_to_kts) : 0.0f;
}

Point3 ATC_stub_aircraft::GetGeoPos3D() const
{
  Point3 g = ATCGeomXYZToLonLatEle(pos);
  if (g.x > 180.0) g.x -= 360.0;
  if (g.x < -180.0) g.x += 360.0;
  return {static_cast<float>(g.x), static_cast<float>(g.y), static_cast<float>(g.z)};
}

Point2 ATC_stub_aircraft::GetGeoPos2D() const
{
  const Point3 g = GetGeoPos3D();
  return {g.x, g.y};
}

// Spreads stubs over four type bits by number: 0 gives 4, 1 gives 8, 2 gives 16, 3 gives 32, then
// it repeats. Adding 4 before the second modulo keeps a negative number from producing a negative
// remainder.
std::int32_t ATC_stub_aircraft::GetOperationsType() const { return 1 << ((stubNumber % 4 + 4) % 4 + 2); }

wxr_envelope_class* ATC_stub_aircraft::GetWxrEnvelope() { return flt.empty() ? nullptr : &flt[0].wxr; }

std::string ATC_stub_aircraft::GetLogName() const { return "stub" + std::to_string(stubNumber) + "(" + name + ")"; }

float ATC_stub_aircraft::GetHeading() const
{
  return wrap360(static_cast<float>(std::atan2(vel.dx, -vel.dz) * 57.295776));
}

// ---- motion

bool ATC_stub_aircraft::passed_current() const
{
  // Needs at least two path points; callers check that first. The point after the current leg, if
  // there is one, goes into the test too, and null marks the last leg.
  const Point2 a = flat(pathPoints[0]), b = flat(pathPoints[1]), here = flat(pos);
  if (pathPoints.size() > 2) {
    const Point2 c = flat(pathPoints[2]);
    return ATCUtilsIsPtPastSeg(&a, &b, &c, &here);
  }
  return ATCUtilsIsPtPastSeg(&a, &b, nullptr, &here);
}

void ATC_stub_aircraft::check_parked_overlap()
{
  std::vector<ATCAircraft*> all;
  ATCAircraft::GetAll(all);
  for (ATCAircraft* o : all) {
    if (o == this) continue;
    const Vector3 d = toward(pos, o->GetOGLPos3D());
    const double r = GetRadius() + o->GetRadius();
    // Compares squared distances to save a root. Two stubs of radius 10 overlap when their centres
    // are less than 20 m apart.
    if (dot(d, d) < r * r) blocked = true;
  }
}

void ATC_stub_aircraft::ground_step(float dt)
{
  // Dropping the front point makes the target just reached the start of the next leg. The new
  // course is taken from the actual position, not from the old point, so an overshoot is corrected
  // on the next leg.
  if (passed_current()) {
    pathPoints.erase(pathPoints.begin());
    if (pathPoints.size() >= 2) {
      vel = scaled(flat_unit(toward(pos, pathPoints[1])), taxi_ms);
    } else if (mode == atc_StubMode_Takeoff && rwy.first != nullptr) {
      // Lined up: point at the far end of the runway with 1 kt. The speed must not be zero,
      // because takeoff_roll takes its direction from vel and a zero vector has none.
      vel = scaled(flat_unit(toward(pos, threshold(rwy, !rwy.second))), kts_to_ms);
    }
  }
  // Traffic: stop short of what lies ahead on the way.
  double step_scale = 1.0;
  std::vector<ATCAircraft*> all;
  ATCAircraft::GetAll(all);
  for (ATCAircraft* o : all) {
    if (o == this) continue;
    const Point3 p = o->GetOGLPos3D();
    const Vector3 v = o->GetVelVec3D();
    const bool still = v.dx == 0.0 && v.dy == 0.0 && v.dz == 0.0;
    const Vector3 rel = toward(pos, p);
    bool behind = false;
    if (still) {
      behind = dot(rel, vel) < 0.0;
    } else {
      const Vector3 a = unit3(vel), b = unit3(v);
      const Vector3 s{a.dx + b.dx, a.dy + b.dy, a.dz + b.dz};
      // For two moving aircraft, both positions are compared along the sum of their directions.
      // The sum is the same seen from either side, so unless they are exactly level only one of
      // the pair finds the other ahead and gives way.
      behind = dot(s, Vector3{p.x, p.y, p.z}) < dot(s, Vector3{pos.x, pos.y, pos.z});
    }
    const float r = 1.5f * (GetRadius() + o->GetRadius());
    // Already too close: 30 m for two stubs. The flag is raised either way, but the stub holds
    // still only if the other is not behind it.
    if (dot(rel, rel) < static_cast<double>(r) * r) {
      blocked = true;
      if (!behind) step_scale = 0.0;
      continue;
    }
    const Vector3 off = toward(p, pos);
    // Solves for the time t at which this stub, moving at vel, comes within 1.05 r of the other,
    // taken as standing still. With a stub parked 60 m straight ahead and vel at 51.4 m/s, rr is
    // 31.5, so t = 28.5 / 51.4, about 0.55, and this frame's move is cut to 55 percent.
    const double qa = dot(vel, vel), qb = 2.0 * dot(vel, off), rr = 1.05 * r;
    const double qc = dot(off, off) - rr * rr;
    const double disc = qb * qb - 4.0 * qa * qc;
    // No speed would mean dividing by zero, and a negative discriminant means the paths do not
    // meet.
    if (qa == 0.0 || disc < 0.0) continue;
    double t = (-qb - std::sqrt(disc)) / (2.0 * qa);
    if (t < 0.0) t = (std::sqrt(disc) - qb) / (2.0 * qa);
    if (t >= 0.0 && t < 1.0 && !behind) step_scale = std::min(step_scale, t);
  }
  // The hold shortens the move and leaves vel as it is, so a waiting stub keeps its direction for
  // the tests above and goes on by itself when the way is clear.
  pos.x += vel.dx * dt * step_scale;
  pos.y += vel.dy * dt * step_scale;
  pos.z += vel.dz * dt * step_scale;
  pos.y = terrain_y(pos.x, pos.z);
}

void ATC_stub_aircraft::takeoff_roll(float dt)
{
  float k = GetAirspeedKIAS();
  // From 1 kt it takes about 23 s to reach 160 kt and 7 s more to reach 210. flat_unit drops the
  // vertical part, so the climb rate is set again each frame in between. Above 210 vel is no
  // longer rewritten, and the stub climbs on at the last speed and rate.
  if (k < climb_out_kts) {
    k += takeoff_accel_kts * dt;
    vel = scaled(flat_unit(vel), k * kts_to_ms_f);
    if (k >= rotate_kts) vel.dy = climb_ms;
  }
  pos.x += vel.dx * dt;
  pos.y += vel.dy * dt;
  pos.z += vel.dz * dt;
  if (k < rotate_kts) pos.y = terrain_y(pos.x, pos.z);
}

void ATC_stub_aircraft::land_step(float dt)
{
  const float k = GetAirspeedKIAS();
  const Vector3 d = flat_unit(vel);
  if (rwy.first != nullptr) {
    const bool end = rwy.second;
    const float displaced = end ? rwy.first->end2_displaced_mtr : rwy.first->end1_displaced_mtr;
    Point3 aim = threshold(rwy, end);
    // The aim point lies past the displaced threshold, measured along the stub's own track and not
    // the runway's.
    const double along = displaced + aim_beyond_threshold_mtr;
    aim.x += d.dx * along;
    aim.z += d.dz * along;
    aim.y = terrain_y(aim.x, aim.z);
    const float h = static_cast<float>(pos.y - aim.y);
    altAgl = h;
    const double dist = std::hypot(pos.x - aim.x, aim.z - pos.z);
    // onGround latches the touchdown: once set, rising or falling terrain near the aim point
    // cannot put the stub back into the descent.
    if (h < 1.0f || onGround) {
      onGround = true;
      vel = scaled(d, (k - rollout_decel_kts * dt) * kts_to_ms_f);
      vel.dy = 0.0;
    } else {
      vel = scaled(d, k * kts_to_ms_f);
      // Descent in proportion to the distance left, worked out afresh each frame so the path ends
      // at the aim point. At 304.8 m above it, 5,706 m out and 92.6 m/s, that is about -4.9 m/s.
      vel.dy = dist > 0.0 ? (-h / dist) * std::hypot(vel.dx, vel.dz) : 0.0;
    }
  }
  pos.x += vel.dx * dt;
  pos.y += vel.dy * dt;
  pos.z += vel.dz * dt;
  if (onGround) pos.y = terrain_y(pos.x, pos.z);
}

void ATC_stub_aircraft::hold_band(double elevation)
{
  // The fraction is cut off before the comparison, so 3000.7 still counts as inside a band that
  // ends at 3000.
  const int e = static_cast<int>(elevation);
  if (altMin <= e && e <= altMax)
    vel.dy = 0.0;
  else
    vel.dy = elevation > altMax ? -band_ms : band_ms;
}

void ATC_stub_aircraft::fly_hdg_step(float dt)
{
  const float c = GetHeading();
  const float k = GetAirspeedKIAS();
  const double e = GetGeoPos3D().z;
  const float g = targetHdg;
  float n = c;
  if (c != g) {
    // Degrees to go each way. From 350 to 10, left is 340 and right is 20, so it turns right; an
    // exact 180 also goes right. When the step covers what is left, n becomes the target itself,
    // which prevents swinging back and forth across it.
    const float left = wrap360(c - g), right = wrap360(g - c);
    const float step = turn_deg_per_sec * dt;
    if (right > left)
      n = step >= left ? g : c - step;
    else
      n = step >= right ? g : c + step;
    n = wrap360(n);
  }
  const double r = n * 0.017453294;
  vel = {std::sin(r) * k * kts_to_ms_f, 0.0, -std::cos(r) * k * kts_to_ms_f};
  // Must follow the line above, which sets the vertical speed to 0.
  hold_band(e);
  pos.x += vel.dx * dt;
  pos.y += vel.dy * dt;
  pos.z += vel.dz * dt;
}

void ATC_stub_aircraft::fly_points_step(float dt)
{
  const float k = GetAirspeedKIAS();
  const double e = GetGeoPos3D().z;
  if (passed_current()) {
    pathPoints.erase(pathPoints.begin());
    // For a moment vel holds a distance in metres and not a speed; the scaling below puts it right
    // with k, which was read before the change.
    if (pathPoints.size() >= 2) vel = toward(pos, pathPoints[1]);
  }
  vel = scaled(flat_unit(vel), k * kts_to_ms_f);
  hold_band(e);
  pos.x += vel.dx * dt;
  pos.y += vel.dy * dt;
  pos.z += vel.dz * dt;
}

void ATC_stub_aircraft::do_work_per_frame()
{
  const float dt = xtim.frame_period;
  // The traffic checks only ever set this flag, so it has to be cleared at the start of each
  // frame.
  blocked = false;
  switch (mode) {
    case atc_StubMode_None:
      // A parked stub must show zero velocity, since ground_step of other stubs uses that to tell
      // standing traffic from moving.
      vel = {0.0, 0.0, 0.0};
      check_parked_overlap();
      break;
    case atc_StubMode_Taxi:
      if (pathPoints.size() >= 2) ground_step(dt);
      break;
    case atc_StubMode_Takeoff:
      if (pathPoints.size() >= 2)
        ground_step(dt);
      else
        takeoff_roll(dt);
      break;
    case atc_StubMode_Land: land_step(dt); break;
    case atc_StubMode_FlyHdg: fly_hdg_step(dt); break;
    case atc_StubMode_FlyToPoints:
      if (pathPoints.size() >= 2) fly_points_step(dt);
      break;
  }
  if (autoRequests) auto_requests();
}

// The scenario the debug placements give a ramp stub: a round trip from
// the airport of the test data, asked for by the stub itself.
void ATC_stub_aircraft::auto_requests()
{
  // Driven by status, at most one action a frame: file the plan, ask delivery for the clearance,
  // then ask ground for taxi. In any other status it waits.
  switch (status) {
    case atc_status_no_plan:
      ATCFileFlightPlan(this, atc_flight_ifr, scenario_apt, scenario_apt, 4000.0f, scenario_route);
      // A plan the navigation data cannot hold would be filed again every
      // frame: say so once and stop asking.
      if (status == atc_status_no_plan) {
        zarvex_log_write(zarvex_log_warning, "ATC", "%s: the test plan %s to %s via %s is not in the navigation data",
                         GetLogName().c_str(), scenario_apt, scenario_apt, scenario_route);
        autoRequests = false;
      }
      break;
    case atc_status_plan_filed:
    case atc_status_cleared_ifr: {
      const bool clearance = status == atc_status_plan_filed;
      // autoRequests stays set on these returns, so the stub tries again next frame until a
      // controller is found.
      if (gATCControllerLink == nullptr) return;
      ATCController* c =
          gATCControllerLink->FindBestController(*this, clearance ? atc_link_role_delivery : atc_link_role_ground);
      if (c == nullptr) return;
      // Tune first: the frequencies ATC reads from the stub all come from comFreq.
      comFreq = gATCControllerLink->GetFirstFreq(c);
      if (clearance) {
        RequestIFRClearance();
      } else {
        RequestTaxiDep();
        autoRequests = false;
      }
      break;
    }
    default: break;
  }
}
