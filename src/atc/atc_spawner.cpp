/*
 * Each frame matches the controllers to the area around gP0Aircraft, then aiAircraft to the slots
 * the computer flies, and then deletes distant traffic. A slot emptied by that last step is still
 * wanted, so the next frame's matching gives it a new aircraft. Until UserAcfInitialized sets
 * userAcfReady, the frame work stops after the controllers. The map owns its aircraft; gP0Aircraft
 * owns nothing and moves between the user's object and the map's slot 0 entry as control changes
 * hands.
 */
#include "atc/atc_spawner.h"

#include <cmath>
#include <set>
#include <string>

#include "apt/apt_tables.h"
#include "atc/atc_ai_aircraft.h"
#include "atc/atc_globals.h"
#include "atc/atc_controller_link.h"
#include "atc/atc_geometry.h"
#include "atc/atc_test_flights.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"
#include "fm/flt.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "utl/debug_log.h"
#include "utl/stats.h"
#include "veh/veh.h"

ATCSpawner& gATCSpawner = *new ATCSpawner;

// Running totals since the program started; the departure total also
// picks the gate of the next departure.
UTL_stat atc_debug_dep("atc/debug/spawner/total_dep", stat_total, 0.0f);

namespace {

UTL_stat atc_debug_arr("atc/debug/spawner/total_arr", stat_total, 0.0f);
UTL_stat atc_debug_enr("atc/debug/spawner/total_enr", stat_total, 0.0f);

// Wanted shares of departures, arrivals and en-route aircraft, percent.
constexpr int kRatioTerminal[3] = {45, 45, 10};
constexpr int kRatioEnroute[3] = {0, 0, 100};

constexpr float controller_radius_nm = 60.0f;
constexpr double retire_nm = 30.0;
constexpr double terminal_mtr = 92600.0;  // 50 nm
constexpr float departure_near_nm = 10.0f;
constexpr float arrival_near_nm = 15.0f;
constexpr double mtr_to_nm = 0.0005399568;
constexpr int ai_pilot_kind = 3;

// A slot whose path is overridden does not count as flown by the computer, so the next matching
// takes its aircraft away.
bool flown_by_computer(int slot)
{
  const flt_class& f = flt[static_cast<std::size_t>(slot)];
  return f.update_type == ai_pilot_kind && f.override_planepath == 0;
}

double local_dist_nm(const ATCAircraft& a, const ATCAircraft& b)
{
  const Point2 p = a.GetOGLPos2D(), q = b.GetOGLPos2D();
  return std::hypot(p.x - q.x, p.y - q.y) * mtr_to_nm;
}

double local_dist_mtr(const ATCAircraft& a, const Point2& lonlat)
{
  const Point2 p = a.GetOGLPos2D(), q = ATCGeomLonLatToXZPt(lonlat);
  return std::hypot(p.x - q.x, p.y - q.y);
}

// Traffic made at an airport beyond the retirement distance would be
// retired in the same frame and made again in the next, every frame.
bool airport_can_host(const ATCAircraft& p0, int apt, int kind)
{
  // An index outside the table is refused, and SpawnAircraft then falls back to en-route traffic.
  // Only departures need a start location.
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return false;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(apt)];
  if (kind == atc_op_departure && a.starts.empty()) return false;
  return local_dist_mtr(p0, ATCUtilsAptRefPoint(a)) * mtr_to_nm <= retire_nm;
}

}  // namespace

ATCSpawner::~ATCSpawner() { DeleteAllAircraft(); }

void ATCSpawner::DoWorkPerFrame(bool preload)
{
  CheckControllers();
  if (!preload && userAcfReady) {
    CheckAcfUtilization();
    NukeDistantAcf();
  }
}

void ATCSpawner::CheckControllers()
{
  if (gP0Aircraft == nullptr || gATCControllerLink == nullptr) return;
  gATCControllerLink->CheckControllers(ATCGeomCreatePoleSafeBBoxes(gP0Aircraft->GetGeoPos2D(), controller_radius_nm));
}

