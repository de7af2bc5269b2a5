#pragma once
// What the moving-map and NMEA GPS devices are sent, built from the user's
// aircraft.
#include <string>

// The NMEA sentence types in the order of their rotation.
enum nmea_type : int { nmea_rmc = 0, nmea_gga = 1, nmea_gsa = 2 };

// One whole sentence: the body, "*", the two-digit checksum and CR LF.
std::string nmea_sentence(int type);
// Appends the checksum tail to a body that starts with "$".
std::string nmea_with_checksum(const std::string& body);
// The aviation text record of a handheld moving-map GPS, STX to ETX.
std::string gps3_record();

// The simulated date for the serial protocols.
struct sim_date {
  int day = 1, month = 1, year2 = 0;  // year2: the two-digit year
};
sim_date current_sim_date();
