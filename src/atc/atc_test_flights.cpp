/*
 * Sets up canned test flights from developer commands. A scenario looks up the fixed airports,
 * fixes and navaids it needs first, so a failed lookup leaves the running flight alone. The start
 * steps then reset the controllers, delete the old aircraft and make a new test aircraft current,
 * for which the scenario files a plan. gTestAircraft owns that aircraft and gP0Aircraft merely
 * points to it, so the reference a scenario holds lasts until the next start or the disable
 * command.
 */
#include "atc/atc_test_flights.h"

#include <sys/time.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_ai_aircraft.h"
#include "atc/atc_globals.h"
#include "atc/atc_controller_link.h"
#include "atc/atc_file_flight_plan.h"
#include "atc/atc_route_utils.h"
#include "atc/atc_user_aircraft.h"
#include "atc/atc_utils.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "sim/xtim.h"
#include "utl/debug_log.h"
#include "utl/remote_cmd.h"
#include "veh/veh.h"

namespace {

constexpr int tower_freq_code = 54;
// Longitude first. Fix and navaid names repeat around the world, so their lookups take a place as
// well.
const Point2 test_area{-72.0, 41.0};

UTL_remote_cmd test_file("DRELM - test flight plan filing", func_test_file);
UTL_remote_cmd test_app("TELVOR - App", func_app);
UTL_remote_cmd test_full_app("TELVOR - Full App", func_full_app);
UTL_remote_cmd test_climb("TELVOR - Climb", func_climb);
UTL_remote_cmd test_land("TELVOR - Land", func_land);
UTL_remote_cmd test_touchngo("TELVOR - Touch'n Go", func_touchngo);
UTL_remote_cmd test_lowapp("TELVOR - Low Appr", func_lowapp);
UTL_remote_cmd test_stopngo("TELVOR - Stop'n Go", func_stopngo);
UTL_remote_cmd test_takeoff("TELVOR - Taxi/Takeoff", func_takeoff);
UTL_remote_cmd test_gate2gate("TELVOR - Gate-to-Gate", func_gate2gate);
UTL_remote_cmd test_disable("TELVOR - DISABLE Tests", func_disable_test);

// A scenario whose fixed airport, fix or navaid the data does not hold
// says so and does not start.
void missing(const char* what, const char* id)
{
  zarvex_log_write(zarvex_log_warning, "ATC", "Test flight: the %s %s is not in the navigation data", what, id);
}

// Both a negative result and a null pointer count as not found, so callers need only test for
// null.
vec_apt_struct* airport(const char* icao)
{
  vec_apt_struct* apt = nullptr;
  if (ATCUtilsGetAptByIcao(icao, &apt) < 0 || apt == nullptr) {
    missing("airport", icao);
    return nullptr;
  }
  return apt;
}

vec_fix_struct* test_fix(const char* id)
{
  vec_fix_struct* fix = nullptr;
  if (ATCUtilsGetFixByName(id, test_area, &fix) < 0 || fix == nullptr) {
    missing("fix", id);
    return nullptr;
  }
  return fix;
}

// The controllers are reset while the old aircraft still exist, since they may refer to them.
// gP0Aircraft may alias either aircraft and is cleared before the delete so that it does not
// dangle.
void common_start_steps_1_to_4()
{
  if (gATCControllerLink != nullptr) gATCControllerLink->ResetATC();
  if (gP0Aircraft == gUsersAircraft) gP0Aircraft = nullptr;
  delete gUsersAircraft;
  gUsersAircraft = nullptr;
  if (gP0Aircraft == gTestAircraft) gP0Aircraft = nullptr;
  delete gTestAircraft;
  gTestAircraft = nullptr;
  gP0TestMode = true;
}

// Must follow steps 1 to 4, because it overwrites gTestAircraft without deleting it.
ATCAiAircraft& common_start_step_5()
{
  gTestAircraft = new ATCAiAircraft(0);
  gP0Aircraft = gTestAircraft;
  return *gTestAircraft;
}

ATCAiAircraft& common_start()
{
  common_start_steps_1_to_4();
  return common_start_step_5();
}

// The test aircraft's name, and a pilot voice for where it is.
void name_it(ATCAiAircraft& a)
{
  a.name = veh.empty() ? std::string() : std::string(veh[0].acf_tailnum);
  ATCUtilsInitVoice(a);
}

// One and a half times the stall speed, in metres per second: 60 knots gives 60 * 1.5 * 0.5144445,
// about 46.3. Without a vehicle it is 0.
float test_speed() { return veh.empty() ? 0.0f : veh[0].acf_Vs_kts * 1.5f * 0.5144445f; }

// A non-null controller came from the link, so the link needs no test here. With no controller the
// radio keeps its frequency.
void tune(ATCController* c)
{
  if (c != nullptr && !flt.empty()) flt[0].com_freq[0] = gATCControllerLink->GetFirstFreq(c);
}

ATCController* airspace_controller(ATCAiAircraft& a)
{
  return gATCControllerLink != nullptr ? gATCControllerLink->FindControllerForAirspace(a) : nullptr;
}

void hand_over(ATCController* c, ATCAiAircraft& a)
{
  if (c == nullptr) return;
  gATCControllerLink->AcceptOwnership(c, &a);
  gATCControllerLink->AdvanceAircraftRouteSegment(c, &a, false);
}

void ask_delivery(ATCAiAircraft& a)
{
  ATCController* del =
      gATCControllerLink != nullptr ? gATCControllerLink->FindBestController(a, atc_link_role_delivery) : nullptr;
  tune(del);
  a.RequestIFRClearance();
}

Point2 apt_point(const vec_apt_struct& apt) { return ATCUtilsAptRefPoint(apt); }

// func_land does nothing without KBOS, so the test here keeps an aircraft left from an earlier
// scenario from getting the new landing type.
void land_with(ATCLandingType type)
{
  if (airport("KBOS") == nullptr) return;
  func_land();
  if (gTestAircraft != nullptr) gTestAircraft->landingType = type;
}

}  // namespace

