/*
 * Turns an aircraft's current flight segment into altitude and speed clearances. Each clearance
 * goes two ways, as a command to the aircraft and as a phrase in the transmission, and the two
 * have to agree. For altitudes, the current segment is compared with the previous one first, and
 * only a meaningful change leads on to the choice of clearance. That choice searches the waypoints
 * ahead for the first usable crossing restriction. Altitudes are handled in metres and converted
 * to feet only for the transmission.
 */
#include <algorithm>
#include <string>

#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_route_utils.h"

namespace {

constexpr float ft_per_mtr = 3.28084f;
constexpr float tolerance_mtr = 91.44f;  // 300 ft
constexpr std::int32_t alt_block = 1;
constexpr std::int32_t alt_climb_block = atc_alt_implicit_low;
constexpr std::int32_t alt_descent_block = atc_alt_implicit_high;

// Cuts off the fraction instead of rounding: 1000 m gives 3280 ft.
int ft(float m) { return static_cast<int>(m * ft_per_mtr); }
int mtr(float m) { return static_cast<int>(m); }

// These segment types can open a clearance with no previous segment to compare with; others stay
// silent in that case.
bool gets_clearance_without_previous(const ATCFlightSegment& c) { return c.type == ATCSeg_IFR || c.type == ATCSeg_Vector; }

// A band that either side may leave open.
struct band {
  // The flags decide whether a limit exists; a value whose flag is false must not be read.
  float low = atc_no_restriction, high = atc_no_restriction;
  bool has_low = false, has_high = false;
};

// Narrows a band by a second one, where an open side takes the other's limit. For example, 1000 to
// 3000 with only a low of 2000 gives 2000 to 3000. The result can have its low above its high when
// the two don't overlap, so callers test for that.
band intersect(const band& a, float low, bool has_low, float high, bool has_high)
{
  band r;
  r.has_low = a.has_low || has_low;
  r.has_high = a.has_high || has_high;
  r.low = a.has_low && has_low ? std::max(a.low, low) : a.has_low ? a.low : low;
  r.high = a.has_high && has_high ? std::min(a.high, high) : a.has_high ? a.high : high;
  return r;
}

}  // namespace

bool ATCController::IsAltClearanceNeeded(ATCAircraft* aircraft, ATCFlightSegment* previous)
{
  const ATCFlightSegment* c = aircraft->GetCurrentSegment();
  if (c == nullptr) return false;
  const float a = static_cast<float>(mtr(static_cast<float>(aircraft->GetGeoPos3D().z)));
  const ATCFlightSegment* p = previous;
  if (p == nullptr && !gets_clearance_without_previous(*c)) return false;
  // Equal limits mean there is nothing new to say, even if the kind of altitude differs.
  if (p != nullptr && c->alt_low == p->alt_low && c->alt_high == p->alt_high) return false;
  // A single altitude is issued whenever it gets this far, including on a first IFR or vector
  // segment. A first segment with a wider band gets nothing.
  if (c->alt_low == c->alt_high) return true;
  if (p == nullptr) return false;
  switch (c->alt_kind) {
    case alt_block: return true;
    // A climb needs words when the top rises or the aircraft is below the old or new floor. Going
    // from 1000-3000 to 1000-4000 does; going to 1000-2000 while at 1500 doesn't. The descent case
    // mirrors this with the floor and the tops.
    case alt_climb_block: return c->alt_high > p->alt_high || p->alt_low > a || c->alt_low > a;
    case alt_descent_block: return p->alt_low > c->alt_low || a > p->alt_high || a > c->alt_high;
    default: return false;
  }
}

void ATCController::IssueAltitudeIfNecessary(ATCAircraft* aircraft, ATCFlightSegment* previous, ATCTxon& txon)
{
  ATCFlightSegment* c = aircraft->GetCurrentSegment();
  if (c == nullptr) return;
  // Done before the test, so that the test and the clearance both read the segment's limits as
  // this call leaves them.
  if (previous != nullptr && (c->alt_kind == alt_climb_block || c->alt_kind == alt_descent_block))
    ATCAltUtils::SquishImplicitBlockAltitude(*aircraft, c);
  if (IsAltClearanceNeeded(aircraft, previous)) IssueAltitudeClearance(aircraft, txon);
}

