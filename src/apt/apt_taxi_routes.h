#pragma once
// The ATC taxi-route network of one airport, read on demand from its rows
// of the airport file.
#include "atc/atc_network.h"

// Adds airport apt's first taxi-route network to net (nothing is cleared).
// True when the airport has one and all its rows read; what was built
// before a failing row stays in net.
bool IO_apt_more_taxi_route(int apt, ATCNetwork& net);
