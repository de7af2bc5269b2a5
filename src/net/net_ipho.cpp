// The phone app's control state: yoke, throttle, flaps, brakes, gear, the
// navigation radios and the autopilot's main modes, in one record.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "fm/flt.h"
#include "net/net_handlers.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "utl/le_bytes.h"
#include "veh/veh.h"

namespace {

constexpr std::size_t ipho_in_bytes = 68;
constexpr int ipho_fields = 17;
constexpr int hdg_hold = 1;
constexpr int alt_off = 3;
constexpr int alt_hold = 6;
constexpr int servos = 2;

int truncated(float v) { return static_cast<int>(std::clamp(v, -2147483520.0f, 2147483520.0f)); }

}  // namespace

void handle_IPHO(const inet_message& m)
{
  if (m.len != ipho_in_bytes) return;
  float v[ipho_fields];
  for (int k = 0; k < ipho_fields; ++k) {
    v[k] = std::bit_cast<float>(UTL_get_le32(m.payload + 4 * k));
    if (!std::isfinite(v[k])) return;  // nothing from a record that is not all numbers
  }
  if (flt.empty()) flt.resize(flt_slots);
  flt_class& a = flt[0];
  if (otto.autopilot_mode == 0) {
    a.yoke_pitch_ratio = v[0];
    a.yoke_roll_ratio = v[1];
  }
  if (otto.autothrottle_enabled == 0) {
    const int engines = veh.empty() ? 0 : veh[0].acf_num_engn;
    for (int e = 0; e < engines; ++e) flt_class::set_thro(0, e, v[2]);
  }
  a.flaprqst = v[3];
  a.sbrkrqst = v[4];
  a.swdirqst = v[5];
  a.elv_trim = v[6];
  a.parkbrake = v[7];
  a.gear_handle_down = truncated(v[8]);
  const int source = truncated(v[9]);
  navi.hsi_selector[0] = source;
  // Only the two NAV receivers keep a course selector a source can name.
  if (source == 0 || source == 1) navi.obs_course[0][source] = v[10];
  navi.nav_freq[0] = truncated(v[11]);
  navi.nav_freq[2] = truncated(v[12]);

  if (v[13] == 0.0f) otto.autothrottle_enabled = 0;
  if (v[14] == 0.0f) otto.heading_mode = 0;
  if (v[15] == 0.0f) otto.altitude_mode = alt_off;
  if (v[16] == 0.0f && otto.autopilot_mode != 0) otto.change_level(0);

  if (v[13] > 0.0f && otto.autothrottle_enabled != 1) {
    otto.autothrottle_enabled = 1;
    otto.airspeed = a.indicated_airspeed;
  }
  if (v[14] > 0.0f && otto.heading_mode != hdg_hold) {
    otto.heading_mag = 0.0f;
    otto.heading_mode = hdg_hold;
  }
  if (v[15] > 0.0f && otto.altitude_mode != alt_hold) {
    otto.altitude_mode = alt_hold;
    otto.altitude = a.h_ind;
    otto.current_altitude = a.h_ind;
  }
  if (v[16] > 0.0f && otto.autopilot_mode != servos) otto.change_level(servos);
}
