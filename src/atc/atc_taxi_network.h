#pragma once
// The taxi network an airport's controllers route ground traffic over:
// read from the airport's taxi-route rows, or, for an airport without
// them, built from its pavement. Main thread: the pavement is drawn.
class ATCNetwork;

// Fills network (empty, or holding what a failed route reading left) for
// airport index apt. False when the airport has no taxi routes and its
// pavement network could not join every runway; the network is usable
// either way.
bool ATCLoadTaxiNetwork(int apt, ATCNetwork& network);
