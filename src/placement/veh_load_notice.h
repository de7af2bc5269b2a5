#pragma once
// Tells the network peers which aircraft file a slot now holds.
#include <string>

// Sends the "ACFN" notice for slot and path to every enabled peer connection
// (42 to 61). A path too long for the notice's field is not sent cut short
// (a peer would load the wrong file): it is logged instead.
void send_acfn_notice(int slot, const std::string& path);
