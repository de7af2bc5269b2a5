/*
 * Binds the electrical, systems, lights, bleed-air, pressurization, ice and annunciator commands
 * to their press actions. Three tables sort them by what they need: a single integer switch of the
 * focused aircraft, a function run on that aircraft, or a function that takes no aircraft.
 * Registration walks the tables once, and the installed actions look up the focus at each press,
 * so they follow a change of focus and do nothing while it is invalid. The voltmeter commands are
 * built from name endings and store their own command index in navi.
 */
#include <cstdint>
#include <string>

#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/focus_engines.h"
#include "panel/panel_switches.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/navi.h"
#include "windows/warn.h"

namespace {

using int_field = int& (*)(flt_class& f);
// Marks a table row that flips its field instead of storing a value. It must stay outside the
// values that rows really store, which run from 0 to 3.
inline constexpr int toggle = -1;

inline constexpr int sound_slot_chime = 96;

// Values of bleed_air_mode. The table commands store them directly, while the left and right
// commands go through set_bleed_side.
inline constexpr int bleed_off = 0;
inline constexpr int bleed_left = 1;
inline constexpr int bleed_both = 2;
inline constexpr int bleed_right = 3;
inline constexpr int bleed_both_too = 5;  // read as both

// Every nonzero value counts as on, so 2 becomes 0, and the result is always exactly 0 or 1.
int toggled(int v) { return v ? 0 : 1; }

// A switch of the focused aircraft set to value, or toggled.
struct switch_rec {
  // One row per command. The field is a function returning a reference, so the same row works on
  // whichever aircraft is focused at the press.
  const char* path;
  int_field field;
  int value;
};

// The value is not limited to off and on: the feather rows store modes 0 to 2 and the bleed rows
// store bleed modes. The two inlet heats sit in neighbouring anti_ice slots, reached by adding 1,
// whereas the left and right wing heats have an index constant each.
const switch_rec switches[] = {
    {"sim/electrical/inverter_1_on", [](flt_class& f) -> int& { return f.inverter_on[0]; }, 1},
    {"sim/electrical/inverter_1_off", [](flt_class& f) -> int& { return f.inverter_on[0]; }, 0},
    {"sim/electrical/inverter_2_on", [](flt_class& f) -> int& { return f.inverter_on[1]; }, 1},
    {"sim/electrical/inverter_2_off", [](flt_class& f) -> int& { return f.inverter_on[1]; }, 0},
    {"sim/electrical/cross_tie_on", [](flt_class& f) -> int& { return f.cross_tie; }, 1},
    {"sim/electrical/cross_tie_off", [](flt_class& f) -> int& { return f.cross_tie; }, 0},
    {"sim/electrical/cross_tie_toggle", [](flt_class& f) -> int& { return f.cross_tie; }, toggle},
    {"sim/electrical/battery_1_on", [](flt_class& f) -> int& { return f.battery_on[0]; }, 1},
    {"sim/electrical/battery_1_off", [](flt_class& f) -> int& { return f.battery_on[0]; }, 0},
    {"sim/electrical/battery_2_on", [](flt_class& f) -> int& { return f.battery_on[1]; }, 1},
    {"sim/electrical/battery_2_off", [](flt_class& f) -> int& { return f.battery_on[1]; }, 0},
    {"sim/electrical/APU_on", [](flt_class& f) -> int& { return f.APU_switch; }, 1},
    {"sim/electrical/APU_off", [](flt_class& f) -> int& { return f.APU_switch; }, 0},
    {"sim/electrical/APU_generator_on", [](flt_class& f) -> int& { return f.APU_generator_on; }, 1},
    {"sim/electrical/APU_generator_off", [](flt_class& f) -> int& { return f.APU_generator_on; }, 0},
    {"sim/electrical/GPU_on", [](flt_class& f) -> int& { return f.gpu_on; }, 1},
    {"sim/electrical/GPU_off", [](flt_class& f) -> int& { return f.gpu_on; }, 0},
    {"sim/electrical/GPU_toggle", [](flt_class& f) -> int& { return f.gpu_on; }, toggle},

    {"sim/systems/avionics_on", [](flt_class& f) -> int& { return f.avionics_on; }, 1},
    {"sim/systems/avionics_off", [](flt_class& f) -> int& { return f.avionics_on; }, 0},
    {"sim/systems/avionics_toggle", [](flt_class& f) -> int& { return f.avionics_on; }, toggle},
    {"sim/systems/yaw_damper_on", [](flt_class& f) -> int& { return f.yaw_damper_on; }, 1},
    {"sim/systems/yaw_damper_off", [](flt_class& f) -> int& { return f.yaw_damper_on; }, 0},
    {"sim/systems/yaw_damper_toggle", [](flt_class& f) -> int& { return f.yaw_damper_on; }, toggle},
    {"sim/systems/prop_sync_on", [](flt_class& f) -> int& { return f.prop_sync_on; }, 1},
    {"sim/systems/prop_sync_off", [](flt_class& f) -> int& { return f.prop_sync_on; }, 0},
    {"sim/systems/prop_sync_toggle", [](flt_class& f) -> int& { return f.prop_sync_on; }, toggle},
    {"sim/systems/feather_mode_off", [](flt_class& f) -> int& { return f.auto_feather_mode; }, 0},
    {"sim/systems/feather_mode_arm", [](flt_class& f) -> int& { return f.auto_feather_mode; }, 1},
    {"sim/systems/feather_mode_test", [](flt_class& f) -> int& { return f.auto_feather_mode; }, 2},

    {"sim/lights/taxi_lights_on", [](flt_class& f) -> int& { return f.taxi_light_on; }, 1},
    {"sim/lights/taxi_lights_off", [](flt_class& f) -> int& { return f.taxi_light_on; }, 0},
    {"sim/lights/taxi_lights_toggle", [](flt_class& f) -> int& { return f.taxi_light_on; }, toggle},
    {"sim/lights/strobe_lights_on", [](flt_class& f) -> int& { return f.strobe_lights_on; }, 1},
    {"sim/lights/strobe_lights_off", [](flt_class& f) -> int& { return f.strobe_lights_on; }, 0},
    {"sim/lights/strobe_lights_toggle", [](flt_class& f) -> int& { return f.strobe_lights_on; }, toggle},
    {"sim/lights/nav_lights_on", [](flt_class& f) -> int& { return f.navigation_lights_on; }, 1},
    {"sim/lights/nav_lights_off", [](flt_class& f) -> int& { return f.navigation_lights_on; }, 0},
    {"sim/lights/nav_lights_toggle", [](flt_class& f) -> int& { return f.navigation_lights_on; }, toggle},
    {"sim/lights/beacon_lights_on", [](flt_class& f) -> int& { return f.beacon_lights_on; }, 1},
    {"sim/lights/beacon_lights_off", [](flt_class& f) -> int& { return f.beacon_lights_on; }, 0},
    {"sim/lights/beacon_lights_toggle", [](flt_class& f) -> int& { return f.beacon_lights_on; }, toggle},

    {"sim/bleed_air/bleed_air_left", [](flt_class& f) -> int& { return f.bleed_air_mode; }, bleed_left},
    {"sim/bleed_air/bleed_air_auto", [](flt_class& f) -> int& { return f.bleed_air_mode; }, bleed_both},
    {"sim/bleed_air/bleed_air_right", [](flt_class& f) -> int& { return f.bleed_air_mode; }, bleed_right},
    {"sim/bleed_air/bleed_air_off", [](flt_class& f) -> int& { return f.bleed_air_mode; }, bleed_off},
    {"sim/pressurization/dump_on", [](flt_class& f) -> int& { return f.dump_all; }, 1},
    {"sim/pressurization/dump_off", [](flt_class& f) -> int& { return f.dump_all; }, 0},

    {"sim/ice/anti_ice_toggle", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_all_on]; }, toggle},
    {"sim/ice/inlet_heat0_on", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_inlet_heat_on]; }, 1},
    {"sim/ice/inlet_heat0_off", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_inlet_heat_on]; }, 0},
    {"sim/ice/inlet_heat1_on", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_inlet_heat_on + 1]; }, 1},
    {"sim/ice/inlet_heat1_off", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_inlet_heat_on + 1]; }, 0},
    {"sim/ice/prop_heat_on", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_prop_heat_on]; }, 1},
    {"sim/ice/prop_heat_off", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_prop_heat_on]; }, 0},
    {"sim/ice/window_heat_on", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_window_heat_on]; }, 1},
    {"sim/ice/window_heat_off", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_window_heat_on]; }, 0},
    {"sim/ice/AOA_heat_on", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_AOA_heat_on]; }, 1},
    {"sim/ice/AOA_heat_off", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_AOA_heat_on]; }, 0},
    {"sim/ice/wing_heat0_on", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_surfce_heat_on]; }, 1},
    {"sim/ice/wing_heat0_off", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_surfce_heat_on]; }, 0},
    {"sim/ice/wing_heat1_on", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_surfce_heat_right_on]; }, 1},
    {"sim/ice/wing_heat1_off", [](flt_class& f) -> int& { return f.anti_ice[flt_ice_surfce_heat_right_on]; }, 0},
    {"sim/ice/detect_on", [](flt_class& f) -> int& { return f.ice_detect_on; }, 1},
    {"sim/ice/detect_off", [](flt_class& f) -> int& { return f.ice_detect_on; }, 0},
    {"sim/ice/brake_on", [](flt_class& f) -> int& { return f.brake_heat_on; }, 1},
    {"sim/ice/brake_off", [](flt_class& f) -> int& { return f.brake_heat_on; }, 0},
};

