/*
 * Runs simulator commands for plug-ins, either by registry index or through two fixed tables of
 * command names. ZVFindCreateCommand hands out the index that the begin, continue and end calls
 * take back, and command_of checks it on each of those calls. The table calls instead look the
 * name up in the registry every time, so they hold no index between calls. No record is kept here
 * of which commands are held down, so the caller must pair each begin with an end. Typed
 * characters take another path, through the key handler.
 */
#include "plugins/zvp_command_calls.h"

#include <string>

#include "cmnd/cmnd.h"
#include "input/keys.h"

namespace {

// These bits are added to the modifier flags that ascii_to_vkey returns, one for each half of a
// keystroke.
constexpr int key_down_flag = 8, key_up_flag = 16;

// The position in this list is the key number a plug-in passes, so inserting or removing a name
// would shift every later key. A null entry keeps a number that runs nothing: keys 19 and 20 are
// such gaps between glide slope (18) and weapon target down (21). Keys 13 and 15 both run the same
// NAV command. The length must stay equal to plugin_command_slots, which is the bound tested
// before indexing.
const char* const command_keys[94] = {
    "sim/operation/pause_toggle", "sim/engines/thrust_reverse_toggle", "sim/flight_controls/jettison_payload",
    "sim/flight_controls/brakes_toggle_regular", "sim/flight_controls/brakes_toggle_max",
    "sim/flight_controls/landing_gear_toggle", "sim/operation/time_down", "sim/operation/time_up",
    "sim/engines/governor_toggle", "sim/autopilot/servos_fdir_off", "sim/autopilot/autothrottle_toggle",
    "sim/autopilot/level_change", "sim/autopilot/heading", "sim/autopilot/NAV", "sim/autopilot/wing_leveler",
    "sim/autopilot/NAV", "sim/autopilot/altitude_hold", "sim/autopilot/vertical_speed",
    "sim/autopilot/glide_slope", nullptr, nullptr, "sim/weapons/weapon_target_down",
    "sim/weapons/weapon_target_up", "sim/autopilot/heading_down", "sim/autopilot/heading_up",
    "sim/instruments/barometer_down", "sim/instruments/barometer_up", "sim/radios/obs1_down",
    "sim/radios/obs1_up", "sim/radios/obs2_down", "sim/radios/obs2_up", "sim/radios/actv_com1_coarse_down",
    "sim/radios/actv_com1_coarse_up", "sim/radios/actv_com1_fine_down", "sim/radios/actv_com1_fine_up",
    "sim/radios/actv_nav1_coarse_down", "sim/radios/actv_nav1_coarse_up", "sim/radios/actv_nav1_fine_down",
    "sim/radios/actv_nav1_fine_up", "sim/radios/actv_com2_coarse_down", "sim/radios/actv_com2_coarse_up",
    "sim/radios/actv_com2_fine_down", "sim/radios/actv_com2_fine_up", "sim/radios/actv_nav2_coarse_down",
    "sim/radios/actv_nav2_coarse_up", "sim/radios/actv_nav2_fine_down", "sim/radios/actv_nav2_fine_up",
    "sim/radios/actv_adf1_hundreds_down", "sim/radios/actv_adf1_hundreds_up",
    "sim/radios/actv_adf1_tens_down", "sim/radios/actv_adf1_tens_up", "sim/radios/actv_adf1_ones_down",
    "sim/radios/actv_adf1_ones_up", "sim/transponder/transponder_thousands_down",
    "sim/transponder/transponder_thousands_up", "sim/transponder/transponder_hundreds_down",
    "sim/transponder/transponder_hundreds_up", "sim/transponder/transponder_tens_down",
    "sim/transponder/transponder_tens_up", "sim/transponder/transponder_ones_down",
    "sim/transponder/transponder_ones_up", "sim/flight_controls/flaps_up", "sim/flight_controls/flaps_down",
    "sim/engines/carb_heat_off", "sim/engines/carb_heat_on", "sim/flight_controls/speed_brakes_up_all",
    "sim/flight_controls/speed_brakes_down_all", "sim/flight_controls/aileron_trim_left",
    "sim/flight_controls/aileron_trim_right", "sim/flight_controls/rudder_trim_left",
    "sim/flight_controls/rudder_trim_right", "sim/flight_controls/pitch_trim_down",
    "sim/flight_controls/pitch_trim_up", "sim/view/forward_with_panel", "sim/view/straight_down",
    "sim/general/rot_left", "sim/general/rot_right", "sim/view/back", "sim/view/tower", "sim/view/runway",
    "sim/view/chase", "sim/view/circle", nullptr, "sim/view/still_spot", "sim/view/forward_with_hud",
    "sim/view/forward_with_nothing", "sim/view/transparent_panel", "sim/flight_controls/smoke_toggle",
    "sim/map/show_sectional", "sim/general/zoom_in", "sim/general/zoom_out", "sim/operation/cycle_dump",
    "sim/replay/replay_toggle", "sim/transponder/transponder_ident",
};

// Indexed by button number, with the same rule on positions as the key table. Entry 0 only fills
// its place, because 0 ends a button list and so is never looked up. Buttons 30 and 31 are gaps.
const char* const joystick_buttons[94] = {
    "sim/none/none", "sim/engines/engage_starters", "sim/starters/engage_starter_1",
    "sim/starters/engage_starter_2", "sim/starters/engage_starter_3", "sim/starters/engage_starter_4",
    "sim/starters/engage_starter_5", "sim/starters/engage_starter_6", "sim/starters/engage_starter_7",
    "sim/starters/engage_starter_8", "sim/engines/throttle_up", "sim/engines/throttle_down",
    "sim/engines/prop_up", "sim/engines/prop_down", "sim/engines/mixture_up", "sim/engines/mixture_down",
    "sim/engines/carb_heat_toggle", "sim/engines/carb_heat_on", "sim/engines/carb_heat_off",
    "sim/engines/thrust_reverse_toggle", "sim/flight_controls/pitch_trim_up",
    "sim/flight_controls/pitch_trim_down", "sim/flight_controls/gyro_rotor_trim_up",
    "sim/flight_controls/gyro_rotor_trim_down", "sim/flight_controls/rudder_trim_left",
    "sim/flight_controls/rudder_trim_center", "sim/flight_controls/rudder_trim_right",
    "sim/flight_controls/aileron_trim_left", "sim/flight_controls/aileron_trim_center",
    "sim/flight_controls/aileron_trim_right", nullptr, nullptr, "sim/general/up", "sim/general/down",
    "sim/general/rot_left", "sim/general/rot_right", "sim/view/glance_left", "sim/view/glance_right",
    "sim/view/forward_with_nothing", "sim/view/forward_with_hud", "sim/view/transparent_panel",
    "sim/view/tower", "sim/view/runway", "sim/view/chase", "sim/view/circle", nullptr, "sim/view/still_spot",
    "sim/flight_controls/flaps_up", "sim/flight_controls/flaps_down",
    "sim/flight_controls/vector_sweep_forward", "sim/flight_controls/vector_sweep_aft",
    "sim/flight_controls/landing_gear_toggle", "sim/flight_controls/landing_gear_up",
    "sim/flight_controls/landing_gear_down", "sim/flight_controls/left_brake",
    "sim/flight_controls/right_brake", "sim/flight_controls/brakes_regular", "sim/flight_controls/brakes_max",
    "sim/flight_controls/speed_brakes_toggle", "sim/autopilot/servos_fdir_off",
    "sim/autopilot/autothrottle_toggle", "sim/autopilot/level_change", "sim/autopilot/heading",
    "sim/autopilot/altitude_hold", "sim/autopilot/vertical_speed", "sim/instruments/timer_start_stop",
    "sim/instruments/timer_reset", nullptr, nullptr, "sim/engines/governor_toggle",
    "sim/systems/yaw_damper_toggle", "sim/systems/artificial_stability_toggle",
    "sim/flight_controls/deploy_parachute", "sim/flight_controls/ignite_jato",
    "sim/flight_controls/tailhook_toggle", "sim/flight_controls/jettison_payload",
    "sim/flight_controls/dump_fuel_toggle", "sim/flight_controls/smoke_toggle",
    "sim/systems/pre_rotate_toggle", nullptr, nullptr, "sim/engines/TOGA_power", "sim/engines/mixture_min",
    "sim/operation/contact_atc", "sim/operation/fail_system", "sim/operation/pause_toggle",
    "sim/engines/rockets_up", "sim/engines/rockets_down", "sim/engines/rockets_left",
    "sim/engines/rockets_right", "sim/engines/rockets_forward", "sim/engines/rockets_aft",
    "sim/engines/idle_hi_lo_toggle", "sim/lights/landing_lights_toggle",
};

// Returns 0 for a null name, the same value that stands for a name the registry does not know, so
// callers need one test for both.
int32_t index_of(const char* name) { return name ? cmnd.get_cmnd_by_name(name) : 0; }

// A command index from a plug-in is a registry index only when in range.
int32_t command_of(std::intptr_t command)
{
  // The range is tested at full pointer width before narrowing. On a 64-bit build 0x100000005 cast
  // first would become 5 and run an unrelated command. Index 0 is refused because it means "not
  // found".
  return command > 0 && command < cmnd.count() ? static_cast<int32_t>(command) : -1;
}

}  // namespace

