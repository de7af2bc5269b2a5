#pragma once
// Files a flight plan for an ATC aircraft (null: the user's) and activates
// it from start (longitude, latitude) or from where the aircraft is.
#include <string>

#include "dsf/geometry_2d.h"

class ATCAircraft;

void ATCFileFlightPlan(ATCAircraft* aircraft, Point2 start, int type, const std::string& departure,
                       const std::string& destination, float cruise_alt_ft, const std::string& route);
void ATCFileFlightPlan(ATCAircraft* aircraft, int type, const std::string& departure, const std::string& destination,
                       float cruise_alt_ft, const std::string& route);
