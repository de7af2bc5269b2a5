// Aircraft and route queries, cruise altitudes, transponder codes and the
// step-descent points before a route's end.
#include <cmath>
#include <cstdio>
#include <set>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_utils.h"
#include "systems/prop_common.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

// Keeps one piece of shared state, the set of discrete transponder codes now handed out;
// everything else works on the aircraft or route passed in. A code is picked by the create step,
// reserved by the assign step and freed by the cancel step, so two picks with no assignment
// between them give the same code. The route searches walk forward from the segment after the
// start and give null when nothing fits. The step-descent builder adds waypoints to the aircraft's
// own route, then sets altitudes on the segments between them.
std::set<std::uint16_t> gTxdrCodes;

namespace {

constexpr std::uint16_t vfr_code = 1200;
constexpr std::uint16_t first_code = 4700;
// Bounds the search for a free code, so a full set ends in the VFR fallback instead of an endless
// loop.
constexpr int code_tries = 7777;
constexpr float ft_per_mtr = 3.28084f;

// Codes are kept as decimal numbers whose digits read like the dialled code, so 17 here is 0017.
// The ranges also span numbers with an 8 or 9, which the digit test in ATCUtilsIsValidTxdrCode has
// already refused.
bool is_excluded(std::uint16_t c)
{
  static const std::set<std::uint16_t> single = {0,    17,   18,   27,   64,   1200, 1202, 1400, 2000, 2100, 3000,
                                                 4000, 5000, 6000, 7000, 7001, 7004, 7010, 7500, 7600, 7615, 7700,
                                                 7777};
  return single.count(c) != 0 || (c >= 33 && c <= 47) || (c >= 4400 && c <= 4477) || (c >= 7070 && c <= 7077);
}

// The cast drops the fraction, so half is added away from zero first: 2500 gives 3000, 2499 gives
// 2000 and -2500 gives -3000.
int round_thousands(float feet)
{
  float q = feet / 1000.0f;
  q = q >= 0.0f ? q + 0.5f : q - 0.5f;
  return static_cast<int>(q) * 1000;
}

// Feet, ascending; the loop that reads the table stops at -1, so that entry must stay last.
constexpr int step_descent_alts[] = {3000, 7000, 11000, 24000, 33000, -1};

}  // namespace

// Ground contact overrides the rest. Off the ground, either speed or height is enough: a hover at
// 50 ft counts, while 10 ft at 20 knots does not yet.
bool ATCUtilsAcfIsFlying(const ATCAircraft& a)
{
  if (a.GetOnGround()) return false;
  return a.GetAirspeedKIAS() > 30.0f || a.GetAltitudeAGL() > 20.0f;
}

// The order of the tests decides the class. Weight comes first, so a rotorcraft above 255000 lb
// (about 115666 kg) is still heavy, and rotors come before engines, so a turbine helicopter is a
// helo. A bad slot, no engines or an unlisted engine type all give jets.
std::int32_t ATCUtilsGetOperationsType(int slot)
{
  constexpr float lb_per_kg = 2.204622f;
  constexpr float heavy_lb = 255000.0f;
  if (slot < 0 || static_cast<std::size_t>(slot) >= veh.size()) return atc_ops_jets;
  const veh_class& v = veh[static_cast<std::size_t>(slot)];
  if (v.acf_m_max * lb_per_kg > heavy_lb) return atc_ops_heavy;
  for (int i = 0; i < v.acf_num_prop && static_cast<std::size_t>(i) < v.prop.size(); ++i)
    if (prop_is_rotor_kind(v.prop[static_cast<std::size_t>(i)].prop_type)) return atc_ops_helos;
  if (v.acf_num_engn < 1) return atc_ops_jets;
  // One matching engine is enough, so with mixed engines the class asked for first wins, jets
  // before turboprops before props.
  auto any_engine = [&](std::initializer_list<int> types) {
    for (int i = 0; i < v.acf_num_engn && static_cast<std::size_t>(i) < v.engn.size(); ++i)
      for (int t : types)
        if (v.engn[static_cast<std::size_t>(i)].type == t) return true;
    return false;
  };
  if (any_engine({JET_LOB, JET_HIB})) return atc_ops_jets;
  if (any_engine({TRB_FRE, TRB_FIX})) return atc_ops_turboprops;
  if (any_engine({RCP_CRB, RCP_INJ})) return atc_ops_props;
  return atc_ops_jets;
}

