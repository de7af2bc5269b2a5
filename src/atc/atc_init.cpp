#include "atc/atc_init.h"

#include "atc/atc_aircraft_globals.h"
#include "atc/atc_user_aircraft.h"
#include "utl/geoid.h"

namespace {
constexpr int planet_mars = 1;
}  // namespace

// ATC stays silent on Mars. The user's ATC aircraft lives for the rest of
// the run.
void ATCInitialize()
{
  if (geoid.planet == planet_mars || gUsersAircraft != nullptr) return;
  gUsersAircraft = gP0Aircraft = new ATCUserAircraft;
}
