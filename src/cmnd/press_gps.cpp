#include "cmnd/press_gps.h"

#include <algorithm>
#include <iterator>

#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/plane_focus.h"
#include "panel/radio_heads.h"
#include "sim/fms_plan.h"

namespace {

// Command index ranges of the keys, in table order.
constexpr int32_t first_gps_key = 729;   // "sim/GPS/mode_airport"
constexpr int32_t first_g430n1 = 737;    // "sim/GPS/g430n1_zoom_in"
constexpr int32_t first_g430n2 = 755;    // "sim/GPS/g430n2_zoom_in"
constexpr int32_t g430_key_count = 18;
constexpr int32_t first_fms_key = 773;   // "sim/FMS/ls_1l"
constexpr int32_t last_fms_key = 833;    // "sim/FMS/key_save"

// The simple receiver's codes, from "mode_airport" to "coarse_select_up".
constexpr int gps_codes[] = {12, 11, 10, 13, -1, 1, -2, 2};

void press_head(const gps_key_press& p)
{
  switch (p.head) {
    case gps_head::gps:
      update_GPS(p.unit, p.key);
      break;
    case gps_head::g430:
      update_g430(p.unit, p.key);
      break;
    case gps_head::fms:
      update_FMS(p.unit, p.key);
      break;
    case gps_head::none:
      break;
  }
}

// The entry shown on the flight-management head, for the user's aircraft
// only; entry 0 is the present position and never shown.
void step_displayed_entry(int by)
{
  if (fp != 0) return;
  xfms[0].disp_entry = std::clamp(xfms[0].disp_entry + by, 1, fms_entry_count - 1);
}

}  // namespace

gps_key_press CMND_gps_key_press(int32_t cmd)
{
  constexpr int32_t gps_key_count = static_cast<int32_t>(std::size(gps_codes));
  if (cmd >= first_gps_key && cmd < first_gps_key + gps_key_count)
    return {gps_head::gps, 0, gps_codes[cmd - first_gps_key]};
  // Either unit receives the first unit's index of the key.
  if (cmd >= first_g430n1 && cmd < first_g430n1 + g430_key_count) return {gps_head::g430, 0, cmd};
  if (cmd >= first_g430n2 && cmd < first_g430n2 + g430_key_count)
    return {gps_head::g430, 1, cmd - (first_g430n2 - first_g430n1)};
  if (cmd >= first_fms_key && cmd <= last_fms_key) return {gps_head::fms, 0, cmd};
  return {};
}

void CMND_register_press_gps()
{
  for (int32_t cmd = first_gps_key; cmd <= last_fms_key; ++cmd) {
    const gps_key_press p = CMND_gps_key_press(cmd);
    if (p.head != gps_head::none) cmnd.set_press(cmd, [p] { press_head(p); });
  }
  cmnd.set_press(CMND_builtin_index("sim/FMS/fix_next"), [] { step_displayed_entry(1); });
  cmnd.set_press(CMND_builtin_index("sim/FMS/fix_prev"), [] { step_displayed_entry(-1); });
}
