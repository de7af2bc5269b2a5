#include "atc/atc_init.h"

#include <memory>

#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_controller_file.h"
#include "atc/atc_globals.h"
#include "atc/atc_routing_db.h"
#include "atc/atc_user_aircraft_maker.h"
#include "utl/debug_log.h"
#include "utl/geoid.h"

ATCAircraft* gUsersAircraft = nullptr;
ATCAircraft* gP0Aircraft = nullptr;
bool gIsATCInited = false;

namespace {

constexpr std::int32_t planet_mars = 1;

}  // namespace

bool ATCInitialize()
{
  if (geoid.planet == planet_mars) return false;
  ATCParserInitialize();
  gUsersAircraft = gP0Aircraft = ATCMakeUserAircraft();
  gControllerDb = new ATCControllerDb;
  gControllerDb->Initialize();
  gRoutingDb.Initialize();
  gIsATCInited = true;
  return true;
}

bool ATCShutdown()
{
  if (gControllerDb != nullptr) {
    gControllerDb->DeInitialize();
    delete gControllerDb;
    gControllerDb = nullptr;
  }
  delete gUsersAircraft;
  gUsersAircraft = gP0Aircraft = nullptr;
  ATCParserShutdown();
  gIsATCInited = false;
  return true;
}

void ATCCheckControllersNear(const Point2& pos)
{
  if (gControllerDb == nullptr) return;
  const std::vector<Bbox2> boxes = ATCGeomCreatePoleSafeBBoxes(pos, atc_controller_range_nm);
  // One pass over the living controllers instead of one per definition.
  std::vector<char> alive(vec_atc.size(), 0);
  for (const ATCController* c : gControllers)
    if (c->GetIdentifier() >= 0 && static_cast<std::size_t>(c->GetIdentifier()) < alive.size())
      alive[static_cast<std::size_t>(c->GetIdentifier())] = 1;
  for (std::size_t i = 0; i < vec_atc.size(); ++i) {
    const Bbox2 def = vec_atc[i].NormalisedBox();
    bool near = false;
    // The boxes hold (latitude, longitude) corners.
    for (const Bbox2& b : boxes)
      near = near || (def.p1.x <= b.p2.y && b.p1.y <= def.p2.x && def.p1.y <= b.p2.x && b.p1.x <= def.p2.y);
    if (!near || alive[i] != 0) continue;
    if (vec_atc[i].IsGenerated())
      gControllerDb->CreateAutoGenController(static_cast<int>(i));
    else
      gControllerDb->CreateUserDefController(static_cast<int>(i));
  }
  gControllerDb->DestroyDistantControllers(boxes);
}

void ATCPreloadControllers()
{
  if (gP0Aircraft != nullptr) ATCCheckControllersNear(gP0Aircraft->GetGeoPos2D());
}

void ATCFileFlightPlan(ATCAircraft* aircraft, const Point2& start, ATCFlightType type, const std::string& departure,
                       const std::string& destination, float cruise_alt_ft, const std::string& route)
{
  if (aircraft == nullptr) aircraft = gUsersAircraft;
  if (aircraft == nullptr) return;
  if (!departure.empty())
    zarvex_log_write(zarvex_log_info, "ATC", "%s FP filed - %s to %s at %f via %s, type=%d", aircraft->GetLogName().c_str(),
                     departure.c_str(), destination.c_str(), static_cast<double>(cruise_alt_ft), route.c_str(), type);
  else
    zarvex_log_write(zarvex_log_info, "ATC", "%s Popup FP filed to %s at %f via %s, type=%d", aircraft->GetLogName().c_str(),
                     destination.c_str(), static_cast<double>(cruise_alt_ft), route.c_str(), type);
  std::string words;
  std::size_t i = 0;
  while (i < route.size()) {
    const std::size_t from = route.find_first_not_of(" .-_/", i);
    if (from == std::string::npos) break;
    std::size_t to = route.find_first_of(" .-_/", from);
    if (to == std::string::npos) to = route.size();
    if (!words.empty()) words += ' ';
    words += route.substr(from, to - from);
    i = to;
  }
  if (!words.empty()) aircraft->route_text = words;
  aircraft->flight_type = type;
  aircraft->departure_apt = departure;
  aircraft->destination_apt = destination;
  aircraft->filed_cruise_alt_ft = static_cast<std::int32_t>(cruise_alt_ft);
  aircraft->ActivateFlightplan(start);
}

void ATCFileFlightPlan(ATCAircraft* aircraft, ATCFlightType type, const std::string& departure,
                       const std::string& destination, float cruise_alt_ft, const std::string& route)
{
  if (aircraft == nullptr) aircraft = gUsersAircraft;
  if (aircraft == nullptr) return;
  ATCFileFlightPlan(aircraft, aircraft->GetGeoPos2D(), type, departure, destination, cruise_alt_ft, route);
}
