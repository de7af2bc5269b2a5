#include "hardware/hardware_out.h"

#include "hardware/g1000_link.h"
#include "hardware/g1000_taws.h"
#include "hardware/g430_in.h"
#include "hardware/gps_sentences.h"
#include "hardware/hard.h"
#include "hardware/pfc.h"
#include "hardware/serial_port.h"
#include "input/joys.h"
#include "sim/xtim.h"

namespace {

constexpr float link_wake_sec = 2.0f;
constexpr int nmea_types = 3;

hardware_out_state pump;

bool in_use_and_open(int kind) { return hard.use_this_enum(kind) && hard.port_open[kind]; }

// Once per tenth of a second one kind's port is brought in step with its
// setting: closed when unused or moved, opened when wanted.
void port_upkeep()
{
  pump.c = (pump.c + 1) % hard_device_kinds;
  // Back at the probe: it tries the next port, one every 1.2 s.
  if (pump.c == hard_kind_probe) hard.req_com_port[hard_kind_probe] = (hard.req_com_port[hard_kind_probe] + 1) % hard_com_ports;
  const int k = pump.c;
  if (hard.port_open[k] && (!hard.use_this_enum(k) || hard.req_com_port[k] != hard.cur_com_port[k])) close_com_port(k);
  if (hard.use_this_enum(k) && !hard.port_open[k]) open_com_port(k);
}

// A rate above 1 per second sets the interval; anything else sends once a second.
float interval(float per_sec) { return per_sec > 1.0f ? 1.0f / per_sec : 1.0f; }

}  // namespace

void update_hardware_out()
{
  if (hard.use_this_enum(hard_kind_g1000)) ASSIGN_G1000_VARS();
  if (xtim.real_tick[tick_0_1s]) port_upkeep();

  if (in_use_and_open(hard_kind_pfc)) UTIL_cirrus_update();
  const float now = xtim.real_elapsed_time;
  if (in_use_and_open(hard_kind_gps3) && now > pump.next_t_gps3) {
    pump.next_t_gps3 = now + interval(hard.eq_gps3_per_sec);
    send_str_to_com(gps3_record(), hard_kind_gps3);
  }
  if (in_use_and_open(hard_kind_nmea) && now > pump.next_t_NMEA) {
    pump.next_t_NMEA = now + interval(hard.eq_NMEA_per_sec);
    pump.xmsn_type = (pump.xmsn_type + 1) % nmea_types;
    send_str_to_com(nmea_sentence(pump.xmsn_type), hard_kind_nmea);
  }
  if (!pump.tick2 && xtim.total_running_time > link_wake_sec) {
    pump.tick2 = 1;
    tickle_g1000_g430_thread();
  }
  for (int kind = 4; kind <= 9; ++kind)
    if (in_use_and_open(kind)) read_g430(kind, kind % 2 == 0 ? 0 : 1);
  if (in_use_and_open(hard_kind_g1000)) read_G1000_audio_panel(hard_kind_g1000);
  hard.eq_fiss = 0;
}

void close_hardware_out()
{
  track_ir_close();
  for (int k = 0; k < hard_device_kinds; ++k) close_com_port(k);
}

const hardware_out_state& hardware_out_status() { return pump; }
void hardware_out_reset() { pump = hardware_out_state{}; }
