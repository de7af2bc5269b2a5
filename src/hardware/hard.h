#pragma once
// Settings of the hardware links.
#include "shell/shell_records.h"

inline constexpr int hard_device_kinds = 12;
inline constexpr int hard_kind_g1000 = 10;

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
  // "_req_com_port0" to "11": the serial port of each hardware device kind.
  int req_com_port[hard_device_kinds] = {};

  // Nonzero when that external device kind is in use; kind 10 is the
  // glass-cockpit avionics set.
  int use_this_enum(int kind) const { return kind == hard_kind_g1000 ? eq_G1000 : 0; }
};

extern hard_class hard;
