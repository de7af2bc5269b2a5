#include "atc/atc_per_frame.h"

#include "atc/atc_ai_aircraft.h"
#include "atc/atc_aircraft_globals.h"
#include "atc/atc_spawner.h"
#include "atc/atc_stub_aircraft.h"
#include "atc/atc_user_aircraft.h"

// The traffic's part of the frame: the spawner, the user's aircraft, the
// stubs, then every computer-flown aircraft.
void ATCDoWorkPerFrame()
{
  gATCSpawner.DoWorkPerFrame(false);
  if (auto* user = dynamic_cast<ATCUserAircraft*>(gUsersAircraft)) user->DoWorkPerFrame();
  ATC_stub_aircraft::update_all_stub_AI();
  ATCAiAircraft::update_all_AI();
}
