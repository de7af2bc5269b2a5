// The approach tee and the vectoring of arrivals through it.
#include <cmath>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_geometry.h"
#include "atc/atc_vectoring.h"
#include "tiles/ren_debug.h"

// Nonzero makes the zone tests draw the half tee on the aircraft's side and the rollout points
// they try.
UTL_stat atc_debug_vector_tee("atc/debug/vector_tee", stat_control, 0.0f);
// Nautical miles added to the stem, arms and sides of the tee, and read only when a caller asks
// for tunables; otherwise the extensions are 0.
UTL_stat atc_debug_w1("atc/debug/vector_w1", stat_control, 1.0f);
UTL_stat atc_debug_w2("atc/debug/vector_w2", stat_control, 2.0f);
UTL_stat atc_debug_w3("atc/debug/vector_w3", stat_control, 1.0f);

namespace {

constexpr float mtr_per_nm = 1852.0f;
constexpr float kt_per_mps = 1.9438444f;
constexpr float mps_per_kt = 0.5144445f;
constexpr double deg_to_rad = 0.017453292519943295;
constexpr float debug_height_m = 1000.0f;
constexpr float min_final_nm = 3.0f;
constexpr float ils_intercept_nm = 8.0f;
constexpr float turn_pad_nm = 2.0f;
constexpr float intercept_deg = 30.0f;
constexpr float downwind_nm = 5.0f;
constexpr float jumpoff_side_nm = 10.0f;
constexpr float jumpoff_far_nm = 16.0f;
constexpr float jumpoff_side_rad = 1.5707964f;
constexpr float jumpoff_far_rad = 0.43633234f;
constexpr float straight_dot = 0.9f;

Point2 threshold_ll(const ATCRunwayEnd& e)
{
  return e.second ? Point2{e.first->end2_lon, e.first->end2_lat} : Point2{e.first->end1_lon, e.first->end1_lat};
}
Point2 far_end_ll(const ATCRunwayEnd& e)
{
  return e.second ? Point2{e.first->end1_lon, e.first->end1_lat} : Point2{e.first->end2_lon, e.first->end2_lat};
}

// With x east and y north the result is positive when b points to the left of a; the side tests
// below rest on that sign.
double cross(const Vector2& a, const Vector2& b) { return a.dx * b.dy - a.dy * b.dx; }

// Both 0 and 360 pass through unchanged, so north can come out as either.
float wrap360(float a)
{
  while (a < 0.0f) a += 360.0f;
  while (a > 360.0f) a -= 360.0f;
  return a;
}
float wrap180(float a)
{
  while (a < -180.0f) a += 360.0f;
  while (a > 180.0f) a -= 360.0f;
  return a;
}

// The arguments are east first, then north, which gives degrees clockwise from north instead of
// the mathematical angle.
float track_deg(const Vector2& v) { return wrap360(static_cast<float>(std::atan2(v.dx, v.dy) / deg_to_rad)); }

// The tee's own measures in nautical miles, u out along the centreline and
// v to the right of the landing aircraft; index as in ATCVectorTee_t.
void tee_axes(const ATCVectorTeeParams& p, Point2 t[9], float& a)
{
  // The intercept angle must not be 0, since its tangent and sine are divisors below.
  const double th = p.intercept_deg * deg_to_rad;
  const double k = 1.0 / std::tan(th) + std::tan(th) + p.turn_pad_nm;
  t[0] = {0.0, 0.0};
  t[1] = {p.final_nm, 0.0};
  t[2] = {p.intercept_nm + p.stem_ext_nm / std::sin(th), 0.0};
  // For the ILS values without extensions, k = 1.732 + 0.577 + 2 = 4.309, so the base leg lies at
  // a = 8 + 4.309 * 0.866 = 11.73 nm. The arms then reach 3.73 * 0.577 = 2.15 nm to either side,
  // and the downwind turns lie at 7.15 nm.
  a = static_cast<float>(p.intercept_nm + k * std::cos(th) + p.arm_ext_nm);
  const double arm = (a - t[2].x) * std::tan(th);
  t[3] = {a, arm};
  t[4] = {a, -arm};
  t[5] = {a, t[3].y + p.downwind_nm + p.side_ext_nm};
  t[6] = {a, t[4].y - p.downwind_nm - p.side_ext_nm};
  t[7] = {a - (k + p.intercept_nm), t[5].y + p.side_ext_nm};
  t[8] = {a - (k + p.intercept_nm), t[6].y - p.side_ext_nm};
}

// Points from the threshold out along the approach, against the landing heading: landing on 090
// gives (-1, 0), due west.
Vector2 tee_direction(int hdg)
{
  const double h = hdg * deg_to_rad;
  return {-std::sin(h), -std::cos(h)};
}

void debug_line(const Point2& a, const Point2& b)
{
  if (g_ren_debug == nullptr) return;
  // The drawing's third coordinate runs opposite to north, hence the negated y.
  g_ren_debug->line_temp(static_cast<float>(a.x), debug_height_m, static_cast<float>(-a.y), 1, 1, 0,
                         static_cast<float>(b.x), debug_height_m, static_cast<float>(-b.y), 1, 1, 0);
}

void make_params(const ATCAircraft& a, bool tunables, bool ils, ATCVectorTeeParams& out)
{
  const float l = a.GetLdgPtDist();
  out.stem_ext_nm = tunables ? atc_debug_w1.value : 0.0f;
  out.arm_ext_nm = tunables ? atc_debug_w2.value : 0.0f;
  out.side_ext_nm = tunables ? atc_debug_w3.value : 0.0f;
  // The final is never shorter than 3 nm. A visual intercept lies 1 nm beyond it: a landing point
  // distance of 4 gives 4 and 5, one of 2 gives 3 and 4. The ILS intercept stays at 8.
  out.final_nm = l > min_final_nm ? l : min_final_nm;
  out.intercept_nm = ils ? ils_intercept_nm : l > min_final_nm ? l + 1.0f : min_final_nm + 1.0f;
  out.turn_pad_nm = turn_pad_nm;
  out.intercept_deg = intercept_deg;
  out.downwind_nm = downwind_nm;
}

}  // namespace

