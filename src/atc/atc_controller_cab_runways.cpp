// The cab's runway choice from the current flow, its two runway queues
// (aircraft inside active zones, aircraft waiting at hold points), the
// re-planning after a flow change, and each aircraft's runway use.
#include <algorithm>
#include <cstdio>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_request_tasks.h"
#include "atc/atc_utils.h"
#include "utl/debug_log.h"

UTL_stat atc_debug_rwy("atc/debug/rwy_selection", stat_control, 0.0f);

namespace {

bool on(const UTL_stat& s) { return !(s.value == 0.0f); }

// Position of the runway in the airport's own list, used to break ties. The pointer must lead into
// that list, since the subtraction has no meaning otherwise.
std::ptrdiff_t runway_index(const vec_apt_struct* apt, const vec_rwy_struct* r)
{
  if (apt == nullptr || apt->runways.empty()) return 0;
  return r - apt->runways.data();
}

// Relies on the enumerators from ATCRwy_Landing to ATCRwy_Before being contiguous; a value added
// between them would count as landing.
bool is_landing(std::int32_t subtype) { return subtype >= ATCRwy_Landing && subtype <= ATCRwy_Before; }

}  // namespace

// Sorts longer runways first. Lengths are cut to whole metres, so 2500.9 and 2500.2 tie, and the
// later runway in the airport's list comes first; of one runway's two ends, the second comes
// first. The tie-breaks are needed because std::set drops elements that compare as equal, which
// would lose runways of the same length.
bool rwy_compare_by_length::operator()(const ATCRunwayEnd& a, const ATCRunwayEnd& b) const
{
  const int la = static_cast<int>(a.first->length_mtr);
  const int lb = static_cast<int>(b.first->length_mtr);
  if (la != lb) return la > lb;
  if (a.first != b.first) return runway_index(airport, a.first) > runway_index(airport, b.first);
  return a.second && !b.second;
}

