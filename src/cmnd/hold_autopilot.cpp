// Hold actions of the autopilot: its dials, the nose wheel, the
// disconnect buttons and its test and selector switches.
#include <cstring>

#include "cmnd/builtin_index.h"
#include "cmnd/dial_steps.h"
#include "cmnd/focus_engines.h"
#include "cmnd/hold_families.h"
#include "net/inet.h"
#include "panel/panel_switches.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/otto.h"

float cmnd_disconnect_time = 0.0f;

namespace {

inline constexpr float sync_pitch_min = -10.0f;
inline constexpr float sync_pitch_max = 20.0f;
inline constexpr float vvi_dial_max = 3000.0f;
inline constexpr float vvi_dial_max_alt_hold = 500.0f;
inline constexpr float altitude_dial_max = 99900.0f;
inline constexpr float disconnect_hold_sec = 2.0f;
// The receivers of "DISC", in the order it is sent to them.
inline constexpr int disconnect_slots[] = {65, 66, 67, 68};

// Without a valid focus this is 0, so the airspeed dial's range closes to the single value 0.
float vne() { return focus_valid() ? focus_veh().acf_Vne_kts : 0.0f; }

void disconnect_step()
{
  // Once the total has passed the limit, this return stops both the adding and the sending, so a
  // longer hold does not send the message again on every frame.
  if (cmnd_disconnect_time >= disconnect_hold_sec) return;
  cmnd_disconnect_time += cmnd.hold_step;
  if (cmnd_disconnect_time <= disconnect_hold_sec) return;
  unsigned char payload[4];
  static_assert(sizeof(float) == sizeof(payload));
  // The message carries the raw bytes of the float in this machine's byte order. The copy goes
  // through memcpy because reading a float through a pointer of another type is not allowed in
  // general.
  std::memcpy(payload, &cmnd_disconnect_time, sizeof(payload));
  for (const int slot : disconnect_slots) inet.inet_send("DISC", payload, sizeof(payload), slot);
}

// The nose wheel trims whatever the vertical mode holds, at a steady rate
// of simulated time, so it does nothing while paused.
void nose(float d)
{
  // The plain frame time is used here instead of hold_move, so a long hold does not speed up. In
  // the vertical speed mode a 0.02 s frame moves the dial by 100 * 0.02 = 2 feet per minute.
  const float t = xtim.frame_period;
  switch (otto.altitude_mode) {
    case ott_spd:
      otto.airspeed = dial_clamp(otto.airspeed + d * t, 0.0f, vne());
      break;
    case ott_pit:
      otto.sync_hold_pitch_deg = dial_clamp(otto.sync_hold_pitch_deg + d * t, sync_pitch_min, sync_pitch_max);
      break;
    case ott_vvi:
      otto.vertical_velocity = dial_clamp(otto.vertical_velocity + 100.0f * d * t, -vvi_dial_max, vvi_dial_max);
      break;
    case ott_alt:
      // Only designs with this flag let the nose wheel act during altitude hold; for the others
      // the wheel does nothing in this mode.
      if (!focus_valid() || !focus_veh().acf_ptch_but_adjusts_alt_hold) break;
      otto.vertical_velocity =
          dial_clamp(otto.vertical_velocity + 100.0f * d * t, -vvi_dial_max_alt_hold, vvi_dial_max_alt_hold);
      // The altitude is taken again on every frame from the altimeter of the side the autopilot
      // flies from: source 1 reads the co-pilot's, any other value the pilot's.
      otto.current_altitude = otto.autopilot_source == 1 ? indi.altitude_ft_copilot : indi.altitude_ft_pilot;
      break;
    default:
      break;
  }
}

void register_dials()
{
  // Each pass registers one direction of every dial. The actions run long after the loop has
  // ended, so they capture dir by value.
  for (const float dir : {-1.0f, 1.0f}) {
    const bool up = dir > 0.0f;
    on_hold(up ? "sim/autopilot/airspeed_up" : "sim/autopilot/airspeed_down",
            [dir] { otto.airspeed = dial_snap(otto.airspeed, dir * hold_move(2.0f), 0.0f, vne()); });
    on_hold(up ? "sim/autopilot/heading_up" : "sim/autopilot/heading_down",
            [dir] { otto.heading_mag = dial_wrap_360(otto.heading_mag + dir * hold_move(10.0f)); });
    on_hold(up ? "sim/autopilot/vertical_speed_up" : "sim/autopilot/vertical_speed_down", [dir] {
      otto.vertical_velocity = dial_snap(otto.vertical_velocity, dir * hold_move(100.0f), -vvi_dial_max, vvi_dial_max);
    });
    on_hold(up ? "sim/autopilot/altitude_up" : "sim/autopilot/altitude_down",
            [dir] { otto.altitude = dial_snap(otto.altitude, dir * hold_move(100.0f), 0.0f, altitude_dial_max); });
    on_hold(up ? "sim/autopilot/nose_up_pitch_mode" : "sim/autopilot/nose_down_pitch_mode", [dir] {
      // Pitch mode is set on every held frame before the angle is stepped, whatever mode was
      // active.
      otto.altitude_mode = ott_pit;
      otto.sync_hold_pitch_deg = dial_snap(otto.sync_hold_pitch_deg, dir * hold_move(2.0f), sync_pitch_min, sync_pitch_max);
    });
    on_hold(up ? "sim/autopilot/nose_up" : "sim/autopilot/nose_down", [dir] { nose(dir); });
  }
}

void register_switches()
{
  // The hold only counts time towards the message. The switching off itself is done by the press
  // actions of the same three paths in press_autopilot.cpp.
  on_hold("sim/autopilot/servos_fdir_off", disconnect_step);
  on_hold("sim/autopilot/servos_fdir_yawd_off", disconnect_step);
  on_hold("sim/autopilot/servos_fdir_yawd_trim_off", [] {
    // The interrupt needs a focused aircraft, but the time below is counted without one as well.
    if (focus_valid()) focus_flt().trim_interrupt = 1;
    disconnect_step();
  });
  for (const char* path :
       {"sim/autopilot/set_ott_seldisp_ALT_VVI_vvi", "sim/autopilot/set_ott_seldisp_ALT_VVI_alt"}) {
    // The index is looked up once, at registration, and handed to the shared handler, which gets
    // nothing else to tell the two commands apart.
    const int32_t c = CMND_builtin_index(path);
    on_hold(path, [c] { update_otto_altvvi_sel_disp(c); });
  }
  on_hold("sim/autopilot/test_auto_annunciators", [] { update_dashbool(inst_but_auto_test_GA, 0); });
}

}  // namespace

void register_hold_autopilot()
{
  register_dials();
  register_switches();
}