void func_gate2gate()
{
  vec_apt_struct* bdl = airport("KBDL");
  if (bdl == nullptr || airport("KBOS") == nullptr) return;
  ATCAiAircraft& a = common_start();
  // The index is a pointer difference, so airport() has to return an element of vec_apt.
  a.InitFlightAtGate(static_cast<int>(bdl - vec_apt.data()), 0);
  ATCFileFlightPlan(&a, atc_flight_ifr, "KBDL", "KBOS", 10000.0f, "HFD ORW PVD");
  name_it(a);
  ask_delivery(a);
}

void func_land()
{
  vec_apt_struct* bos = airport("KBOS");
  if (bos == nullptr) return;
  ATCAiAircraft& a = common_start();
  // The edit stays open over filing, clearance, placement and handover, and is closed by
  // FinishEdit at the end.
  a.route.StartEdit();
  const Point2 p = ATCUtilsFindPoint(apt_point(*bos), 220, 17.0f);
  ATCFileFlightPlan(&a, p, atc_flight_ifr, "", "KBOS", 3000.0f, "");
  name_it(a);
  ATCRouteUtils::HandlePopupClearance(a);
  // The start point lies on bearing 220 from the airport, so heading 40 points back at it. 914.4 m
  // is the filed 3000 ft.
  a.InitFlightEnroute({p.x, p.y, 914.4}, 40.0f, test_speed());
  ATCController* c = airspace_controller(a);
  tune(c);
  hand_over(c, a);
  a.route.FinishEdit(a);
}

void func_touchngo() { land_with(atc_touch_and_go); }
void func_stopngo() { land_with(atc_stop_and_go); }
void func_lowapp() { land_with(atc_low_approach); }