// Actions on the focused aircraft that are more than one switch.
struct aircraft_rec {
  // The function receives an aircraft already checked by the registered action, so the entries
  // need no focus test of their own.
  const char* path;
  void (*act)(flt_class& f);
};

// Both inverters are written together, so a command that selects one also settles the state of the
// other.
void set_inverters(flt_class& f, int first, int second)
{
  f.inverter_on[0] = first;
  f.inverter_on[1] = second;
}

void set_pitot_heat(flt_class& f, int on)
{
  // One command covers both pitot heats; the pilot's and the copilot's slots are kept equal by
  // these presses.
  f.anti_ice[flt_ice_pitot_heat_on_pilot] = on;
  f.anti_ice[flt_ice_pitot_heat_on_copilot] = on;
}

// The left and right bleed-air switches: the mode split into its sides, one
// side set, the mode rebuilt from the two.
void set_bleed_side(flt_class& f, bool right, bool on)
{
  // Read once before anything is written, because both sides have to be derived from the old mode.
  // A mode not listed below, such as 4, counts as both sides off.
  const int m = f.bleed_air_mode;
  bool left_on = m == bleed_left || m == bleed_both || m == bleed_both_too;
  bool right_on = m == bleed_right || m == bleed_both || m == bleed_both_too;
  (right ? right_on : left_on) = on;
  // Only modes 0 to 3 are written back, so a 5 turns into 2 when the side set was already on. For
  // example, mode 2 with the right side switched off leaves left on and right off, which gives 1;
  // switching the left off as well gives 0.
  f.bleed_air_mode = left_on ? (right_on ? bleed_both : bleed_left) : (right_on ? bleed_right : bleed_off);
}

