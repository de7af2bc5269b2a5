#pragma once
// The glass-cockpit link's receive side on the main thread.
#include <cstdint>

// Applies one sub-message from the display units.
void parse_packet(int msg_class, int id, const unsigned char* payload, int length, char unused);
// Applies one bit set of the autopilot key panel.
void grab_auto_keys(std::uint32_t bits);
