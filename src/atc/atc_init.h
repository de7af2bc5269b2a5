#pragma once
// The spine of air traffic control: start, the work of a frame, preloading
// the controllers of a new area, shut-down and filing flight plans. Main
// thread.
#include <string>

#include "atc/atc_aircraft_controller_side.h"
#include "dsf/geometry_2d.h"

class ATCAircraft;

// False, with nothing made, on Mars.
bool ATCInitialize();
bool ATCShutdown();
void ATCPreloadControllers();

// Controllers come to life within this range of the user's aircraft.
inline constexpr double atc_controller_range_nm = 60.0;
// Brings the controllers of definitions near pos to life and destroys the
// distant ones.
void ATCCheckControllersNear(const Point2& pos);

// A null aircraft files for the user's aircraft; an empty departure files a
// plan in the air.
void ATCFileFlightPlan(ATCAircraft* aircraft, const Point2& start, ATCFlightType type, const std::string& departure,
                       const std::string& destination, float cruise_alt_ft, const std::string& route);
void ATCFileFlightPlan(ATCAircraft* aircraft, ATCFlightType type, const std::string& departure,
                       const std::string& destination, float cruise_alt_ft, const std::string& route);