bool ATCSpawner::UserAcfInitialized(int apt)
{
  userAcfReady = true;
  if (gP0Aircraft != nullptr) {
    if (gATCControllerLink != nullptr) gATCControllerLink->ForgetAircraft(gP0Aircraft);
    gP0Aircraft->name = veh.empty() ? std::string() : std::string(veh[0].acf_tailnum);
    // The controllers call the user by the tail number, and the readbacks
    // end with it.
    gP0Aircraft->callsign = gP0Aircraft->name;
    ATCUtilsInitVoice(*gP0Aircraft);
  }
  CheckAcfUtilization();
  // The matching above may already have put a computer pilot in slot 0, placed from the user's
  // current state; this call places it again for the requested airport.
  if (!gP0TestMode && !flt.empty() && flown_by_computer(0)) {
    MakeP0Acf(apt);
    return false;
  }
  return true;
}

bool ATCSpawner::UserAcfDeinitialized()
{
  DeleteAllAircraft();
  userAcfReady = false;
  return true;
}

void ATCSpawner::CheckAcfUtilization()
{
  // Capped by the size of flt, because each slot below n is used as an index into it.
  const int n = std::min(ZVPGetNumberPlanesToHandle(stg.num_acf, 0), static_cast<int>(flt.size()));
  std::set<int> wanted;
  for (int s = 0; s < n; ++s)
    if (flown_by_computer(s) && !(s == 0 && gP0TestMode)) wanted.insert(s);
  numDepartures = numArrivals = numEnroute = 0;
  for (auto it = aiAircraft.begin(); it != aiAircraft.end();) {
    // Striking a slot off the set keeps its aircraft and leaves the slots that lack one: with {1,
    // 2, 3} wanted and {2, 5} present, 2 stays, 5 is deleted, and 1 and 3 are made below.
    if (wanted.erase(it->first) != 0) {
      ++it;
      continue;
    }
    // The user flies slot 0 again, unless a test flight has taken it.
    if (it->first == 0 && !gP0TestMode) {
      // The replacement is installed before the old aircraft is deleted, so gP0Aircraft is not
      // left pointing at freed memory.
      auto* user = new ATCUserAircraft;
      gUsersAircraft = gP0Aircraft = user;
    }
    delete it->second;
    it = aiAircraft.erase(it);
  }
  // The set is in ascending order, so slot 0 is taken over first and the others are placed around
  // the new gP0Aircraft.
  for (int k : wanted) {
    auto* a = new ATCAiAircraft(k);
    // The entry must be in the map before SpawnAircraft runs, as the placement methods look the
    // aircraft up by slot.
    aiAircraft[k] = a;
    a->name = "p" + std::to_string(k);
    SpawnAircraft(k);
    ATCUtilsInitVoice(*a);
  }
}

void ATCSpawner::SpawnAircraft(int slot)
{
  if (slot == 0) {
    ConvertUserToAI();
    return;
  }
  ATCAircraft* p0 = gP0Aircraft;
  if (p0 == nullptr) return;
  int ref = ATCUtilsGetNearestApt(p0->GetGeoPos2D());
  const int* ratio = kRatioTerminal;
  if (!p0->GetOnGround()) {
    ratio = kRatioEnroute;
    // In the air the en-route mix applies unless a filed flight is within 50 nm of one of its
    // airports. The destination is tried first, so on a short hop with both in reach it becomes
    // the reference.
    if (p0->GetStatus() >= atc_status_plan_filed) {
      vec_apt_struct* apt = nullptr;
      if (!p0->destination_apt.empty() && ATCUtilsGetAptByIcao(p0->destination_apt, &apt) >= 0 &&
          local_dist_mtr(*p0, ATCUtilsAptRefPoint(*apt)) < terminal_mtr) {
        ref = ATCUtilsGetAptByIcao(p0->destination_apt, &apt);
        ratio = kRatioTerminal;
      } else if (!p0->departure_apt.empty() && ATCUtilsGetAptByIcao(p0->departure_apt, &apt) >= 0 &&
                 local_dist_mtr(*p0, ATCUtilsAptRefPoint(*apt)) < terminal_mtr) {
        ref = ATCUtilsGetAptByIcao(p0->departure_apt, &apt);
        ratio = kRatioTerminal;
      }
    }
  }

  for (auto& [s, a] : aiAircraft) {
    if (a == nullptr) continue;
    switch (GetAircraftOpType(a, ref)) {
      case atc_op_departure: ++numDepartures; break;
      case atc_op_arrival: ++numArrivals; break;
      default: ++numEnroute; break;
    }
  }
  const int total = numDepartures + numArrivals + numEnroute;
  const auto share = [&](int n) { return total != 0 ? 100.0f * static_cast<float>(n) / static_cast<float>(total) : 0.0f; };
  // The first kind below its target share wins, in the order departure, arrival, en route. Counts
  // of 2, 1 and 1 in the terminal mix put departures at 50 percent against 45 and arrivals at 25
  // against 45, so an arrival is made. If none is below its target, a departure is chosen.
  int kind = atc_op_departure;
  if (total == 0 || share(numDepartures) < static_cast<float>(ratio[0]))
    kind = atc_op_departure;
  else if (share(numArrivals) < static_cast<float>(ratio[1]))
    kind = atc_op_arrival;
  else if (share(numEnroute) < static_cast<float>(ratio[2]))
    kind = atc_op_enroute;
  // Far from airports, or with no gate to start from, traffic is en route.
  if (kind != atc_op_enroute && !airport_can_host(*p0, ref, kind)) kind = atc_op_enroute;

  switch (kind) {
    case atc_op_departure:
      MakeDepartureAcf(slot, ref);
      ++numDepartures;
      // Raised after the placement, so MakeDepartureAcf picks its gate from the number of earlier
      // departures.
      atc_debug_dep.value += 1.0f;
      break;
    case atc_op_arrival:
      MakeArrivalAcf(slot, ref);
      ++numArrivals;
      atc_debug_arr.value += 1.0f;
      break;
    default:
      MakeEnrouteAcf(slot);
      ++numEnroute;
      atc_debug_enr.value += 1.0f;
      break;
  }
}