void ATCController::IssueAltitudeClearance(ATCAircraft* aircraft, ATCTxon& txon)
{
  ATCFlightSegment* c = aircraft->GetCurrentSegment();
  if (c == nullptr) return;
  const float lo = c->alt_low, hi = c->alt_high;
  const float a = static_cast<float>(aircraft->GetGeoPos3D().z);
  const bool climb = c->alt_kind == alt_climb_block;

  if (lo == hi) {
    // Follows the route only while the incoming segments hold this same single altitude. The first
    // waypoint with a restriction settles the matter, even when the aircraft already fits it and
    // nothing is sent.
    for (ATCWaypoint* w = c->GetDstPt(); w != nullptr; w = w->GetNextPt()) {
      const ATCFlightSegment* in = w->GetPrevSeg();
      if (in == nullptr || in->alt_low != lo || in->alt_high != lo) break;
      if (!w->HasAltRestriction()) continue;
      const float l = w->min_alt, h = w->max_alt;
      const bool one_value = (w->has_min_alt && w->has_max_alt && l == h) || (!w->has_min_alt && !w->has_max_alt);
      if (one_value) {
        // Within the tolerance of the crossing altitude no instruction is needed.
        if (a >= l - tolerance_mtr && a <= h + tolerance_mtr) return;
        if (a > h) {
          aircraft->CrossAtAlt(w->lon, w->lat, mtr(l));
          txon.DescNowCross(w->name, ft(l));
        } else {
          aircraft->CrossAtAlt(w->lon, w->lat, mtr(h));
          txon.ClmbNowCross(w->name, ft(h));
        }
      } else if (l == lo) {
        // The held altitude is the restriction's floor, so both branches aim for the floor. An
        // aircraft that is too high is also told the ceiling it must respect at the fix.
        if (a < l - tolerance_mtr) {
          aircraft->CrossAtAlt(w->lon, w->lat, mtr(l));
          txon.ClmbNowCross(w->name, ft(l));
        } else if (a > h + tolerance_mtr) {
          aircraft->SetAltThenCrossAtAlt(mtr(l), mtr(l), w->lon, w->lat, mtr(l), mtr(h));
          txon.DmAltCrossAtBelowAlt(ft(l), w->name, ft(h));
        }
      } else {
        // In the remaining case both branches aim for the restriction's top, and an aircraft that
        // is too low is also told the floor for the fix.
        if (a < l - tolerance_mtr) {
          aircraft->SetAltThenCrossAtAlt(mtr(h), mtr(h), w->lon, w->lat, mtr(l), mtr(h));
          txon.CmAltCrossAtAboveAlt(ft(h), w->name, ft(l));
        } else if (a > h + tolerance_mtr) {
          aircraft->CrossAtAlt(w->lon, w->lat, mtr(h));
          txon.DescNowCross(w->name, ft(h));
        }
      }
      return;
    }
    aircraft->SetAlt(mtr(lo), mtr(hi));
    if (a <= hi)
      txon.ClimbMaintain(ft(hi));
    else
      txon.DescendMaintain(ft(hi));
    return;
  }

  if (c->alt_kind == atc_alt_approach) {
    aircraft->ClearILSApproach(c->airport, c->runway);
    txon.DescendMaintain(ft(hi));
    return;
  }

  // The band is widened by the tolerance on both sides. For 1000 to 2000, an aircraft at 920 is
  // within, one at 900 is below and one at 2100 is above. Below has no flag of its own; it is what
  // remains when both are false.
  const bool within = a >= lo - tolerance_mtr && a <= hi + tolerance_mtr;
  const bool above = a > hi + tolerance_mtr;
  band running;
  for (ATCWaypoint* w = c->GetDstPt(); w != nullptr; w = w->GetNextPt()) {
    if (const ATCFlightSegment* in = w->GetPrevSeg()) {
      // Collects the limits of all segments up to the fix, so that the crossing altitudes sent are
      // ones the aircraft is allowed on the way there.
      running = intersect(running, in->alt_low, true, in->alt_high, true);
      // Segments that don't overlap, such as 1000-2000 and then 3000-4000, leave no common band.
      // Starting again from an open one lets the fix's own restriction stand alone.
      if (running.low > running.high) running = band{};
    }
    if (!w->HasAltRestriction()) continue;
    const band x = intersect(running, w->min_alt, w->has_min_alt, w->max_alt, w->has_max_alt);
    // A restriction that can't be met within the collected band ends the search, and the clearance
    // falls through to the cases without a crossing.
    if ((x.has_low && x.has_high && x.low > x.high) || (!x.has_low && !x.has_high)) break;
    const float l = x.low, h = x.high;
    const bool exact = x.has_low && x.has_high && l == h;
    const std::string& fix = w->name;
    if (c->alt_kind == alt_block) {
      if (exact) {
        aircraft->SetAltThenCrossAtAlt(mtr(lo), mtr(hi), w->lon, w->lat, mtr(l), mtr(l));
        txon.MaintainBlockCrossAtAlt(ft(lo), ft(hi), fix, ft(l));
      } else {
        aircraft->SetAltThenCrossAtAlt(mtr(lo), mtr(hi), w->lon, w->lat, mtr(l), mtr(h));
        txon.MaintainBlockCrossBetweenAlt(ft(lo), ft(hi), fix, ft(l), ft(h));
      }
    } else if (within) {
      // Inside the band the aircraft is sent to the far end, the top for a climb and the floor
      // otherwise, with the crossing limit on the way. An exact crossing is sent alone, without
      // that target.
      if (exact) {
        aircraft->CrossAtAlt(w->lon, w->lat, mtr(l));
        txon.CrossAtAlt(fix, ft(l));
      } else if (climb) {
        aircraft->SetAltThenCrossAtAlt(mtr(hi), mtr(hi), w->lon, w->lat, mtr(l), mtr(h));
        txon.ClmbPdCrossAtAboveAlt(ft(hi), fix, ft(l));
      } else {
        aircraft->SetAltThenCrossAtAlt(mtr(lo), mtr(lo), w->lon, w->lat, mtr(l), mtr(h));
        txon.DescPdCrossAtBelowAlt(ft(lo), fix, ft(h));
      }
    } else if (above) {
      // Too high on a climb: getting back down to the top comes first, and the crossing is left
      // out.
      if (climb) {
        aircraft->SetAlt(mtr(hi), mtr(hi));
        txon.DescendMaintain(ft(hi));
      } else if (exact) {
        aircraft->SetAltThenCrossAtAlt(mtr(hi), mtr(hi), w->lon, w->lat, mtr(l), mtr(l));
        txon.DescNowAltCrossAtAlt(ft(hi), fix, ft(l));
      } else {
        aircraft->SetAltThenCrossAtAlt(mtr(hi), mtr(hi), w->lon, w->lat, mtr(l), mtr(h));
        txon.DescNowAltCrossBetweenAlt(ft(hi), fix, ft(l), ft(h));
      }
    } else if (climb) {
      // Too low on a climb: the floor is the first target, followed by the crossing.
      if (exact) {
        aircraft->SetAltThenCrossAtAlt(mtr(lo), mtr(lo), w->lon, w->lat, mtr(h), mtr(h));
        txon.ClmbNowAltCrossAtAlt(ft(lo), fix, ft(h));
      } else {
        aircraft->SetAltThenCrossAtAlt(mtr(lo), mtr(lo), w->lon, w->lat, mtr(l), mtr(h));
        txon.ClmbNowAltCrossBetweenAlt(ft(lo), fix, ft(l), ft(h));
      }
    } else {
      // Too low on a descent: the aircraft has to come up to the floor, so no crossing is given.
      aircraft->SetAlt(mtr(lo), mtr(lo));
      txon.ClimbMaintain(ft(lo));
    }
    // Only the nearest usable restriction is cleared; those beyond it are not part of this
    // clearance.
    return;
  }

  // No usable restriction ahead.
  if (c->alt_kind == alt_block) {
    aircraft->SetAlt(mtr(lo), mtr(hi));
    txon.MaintainBlockAlt(ft(lo), ft(hi));
  } else if (within) {
    aircraft->SetAlt(climb ? mtr(hi) : mtr(lo), climb ? mtr(hi) : mtr(lo));
    if (climb)
      txon.ClmbPd(ft(hi));
    else
      txon.DescPd(ft(lo));
  } else if (!above) {
    aircraft->SetAlt(climb ? mtr(hi) : mtr(lo), climb ? mtr(hi) : mtr(lo));
    if (climb)
      txon.ClmbNowAltClmbPd(ft(lo), ft(hi));
    else
      txon.ClimbMaintain(ft(lo));
  } else {
    // Too high: a climb segment brings the aircraft down to the top. A descent sends it straight
    // to the floor, while the phrase names the top first and then the floor.
    aircraft->SetAlt(climb ? mtr(hi) : mtr(lo), climb ? mtr(hi) : mtr(lo));
    if (climb)
      txon.DescendMaintain(ft(hi));
    else
      txon.DescNowAltDescPd(ft(hi), ft(lo));
  }
}

