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

// Brings the controllers of definitions that meet the boxes (latitude,
// longitude corners) to life and destroys the distant ones.
void ATCCheckControllersIn(const std::vector<Bbox2>& boxes);