int ATCUtilsMassageAltFeet(int feet) { return round_thousands(static_cast<float>(feet)); }

// Two fifths of the trip times the climb gradient gives a height in metres, capped by the ceiling
// and rounded to thousands of feet. With 100 m per nm over 60 nm that is 2400 m, or 7874 ft, so
// 8000; course 90 wants an odd thousand and makes it 9000.
int ATCUtilsComputeCruiseAlt(const ATCAircraft& a, float trip_nm, int course)
{
  const float g = a.GetPerformanceSpec(ATCPerf_ClimbGradient);
  const float ceiling = a.GetPerformanceSpec(ATCPerf_MaxCruiseAlt);
  const float h = g * trip_nm * 0.5f * 0.8f;
  // 914.4 m is 3000 ft, the floor for short trips.
  const float feet = h < 914.4f ? 3000.0f : std::min(h, ceiling) * ft_per_mtr;
  const int alt = round_thousands(feet);
  // A course outside 0 to 359 switches off the odd and even rule and returns the rounded altitude.
  if (course < 0 || course >= 360) return alt;
  const bool odd = (alt / 1000) % 2 != 0;
  const bool want_odd = course < 180;
  if (odd == want_odd) return alt;
  // The parity is mended upwards unless that would pass the ceiling: with a ceiling of 2600 m,
  // about 8530 ft, 8000 becomes 7000 instead of 9000.
  return ceiling * ft_per_mtr < static_cast<float>(alt + 1000) ? alt - 1000 : alt + 1000;
}

bool ATCUtilsIsValidTxdrCode(std::uint16_t c)
{
  // Each remainder checks one digit against 7: 4800 fails on its hundreds, 4780 on its tens and
  // 4778 on its units.
  if (c > 7999 || c % 1000 > 799 || c % 100 > 79 || c % 10 > 7) return false;
  return !is_excluded(c);
}

bool ATCUtilsIsAvailTxdrCode(std::uint16_t c) { return ATCUtilsIsValidTxdrCode(c) && gTxdrCodes.count(c) == 0; }

std::uint16_t ATCUtilsCreateNewTxdrCode()
{
  // Numbering goes on from the highest code in use. After 4777 the digit test refuses everything
  // up to 4999 and 5000 is excluded, so the next code is 5001.
  int c = gTxdrCodes.empty() ? first_code : *gTxdrCodes.rbegin() + 1;
  for (int i = 0; i < code_tries; ++i) {
    if (c >= 7778) c = 0;
    if (ATCUtilsIsAvailTxdrCode(static_cast<std::uint16_t>(c))) return static_cast<std::uint16_t>(c);
    ++c;
  }
  // Every valid code is in use: the aircraft flies VFR-coded rather than
  // ending the program.
  std::fprintf(stderr, "ATC: no free transponder code, handing out %u\n", static_cast<unsigned>(vfr_code));
  return vfr_code;
}

std::uint16_t ATCUtilsAssignNewTxdrCode(ATCAircraft& a)
{
  const std::uint16_t c = ATCUtilsCreateNewTxdrCode();
  ATCUtilsAssignNewTxdrCode(a, c);
  return c;
}

void ATCUtilsAssignNewTxdrCode(ATCAircraft& a, std::uint16_t c)
{
  // Any number of aircraft may share the VFR code, so it is never reserved.
  if (c != vfr_code) gTxdrCodes.insert(c);
  a.txdr_code = c;
  a.SetTxdrCode(c);
}

void ATCUtilsCancelTxdrCode(ATCAircraft& a)
{
  // Reads the aircraft's present code, so cancel before assigning another, or the old code stays
  // reserved. Erasing a code that is not in the set, such as the VFR code, does nothing.
  gTxdrCodes.erase(a.txdr_code);
  a.txdr_code = vfr_code;
}

namespace {

template <class Skip>
ATCFlightSegment* first_not(ATCFlightRoute& route, Skip skip)
{
  if (route.IsEmpty()) return nullptr;
  for (ATCFlightSegment* s = route.GetStart()->GetNextSeg(); s != nullptr; s = s->GetNextSeg())
    if (!skip(s)) return s;
  return nullptr;
}

}  // namespace

ATCFlightSegment* ATCUtilsGetFirstNonFlyableSeg(ATCFlightRoute& route)
{
  // The lambda names the segments to pass over; the result is the first one beyond them. The
  // runway subtype is tested whatever the segment's type.
  return first_not(route, [](const ATCFlightSegment* s) {
    return s->type == ATCSeg_IFR || s->type == 4 || s->type == ATCSeg_Runway || s->rwy_subtype == ATCRwy_Before;
  });
}