// Goes through the flow's rules in up to four passes, each less strict. Pass 1 applies every test,
// pass 2 drops the departure heading, pass 3 also the aircraft type, and pass 4 also the departure
// or arrival flag. Runway length, and an ILS for arrivals in IFR conditions, are demanded in all
// four. If they all fail, an end is picked by length, and *rule stays null although *out is set,
// so callers must check the two separately.
void ATCControllerCab::GetBestRunway(ATCAircraft* aircraft, bool departure, ATCRunwayEnd* out,
                                     vec_runway_use_rule** rule)
{
  *out = {nullptr, false};
  *rule = nullptr;
  vec_apt_more_atc* flow = nullptr;
  GetCurrentFlow(&flow);
  const bool dbg = on(atc_debug_rwy);
  const bool vfr = ATCUtilsIsVFR(icao_);
  const char* cond = vfr ? "VFR" : "IFR";
  const int ops = aircraft->GetOperationsType();
  const int dep_hdg = departure ? aircraft->GetDepHeading() : 0;
  if (dbg) {
    std::printf("ATC_DEBUG_RWY_SELECTION: Chosen flow Name is %s\n", flow != nullptr ? flow->name.c_str() : "");
    if (departure)
      std::printf("ATC_DEBUG_RWY_SELECTION: Condition %s, Aircraft Type is %d, Dep hdg is %d\n", cond, ops, dep_hdg);
    else
      std::printf("ATC_DEBUG_RWY_SELECTION: Condition %s, Aircraft Type is %d\n", cond, ops);
  }
  // Without a current flow both outputs stay null.
  if (flow == nullptr) return;
  // Cut to an integer like the runway length it is compared with; equal values pass.
  const int need = static_cast<int>(aircraft->GetPerformanceSpec(departure ? ATCPerf_Unknown : ATCPerf_RunwayLength));
  // A complete pass over the rules comes before any test is dropped, so a later rule that meets
  // everything beats an earlier one that only fits a looser pass.
  for (int pass = 1; pass <= 4 && out->first == nullptr; ++pass) {
    for (std::size_t j = 0; j < flow->runway_rules.size(); ++j) {
      vec_runway_use_rule& r = flow->runway_rules[j];
      const ATCRunwayEnd end{r.runway, r.end};
      const std::string n = ATCRunwayEndName(end);
      const int jj = static_cast<int>(j);
      if (r.runway == nullptr) continue;
      if (need > static_cast<int>(r.runway->length_mtr)) {
        if (dbg) std::printf("ATC_DEBUG_RWY_SELECTION: Rule %d - Rwy %s isn't long enough.\n", jj, n.c_str());
        continue;
      }
      if (pass <= 3 && (r.flags & (departure ? rule_departures : rule_arrivals)) == 0) {
        if (dbg)
          std::printf("ATC_DEBUG_RWY_SELECTION: Rule %d - Rwy %s can't be used for %s\n", jj, n.c_str(),
                      departure ? "takeoffs" : "landings");
        continue;
      }
      if (pass <= 2 && (r.flags & ops) == 0) {
        if (dbg)
          std::printf("ATC_DEBUG_RWY_SELECTION: Rule %d - Rwy %s doesn't support our aircraft type\n", jj, n.c_str());
        continue;
      }
      // A zero in either bound means that the rule has no heading range. With a range of 90 to
      // 180, a departure heading of 200 is refused here but accepted in pass 2.
      if (pass == 1 && departure && r.range_a_lo != 0 && r.range_a_hi != 0 &&
          (dep_hdg < r.range_a_lo || dep_hdg > r.range_a_hi)) {
        if (dbg)
          std::printf("ATC_DEBUG_RWY_SELECTION: Rule %d - Rwy %s doesn't allow that departure heading (%d)...valid "
                      "range is %d to %d.\n",
                      jj, n.c_str(), dep_hdg, r.range_a_lo, r.range_a_hi);
        continue;
      }
      // Not tied to a pass number: in IFR conditions an arrival gets an end without an ILS only
      // through the last resort after the passes.
      if (!departure && !vfr && !ATCUtilsRunwayHasILS(icao_, end, nullptr, nullptr)) {
        if (dbg)
          std::printf("ATC_DEBUG_RWY_SELECTION: Rule %d - ILS is required and Rwy %s doesn't have one.\n", jj,
                      n.c_str());
        continue;
      }
      *out = end;
      *rule = &r;
      // Leaves the rule loop only; the pass loop then ends because out->first is set.
      break;
    }
  }
  if (out->first == nullptr) {
    const std::string who = aircraft->GetLogName();
    if (departure)
      zarvex_log_write(zarvex_log_warning, "ATC",
                       "%s: No suitable runway found. Condition %s, Aircraft Type is %d, Dep hdg is %d\n", who.c_str(),
                       cond, ops, dep_hdg);
    else
      zarvex_log_write(zarvex_log_warning, "ATC", "%s: No suitable runway found. Condition %s, Aircraft Type is %d\n",
                       who.c_str(), cond, ops);
    if (dbg) std::printf("ATC_DEBUG_RWY_SELECTION: Flow does not have any perfectly matching runways! Time to get desperate...\n");
    // The last resort looks only at the runways the flow names and ignores length, flags and
    // aircraft type. The set sorts them longest first, so begin() is the longest.
    std::set<ATCRunwayEnd, rwy_compare_by_length> ends(rwy_compare_by_length{airport_});
    for (const vec_runway_use_rule& r : flow->runway_rules)
      if (r.runway != nullptr) ends.insert({r.runway, r.end});
    // The flow names no runway at all, so *out stays null.
    if (ends.empty()) return;
    const char* why = nullptr;
    if (departure) {
      *out = *ends.begin();
      why = "Desperately picking the longest runway for departure!";
    } else if (vfr) {
      *out = *ends.begin();
      why = "Desperately picking the longest VFR runway for arrival!";
    } else {
      // The search runs in length order, so the first hit is the longest runway with an ILS. If
      // there is none, the longest runway is taken anyway.
      const auto ils = std::find_if(ends.begin(), ends.end(),
                                    [&](const ATCRunwayEnd& e) { return ATCUtilsRunwayHasILS(icao_, e, nullptr, nullptr); });
      *out = ils != ends.end() ? *ils : *ends.begin();
      why = ils != ends.end() ? "Desperately picking the longest runway with an ILS!"
                              : "No runways had an ILS for our IFR arrival. Desperately picking the longest runway!";
    }
    if (dbg) std::printf("ATC_DEBUG_RWY_SELECTION: %s\n", why);
  }
  if (dbg && out->first != nullptr) std::printf("ATC_DEBUG_RWY_SELECTION: Picking Rwy %s!\n", ATCRunwayEndName(*out));
}

