#pragma once
// The spine of air traffic control: start, the work of a frame, preloading
// the controllers of a new area and shut-down. Main
// thread. Filing flight plans: atc_file_flight_plan.h.
#include <vector>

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
// The same for boxes of (latitude, longitude) corners.
void ATCCheckControllersIn(const std::vector<Bbox2>& boxes);