void ATCUtilsCreateVisualVectorTeeParams(const ATCAircraft& a, bool tunables, ATCVectorTeeParams& out)
{
  make_params(a, tunables, false, out);
}

void ATCUtilsCreateILSVectorTeeParams(const ATCAircraft& a, bool tunables, ATCVectorTeeParams& out)
{
  make_params(a, tunables, true, out);
}

void ATCUtilsCreateVectoringTee(const Point2& threshold, int hdg, const ATCVectorTeeParams& p, ATCVectorTee_t& out)
{
  float a = 0.0f;
  tee_axes(p, out.pts, a);
  const Point2 origin = ATCGeomLonLatToXZPt(threshold);
  for (Point2& t : out.pts) {
    // Scaled to metres before rebasing, because the origin is already in metres.
    t = {t.x * mtr_per_nm, t.y * mtr_per_nm};
    ATCGeomRebasePoint(origin, tee_direction(hdg), t);
  }
}

// Folds the tee onto the side the position lies on, so that one set of tests serves both halves.
// The order of tests matters: Final overlaps the intercept wedge and has to be tried first. With
// ILS values and no extensions, a point 14 nm out has a wedge of 6 * 0.577 = 3.46 nm, so 1 nm
// aside is Intercept (if outside the turn lead) and 5 nm aside is Base; 5 nm out, 8 nm aside is
// Downwind and 2 nm aside is Inner.
ATCVectorZoneType ATCUtilsDetermineAppVectorZone(const Point2& pos, const Vector2& vel, const ATCRunwayEnd& end,
                                                 const ATCVectorTeeParams& p, int hdg)
{
  Point2 t[9];
  float a = 0.0f;
  tee_axes(p, t, a);
  // The position in tee axes, metres turned to nautical miles, v positive
  // towards the side it lies on.
  const Point2 origin = ATCGeomLonLatToXZPt(threshold_ll(end));
  // n is d turned a quarter to the left; as d points away from the runway, that is the right of a
  // landing aircraft.
  const Vector2 d = ATCGeomUnit(tee_direction(hdg)), n{-d.dy, d.dx};
  const Vector2 rel = pos - origin;
  const double u = dot(rel, d) / mtr_per_nm, v_raw = dot(rel, n) / mtr_per_nm;
  const bool right = v_raw > 0.0;
  const double v = right ? v_raw : -v_raw;
  const Point2 base = right ? t[3] : Point2{t[4].x, -t[4].y};
  const Point2 turn = right ? t[5] : Point2{t[6].x, -t[6].y};
  const Point2 entry = right ? t[7] : Point2{t[8].x, -t[8].y};

  if (atc_debug_vector_tee.value != 0.0f) {
    auto placed = [&](const Point2& q) {
      Point2 r{q.x * mtr_per_nm, (right ? q.y : -q.y) * mtr_per_nm};
      ATCGeomRebasePoint(origin, d, r);
      return r;
    };
    debug_line(placed(t[0]), placed(t[2]));
    debug_line(placed(t[2]), placed(base));
    debug_line(placed(base), placed(turn));
  }

  // Final is as wide as the lead a 30 degree turn needs at the present speed, so faster aircraft
  // count as established from further aside. Only the speed of vel is used here, not its
  // direction.
  const double lead_nm = ATCGeomCalcTurnLead(static_cast<float>(std::hypot(vel.dx, vel.dy)) * kt_per_mps, 30.0f);
  const double tan_th = std::tan(p.intercept_deg * deg_to_rad);
  if (u > t[1].x && std::fabs(v_raw) <= lead_nm) return ATCVecZone_Final;
  const double wedge = (u - t[2].x) * tan_th;
  if (v < wedge) return ATCVecZone_Intercept;
  if (u > a && v > wedge) return ATCVecZone_Base;
  // The downwind boundary is the straight line from the turn point to the entry point, taken at
  // this u; it slopes only when there is a side extension.
  const double downwind_v = turn.y + (entry.y - turn.y) * (u - turn.x) / (entry.x - turn.x);
  if (u < a && v > downwind_v) return ATCVecZone_Downwind;
  return ATCVecZone_Inner;
}

