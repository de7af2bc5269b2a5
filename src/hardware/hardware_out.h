#pragma once
#include "hardware/hard.h"

// The per-frame hardware pump of the main thread: keeps the serial ports
// of the hardware kinds in step with the settings, serves the console,
// sends the moving-map record and the NMEA sentences at their rates, wakes
// the avionics-link thread once and reads the 430-class units.
void update_hardware_out();

// Closes the hardware outputs at exit: the head tracker and every open
// serial port.
void close_hardware_out();

// The pump's state between frames, for the equipment page and tests.
struct hardware_out_state {
  int c = 0;                  // the kind the port upkeep examined last
  int xmsn_type = 0;          // the NMEA sentence sent last: 0 RMC, 1 GGA, 2 GSA
  float next_t_NMEA = 0.0f;   // real time after which the next NMEA sentence is due
  float next_t_gps3 = 0.0f;   // real time after which the next moving-map record is due
  int tick2 = 0;              // the avionics-link thread has been woken
};
const hardware_out_state& hardware_out_status();
void hardware_out_reset();