void ATCController::IssueSpeedIfNecessary(ATCAircraft* aircraft, ATCFlightSegment* previous, ATCTxon& txon)
{
  const ATCFlightSegment* c = aircraft->GetCurrentSegment();
  if (c == nullptr) return;
  if (previous == nullptr) {
    if (!gets_clearance_without_previous(*c)) return;
  } else {
    // Values are compared only where a limit exists, so a leftover number behind a false flag
    // doesn't set off a clearance.
    const bool low_same = c->has_min_speed == previous->has_min_speed &&
                          (!c->has_min_speed || c->min_speed == previous->min_speed);
    const bool high_same = c->has_max_speed == previous->has_max_speed &&
                           (!c->has_max_speed || c->max_speed == previous->max_speed);
    if (low_same && high_same) return;
  }
  // Cut to whole numbers before the comparison, so limits of 250.2 and 250.9 become one speed of
  // 250.
  const int s = static_cast<int>(c->min_speed), big_s = static_cast<int>(c->max_speed);
  if (c->has_min_speed && c->has_max_speed) {
    if (s == big_s) {
      aircraft->SetSpeed(big_s, false, false);
      txon.Speed(big_s);
    } else {
      aircraft->SetSpeedBetween(s, big_s);
      txon.SpeedBetween(s, big_s);
    }
  } else if (c->has_max_speed) {
    // The first flag goes with a maximum and the second with a minimum; an exact speed sets
    // neither.
    aircraft->SetSpeed(big_s, true, false);
    txon.SpeedSlowBelow(big_s);
  } else if (c->has_min_speed) {
    aircraft->SetSpeed(s, false, true);
    txon.SpeedFastAbove(s);
  }
}