ATCFlightSegment* ATCUtilsGetFirstNonTaxiSeg(ATCFlightRoute& route)
{
  return first_not(route, [](const ATCFlightSegment* s) { return s->type == ATCSeg_GroundHold || s->type == ATCSeg_Taxi; });
}

ATCFlightSegment* ATCUtilsGetFirstNonGroundHoldSeg(ATCFlightRoute& route)
{
  return first_not(route, [](const ATCFlightSegment* s) { return s->type == ATCSeg_GroundHold; });
}

ATCFlightSegment* ATCUtilsGetFirstSegOfType(ATCFlightRoute& route, ATCFlightSegmentType t, ATCFlightSegment* from)
{
  if (route.IsEmpty()) return nullptr;
  // A given from is itself tested first, so a caller looking for the next match must pass the
  // segment after the last one found.
  for (ATCFlightSegment* s = from != nullptr ? from : route.GetStart()->GetNextSeg(); s != nullptr; s = s->GetNextSeg())
    if (s->type == t) return s;
  return nullptr;
}

ATCFlightSegment* ATCUtilsGetFirstSegNotOfType(ATCFlightRoute& route, ATCFlightSegmentType t, ATCFlightSegment* from)
{
  if (route.IsEmpty()) return nullptr;
  ATCFlightSegment* s = from != nullptr ? from : route.GetStart()->GetNextSeg();
  while (s != nullptr && s->type == t) s = s->GetNextSeg();
  return s;
}

bool ATCUtilsGetAssignedTakeoffRwy(ATCAircraft& a, ATCRunwayEnd& out)
{
  const ATCFlightSegment* s = a.GetCurrentSegment();
  if (s == nullptr || s->type != ATCSeg_Runway || s->rwy_subtype != ATCRwy_Takeoff) return false;
  out = s->runway;
  return true;
}

void ATCUtilsMakeStepDescentPts(ATCAircraft& a)
{
  ATCRouteEdit edit(a);
  ATCWaypoint* end = a.route.GetEnd();
  vec_apt_struct* apt = nullptr;
  if (end == nullptr || ATCUtilsGetAptByIcao(a.destination_apt, &apt) < 0) return;
  const Point2 ref = ATCUtilsAptRefPoint(*apt);
  const float d = ATCGeomDistBetweenLonLatElePts({ref.x, ref.y, 0.0}, {end->lon, end->lat, 0.0});
  const int cruise = a.filed_cruise_alt_ft;
  // Allows 300 ft per nm between the airport and the route's end, cut down to whole thousands.
  // With d at 20 nm and a 12000 ft cruise, alt_at_end is 6000.
  const int t = static_cast<int>(d * 300.0f) / 1000 * 1000;
  const int alt_at_end = std::min(t, cruise);
  // Heights are feet above alt_at_end; the set sorts them and merges duplicates. The example gives
  // 0, 1000, 5000 and 6000, that is 6000, 7000, 11000 and 12000 ft.
  std::set<float> heights = {0.0f, static_cast<float>(cruise - alt_at_end)};
  for (const int* s = step_descent_alts; *s != -1; ++s)
    if (*s >= alt_at_end && *s <= cruise) heights.insert(static_cast<float>(*s - alt_at_end));
  std::vector<ATCWaypoint*> steps;
  for (float h : heights) {
    // The same 300 ft per nm turns height into distance back from the end: 1000 ft lies 3.3 nm
    // before it.
    const float x = h / 300.0f;
    if (x > d) continue;
    ATCWaypoint* w = nullptr;
    if (!a.route.InsertAtDistFromEnd(x, w) && w != nullptr) {
      w->point_kind = atc_point_made_up;
      char name[32];
      std::snprintf(name, sizeof name, "Step: %.1fk", (alt_at_end + h) / 1000.0f);
      w->name = name;
      steps.push_back(w);
    }
  }
  const std::vector<float> hs(heights.begin(), heights.end());
  for (std::size_t k = 1; k < steps.size(); ++k)
    for (ATCWaypoint* w = steps[k - 1]; w != nullptr && w != steps[k]; w = w->GetPrevPt())
      if (w->GetPrevSeg() != nullptr)
        ATCAltUtils::AssignAlt(a, w->GetPrevSeg(), (alt_at_end + hs[k - 1]) * 0.3048f);
}
