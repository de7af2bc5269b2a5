#include "atc/atc_per_frame.h"

#include "atc/atc_aircraft.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_globals.h"
#include "atc/atc_init.h"

void ATCDoWorkPerFrame()
{
  if (gControllerDb != nullptr) gControllerDb->DoWorkForAllControllers();
  // Keeps the controllers around the aircraft alive.
  if (gP0Aircraft != nullptr) ATCCheckControllersNear(gP0Aircraft->GetGeoPos2D());
}
