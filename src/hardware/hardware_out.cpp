#include "hardware/hardware_out.h"

#include <algorithm>

#include "hardware/hard.h"
#include "input/joys.h"
#include "sim/xtim.h"

namespace {

hardware_out_state pump;

// Whether the serial port of this COM index can be written; no port ever
// opens on this platform.
bool port_open(int port_index)
{
  return port_index >= 0 && port_index < hard_com_ports && hard.port_can_open[port_index] != 0;
}

// Hands one burst of GPS sentences to the port; the serial write does
// nothing here, so only the count moves.
void send_gps_burst(int) { ++pump.bursts_sent; }

void gps_output(int slot, int kind, int on, float per_sec)
{
  if (!on || !port_open(hard.req_com_port[kind])) return;
  const float now = xtim.real_elapsed_time;
  if (now < pump.next_burst_time[slot]) return;
  send_gps_burst(kind);
  const float period = per_sec > 1.0f ? 1.0f / per_sec : 1.0f;
  pump.next_burst_time[slot] = now + period;
}

}  // namespace

void update_hardware_out()
{
  gps_output(0, hard_kind_nmea, hard.eq_NMEA, hard.eq_NMEA_per_sec);
  gps_output(1, hard_kind_gps3, hard.eq_gps3, hard.eq_gps3_per_sec);

  if (xtim.real_tick[tick_0_1s]) {
    pump.kind_visiting = (pump.kind_visiting + 1) % hard_device_kinds;
    // Back at the probe: it tries the next COM port, one every 1.2 s.
    if (pump.kind_visiting == hard_kind_probe)
      hard.req_com_port[hard_kind_probe] = (std::max(hard.req_com_port[hard_kind_probe], -1) + 1) % hard_com_ports;
  }
  // A kind moved to another port: the old one would be closed and the new
  // one opened here, which on this platform is nothing but the record.
  for (int k = 0; k < hard_device_kinds; ++k)
    if (pump.last_port[k] != hard.req_com_port[k]) pump.last_port[k] = hard.req_com_port[k];
}

void close_hardware_out() { track_ir_close(); }

const hardware_out_state& hardware_out_status() { return pump; }
void hardware_out_reset() { pump = hardware_out_state{}; }
