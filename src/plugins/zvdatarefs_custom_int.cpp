// The custom integer data references: autopilot bits and mode codes, cockpit
// codes that differ from the stored ones, views, scenery, replay, clouds and
// the failure modes. Every item works on the user's aircraft, slot 0, even
// while another aircraft's objects are animated.
#include <algorithm>
#include <cmath>

#include "cmnd/cmnd.h"
#include "cmnd/plane_focus.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "plugins/zvdatarefs_computed.h"
#include "plugins/zvdatarefs_computed_parts.h"
#include "plugins/zvdatarefs_custom.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "windows/warn.h"

namespace {

// Indices in the built-in command table.
constexpr int cmd_servos_fdir_off = 578;
constexpr int cmd_view_forward_with_panel = 276;
constexpr int cmd_standby_flip_first = 645;  // nav 1, nav 2, com 1, com 2, adf 1, adf 2, dme
constexpr int replay_state_base = 922;       // replay code k is command 922 + k
constexpr int replay_code_last = 10;
constexpr int failure_item_throttle_servo = 116;
constexpr int dome_passes_max = 16;

// View mode, plug-in code, write action (a view mode or a command index).
struct view_mapping {
  // An action equal to the mode is handed to the zoom directly; any other value is pressed as a
  // command. The two can't be confused, as the modes end at 24 and the command indices here start
  // at 275.
  int mode, code, action;
};
// Searched by mode when reading and by code when writing, and the first match wins, so each mode
// and each code must stay unique.
constexpr view_mapping kViewMapping[] = {
    {0, 1000, cmd_view_forward_with_panel},
    {1, 1004, 1}, {2, 1005, 2}, {3, 1006, 3}, {4, 1007, 4}, {5, 1008, 5}, {6, 1009, 6}, {7, 1010, 7},
    {8, 1011, 296}, {9, 1012, 297}, {10, 1025, 299}, {11, 1030, 298}, {12, 1023, 277}, {13, 1024, 278},
    {15, 1026, 288}, {14, 1027, 287}, {16, 1031, 284}, {17, 1017, 286}, {18, 1018, 282}, {19, 1020, 280},
    {20, 1021, 279}, {21, 1014, 283}, {22, 1015, 281}, {23, 1029, 285}, {24, 1028, 275},
};

// Plug-in cloud type, internal cloud type.
constexpr int kCloudMapping[][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};

// Commands the bits of the autopilot state press, bit 0 upwards.
constexpr int kAutopilotBitCommands[19] = {584, 586, 585, 589, 590, 593, 589, 588, 587, 0,
                                           596, 0,   595, 0,   592, 599, 599, 594, 0};

flt_class& user() { return flt[0]; }

bool throttle_servo_failed() { return user().broken(1, failure_item_throttle_servo, 0) != 0; }
// Reads as off while the throttle servo has failed, even though the enabled setting itself is left
// alone.
bool autothrottle_live() { return otto.autothrottle_enabled != 0 && !throttle_servo_failed(); }

// Packs the modes into one integer, where bit b must mean the same as entry b of
// kAutopilotBitCommands. Heading mode 1 with altitude mode 5 gives bits 1, 3 and 6, since bits 3
// and 6 share a test: 2 + 8 + 64 = 74.
int autopilot_state()
{
  const int lat = otto.heading_mode, vert = otto.altitude_mode;
  const bool bits[19] = {autothrottle_live(),
                         lat == 1,
                         lat == 0,
                         vert == 5,
                         vert == 4,
                         otto.altitude_hold_armed != 0,
                         vert == 5,
                         vert == 3,
                         otto.hnav_armed != 0,
                         lat == 2,
                         dr_ap_glideslope_armed() != 0,
                         vert == 8,
                         otto.fms_on != 0,
                         false,
                         vert == 6,
                         lat == 10,
                         vert == 10,
                         otto.vnav_armed != 0,
                         vert == 9};
  int v = 0;
  for (int b = 0; b < 19; ++b)
    if (bits[b]) v |= 1 << b;
  return v;
}

// Restores the command focus however the commands end.
struct focus_guard {
  // The member initializer runs before the constructor body, so this holds the focus from before
  // the switch to aircraft 0.
  int32_t saved = get_plane_focus();
  focus_guard() { set_plane_focus(0); }
  ~focus_guard() { set_plane_focus(saved); }
};

// Only set bits act, from the lowest up; a clear bit is skipped and does not switch its mode off.
// Zero is a request of its own that presses a single command. A value of 3 presses 584, then 586.
void set_autopilot_state(int value)
{
  // Must be in place before the first command is pressed; its destructor also covers the early
  // return below.
  const focus_guard focus;
  if (value == 0) {
    dr_run_command_once(cmd_servos_fdir_off);
    return;
  }
  for (int b = 0; b < 19; ++b) {
    if (!(value & (1 << b))) continue;
    // Entries of 0 have no command. Of these, bits 9, 11 and 18 write the mode directly, and only
    // under an override; bit 13 does nothing.
    if (kAutopilotBitCommands[b]) {
      dr_run_command_once(kAutopilotBitCommands[b]);
    } else if (b == 9 && (inet.override_autopilot || inet.override_nav_heading)) {
      otto.heading_mode = 2;
      // Selector 43 tests the armed flag before the mode, so a flag left set would make it report
      // 21 instead of 22.
      otto.hnav_armed = 0;
    } else if (b == 11 && inet.override_autopilot) {
      otto.altitude_mode = 8;
      // Selector 40 would go on reporting 15, and the state word bit 5, if this stayed armed.
      otto.altitude_hold_armed = 0;
    } else if (b == 18 && inet.override_autopilot) {
      otto.altitude_mode = 9;
    }
  }
}

// List order is priority: the first test that holds supplies the code, and 9 means that none did.
// The tests are all evaluated before the call, so they must not depend on one another.
int first_code(std::initializer_list<std::pair<bool, int>> tests)
{
  for (const auto& [holds, code] : tests)
    if (holds) return code;
  return 9;
}

// Together with source_write this folds the sources to three codes: 2 is stored as 4 and reads
// back as 2, and so does any value other than 0 and 1.
int source_read(int internal) { return internal == 0 || internal == 1 ? internal : 2; }
int source_write(int value) { return value == 0 || value == 1 ? value : 4; }

int view_type_read()
{
  for (const view_mapping& m : kViewMapping)
    if (m.mode == zoom.view_type) return m.code;
  // A mode missing from the table reads as code 1000, the same as mode 0.
  return 1000;
}

// Code 1004 sets mode 1 directly, while 1000 presses command 276. A code not in the table, such as
// 1013, leaves the view as it is.
void view_type_write(int code)
{
  for (const view_mapping& m : kViewMapping) {
    if (m.code != code) continue;
    if (m.action == m.mode) zoom.set_view_type(m.mode);
    else dr_run_command_once(m.action);
    return;
  }
}

int cloud_read(float stored)
{
  // The cast truncates toward zero, so half is added or subtracted by sign to round to the nearest
  // type: 2.6 becomes 3, which the table turns into 2.
  const int n = static_cast<int>(stored >= 0.0f ? stored + 0.5f : stored - 0.5f);
  for (const auto& pair : kCloudMapping)
    if (pair[1] == n) return pair[0];
  return n;
}

float cloud_write(int value)
{
  for (const auto& pair : kCloudMapping)
    if (pair[0] == value) return static_cast<float>(pair[1]);
  // Types outside the table pass through unchanged, as they do in cloud_read.
  return static_cast<float>(value);
}

// The run of annunciator items an engine-bit selector packs: first item
// and count (8 engines, 2 inverters).
struct light_run {
  // A count of 0 means that the selector names no lights; both accessors test it before using the
  // run.
  int first = 0, count = 0;
};

light_run lights_of(int selector)
{
  switch (selector) {
    case 68: return {21, 8};  // fuel pressure low
    case 69: return {29, 8};  // oil pressure low
    case 70: return {37, 8};  // oil temperature high
    case 71: return {45, 8};  // generator off
    case 72: return {53, 8};  // chip detected
    case 73: return {61, 8};  // engine fire
    case 74: return {69, 8};  // igniter on
    case 75: return {77, 8};  // reverser on
    case 76: return {85, 8};  // afterburner on
    case 77: return {19, 2};  // inverter off
    default: return {};
  }
}

// Bit 0 goes to the first item of the run. Every item in it is overwritten, so a clear bit puts
// its light out, and bits past the count are ignored: 5 on selector 77 sets item 19, clears item
// 20 and drops bit 2.
void unpack_lights(light_run r, int value)
{
  for (int e = 0; e < r.count; ++e) warn.items[r.first + e] = (value >> e) & 1;
}

int audio_nav_selection()
{
  for (int k = 0; k < 4; ++k)
    if (navi.audio_selection[k]) return k;
  return 9;
}

// Presses the command only when the value differs from the stored one, so repeating a write that
// has taken effect presses nothing. Radio 2 presses 647, so standby_flip must keep the order of
// the commands.
void flip_if_differs(int radio, int value)
{
  if (value != navi.standby_flip[radio]) dr_run_command_once(cmd_standby_flip_first + radio);
}

}  // namespace

