/*
 * Takes the taxi-route reading when it succeeds, and otherwise prepares a pavement layout whose
 * build result is returned.
 */
#include "atc/atc_taxi_network.h"

#include "apt/apt_taxi_routes.h"
#include "atc/atc_network.h"
#include "scenery/apt_taxi_network.h"

bool ATCLoadTaxiNetwork(int apt, ATCNetwork& network)
{
  if (IO_apt_more_taxi_route(apt, network)) return true;
  REN_stuff_for_apt_layout_t stuff;
  REN_prep_stuff_for_apt_layout_MTO(apt, stuff);
  return REN_make_airport_layout(stuff, network);
}