// Returns the index of a command, or 0 when the name is null, or is unknown and create is 0. An
// existing command is returned even when create is set, and its description is then left alone, so
// plug-ins may ask for the same name repeatedly without adding it twice.
std::intptr_t ZVFindCreateCommand(const char* name, const char* description, int create)
{
  if (!name) return 0;
  const int32_t found = cmnd.get_cmnd_by_name(name);
  if (found != 0 || !create) return found;
  return cmnd.add_cmd(name, description ? description : "");
}

// Starts a command and gives it its first continue step in the same call, so even a command
// released straight afterwards has had one. The caller still has to send the end.
void ZVDoCommandBegin(std::intptr_t command)
{
  const int32_t c = command_of(command);
  if (c < 0) return;
  cmnd.begin_cmnd(c);
  cmnd.continue_cmnd(c);
}

void ZVDoCommandContinue(std::intptr_t command)
{
  // An index out of range is dropped silently. Whether the command was begun first is not checked
  // here.
  if (const int32_t c = command_of(command); c >= 0) cmnd.continue_cmnd(c);
}

void ZVDoCommandEnd(std::intptr_t command)
{
  if (const int32_t c = command_of(command); c >= 0) cmnd.end_cmnd(c);
}

// Runs a whole press, hold and release in one call, so nothing stays held afterwards. Key 5, for
// example, begins, continues and ends the landing gear toggle.
void ZVCommandKeyStroke(int key)
{
  // The range test must come before the table is read, as the key number comes straight from the
  // plug-in.
  if (key < 0 || key >= plugin_command_slots || !command_keys[key]) return;
  const int32_t c = index_of(command_keys[key]);
  // A table name that is missing from the registry comes back as 0 and is ignored.
  if (c <= 0) return;
  cmnd.begin_cmnd(c);
  cmnd.continue_cmnd(c);
  cmnd.end_cmnd(c);
}