// Inner heads away from the centreline, Downwind runs opposite to landing, Base heads back towards
// the centreline and Intercept closes on it at 30 degrees. For a left side aircraft landing on 090
// these are 000, 270, 180 and 120.
int ATCUtilsDetermineVectorTeeTurnHeading(const Point2& pos, const ATCRunwayEnd& end, int hdg, ATCVectorZoneType zone)
{
  // The side is judged from the runway's own heading, while the returned headings are built on
  // hdg.
  const double rh = (end.first->heading + (end.second ? 180.0 : 0.0)) * deg_to_rad;
  const Vector2 landing{std::sin(rh), std::cos(rh)};
  const bool left = cross(landing, pos - ATCGeomLonLatToXZPt(threshold_ll(end))) >= 0.0;
  float h;
  switch (zone) {
    case ATCVecZone_Inner: h = left ? hdg - 90.0f : hdg + 90.0f; break;
    case ATCVecZone_Downwind: h = left ? hdg + 180.0f : hdg - 180.0f; break;
    case ATCVecZone_Base: h = left ? hdg + 90.0f : hdg - 90.0f; break;
    // The 30 here goes with intercept_deg, which shapes the arms; change both together.
    case ATCVecZone_Intercept: h = left ? hdg + 30.0f : hdg - 30.0f; break;
    case ATCVecZone_Final: return hdg;
    default: return -1;
  }
  return static_cast<int>(wrap360(h));
}

// Goes from the position to the centre of the turn circle along n, then from the centre to the
// point of leaving the circle along m, each one radius long. Flying north and turning right to 090
// ends r east and r north of the start. With no turn the two steps cancel and pos comes back.
Point2 ATCUtilsFindRolloutPoint(const Point2& pos, const Vector2& vel, float new_hdg)
{
  const Vector2 u = ATCGeomUnit(vel);
  // The shorter way round decides the side; a difference of exactly +180 turns right, -180 left.
  const float turn = wrap180(new_hdg - track_deg(vel));
  const double r = ATCGeomCalcTurnRadius(static_cast<float>(std::hypot(vel.dx, vel.dy)) * kt_per_mps);
  const double h = new_hdg * deg_to_rad;
  const bool left = turn < 0.0f;
  const Vector2 n = left ? Vector2{-u.dy, u.dx} : Vector2{u.dy, -u.dx};
  const Vector2 m = left ? Vector2{std::cos(h), -std::sin(h)} : Vector2{-std::cos(h), std::sin(h)};
  return {pos.x + r * n.dx + r * m.dx, pos.y + r * n.dy + r * m.dy};
}

// Tries the zones from Final down to Inner and takes the first whose heading, once flown, rolls
// the aircraft out inside that same zone, so the zone furthest along the approach wins.
ATCVectorZoneType ATCUtilsDetermineEffectiveAppVectorZone(const Point2& pos, const Vector2& vel,
                                                          const ATCRunwayEnd& end, const ATCVectorTeeParams& p,
                                                          int hdg, float* turn)
{
  static const char* const labels[] = {"0", "1", "2", "3", "4"};
  const float track = static_cast<float>(static_cast<int>(track_deg(vel)));
  for (int z = ATCVecZone_Final; z >= ATCVecZone_Inner; --z) {
    const int h = ATCUtilsDetermineVectorTeeTurnHeading(pos, end, hdg, z);
    const Point2 q = ATCUtilsFindRolloutPoint(pos, vel, static_cast<float>(h));
    if (atc_debug_vector_tee.value != 0.0f && g_ren_debug != nullptr) {
      g_ren_debug->point_temp(static_cast<float>(q.x), debug_height_m, static_cast<float>(-q.y), 1, 1, 0);
      g_ren_debug->label_temp(static_cast<float>(q.x), debug_height_m, static_cast<float>(-q.y), labels[z]);
    }
    const ATCVectorZoneType zq = ATCUtilsDetermineAppVectorZone(q, vel, end, p, hdg);
    // Written on each try, so it ends as the size of the turn for the zone returned. When no zone
    // matches it keeps the value for Inner, although the result is then the zone of the present
    // position.
    if (turn != nullptr) *turn = std::fabs(wrap180(static_cast<float>(h) - track));
    if (zq == z) return z;
  }
  return ATCUtilsDetermineAppVectorZone(pos, vel, end, p, hdg);
}

