// The gear handles, gear lights and emergency pumps, the parking brake,
// jettison, the cabin and wiper selectors and the momentary test and mute
// buttons.
#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_fcon_failures.h"
#include "panel/ins_enum.h"
#include "panel/square_gauges.h"
#include "panel/switch_call.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/navi.h"
#include "utl/random_int.h"
#include "veh/veh.h"

namespace {

constexpr float gear_up_at = 0.01f;
constexpr float gear_down_at = 0.99f;
constexpr float light_test_box = 6.0f;
constexpr float pump_box = 10.0f;
constexpr int flap_pump_stroke = 11;
constexpr float brake_set_at = 0.1f;
constexpr float brake_shown_at = 0.05f;
constexpr float test_margin_sec = 0.1f;
constexpr int chime_slot = 96;
constexpr int bleed_air_mini_on = 5;
constexpr int fail_gear_indicator = 89;  // "gear indicator system"

// Which gear light a failed indicator system darkens: drawn once, the
// first time any gear light is looked at, and kept for the run.
int lite_failed()
{
  static const int chosen = int_rand(0, 2);
  return chosen;
}

// A strut the all-gear lights count: one with wheels.
bool counted(const veh_class& v, int g) { return v.gear[static_cast<std::size_t>(g)].gear_type > 1; }

float deploy(const veh_class& v, int g) { return v.acf_gear_deploy[g]; }

bool gear_handle(switch_call& c, flt_class& f, const veh_class& v)
{
  float hw = 0.0f, hh = 0.0f;
  int top = 1;
  switch (c.type) {
    case inst_gear_handle_GA: hw = 15.0f, hh = 30.0f; break;
    case inst_gear_handle_BC: hw = 10.0f, hh = 20.0f; break;
    case inst_gear_handle_HM: hw = 20.0f, hh = 70.0f, top = 2; break;
    default: return false;
  }
  // Fixed gear has no handle to move or show.
  if (v.acf_gear_retract == 0) return true;
  if (c.click(hw, hh)) f.gear_handle_down = f.gear_handle_down != 0 ? 0 : 1;
  c.show(f.gear_handle_down != 0 ? 1 : 0, top);
  return true;
}

bool gear_light(switch_call& c, const flt_class& f, const veh_class& v)
{
  if (c.type < inst_gear_light_all_up || c.type > inst_gear_light_one_HM) return false;
  lite_failed();
  const int n = static_cast<int>(std::min<std::size_t>(v.gear.size(), veh_gears));
  bool all_up = true, all_dn = true, any_transit = false;
  for (int g = 0; g < n; ++g) {
    if (!counted(v, g)) continue;
    const float r = deploy(v, g);
    all_up = all_up && r <= gear_up_at;
    all_dn = all_dn && r >= gear_down_at;
    any_transit = any_transit || (r >= gear_up_at && r <= gear_down_at);
  }
  const bool one = c.type >= inst_gear_light_one_up;
  if (one && (c.index < 0 || c.index >= n)) return true;
  const float r = one ? deploy(v, c.index) : 0.0f;
  const bool down = f.gear_handle_down != 0;
  switch (c.type) {
    case inst_gear_light_all_up: c.show(all_up ? 1 : 0, 1); break;
    case inst_gear_light_all_dn: c.show(all_dn ? 1 : 0, 1); break;
    case inst_gear_light_any_transit: c.show(any_transit ? 1 : 0, 1); break;
    case inst_gear_light_one_up: c.show(!down && r < gear_up_at ? 1 : 0, 1); break;
    case inst_gear_light_one_dn: c.show(down && r > gear_down_at ? 1 : 0, 1); break;
    default:  // the three-colour lights: dark when up and locked
      if (down) c.show(r > gear_down_at ? 2 : 1, 2);
      else if (r < gear_up_at) c.show(-1, 2);
      else c.show(1, 2);
  }
  // A failed indicator system leaves one light dark, the same one for the
  // whole run.
  if (f.fail.broken(fail_gear_indicator) && c.index == lite_failed() && c.frame >= 0) c.frame = 0;
  // Press to test lights every lamp that is drawn.
  if (c.frame >= 0 && c.panel && c.press(light_test_box, light_test_box)) c.frame = c.top;
  return true;
}

void gear_pump_stroke(flt_class& f, const veh_class& v)
{
  if (v.acf_gear_retract == 0) return;
  const float strokes = std::max(v.acf_gear_pumps, 1.0f);
  const int n = static_cast<int>(std::min<std::size_t>(v.gear.size(), veh_gears));
  veh_class& w = veh[0];
  for (int g = 0; g < n; ++g) {
    if (v.gear[static_cast<std::size_t>(g)].gear_type == 0) continue;
    if (f.fail.broken(fcon_fail_gear_actuator + g)) continue;
    const float share = (randrat[g] * 0.5f + 0.75f) / strokes;
    float& r = w.acf_gear_deploy[g];
    r = std::clamp(r + (f.gear_handle_down != 0 ? share : -share), 0.0f, 1.0f);
  }
}

bool pumps_and_brakes(switch_call& c, flt_class& f, const veh_class& v)
{
  switch (c.type) {
    case inst_but_gear_pump:
    case inst_but_flap_pump:
      if (c.click(pump_box, pump_box)) {
        if (c.type == inst_but_gear_pump) gear_pump_stroke(f, v);
        else f.del_flap_slat(flap_pump_stroke, 1);
      }
      c.show(c.panel && c.hover(pump_box, pump_box) && mnw.mouse_is_down != 0 ? 1 : 0, 1);
      return true;
    case inst_but_brakes:
      if (c.click_panel_only(24.0f, 8.0f)) f.parkbrake = f.parkbrake >= brake_set_at ? 0.0f : 1.0f;
      c.show(f.parkbrake > brake_shown_at ? 1 : 0, 1);
      return true;
    case inst_but_jettison:
      if (v.acf_jett_is_water != 0 || v.acf_jett_is_ret != 0) {
        if (c.click()) f.dump_water = f.m_jettison > 0.0f ? 1 : 0;
        c.show(f.dump_water, 2);
      } else {
        if (c.click()) f.m_jettison = 0.0f;
        c.show(f.m_jettison == 0.0f ? 1 : 0, 2);
      }
      return true;
    default: return false;
  }
}

// Knob selectors with their highest position; the new value is written in
// every call, which also pulls a stray value into range.
bool cabin_selectors(switch_call& c, flt_class& f)
{
  int* v = nullptr;
  int n = 0;
  switch (c.type) {
    case inst_but_nosmoke: v = &f.no_smoking, n = 2; break;
    case inst_but_fastbelt: v = &f.fasten_seat_belts, n = 2; break;
    case inst_but_wipers: v = &f.wiper_speed, n = 3; break;
    case inst_but_auto_brake: v = &f.auto_brake_level, n = 5; break;
    case inst_press_bleed_air_full: v = &f.bleed_air_mode, n = 4; break;
    case inst_press_bleed_air_mini: {
      const int at = f.bleed_air_mode == bleed_air_mini_on ? 1 : f.bleed_air_mode;
      const int k = std::clamp(at + c.knob_step(), 0, 1);
      f.bleed_air_mode = k == 1 ? bleed_air_mini_on : 0;
      c.show(k, 1);
      return true;
    }
    default: return false;
  }
  const int step = c.knob_step();
  *v = std::clamp(*v + step, 0, n);
  if ((c.type == inst_but_nosmoke || c.type == inst_but_fastbelt) && step > 0 && *v > 0)
    soun.SOUND_set(chime_slot, 1.0f, 1.0f);
  c.show(*v, n);
  return true;
}

// Buttons that hold a test while pressed, ending a tenth of a second after
// the release.
bool momentary(switch_call& c, flt_class& f)
{
  float* until = nullptr;
  int* cleared = nullptr;
  switch (c.type) {
    case inst_press_cabin_test: until = &f.pressure_test_timeout; break;
    case inst_but_ann_test: until = &navi.annunciator_test_timeout; break;
    case inst_but_ospeed_test: until = &f.prop_ospeed_test_timeout; break;
    case inst_but_fuel_ind_aux: until = &f.fuel.showing_aux_until; break;
    case inst_but_ammeter_volt: until = &sqr_volts_until[std::clamp(c.index, 0, sqr_meters - 1)]; break;
    case inst_but_gear_mute: cleared = &navi.gear_audio_working; break;
    case inst_but_beacon_mute: cleared = &navi.marker_audio_working; break;
    default: return false;
  }
  const bool pressed = c.press();
  if (pressed && until != nullptr) *until = xtim.total_running_time + test_margin_sec;
  if (pressed && cleared != nullptr) *cleared = 0;
  c.show(pressed ? 1 : 0, 1);
  return true;
}

}  // namespace

bool switch_gear(switch_call& c)
{
  flt_class& f = *sw_user();
  const veh_class& v = veh[0];
  return gear_handle(c, f, v) || gear_light(c, f, v) || pumps_and_brakes(c, f, v) || cabin_selectors(c, f) ||
         momentary(c, f);
}