// Maps selectors to failure items in runs, with gaps between them: 382 is item 94, but 383 is item
// 100. Selectors 440 and 442 share item 162. Callers must test for a negative result, as item 0 is
// valid.
int dr_failure_item(int s)
{
  if (s >= 288 && s <= 382) return s - 288;
  if (s >= 383 && s <= 387) return s - 283;
  if (s >= 388 && s <= 441) return s - 278;
  if (s == 442) return 162;  // the surface boot is the left wing heat's item
  if (s >= 443 && s <= 752) return s - 279;
  if (s >= 753 && s <= 770) return s - 277;
  return -1;
}

// Plays a whole key stroke within one call: press, one frame of holding, release. The range tests
// protect held_count only; the command is passed on whatever its value.
void dr_run_command_once(int command)
{
  cmnd.hold_seconds = 0.0f;
  if (command >= 0 && command < static_cast<int>(cmnd.held_count.size())) ++cmnd.held_count[command];
  cmnd.app_press_one(command);
  // The hold time must grow before the step is worked out from it, and the step must be ready
  // before the held call, so that call sees exactly one frame of holding.
  cmnd.hold_seconds += xtim.frame_period;
  cmnd.hold_step = xtim.frame_period * CMND_hold_multiplier(cmnd.hold_seconds);
  cmnd.app_press_always(command);
  // Cleared so that the next command doesn't start with this one's hold time.
  cmnd.hold_seconds = 0.0f;
  // The count is tested again because the calls in between may have changed it, and it must not go
  // below zero.
  if (command >= 0 && command < static_cast<int>(cmnd.held_count.size()) && cmnd.held_count[command] > 0)
    --cmnd.held_count[command];
  cmnd.app_release_one(command);
}

