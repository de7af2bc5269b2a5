#include "atc/atc_per_frame.h"

#include "atc/atc_ai_aircraft.h"
#include "atc/atc_aircraft.h"
#include "atc/atc_audio.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_globals.h"
#include "atc/atc_spawner.h"
#include "atc/atc_stub_aircraft.h"
#include "atc/atc_user_aircraft.h"

// The silence clock first, so the frame's radio checks read this frame's
// silence; then the controllers, then the traffic: the spawner (which also
// keeps the controllers around the aircraft alive), the user's aircraft,
// the stubs and every computer-flown aircraft.
void ATCDoWorkPerFrame()
{
  if (gAudio != nullptr) gAudio->UpdateSilenceDuration();
  if (gControllerDb != nullptr) gControllerDb->DoWorkForAllControllers();
  gATCSpawner.DoWorkPerFrame(false);
  if (auto* user = dynamic_cast<ATCUserAircraft*>(gUsersAircraft)) user->DoWorkPerFrame();
  ATC_stub_aircraft::update_all_stub_AI();
  ATCAiAircraft::update_all_AI();
}
