/*
 * Starts ATC, takes it down, and renews its controllers and traffic in between, all through global
 * pointers. ATCInitialize makes speech and radio first, then the user's aircraft, the controller
 * database and the routing database; ATCShutdown takes the controllers down first and the audio
 * near the end. A null gControllerDb stands for ATC not running, and ATCForgetAirportTable and
 * ATCCheckControllersIn test it before use.
 */
#include "atc/atc_init.h"

#include <memory>
#include <vector>

#include "atc/atc_aircraft.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_audio.h"
#include "atc/atc_builtins.h"
#include "atc/atc_controller_file.h"
#include "atc/atc_flight_route.h"
#include "atc/atc_globals.h"
#include "atc/atc_radio.h"
#include "atc/atc_radio_channel.h"
#include "atc/atc_routing_db.h"
#include "atc/atc_spawner.h"
#include "atc/atc_stub_aircraft.h"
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
  // The speech: the player, the built-in words and the radio the
  // controllers and pilots are heard on.
  gAudio = new ATCAudio;
  gAudio->Initialize();
  Init_Builtins(&gText_Builtins, &gWav_Builtins);
  gRadio = new ATCRadio;
  gATCRadioChannel = &ATCSpeechRadioChannel();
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
  // After start both pointers hold the same aircraft, so one delete serves and both are cleared.
  delete gUsersAircraft;
  gUsersAircraft = gP0Aircraft = nullptr;
  // The channel falls back to the logging one before the radio goes, so it is not left null.
  gATCRadioChannel = &ATCLoggingRadioChannel();
  delete gRadio;
  gRadio = nullptr;
  if (gAudio != nullptr) gAudio->Shutdown();
  delete gAudio;
  gAudio = nullptr;
  ATCParserShutdown();
  gIsATCInited = false;
  return true;
}

void ATCForgetAirportTable()
{
  // Controllers first, so no one works the aircraft that go next; routes
  // before networks, since a route segment holds a count on its half-edge.
  if (gControllerDb != nullptr) gControllerDb->DeInitialize();
  // The loop below ends only because deleting an aircraft takes it out of all_dem_aircraft.
  gATCSpawner.DeleteAllAircraft();
  while (!all_dem_aircraft.empty()) delete *all_dem_aircraft.begin();
  std::vector<ATCAircraft*> left;
  ATCAircraft::GetAll(left);
  for (ATCAircraft* a : left) {
    ATCRouteEdit edit(*a);
    a->route.Clear();
  }
  gRoutingDb.DeInitialize();
}

void ATCCheckControllersIn(const std::vector<Bbox2>& boxes)
{
  if (gControllerDb == nullptr) return;
  // One pass over the living controllers instead of one per definition.
  std::vector<char> alive(vec_atc.size(), 0);
  // A controller's identifier is used as its index in vec_atc; one outside that range marks
  // nothing.
  for (const ATCController* c : gControllers)
    if (c->GetIdentifier() >= 0 && static_cast<std::size_t>(c->GetIdentifier()) < alive.size())
      alive[static_cast<std::size_t>(c->GetIdentifier())] = 1;
  for (std::size_t i = 0; i < vec_atc.size(); ++i) {
    // The definition has x as longitude, the boxes have x as latitude, hence the crossed
    // comparison. Longitude 10 to 12, latitude 50 to 52 meets a box of latitude 51 to 53,
    // longitude 11 to 13; touching edges count too.
    const Bbox2 def = vec_atc[i].NormalisedBox();
    bool near = false;
    // The boxes hold (latitude, longitude) corners.
    for (const Bbox2& b : boxes)
      near = near || (def.p1.x <= b.p2.y && b.p1.y <= def.p2.x && def.p1.y <= b.p2.x && b.p1.x <= def.p2.y);
    // A definition whose controller already lives is passed over, or it would get a second one.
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
  gATCSpawner.DoWorkPerFrame(true);
}