// Aircraft keep their order of entry. The search makes a repeated call harmless, which
// CleanupRunwayQueues depends on when it inserts aircraft that may already be queued.
void ATCControllerCab::InsertAircraftIntoActiveQueue(ATCAircraft* aircraft)
{
  if (std::find(active_queue_.begin(), active_queue_.end(), aircraft) != active_queue_.end()) return;
  zarvex_log_write(zarvex_log_info, "ATC", "Adding %s into Active Queue\n", aircraft->GetLogName().c_str());
  active_queue_.push_back(aircraft);
}

void ATCControllerCab::RemoveAircraftFromActiveQueue(ATCAircraft* aircraft)
{
  const auto it = std::find(active_queue_.begin(), active_queue_.end(), aircraft);
  if (it == active_queue_.end()) return;
  zarvex_log_write(zarvex_log_info, "ATC", "Removing %s from Active Queue\n", aircraft->GetLogName().c_str());
  active_queue_.erase(it);
}

// Queues are kept per hold half-edge. The tower is looked up only when a hold's queue is first
// made and is then stored beside it, so later aircraft at that hold get the same controller back.
// The result is null if there was no controller database at that moment.
ATCController* ATCControllerCab::InsertAircraftIntoHoldQueue(ATCAircraft* aircraft, const ATCNetwork_halfedge* hold)
{
  auto it = hold_queues_.find(hold);
  if (it == hold_queues_.end()) {
    ATCController* twr = gControllerDb != nullptr
                             ? gControllerDb->FindEffectiveControllerForFacility(atc_ControllerRole_Twr, icao_)
                             : nullptr;
    it = hold_queues_.emplace(hold, std::make_pair(twr, std::list<ATCAircraft*>{})).first;
  }
  zarvex_log_write(zarvex_log_info, "ATC", "Adding %s into Hold Queue\n", aircraft->GetLogName().c_str());
  it->second.second.push_back(aircraft);
  return it->second.first;
}

// The caller doesn't say which hold the aircraft is at, so every queue is searched. An emptied
// queue stays in the map together with its stored controller.
void ATCControllerCab::RemoveAircraftFromHoldQueue(ATCAircraft* aircraft)
{
  for (auto& [edge, queue] : hold_queues_) {
    const auto it = std::find(queue.second.begin(), queue.second.end(), aircraft);
    if (it == queue.second.end()) continue;
    zarvex_log_write(zarvex_log_info, "ATC", "Removing %s from Hold Queue\n", aircraft->GetLogName().c_str());
    queue.second.erase(it);
  }
}

// Both queues store plain pointers, so an aircraft that goes away has to be taken out of both.
void ATCControllerCab::DropAircraft(ATCAircraft* aircraft)
{
  RemoveAircraftFromActiveQueue(aircraft);
  RemoveAircraftFromHoldQueue(aircraft);
}