void func_climb()
{
  if (airport("KLAF") == nullptr) return;
  vec_fix_struct* hufee = test_fix("HUFEE");
  if (hufee == nullptr) return;
  ATCAiAircraft& a = common_start();
  ATCFileFlightPlan(&a, atc_flight_ifr, "", "KLAF", 6000.0f, "HUFEE REVER COTEE");
  name_it(a);
  ATCRouteUtils::HandlePopupClearance(a);
  const Point2 p = ATCUtilsFindPoint({hufee->lon, hufee->lat}, 270, 0.5f);
  // 609.6 m is 2000 ft against 6000 ft filed, which leaves a climb to fly. Heading 90 leads from
  // the point on bearing 270 back to the fix.
  a.InitFlightEnroute({p.x, p.y, 609.6}, 90.0f, test_speed());
  ATCController* c = airspace_controller(a);
  tune(c);
  hand_over(c, a);
}

void func_full_app()
{
  if (airport("KBOS") == nullptr) return;
  vec_nav_struct* pvd = nullptr;
  if (ATCUtilsGetNavByName("PVD", nav_type_vor, test_area, &pvd) < 0 || pvd == nullptr) {
    missing("navaid", "PVD");
    return;
  }
  ATCAiAircraft& a = common_start();
  const Point2 p = ATCUtilsFindPoint({pvd->lon, pvd->lat}, 270, 10.0f);
  ATCFileFlightPlan(&a, p, atc_flight_ifr, "", "KBOS", 11000.0f, "PVD");
  ATCRouteUtils::HandlePopupClearance(a);
  name_it(a);
  // 3352.8 m is the filed 11000 ft, so the flight starts at its planned altitude.
  a.InitFlightEnroute({p.x, p.y, 3352.8}, 90.0f, test_speed());
  ATCController* c = airspace_controller(a);
  if (c != nullptr) {
    gATCControllerLink->AcceptOwnership(c, &a);
    tune(c);
    gATCControllerLink->AdvanceAircraftRouteSegment(c, &a, false);
  }
}

void func_app()
{
  if (airport("KMHT") == nullptr || airport("KBOS") == nullptr) return;
  vec_fix_struct* celts = test_fix("CELTS");
  if (celts == nullptr) return;
  ATCAiAircraft& a = common_start();
  a.route.StartEdit();
  ATCController* c = airspace_controller(a);
  if (c != nullptr) gATCControllerLink->AcceptOwnership(c, &a);
  tune(c);
  ATCFileFlightPlan(&a, atc_flight_ifr, "KMHT", "KBOS", 3000.0f, "BOS CELTS");
  name_it(a);
  if (ATCWaypoint* last = a.route.GetEnd(); last != nullptr && last->GetPrevPt() != nullptr) {
    // Keeps just the last leg of the filed route and assigns it 914.4 m, or 3000 ft. A route with
    // fewer than two points is left as it is.
    a.route.TrimFront(last->GetPrevPt());
    if (ATCFlightSegment* s = a.GetCurrentSegment()) ATCAltUtils::AssignAlt(a, s, 914.4f);
  }
  const Point2 p = ATCUtilsFindPoint({celts->lon, celts->lat}, 40, 1.0f);
  a.InitFlightEnroute({p.x, p.y, 914.4}, 220.0f, test_speed());
  a.route.FinishEdit(a);
}

void func_takeoff()
{
  if (gP0Aircraft == nullptr) return;
  // The identifier is kept as a string of its own, because the start steps below may delete the
  // aircraft it was asked of.
  const std::string icao = ATCUtilsGetNearestAptIcao(*gP0Aircraft);
  vec_apt_struct* here = icao.empty() ? nullptr : airport(icao.c_str());
  if (here == nullptr) return;
  bool tower = false;
  for (std::uint16_t code : here->freq_codes) tower = tower || code == tower_freq_code;
  // A developer command at an airport without a tower is refused, not
  // the end of the program.
  if (!tower) {
    zarvex_log_write(zarvex_log_warning, "ATC", "Test flight: you must be at an airport with a tower (%s has none)",
                     icao.c_str());
    return;
  }
  // The trip needs two different airports, so KBDL is the destination except when starting there.
  const char* dest = icao == "KBDL" ? "KBOS" : "KBDL";
  if (airport(dest) == nullptr) return;
  common_start_steps_1_to_4();
  ATCAiAircraft& a = common_start_step_5();
  ATCFileFlightPlan(&a, atc_flight_ifr, icao, dest, 10000.0f, "");
  name_it(a);
  ask_delivery(a);
}

