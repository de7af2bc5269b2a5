// The cab's traffic flows: the choice of a flow by time and weather, the
// made-up flow of an airport that defines none, and the orderly change to
// another flow: departures drain first, then arrivals still landing on
// runways outside the new flow.
#include <cmath>
#include <cstdio>

#include "apt/apt_tables.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_cab.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_utils.h"
#include "fm/fm_mag_var.h"
#include "sim/xtim.h"
#include "utl/debug_log.h"
#include "weather/wxr_envelope.h"

UTL_stat atc_debug_flow("atc/debug/rwy_flow", stat_control, 0.0f);
UTL_stat atc_debug_network("atc/debug/network", stat_control, 0.0f);

namespace {

constexpr float wx_check_interval_sec = 60.0f;
// Result for a sky with no counted cloud layer; a ceiling rule set below 9999 then passes.
constexpr float no_ceiling = 9999.0f;
// Holds the type bits that the runway choice tests against an aircraft's operations type, so the
// made-up rule turns away none of these types.
constexpr std::int32_t all_aircraft_types = rule_heavy | rule_jets | rule_turboprops | rule_props | rule_helos;

// A tunable is on when it is not 0; NaN counts as on.
bool on(const UTL_stat& s) { return !(s.value == 0.0f); }

wxr_envelope_class station_weather(const std::string& icao)
{
  wxr_envelope_class env;
  ATCUtilsGetWxrNearApt(icao, env);
  return env;
}

// Finds the lowest base among the layers that hold cloud. The layer type is a float and is rounded
// first, so 0.4 counts as clear and 0.6 as cloud; bases in clear layers are ignored.
float ceiling_value(const wxr_envelope_class& env)
{
  float c = no_ceiling;
  for (int k = 0; k < wxr_layers; ++k)
    if (std::lround(env.cloud_type[k]) != 0) c = std::min(c, env.cloud_base_msl_m[k]);
  return c;
}

// Brings an angle difference into -180 to 180, so its absolute value is the shorter way round: 330
// becomes -30 and -190 becomes 170.
float wrap_180(float a)
{
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

}  // namespace

// The comparison is strict: visibility equal to the rule's value fails.
bool hack_vis_func(const std::string& station, float vis) { return station_weather(station).visibility_sm > vis; }

// Tests the lowest index of the wind arrays against a sector and a speed limit, with all bounds
// inclusive. A sector with from greater than to runs through north: for 350 to 10, a wind of 355
// passes the first half of the test, 5 passes the second, and 180 fails both.
bool hack_wind_func(const std::string& station, float from, float to, int max_kts)
{
  const wxr_envelope_class env = station_weather(station);
  const float d = env.wind_direction_degt[0];
  const float s = env.wind_speed_kt[0];
  const bool dir_ok = from > to ? ((d >= from && d <= 360.0f) || (d >= 0.0f && d <= to)) : (d >= from && d <= to);
  return dir_ok && s <= static_cast<float>(max_kts);
}

bool hack_cloud_func(const std::string& station, float ceiling)
{
  return ceiling_value(station_weather(station)) > ceiling;
}

void ATCControllerCab::SetCabState(ATCCabState s)
{
  // Logged before the assignment, because the message needs the old state as well as the new one.
  zarvex_log_write(zarvex_log_info, "ATC", "Changing %s CabState from %d to %d", icao_.c_str(), state_, s);
  state_ = s;
}

// The first flow with the name wins. On a miss *out is left untouched, so callers set it to null
// beforehand. The pointer leads into flows_ and goes stale once that vector is cleared or grows.
bool ATCControllerCab::GetFlowByName(const std::string& name, vec_apt_more_atc** out)
{
  for (vec_apt_more_atc& f : flows_)
    if (f.name == name) {
      *out = &f;
      return true;
    }
  return false;
}

// The found-or-not result is dropped here, so a caller can detect a missing flow only by
// presetting its pointer to null.
void ATCControllerCab::GetCurrentFlow(vec_apt_more_atc** out) { GetFlowByName(current_flow_, out); }

void ATCControllerCab::GetCurrentFlow(const vec_apt_more_atc** out) const
{
  for (const vec_apt_more_atc& f : flows_)
    if (f.name == current_flow_) {
      *out = &f;
      return;
    }
}

// The order of flows_ is the priority: the first flow that passes wins and later ones aren't
// tested. Time, wind, ceiling and visibility must all pass, but within the time rules or the wind
// rules one match is enough, and a kind without rules passes. If no flow passes, *out keeps the
// caller's value.
void ATCControllerCab::GetActiveFlowByTimeAndWeather(vec_apt_more_atc** out)
{
  const bool dbg = on(atc_debug_flow);
  if (dbg) std::printf("---%d flows available for %s---\n", static_cast<int>(flows_.size()), icao_.c_str());
  const int secs = static_cast<int>(xtim.zulu_time_sec);
  // Builds a clock number to compare with the rule times: 52200 seconds is 14 hours and 30
  // minutes, which gives 1430.
  const int hhmm = (secs / 3600) * 100 + (secs / 60) % 60;
  for (vec_apt_more_atc& f : flows_) {
    const char* n = f.name.c_str();
    // Without rules the result stays true. With rules the loop overwrites it each time and stops
    // at the first pass, so a false left at the end means that every rule failed.
    bool time_ok = f.time_rules.empty();
    for (const vec_apt_more_atc_time& t : f.time_rules) {
      time_ok = t.start_zulu <= hhmm && hhmm <= t.end_zulu;
      if (dbg)
        std::printf("Flow %s %s time rule: %d to %d zulu\n", n, time_ok ? "PASSED" : "FAILED", t.start_zulu,
                    t.end_zulu);
      if (time_ok) break;
    }
    bool wind_ok = f.wind_rules.empty();
    for (const vec_apt_more_atc_wind& w : f.wind_rules) {
      wind_ok = hack_wind_func(w.station, static_cast<float>(w.heading_from), static_cast<float>(w.heading_to),
                               w.max_speed_kts);
      if (dbg)
        std::printf("Flow %s %s wind rule: %d to %d at %dkts max at %s\n", n, wind_ok ? "PASSED" : "FAILED",
                    w.heading_from, w.heading_to, w.max_speed_kts, w.station.c_str());
      if (wind_ok) break;
    }
    bool ceiling_ok = true;
    // An empty station name marks a flow without a ceiling rule; the visibility rule below works
    // the same way.
    if (!f.ceiling_station.empty()) {
      ceiling_ok = hack_cloud_func(f.ceiling_station, static_cast<float>(f.ceiling_feet));
      if (dbg)
        std::printf("Flow %s %s ceiling rule: %d feet at %s\n", n, ceiling_ok ? "PASSED" : "FAILED", f.ceiling_feet,
                    f.ceiling_station.c_str());
    }
    bool vis_ok = true;
    if (!f.visibility_station.empty()) {
      vis_ok = hack_vis_func(f.visibility_station, static_cast<float>(f.visibility_sm));
      if (dbg)
        std::printf("Flow %s %s vis rule: %dSM at %s\n", n, vis_ok ? "PASSED" : "FAILED", f.visibility_sm,
                    f.visibility_station.c_str());
    }
    if (time_ok && wind_ok && ceiling_ok && vis_ok) {
      if (dbg) std::printf("---%s is our winning flow!---\n", n);
      *out = &f;
      return;
    }
  }
}

// Adds to the set without clearing it, so a caller can merge these ends with others it already
// holds, as IsActiveZone does with non_flow_actives_. Nothing is added when the current flow can't
// be found.
void ATCControllerCab::GetActiveRwys(std::set<ATCRunwayEnd>& out) const
{
  const vec_apt_more_atc* flow = nullptr;
  GetCurrentFlow(&flow);
  if (flow == nullptr) return;
  for (const vec_runway_use_rule& r : flow->runway_rules) out.insert({r.runway, r.end});
}

// Rebuilds from nothing the runway ends that are outside the current flow but still have an
// arrival on them. These ends keep their zones active until the arrivals are gone. It reads
// current_flow_ through GetActiveRwys, so a new flow must be named before the call.
bool ATCControllerCab::UpdateNonFlowActives()
{
  const std::size_t before = non_flow_actives_.size();
  non_flow_actives_.clear();
  std::set<ATCRunwayEnd> flow_ends;
  GetActiveRwys(flow_ends);
  std::vector<ATCAircraft*> all;
  ATCAircraft::GetAll(all);
  for (ATCAircraft* a : all) {
    const ATCFlightSegment* s = a->GetCurrentSegment();
    // Only the segment being flown now counts. An arrival that hasn't reached its runway segment
    // doesn't hold the old end open; RevectorArrivals deals with it instead.
    if (s == nullptr || s->type != ATCSeg_Runway || s->rwy_subtype < ATCRwy_Landing || s->rwy_subtype > ATCRwy_Before)
      continue;
    if (a->destination_apt != icao_ || flow_ends.count(s->runway) != 0) continue;
    non_flow_actives_.insert(s->runway);
  }
  return non_flow_actives_.size() != before;
}

bool ATCControllerCab::DoDeparturesExist() const
{
  std::vector<ATCAircraft*> all;
  ATCAircraft::GetAll(all);
  for (ATCAircraft* a : all) {
    if (a->departure_apt != icao_) continue;
    // Looks at the route's runway segment instead of the current one, so an aircraft still taxiing
    // out already counts as a departure to wait for.
    const ATCFlightSegment* s = ATCUtilsGetFirstSegOfType(a->route, ATCSeg_Runway, nullptr);
    if (s != nullptr && s->rwy_subtype == ATCRwy_Takeoff) return true;
  }
  return false;
}

// Replaces all flows with a single one that uses one end of the longest runway, the end better
// aligned with the wind. Without an airport or runways flows_ is left empty.
void ATCControllerCab::CreateFakeFlows()
{
  flows_.clear();
  if (airport_ == nullptr || airport_->runways.empty()) return;
  std::set<ATCRunwayEnd, rwy_compare_by_length> ends(rwy_compare_by_length{airport_});
  for (vec_rwy_struct& r : airport_->runways) {
    ends.insert({&r, false});
    ends.insert({&r, true});
  }
  // The comparator puts longer runways first, so the first element lies on the longest one. Both
  // ends were inserted, but only the runway is taken here; the wind picks the end below.
  vec_rwy_struct* longest = ends.begin()->first;
  const float w = station_weather(icao_).wind_direction_degt[0];
  const Point2 ref = ATCUtilsAptRefPoint(*airport_);
  const float magv = fm_mag_var_at(static_cast<float>(ref.y), static_cast<float>(ref.x));
  // The angles between the wind and each of the two runway directions. With wind 190, variation 0
  // and heading 40, a0 is 150 and a1 is |330 - 360| = 30, so the second end is chosen. An exact
  // crosswind makes them equal, which also picks the second end.
  const float a0 = std::fabs(wrap_180(w - magv - longest->heading));
  const float a1 = std::fabs(wrap_180(w - magv - longest->heading + 180.0f));
  const ATCRunwayEnd chosen{longest, a1 <= a0};

  // Stays 0 when there is no controller database or no controller is found for the first runway's
  // centre.
  std::int32_t freq = 0;
  if (gControllerDb != nullptr) {
    const vec_rwy_struct& first = airport_->runways.front();
    if (ATCController* c = gControllerDb->FindControllerForGeoPt({first.ctr_lon, first.ctr_lat, airport_->elevation_mtr}))
      freq = c->GetPrimaryFreq();
  }
  vec_apt_more_atc f;
  f.name = std::string("AUTOGEN: ") + ATCRunwayEndName(chosen);
  f.pattern_runway = chosen.first;
  f.pattern_end = chosen.second;
  vec_runway_use_rule rule;
  rule.runway = chosen.first;
  rule.end = chosen.second;
  rule.frequency = freq;
  // Departures and arrivals as well, so the made-up rule passes the runway
  // choice's first pass.
  rule.flags = all_aircraft_types | rule_departures | rule_arrivals;
  f.runway_rules.push_back(rule);
  flows_.push_back(f);
}

void ATCControllerCab::GetAirportFlows()
{
  const int index = airport_ != nullptr ? ATCUtilsGetAptByIcao(icao_, nullptr) : -1;
  // Read into a local list first, so whatever a failed read leaves behind never reaches flows_.
  std::vector<vec_apt_more_atc> read;
  if (index >= 0 && IO_apt_more_atc(index, read) && !read.empty())
    flows_.insert(flows_.end(), read.begin(), read.end());
  else
    CreateFakeFlows();
}

// Moves the cab from steady through draining departures and draining arrivals back to steady. The
// state tests follow one another instead of excluding each other, so one call can pass through
// several states when nobody is left to wait for.
void ATCControllerCab::CheckAndHandleWxChanges()
{
  if (airport_ == nullptr) return;
  const float now = xtim.total_running_time;
  // A value of -1 switches the weather check off. It is set while arrivals drain, so no further
  // flow change can begin until the cab is steady again.
  if (next_wx_check_ != -1.0f && now > next_wx_check_) {
    next_wx_check_ = now + wx_check_interval_sec;
    vec_apt_more_atc* win = nullptr;
    GetActiveFlowByTimeAndWeather(&win);
    if (win != nullptr && win->name == current_flow_) {
      // The weather has returned to the current flow before the change took place, so the drain is
      // called off and nothing needs re-planning.
      if (state_ == atc_CabState_DrainDepartures) {
        zarvex_log_write(zarvex_log_info, "ATC", "Airport flow at %s changed BACK to %s.", icao_.c_str(),
                         current_flow_.c_str());
        SetCabState(atc_CabState_Steady);
      }
    } else if (win != nullptr) {
      zarvex_log_write(zarvex_log_info, "ATC", "Airport flow changed at %s!\nCurFlow: %s NewFlow: %s", icao_.c_str(),
                       current_flow_.c_str(), win->name.c_str());
      // Only the drain begins here. current_flow_ keeps the old name, so waiting departures still
      // use the old runways.
      if (state_ == atc_CabState_Steady) SetCabState(atc_CabState_DrainDepartures);
    }
  }
  if (state_ == atc_CabState_DrainDepartures) {
    if (DoDeparturesExist()) return;
    // The flow is chosen afresh, because the weather may have moved on while the departures
    // drained.
    vec_apt_more_atc* win = nullptr;
    GetActiveFlowByTimeAndWeather(&win);
    zarvex_log_write(zarvex_log_info, "ATC", "All departures are done at %s. Advancing...", icao_.c_str());
    // No flow passing keeps the old one: the cab must always name a flow.
    if (win != nullptr) current_flow_ = win->name;
    // The order matters: the new flow is already named, this call finds the old ends still in use,
    // and the queue cleanup then judges zones by both sets.
    UpdateNonFlowActives();
    CleanupRunwayQueues();
    RevectorArrivals();
    next_wx_check_ = -1.0f;
    SetCabState(atc_CabState_DrainArrivals);
  }
  if (state_ == atc_CabState_DrainArrivals) {
    // When the set of old ends changes, so do the active zones, and aircraft on the ground must be
    // sorted into the queues again.
    if (UpdateNonFlowActives()) CleanupRunwayQueues();
    if (non_flow_actives_.empty()) {
      zarvex_log_write(zarvex_log_info, "ATC", "All arrivals are done at %s. Advancing...", icao_.c_str());
      next_wx_check_ = now + wx_check_interval_sec;
      SetCabState(atc_CabState_Steady);
    }
  }
}
