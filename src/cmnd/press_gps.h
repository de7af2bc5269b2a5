#pragma once
// Press actions of the GPS, 430-class unit and flight-management commands:
// most hand their key to the head that owns the device.
#include <cstdint>

enum class gps_head { none, gps, g430, fms };

// A key press for one head: the head's unit and the key it receives.
struct gps_key_press {
  gps_head head = gps_head::none;
  int unit = 0;
  int key = 0;
  bool operator==(const gps_key_press&) const = default;
};

// What the command presses; head none for commands that press no head key.
gps_key_press CMND_gps_key_press(int32_t cmd);