// Applies one phase to every button in the list: release if that flag is set, otherwise hold,
// otherwise a new press. Release wins when both flags are set. A plug-in calls this once with both
// flags 0, then with hold while the button stays down, then with release.
void ZVCommandButtonPress(const int* buttons, int release, int hold)
{
  if (!buttons) return;
  for (const int* b = buttons; *b != 0; ++b) {
    // A bad or empty button number is skipped and does not end the list. With {5, 200, 47, 0},
    // starter 4 and flaps up are both run and 200 is passed over.
    if (*b < 1 || *b >= plugin_command_slots || !joystick_buttons[*b]) continue;
    const int32_t c = index_of(joystick_buttons[*b]);
    if (c <= 0) continue;
    if (release) {
      cmnd.end_cmnd(c);
    } else if (hold) {
      cmnd.continue_cmnd(c);
    } else {
      // A fresh press gets its first continue step at once, as in ZVDoCommandBegin.
      cmnd.begin_cmnd(c);
      cmnd.continue_cmnd(c);
    }
  }
}

// Types one character as a key-down followed by a key-up. The result is that of the key-up; the
// key-down's result is dropped. A character with no matching key gives 0 and sends nothing. The
// first argument is ignored.
int ZVSimulateKeyPress(int, int character)
{
  int vkey = 0, flags = 0;
  if (!keys.ascii_to_vkey(character, vkey, flags)) return 0;
  keys.handle_key(vkey, flags | key_down_flag);
  return keys.handle_key(vkey, flags | key_up_flag);
}
