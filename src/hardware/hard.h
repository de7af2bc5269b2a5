#pragma once
// Settings of the hardware links.
#include "shell/shell_records.h"

inline constexpr int hard_device_kinds = 12;
inline constexpr int hard_com_ports = 16;
// Device kinds: 0 serial-port probe, 1 PFC console, 2 NMEA output, 3 GPS-3
// moving map, 4 and 5 the two 430 units, 6 and 7 their WAAS SIM ports, 8
// and 9 their WAAS GPS ports, 10 G1000, 11 Flight-Illusions instruments.
inline constexpr int hard_kind_probe = 0;
inline constexpr int hard_kind_pfc = 1;
inline constexpr int hard_kind_nmea = 2;
inline constexpr int hard_kind_gps3 = 3;
inline constexpr int hard_kind_g1000 = 10;
inline constexpr int hard_kind_fiss = 11;

class hard_class {
 public:
  int eq_matrox_TH = 0;  // "_eq_matrox_TH": the window spans three monitors side by side
  int eq_CHthroquad = 0;     // a CH Products throttle quadrant is connected
  int eq_eDimensional = 0;   // eDimensional 3-D glasses
  int eq_NMEA = 0;           // NMEA GPS sentences out of a serial port
  int eq_fiss = 0;           // cleared by the hardware-output step as it runs
  float eq_NMEA_per_sec = 2.0f;
  int eq_gps3 = 0;           // drive a handheld moving-map GPS
  float eq_gps3_per_sec = 1.0f;
  int eq_G430a_base = 0;     // 430-class units #1 and #2, non-WAAS and WAAS
  int eq_G430b_base = 0;
  int eq_G430a_waas = 0;
  int eq_G430b_waas = 0;
  int eq_G1000 = 0;          // a G1000 display set is connected
  int eq_track_IR = 0;       // a head tracker is connected
  int g1000_acf_enum = 0;    // aircraft type number sent to the G1000 set
  int g1000_waas = 0;
  int g1000_vnav = 0;
  int g1000_audio = 0;
  char g1000_gdu_vers[path_buffer_size] = {};
  char g1000_gia_part[path_buffer_size] = {};
  char g1000_gia_vers[path_buffer_size] = {};
  // "_g1000_unit_ip": the IPv4 address of the display units; frames from
  // any other address are ignored, and nothing is sent while it is unset.
  char g1000_unit_ip[path_buffer_size] = {};
  // "_req_com_port0" to "11": the serial port of each hardware device kind.
  int req_com_port[hard_device_kinds] = {};
  // The port open for each kind and whether it is open; the real time in
  // seconds of each kind's last transmission and last reception, 0 for
  // never; and per physical port whether it could be opened and the bytes
  // written to and read from it.
  int cur_com_port[hard_device_kinds] = {};
  int port_open[hard_device_kinds] = {};
  float time_sent[hard_device_kinds] = {};
  float time_heard[hard_device_kinds] = {};
  int port_can_open[hard_com_ports] = {};
  int bytes_sent[hard_com_ports] = {};
  int bytes_got[hard_com_ports] = {};

  // Nonzero when that external device kind is in use.
  int use_this_enum(int kind) const;
};

extern hard_class hard;