// The seat-belt and no-smoking signs step 0, 1, 2 and back to 0; the chime
// sounds whenever a sign comes on.
void step_sign(int& sign)
{
  // The second remainder keeps the result in 0..2 even for a negative start, since C++ gives a
  // negative remainder there: -5 becomes -4, then -1, then 2.
  sign = ((sign + 1) % 3 + 3) % 3;
  // The step from 1 to 2 sounds the chime as well as the one from 0 to 1; only the return to 0 is
  // silent.
  if (sign != 0) soun.SOUND_set(sound_slot_chime, 1.0f, 1.0f);
}

// For switches stored as a float: values below 0.5 count as off. 0.3 goes to 1 and 0.5 goes to 0,
// so an intermediate setting ends at one of the two extremes.
float toggled_ratio(float v) { return v < 0.5f ? 1.0f : 0.0f; }

// Entries that set several fields, step through states or handle float switches. The
// pressurization test stores an end time instead of a flag, two frame periods ahead of the running
// time: at 100 s with frames of 0.02 s it is 100.04 s.
const aircraft_rec aircraft_actions[] = {
    {"sim/electrical/inverters_on", [](flt_class& f) { set_inverters(f, 1, 1); }},
    {"sim/electrical/inverters_off", [](flt_class& f) { set_inverters(f, 0, 0); }},
    // The two inverters alternate.
    {"sim/electrical/inverters_toggle",
     [](flt_class& f) {
       // Only inverter 1 is read, and inverter 2 gets the opposite of its new state. From both off
       // the result is 1 on and 2 off, and the next press swaps them. From both on, only 2 stays
       // on.
       const int first = toggled(f.inverter_on[0]);
       set_inverters(f, first, toggled(first));
     }},
    // These select one inverter rather than flip it.
    {"sim/electrical/inverter_1_toggle", [](flt_class& f) { set_inverters(f, 1, 0); }},
    {"sim/electrical/inverter_2_toggle", [](flt_class& f) { set_inverters(f, 0, 1); }},
    {"sim/electrical/batteries_toggle",
     [](flt_class& f) {
       // Each battery flips on its own, so a mixed state stays mixed: on and off becomes off and
       // on. The loop variable must be a reference for the change to reach the aircraft.
       for (int& b : f.battery_on) b = toggled(b);
     }},
    {"sim/electrical/generators_toggle",
     [](flt_class& f) {
       // Generators flip one by one as the batteries do, so differing switches are not brought
       // into line.
       for (int& g : f.generator_on) g = toggled(g);
     }},
    {"sim/systems/seatbelt_sign_toggle", [](flt_class& f) { step_sign(f.fasten_seat_belts); }},
    {"sim/systems/no_smoking_toggle", [](flt_class& f) { step_sign(f.no_smoking); }},
    {"sim/lights/landing_lights_on",
     [](flt_class& f) {
       for (float& l : f.landing_lights_switch) l = 1.0f;
     }},
    {"sim/lights/landing_lights_off",
     [](flt_class& f) {
       for (float& l : f.landing_lights_switch) l = 0.0f;
     }},
    // Switch 0 decides; the others follow it.
    {"sim/lights/landing_lights_toggle",
     [](flt_class& f) {
       // Taken before the loop, because the loop overwrites switch 0 first. With switches at 0, 1,
       // 1 all of them end at 1, so unlike the batteries a mixed state is evened out.
       const float on = toggled_ratio(f.landing_lights_switch[0]);
       for (float& l : f.landing_lights_switch) l = on;
     }},
    {"sim/annunciator/clear_master_warning",
     [](flt_class& f) {
       // The warning light is shared by the program, while the silenced flag belongs to the
       // focused aircraft. Both are set in one press, and with no valid focus neither is, so the
       // light stays as it was.
       warn.master_warning_on = 0;
       f.master_warning_silenced = 1;
     }},
    {"sim/bleed_air/bleed_air_left_on", [](flt_class& f) { set_bleed_side(f, false, true); }},
    {"sim/bleed_air/bleed_air_left_ins_only", [](flt_class& f) { set_bleed_side(f, false, true); }},
    {"sim/bleed_air/bleed_air_left_off", [](flt_class& f) { set_bleed_side(f, false, false); }},
    {"sim/bleed_air/bleed_air_right_on", [](flt_class& f) { set_bleed_side(f, true, true); }},
    {"sim/bleed_air/bleed_air_right_ins_only", [](flt_class& f) { set_bleed_side(f, true, true); }},
    {"sim/bleed_air/bleed_air_right_off", [](flt_class& f) { set_bleed_side(f, true, false); }},
    {"sim/pressurization/test",
     [](flt_class& f) { f.pressure_test_timeout = xtim.total_running_time + 2.0f * xtim.frame_period; }},
    {"sim/ice/alternate_static_port",
     [](flt_class& f) { f.alternate_static_air_ratio = toggled_ratio(f.alternate_static_air_ratio); }},
    {"sim/ice/pitot_heat_on", [](flt_class& f) { set_pitot_heat(f, 1); }},
    {"sim/ice/pitot_heat_off", [](flt_class& f) { set_pitot_heat(f, 0); }},
};

