#include "hardware/hard.h"

#include "input/joys.h"
#include "sim/xtim.h"
#include "ui/wins.h"

hard_class hard;

namespace {

constexpr int joystick_win = 13;
constexpr float avionics_settle_sec = 1.0f;  // the avionics links wait out the first second

bool any_pfc_option()
{
  return joys.eq_pfc_yoke || joys.eq_pfc_pedals || joys.eq_pfc_throt || joys.eq_pfc_centercon ||
         joys.eq_pfc_avio;
}

}  // namespace

int hard_class::use_this_enum(int kind) const
{
  const bool settled = xtim.total_running_time > avionics_settle_sec;
  switch (kind) {
    case hard_kind_probe:
      // The port probe runs only while the pilot looks at the equipment and
      // no other link holds a port.
      return wins.cur_win == joystick_win && !eq_G430a_base && !eq_G430b_base && !eq_G430a_waas &&
             !eq_G430b_waas && !eq_G1000 && !eq_gps3 && !eq_NMEA && !eq_fiss && !joys.eq_pfc_avio;
    case hard_kind_pfc:
      return any_pfc_option();
    case hard_kind_nmea:
      return eq_NMEA;
    case hard_kind_gps3:
      return eq_gps3;
    case 4:
      return settled && eq_G430a_base;
    case 5:
      return settled && eq_G430b_base;
    case 6:
    case 8:
      return settled && eq_G430a_waas;
    case 7:
    case 9:
      return settled && eq_G430b_waas;
    case hard_kind_g1000:
      return settled && eq_G1000;
    case hard_kind_fiss:
      return eq_fiss;
    default:
      return 0;
  }
}