// Sorts the aircraft that are holding or taxiing by the zones as they are now, so current_flow_
// and non_flow_actives_ must be up to date before the call. Each of them then gets a re-planning
// task, whether or not its queue changed.
void ATCControllerCab::CleanupRunwayQueues()
{
  std::vector<ATCAircraft*> all;
  ATCAircraft::GetAll(all);
  for (ATCAircraft* a : all) {
    ATCFlightSegment* s = a->GetCurrentSegment();
    if (s == nullptr || (s->type != ATCSeg_GroundHold && s->type != ATCSeg_Taxi)) continue;
    if (IsActiveZone(s->GetUnderlying())) {
      InsertAircraftIntoActiveQueue(a);
    } else {
      // Outside the active zones there is nothing to wait for or to occupy, so the aircraft leaves
      // both queues.
      RemoveAircraftFromActiveQueue(a);
      RemoveAircraftFromHoldQueue(a);
    }
    zarvex_log_write(zarvex_log_info, "ATC", "Creating a taxi reroute task for %s at %s", a->GetLogName().c_str(),
                     icao_.c_str());
    ATCController* owner = gControllerDb != nullptr ? gControllerDb->FindOwningController(a) : nullptr;
    // The task goes to the controller that owns the aircraft; without one, no task is made.
    if (owner != nullptr) owner->AddTask(new ATCTaskHandleRunwayChange(owner, a, ATCRouteNow()));
  }
}

// Handles the arrivals that UpdateNonFlowActives doesn't hold a runway open for: those planned to
// land outside the new flow that haven't reached the runway segment yet. current_flow_ must
// already name the new flow, since the ends to keep are read from it.
void ATCControllerCab::RevectorArrivals()
{
  std::set<ATCRunwayEnd> flow_ends;
  GetActiveRwys(flow_ends);
  std::vector<ATCAircraft*> all;
  ATCAircraft::GetAll(all);
  for (ATCAircraft* a : all) {
    const ATCFlightSegment* s = ATCUtilsGetFirstSegOfType(a->route, ATCSeg_Runway, nullptr);
    // An aircraft already on its landing segment keeps its runway; its end stays active through
    // non_flow_actives_ until it has finished.
    if (s == nullptr || s == a->GetCurrentSegment() || !is_landing(s->rwy_subtype)) continue;
    if (a->destination_apt != icao_ || flow_ends.count(s->runway) != 0) continue;
    zarvex_log_write(zarvex_log_info, "ATC", "Creating a revector task for %s who was previously assigned runway %s at %s",
                     a->GetLogName().c_str(), ATCRunwayEndName(s->runway), icao_.c_str());
    ATCController* owner = gControllerDb != nullptr ? gControllerDb->FindOwningController(a) : nullptr;
    if (owner != nullptr) owner->AddTask(new ATCTaskHandleRunwayChange(owner, a, ATCRouteNow()));
  }
}

// Derives the use from the current segment alone, plus a look ahead along the route for aircraft
// on the ground.
ATCRwyUseStatus ATCControllerCab::GetAircraftRwyUseStatus(ATCAircraft* aircraft)
{
  ATCFlightSegment* s = aircraft->GetCurrentSegment();
  if (s == nullptr) return atc_RwyUse_None;
  switch (s->type) {
    case ATCSeg_GroundHold:
    case ATCSeg_Taxi:
      // Being in an active zone isn't enough, since a taxiing aircraft may only be crossing it. If
      // a taxi segment outside the zones follows, it is crossing and counts as taxiing. If the
      // route stays in active zones until a segment that is neither hold nor taxi, such as the
      // runway, the search returns null and the aircraft counts as a departure.
      return IsActiveZone(s->GetUnderlying()) && FindNextNonActiveZoneSeg(s) == nullptr ? atc_RwyUse_Departure
                                                                                        : atc_RwyUse_Taxiing;
    case ATCSeg_Runway:
      if (s->rwy_subtype == ATCRwy_Takeoff) return atc_RwyUse_Departure;
      return is_landing(s->rwy_subtype) ? atc_RwyUse_Arrival : atc_RwyUse_None;
    default: return atc_RwyUse_None;
  }
}