int ATCSpawner::GetAircraftOpType(ATCAircraft* a, int apt)
{
  if (a == nullptr || apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return atc_op_enroute;
  const vec_apt_struct& ref = vec_apt[static_cast<std::size_t>(apt)];
  const float d = ATCGeomDistBetweenLonLatPts(ATCUtilsAptRefPoint(ref), a->GetGeoPos2D());
  // A match with the departure airport settles the answer before the destination is looked at. At
  // 12 nm from ref, a flight that left it is already en route, while one bound for it counts as an
  // arrival.
  if (a->departure_apt == ref.icao) return d <= departure_near_nm ? atc_op_departure : atc_op_enroute;
  if (a->destination_apt == ref.icao) return d <= arrival_near_nm ? atc_op_arrival : atc_op_enroute;
  return atc_op_enroute;
}

void ATCSpawner::NukeDistantAcf()
{
  if (gP0Aircraft == nullptr) return;
  for (auto it = aiAircraft.begin(); it != aiAircraft.end();) {
    if (it->second != nullptr && it->second != gP0Aircraft && local_dist_nm(*gP0Aircraft, *it->second) > retire_nm) {
      delete it->second;
      it = aiAircraft.erase(it);
    } else {
      ++it;
    }
  }
}

void ATCSpawner::DeleteAllAircraft()
{
  for (auto& [slot, a] : aiAircraft) {
    // The user flies slot 0 again once its computer pilot is gone.
    if (a != nullptr && a == gP0Aircraft) ConvertAIToUser();
    delete a;
  }
  aiAircraft.clear();
}

void ATCSpawner::ConvertAIToUser()
{
  // Deletes nothing: the caller must still delete the computer's aircraft that this one replaces.
  auto* user = new ATCUserAircraft;
  gUsersAircraft = gP0Aircraft = user;
}

void ATCSpawner::ConvertUserToAI()
{
  // Must run first, because it reads position and speed through gP0Aircraft, which is still the
  // user's object here. aiAircraft[0] has to exist already.
  MakeP0Acf(-1);
  delete gUsersAircraft;
  gUsersAircraft = nullptr;
  gP0Aircraft = aiAircraft[0];
}

void ATCSpawner::PrintOperations()
{
  zarvex_log_write(zarvex_log_info, "ATC", "Total Spawner operations:");
  // The totals are floats; the cast supplies the int that %d needs.
  zarvex_log_write(zarvex_log_info, "ATC", "%-10s: %d", "Departures", static_cast<int>(atc_debug_dep.value));
  zarvex_log_write(zarvex_log_info, "ATC", "%-10s: %d", "Arrivals", static_cast<int>(atc_debug_arr.value));
  zarvex_log_write(zarvex_log_info, "ATC", "%-10s: %d", "Enroute", static_cast<int>(atc_debug_enr.value));
}