// The approach area is a four-sided figure measured from the far end of the runway: two corners 10
// nm abeam, two at 16 nm and 25 degrees off the axis, which is 14.5 nm out and 6.8 nm aside. From
// outside it, the nearest corner is the jump-off point.
bool ATCUtilsGetJumpoffPoint(const ATCRunwayEnd& end, const Point2& pos, Point2& out)
{
  const Point2 a = ATCGeomLonLatToXZPt(threshold_ll(end)), f = ATCGeomLonLatToXZPt(far_end_ll(end));
  const Point2 p = ATCGeomLonLatToXZPt(pos);
  const Vector2 axis = a - f;
  auto corner = [&](float nm, float ang) {
    Point2 c{nm * mtr_per_nm * std::cos(ang), nm * mtr_per_nm * std::sin(ang)};
    ATCGeomRebasePoint(f, axis, c);
    return c;
  };
  const Point2 c[4] = {corner(jumpoff_side_nm, jumpoff_side_rad), corner(jumpoff_side_nm, -jumpoff_side_rad),
                       corner(jumpoff_far_nm, jumpoff_far_rad), corner(jumpoff_far_nm, -jumpoff_far_rad)};
  // The last two corners swap places to go round the outline counterclockwise; in the order of c
  // the edges would cross and the inside test would fail. A point on an edge counts as outside.
  const Point2 ring[4] = {c[0], c[1], c[3], c[2]};
  bool inside = true;
  for (int i = 0; i < 4; ++i)
    if (cross(ring[(i + 1) % 4] - ring[i], p - ring[i]) <= 0.0) inside = false;
  if (inside) return false;
  int best = 0;
  float best_d2 = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const float dx = static_cast<float>(c[i].x - p.x), dy = static_cast<float>(c[i].y - p.y);
    const float d2 = dx * dx + dy * dy;
    if (i == 0 || d2 < best_d2) {
      best = i;
      best_d2 = d2;
    }
  }
  out = ATCGeomXZToLonLat(c[best]);
  return true;
}

// Draws a line through b that halves the corner between the legs and asks whether p lies beyond
// it; a point on the line is not yet past. Without c the line is square to the leg.
bool ATCUtilsIsPtPastSeg(const Point2* a, const Point2* b, const Point2* c, const Point2* p)
{
  const Vector2 u1 = ATCGeomUnit(*b - *a);
  const Vector2 u2 = c != nullptr ? ATCGeomUnit(*c - *b) : u1;
  const float d = static_cast<float>(dot(u1, u2));
  Vector2 n;
  // Within about 26 degrees of straight on, u2 - u1 is close to zero and gives no dependable
  // direction, so the sum is used. Near a reversal the sum vanishes instead, and the line is set
  // square to u1 - u2.
  if (d >= straight_dot) {
    n = {-(u1.dy + u2.dy), u1.dx + u2.dx};
  } else if (d <= -straight_dot) {
    n = {u2.dy - u1.dy, u1.dx - u2.dx};
  } else {
    n = {u2.dx - u1.dx, u2.dy - u1.dy};
    // Flipped for right turns, so that the far side of the corner is to the right of n in both
    // cases.
    if (cross(u1, u2) <= 0.0) n = {-n.dx, -n.dy};
  }
  n = ATCGeomUnit(n);
  return n.dy * (p->x - b->x) - n.dx * (p->y - b->y) > 0.0;
}

float ATCUtilsTimeUntilThreshold(ATCAircraft& aircraft)
{
  const ATCFlightSegment* s = aircraft.GetCurrentSegment();
  if (s == nullptr || s->runway.first == nullptr) return 0.0f;
  const Point2 t = ATCGeomLonLatToXZPt(threshold_ll(s->runway)), f = ATCGeomLonLatToXZPt(far_end_ll(s->runway));
  const Point2 p = aircraft.GetOGLPos2D();
  // A nonnegative product means the aircraft is level with the threshold or on its runway side.
  if (dot(ATCGeomUnit(f - t), ATCGeomUnit(p - t)) >= 0.0) return 0.0f;
  const float speed = aircraft.GetAirspeedKIAS() * mps_per_kt;
  if (speed <= 0.0f) return 0.0f;
  // Straight-line distance at indicated airspeed, not the path still to fly: 5 nm at 120 kt is
  // 9260 / 61.7, or 150 seconds.
  return static_cast<float>(std::hypot(p.x - t.x, p.y - t.y)) / speed;
}
