#pragma once
#include "hardware/hard.h"

// The per-frame hardware pump: GPS sentences out of the serial ports and
// the walk over the device kinds that looks for attached hardware. The
// serial-port primitives do nothing on this platform, so no port is ever
// open and nothing goes out; the walk still runs.
void update_hardware_out();

// Closes the hardware outputs: only the head tracker, whose close is empty
// on this platform.
void close_hardware_out();

// What the pump has done so far, for the equipment page and tests.
struct hardware_out_state {
  int kind_visiting = 0;   // the device kind the last tenth-second tick visited
  int bursts_sent = 0;     // GPS bursts handed to a port
  float next_burst_time[2] = {};  // real time of the next NMEA and GPS-3 burst
  int last_port[hard_device_kinds] = {};  // the COM-port index each kind last used
};
const hardware_out_state& hardware_out_status();
void hardware_out_reset();
