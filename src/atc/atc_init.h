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

// Drops everything ATC built over the airport table, which holds runways
// by address: the living controllers with their cabs, runway queues and
// flows, the computer-flown and stub traffic, every other ATC aircraft's
// route, and the routing database's networks. The table's re-read calls it
// before the old records go; what ATC needs again is built afresh over the
// new table, as after controllers leave the area.
void ATCForgetAirportTable();

// Brings the controllers of definitions that meet the boxes (latitude,
// longitude corners) to life and destroys the distant ones.
void ATCCheckControllersIn(const std::vector<Bbox2>& boxes);
