// What letting go of a command does: the flags and levers that a held
// command keeps set fall back.
#include <functional>
#include <utility>

#include "atc/aitc.h"
#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/focus_engines.h"
#include "systems/otto.h"
#include "views/zoom.h"

namespace {

inline constexpr int apu_switch_on = 1;
inline constexpr int apu_switch_start = 2;
inline constexpr int propmode_normal = 1;

void on_release(const char* path, std::function<void()> action)
{
  cmnd.set_release(CMND_builtin_index(path), std::move(action));
}

// For actions on the focused aircraft: nothing when the focus names no slot.
void on_release_flt(const char* path, void (*action)(flt_class&))
{
  // The focus is tested at the moment of release, since it can differ from the one at registration
  // or at the press.
  on_release(path, [action] {
    if (focus_valid()) action(focus_flt());
  });
}

void release_thrust_reverse()
{
  // The focus test must come first, because focus_veh() is used only once the focus is known to
  // name a slot.
  if (!focus_valid() || !focus_veh().acf_rev_thrust_EQ) return;
  for (int e = 0; e < focus_thrustpoint_count(); ++e) {
    // The throttle goes to 0 together with the change of mode, so the setting held in reverse does
    // not carry over into normal mode.
    focus_engine(e).thro = 0.0f;
    focus_engine(e).propmode = propmode_normal;
  }
}

void register_prime_releases()
{
  for (int n = 1; n <= flt_engines; ++n) {
    // The path string is a temporary that lives only until this call ends; the registry gets the
    // index found from it. n is captured by value, so each release keeps its own engine number.
    on_release(engine_path("sim/fuel/fuel_pump_#_prime", n).c_str(),
               [n] { for_focus_engines(n, [](int e) { focus_engine(e).fuel_pump_on = 0; }); });
  }
}

}  // namespace

void CMND_register_release_actions()
{
  on_release("sim/engines/thrust_reverse_hold", release_thrust_reverse);
  on_release("sim/view/3d_cockpit_hold_angle", [] { zoom.hold_angle = 0; });
  const int32_t forward = CMND_builtin_index("sim/view/forward_with_panel");
  // Letting go of either glance goes back to the same forward view, whose index is looked up once
  // and copied into both closures.
  for (const char* glance : {"sim/view/glance_left", "sim/view/glance_right"})
    on_release(glance, [forward] { zoom.poke_zoom(forward, 0); });
  // The brake goes to 0, not back to its value before the press.
  for (const char* brakes : {"sim/flight_controls/brakes_regular", "sim/flight_controls/brakes_max"})
    on_release_flt(brakes, [](flt_class& f) { f.parkbrake = 0.0f; });
  register_prime_releases();
  on_release_flt("sim/electrical/APU_start", [](flt_class& f) {
    // Only the start position springs back, 2 to 1; a switch that has meanwhile been moved to off
    // stays off.
    if (f.APU_switch == apu_switch_start) f.APU_switch = apu_switch_on;
  });
  on_release_flt("sim/weapons/fire_guns", [](flt_class& f) { f.fire_guns_held = 0; });
  // The held flag and its companion are cleared together, as in the two fire releases below; the
  // guns clear a held flag only.
  on_release_flt("sim/weapons/fire_air_to_air", [](flt_class& f) { f.fire_air_held = f.fire_air_was = 0; });
  on_release_flt("sim/weapons/fire_air_to_ground", [](flt_class& f) { f.fire_gnd_held = f.fire_gnd_was = 0; });
  for (const char* fire : {"sim/weapons/fire_any_armed", "sim/general/action"})
    on_release_flt(fire, [](flt_class& f) { f.fire_any_held = f.fire_any_was = 0; });
  on_release_flt("sim/autopilot/servos_fdir_yawd_trim_off", [](flt_class& f) { f.trim_interrupt = 0; });
  on_release("sim/autopilot/control_wheel_steer", [] { otto.control_wheel_steering = 0; });
  for (const char* nose : {"sim/autopilot/nose_down", "sim/autopilot/nose_up"})
    on_release(nose, [] { otto.pitch_button_held = 0; });
  on_release("sim/operation/contact_atc", [] { aitc.talk_key_down = 0; });
}
