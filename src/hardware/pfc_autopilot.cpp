#include "cmnd/cmnd.h"
#include "fm/flt.h"
#include "hardware/g430_in.h"
#include "hardware/pfc.h"
#include "sim/xtim.h"
#include "systems/otto.h"
#include "veh/veh.h"

int pfc_otto_trim_holding_dn = 0;
int pfc_otto_trim_holding_up = 0;

namespace {

int hdg_down = 0, nav_down = 0, g430_src_toggled = 0;

}  // namespace

void pfc_autopilot(unsigned char id, unsigned char value)
{
  int code = 0;
  if (id == 0xF6 && value <= 9) {
    const int codes[] = {1, 5, 7, 9, 10, 11, 12, 13, 14, 15};
    code = codes[value];
    if (value == 5) hdg_down = 1;
    if (value == 6) nav_down = 1;
  }
  if (id == 0xE6) {
    if (value == 0) code = 2;
    if (value == 1) code = 6;
    if (value == 2) code = 8;
    if (value == 9) code = 16;
    if (value == 5) hdg_down = 0;
    if (value == 6) nav_down = 0;
  }
  // HDG and NAV held together swap which 430-class unit feeds the GPS.
  if (hdg_down && nav_down) {
    if (!g430_src_toggled) g430_source_select = g430_source_select == 0 ? 1 : 0;
    g430_src_toggled = 1;
  } else {
    g430_src_toggled = 0;
  }
  if (!code || !dif_press()) return;
  switch (code) {
    case 1:
      if (otto.autopilot_mode == 2) {
        otto.autopilot_mode = 1;
        otto.disconnect_time = -999.0f;
        otto.autothrottle_enabled = 0;
      } else {
        otto.autopilot_mode = 2;
        otto.disconnect_time = -999.0f;
      }
      break;
    case 5:
    case 7: {
      const float s = code == 5 ? -1.0f : 1.0f;
      if (otto.altitude_mode == 4) otto.vertical_velocity += 100.0f * s;
      if (otto.altitude_mode == 3) otto.sync_hold_pitch_deg += s;
      (code == 5 ? pfc_otto_trim_holding_dn : pfc_otto_trim_holding_up) = 1;
      break;
    }
    case 6: pfc_otto_trim_holding_dn = 0; break;
    case 8: pfc_otto_trim_holding_up = 0; break;
    case 10: pfc_press("sim/autopilot/altitude_hold"); break;
    case 11: pfc_press("sim/autopilot/heading"); break;
    case 12: pfc_press("sim/autopilot/NAV"); break;
    case 13: pfc_press("sim/autopilot/approach"); break;
    case 14: pfc_press("sim/autopilot/back_course"); break;
    case 15: otto.ann_test_until = xtim.total_running_time + 1.0f; break;
    default: break;
  }
}