// Failure and light selectors are resolved first, as their ranges lie outside the cases of the
// switch. A selector that nothing handles reads 0.
int ZVGetIntDataCustom(void* ref)
{
  const int s = dr_selector(ref);
  if (const int item = dr_failure_item(s); item >= 0) return user().fail.state[item];
  if (const light_run r = lights_of(s); r.count) return dr_annunciator_mask(r.first, r.count);
  const veh_class& v = veh[0];
  switch (s) {
    case 24: return static_cast<int>(std::count_if(std::begin(v.acf_tank_rat), std::end(v.acf_tank_rat),
                                                   [](float r) { return r > 0.0f; }));
    case 38: return first_code({{autothrottle_live(), 10}, {otto.altitude_mode == 5, 13}});
    case 39: return first_code({{otto.heading_mode == 1, 11}, {otto.heading_mode == 0, 12}});
    case 40:
      // With altitude mode 5 and the FMS on this reads 17, not 19, because the FMS is tested
      // first.
      return first_code({{otto.altitude_mode == 4, 14},
                         {otto.altitude_hold_armed != 0, 15},
                         {otto.altitude_mode == 6, 16},
                         {otto.fms_on != 0, 17},
                         {otto.altitude_mode == 5, 19},
                         {otto.altitude_mode == 3, 20}});
    case 42: return autopilot_state();
    case 43: return first_code({{otto.hnav_armed != 0, 21}, {otto.heading_mode == 2, 22}});
    // Here the active mode outranks the armed flag, the reverse of selector 43.
    case 44: return first_code({{otto.altitude_mode == 8, 24}, {dr_ap_glideslope_armed() != 0, 23}});
    case 45: return v.acf_num_batteries > 0 ? 1 : 0;
    case 46: return v.acf_num_generators > 0 ? 1 : 0;
    case 47: return skyc.cockpit_lights_on;
    case 48: return v.acf_num_inverters > 0 ? 1 : 0;
    case 51: return user().bleed_air_mode != 0 ? 1 : 0;
    case 54: return std::fabs(navi.gs_angle[0]) > 0.0f ? 1 : 0;
    case 55: return std::fabs(navi.gs_angle[1]) > 0.0f ? 1 : 0;
    // Compared in double, where the float nearest to 0.3 is slightly above 0.3 and so already
    // counts as on.
    case 59: return static_cast<double>(user().transponder_brightness) > 0.3 ? 1 : 0;
    case 60: case 278: return source_read(navi.dme_source);
    case 61: case 274: return source_read(navi.hsi_selector[0]);
    case 62: case 275: return source_read(navi.hsi_selector[1]);
    case 63: case 276: return source_read(navi.rmi_selector[0]);
    case 64: case 277: return source_read(navi.rmi_selector[1]);
    case 65: case 279: return navi.audio_com_selection;
    case 66: case 273: return user().engn[0].auto_ignite_on;
    case 67: return navi.efis_map_mode_is_hsi == 0 ? 1 : 0;
    case 107: return zoom.current_scroll_mode;
    case 110: return zoom.current_scroll_mode_x;
    case 111: return geoid.planet;
    case 113: return view_type_read();
    case 114: return view_is_external(zoom.view_type) ? 1 : 0;
    case 136: return reno.dome_number_of_passes;
    // Zero is kept apart because the other states are stored as command numbers: 925 reads as 3.
    case 256: return mnw.replay_state == 0 ? 0 : mnw.replay_state - replay_state_base;
    case 258: case 259: case 260: return cloud_read(user().wxr.cloud_type[s - 258]);
    case 280: return audio_nav_selection();
    case 281: case 282: case 283: case 284: case 285: case 286: case 287: return navi.standby_flip[s - 281];
    default: return 0;
  }
}