// Commands that do not touch the focused aircraft: the user's panel, the
// warning lights and the radios.
struct global_rec {
  // The function takes no aircraft, so these commands work even when the focus is invalid.
  const char* path;
  void (*act)();
};

// The caution and accept lights are cleared here without a silenced flag, in contrast to the
// master warning, which needs the aircraft and so sits in the table above.
const global_rec global_actions[] = {
    {"sim/systems/artificial_stability_toggle", [] { update_dashbool(inst_but_artstab, 0); }},
    {"sim/systems/pre_rotate_toggle", [] { update_dashbool(inst_but_prerotate, 0); }},
    {"sim/systems/total_energy_audio_toggle", [] { navi.total_energy_audio_on = toggled(navi.total_energy_audio_on); }},
    {"sim/annunciator/clear_master_caution", [] { warn.master_caution_on = 0; }},
    {"sim/annunciator/clear_master_accept", [] { warn.master_accept_on = 0; }},
    {"sim/annunciator/gear_warning_mute", [] { update_dashbool(inst_but_gear_mute, 0); }},
    {"sim/annunciator/marker_beacon_mute", [] { update_dashbool(inst_but_beacon_mute, 0); }},
};

}  // namespace

void CMND_register_press_systems()
{
  for (const switch_rec& r : switches) {
    // Copied out of the row so that the action holds its own values and not a reference to the
    // loop variable.
    const int_field field = r.field;
    const int value = r.value;
    cmnd.set_press(CMND_builtin_index(r.path), [field, value] {
      if (!focus_valid()) return;
      // The reference leads straight to the aircraft's field, so the assignment below changes the
      // aircraft. It is fetched anew at each press and not kept.
      int& v = field(focus_flt());
      // A toggle row depends on the current state, while the other rows store the same value
      // however often they are pressed.
      v = value == toggle ? toggled(v) : value;
    });
  }
  for (const aircraft_rec& r : aircraft_actions) {
    const auto act = r.act;
    cmnd.set_press(CMND_builtin_index(r.path), [act] {
      if (focus_valid()) act(focus_flt());
    });
  }
  // These go to cmnd directly, with no wrapper, since there is no focus to check.
  for (const global_rec& r : global_actions) cmnd.set_press(CMND_builtin_index(r.path), r.act);
  // The voltmeter keeps the choosing command's own index.
  for (const char* source : {"ext", "ctr", "lft", "rgt", "tpl", "bat"}) {
    // The selection is therefore a command number and not a position from 0 to 5. Code that reads
    // it has to compare it with command indices.
    const int32_t i = CMND_builtin_index(std::string("sim/electrical/dc_volt_") + source);
    cmnd.set_press(i, [i] { navi.dc_voltmeter_selection = i; });
  }
}
