#pragma once
// What the simulator sends a 430-class unit: its simulation port and the
// GPS-receiver port of a WAAS unit. Called on the avionics-link thread
// under its data lock.
#include <string>

// Big-endian writers of the GPS-receiver port.
void xsho_to_string(std::string* out, unsigned short value);
void xssh_to_string(std::string* out, short value);
void xint_to_string(std::string* out, int value);

// Builds and sends the simulation-port message of kind 4 to 7.
void write_g430_fsim_port(int kind, int unit);
// Appends one group of the simulation-port message.
void sub_write_g430_fsim_port(char group, int waas, int unit, std::string& out);
// Builds and sends the six receiver messages of kind 8 or 9.
void write_g430_wgps_port(int kind, int unit);
// The six receiver messages, as sent.
std::string g430_wgps_message();