void ZVSetIntDataCustom(void* ref, int value)
{
  const int s = dr_selector(ref);
  if (const int item = dr_failure_item(s); item >= 0) {
    // Only the failure system's own modes are stored, so its state stays valid.
    user().fail.state[item] = std::clamp(value, fail_state_working, fail_state_failed);
    return;
  }
  if (const light_run r = lights_of(s); r.count) return unpack_lights(r, value);
  switch (s) {
    case 42: set_autopilot_state(value); return;
    // Any nonzero value stores mode 2, which reads back as 1.
    case 51: user().bleed_air_mode = value == 0 ? 0 : 2; return;
    case 60: case 278: navi.dme_source = source_write(value); return;
    case 61: case 274: navi.hsi_selector[0] = source_write(value); return;
    case 62: case 275: navi.hsi_selector[1] = source_write(value); return;
    case 63: case 276: navi.rmi_selector[0] = source_write(value); return;
    case 64: case 277: navi.rmi_selector[1] = source_write(value); return;
    case 65: case 279:
      navi.audio_com_selection = value;
      navi.audio_selection[4] = value == 6 ? 1 : 0;
      navi.audio_selection[5] = value == 7 ? 1 : 0;
      return;
    case 66: case 273:
      // Written to every engine, though the getter reports engine 0 alone.
      for (auto& e : user().engn) e.auto_ignite_on = value;
      return;
    case 67: navi.efis_map_mode_is_hsi = value == 0 ? 1 : 0; return;
    case 107: zoom.current_scroll_mode = value; return;
    case 110: zoom.current_scroll_mode_x = value; return;
    case 113: view_type_write(value); return;
    case 136: reno.dome_number_of_passes = std::clamp(value, 1, dome_passes_max); return;
    case 256:
      // A code that names no replay command is refused, so the replay code
      // only ever meets its own states.
      if (value == 0) mnw.replay_state = 0;
      else if (value >= 1 && value <= replay_code_last) mnw.replay_state = value + replay_state_base;
      return;
    case 258: case 259: case 260: user().wxr.cloud_type[s - 258] = cloud_write(value); return;
    case 280:
      // A value outside 0 to 3 clears all four, after which the getter reports 9; writing that 9
      // back keeps them clear.
      for (int k = 0; k < 4; ++k) navi.audio_selection[k] = value == k ? 1 : 0;
      return;
    case 281: case 282: case 283: case 284: case 285: case 286: case 287: flip_if_differs(s - 281, value); return;
    default: return;
  }
}