void func_disable_test()
{
  // Without a test flight there is nothing to undo, and a user aircraft already in place must not
  // be replaced.
  if (gTestAircraft == nullptr) return;
  if (gATCControllerLink != nullptr) gATCControllerLink->ResetATC();
  if (gP0Aircraft == gTestAircraft) gP0Aircraft = nullptr;
  delete gTestAircraft;
  gTestAircraft = nullptr;
  gP0TestMode = false;
  // The start steps deleted the user's aircraft, so a new one takes over both globals.
  auto* user = new ATCUserAircraft;
  gUsersAircraft = gP0Aircraft = user;
}

void func_test_file()
{
  // Filing for nobody would overwrite the user's own plan.
  if (gTestAircraft == nullptr) {
    zarvex_log_write(zarvex_log_warning, "ATC", "Test flight plan filing needs a running test flight");
    return;
  }
  struct plan {
    const char* dep;
    const char* dest;
    const char* route;
  };
  // Some rows leave parts of a route out, such as GDM between V431 and V106, and are still
  // expected to file. The outcome is not compared here; the printed headings tell the reader what
  // to expect.
  static const plan should_work[] = {
      {"KBOS", "KACK", "DRUNK V141"},
      {"KBOS", "KACK", "V141"},
      {"KBOS", "KHFD", "V1"},
      {"KBOS", "KBAF", "V431 V106"},
      {"KBOS", "KBAF", "REVER V431 V106"},
      {"KBOS", "KBAF", "V431 GDM V106"},
      {"KBOS", "KJFK", "BOS BOS183 LUCOS SEY067 SEY PARCH CCC ROBER"},
      {"KBOS", "KJFK", "BOS LUCOS SEY067 SEY PARCH CCC ROBER"},
      {"KBOS", "KJFK", "BOS BOS183 LUCOS SEY PARCH CCC ROBER"},
      {"KBOS", "KJFK", "BOS BOS183 SEY067 SEY PARCH CCC ROBER"},
      {"KBDL", "KDCA", "GEDIC J174 ZIZZI ATR085 ATR V308 LAFLN"},
      {"KBDL", "KDCA", "GEDIC J174 ATR085 ATR V308 LAFLN"},
      {"KBDL", "KDCA", "GEDIC J174 ZIZZI ATR085 V308 LAFLN"},
      {"KBDL", "KDCA", "GEDIC J174 ATR085 V308 LAFLN"},
  };
  static const plan should_fail[] = {
      {"KBOS", "KBAF", "V431 BRONC V106"},
      {"KBOS", "KBAF", "BOS V431 V106"},
  };
  // One timer spans all 16 plans and both printed headings, so 1600 usec means about 100 a plan.
  const long long t0 = xtim_class::microsecs();
  std::puts("\n----------THESE SHOULD WORK----------\n");
  for (const plan& p : should_work) ATCFileFlightPlan(gTestAircraft, atc_flight_ifr, p.dep, p.dest, 3000.0f, p.route);
  std::puts("\n----------THESE SHOULD FAIL----------\n");
  for (const plan& p : should_fail) ATCFileFlightPlan(gTestAircraft, atc_flight_ifr, p.dep, p.dest, 3000.0f, p.route);
  std::printf("FPs took %d usec.\n", static_cast<int>(xtim_class::microsecs() - t0));
}
