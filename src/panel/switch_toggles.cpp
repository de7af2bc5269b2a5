// The plain two-state panel switches: lights, electrics, anti-ice,
// hydraulics, stability and the other on-off switches, and the clutch
// transit light.
#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/inst_class.h"
#include "panel/switch_call.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

namespace {

// The landing light switches hold floats, so a click needs a threshold: from 0.5 up counts as on
// and goes to 0, anything lower goes to 1.
constexpr float landing_on_at = 0.5f;
// The clutch transit light is dark below this ratio, shows frame 2 from clutch_closed up and frame
// 1 in between.
constexpr float clutch_open = 0.001f;
constexpr float clutch_closed = 0.999f;
// With this much JATO left or less, a click no longer starts it.
constexpr float jato_empty = 0.01f;

// Element i of a per-item array, null outside it: the item counts bound
// every index a command or the hardware link passes.
template <class T, std::size_t N>
T* item(T (&a)[N], int i)
{
  // Both ends are checked before the address is taken: for an array of 8, index 7 gives the last
  // element, while 8 and -1 give null.
  return i >= 0 && static_cast<std::size_t>(i) < N ? &a[static_cast<std::size_t>(i)] : nullptr;
}

using int_field = int* (*)(flt_class& f, int index);

// Ties an instrument type to a function that finds its value. The lambdas capture nothing, so they
// convert to plain function pointers, and the address is worked out afresh at each call.
struct toggle_row {
  int type;
  // Rows built on item() can return null, so the result must be tested before use; the other rows
  // ignore the index.
  int_field value;
};

// clang-format off
const toggle_row toggles[] = {
    {inst_but_nav_light, [](flt_class& f, int) { return &f.navigation_lights_on; }},
    {inst_but_bea_light, [](flt_class& f, int) { return &f.beacon_lights_on; }},
    {inst_but_strobe_light, [](flt_class& f, int) { return &f.strobe_lights_on; }},
    {inst_but_spot_light, [](flt_class& f, int) { return &f.spot_light_on; }},
    {inst_but_taxi_light, [](flt_class& f, int) { return &f.taxi_light_on; }},
    {inst_but_battery, [](flt_class& f, int i) { return item(f.battery_on, i); }},
    {inst_but_avionics, [](flt_class& f, int) { return &f.avionics_on; }},
    {inst_but_inverter, [](flt_class& f, int i) { return item(f.inverter_on, i); }},
    {inst_but_generator, [](flt_class& f, int i) { return item(f.generator_on, i); }},
    {inst_but_generator_apu, [](flt_class& f, int) { return &f.APU_generator_on; }},
    {inst_but_crosstie, [](flt_class& f, int) { return &f.cross_tie; }},
    {inst_but_cmnd_slider, [](flt_class& f, int i) { return item(f.custom_slider_on, i); }},
    {inst_but_HUD_power, [](flt_class& f, int) { return &f.HUD_on; }},
    {inst_ins_ice_all, [](flt_class& f, int) { return &f.anti_ice[flt_ice_all_on]; }},
    {inst_ins_ice_inlet_heat, [](flt_class& f, int) { return &f.anti_ice[flt_ice_inlet_heat_on]; }},
    {inst_ins_ice_prop_heat, [](flt_class& f, int) { return &f.anti_ice[flt_ice_prop_heat_on]; }},
    {inst_ins_ice_window_heat, [](flt_class& f, int) { return &f.anti_ice[flt_ice_window_heat_on]; }},
    {inst_ins_ice_pitot_heat, [](flt_class& f, int) { return &f.anti_ice[flt_ice_pitot_heat_on_pilot]; }},
    {inst_ins_ice_pitot_heat_cop, [](flt_class& f, int) { return &f.anti_ice[flt_ice_pitot_heat_on_copilot]; }},
    {inst_ins_ice_AOA_heat, [](flt_class& f, int) { return &f.anti_ice[flt_ice_AOA_heat_on]; }},
    {inst_ins_ice_surf_heat, [](flt_class& f, int) { return &f.anti_ice[flt_ice_surfce_heat_on]; }},
    {inst_ins_ice_surf_boot, [](flt_class& f, int) { return &f.anti_ice[flt_ice_surfce_heat_on]; }},
    {inst_ins_ice_detect_pwr, [](flt_class& f, int) { return &f.ice_detect_on; }},
    {inst_but_hyd_pump_elec, [](flt_class& f, int) { return &f.electric_hydraulic_pump_on; }},
    {inst_but_hyd_pump_engn, [](flt_class& f, int i) { return item(f.hyd_engn_pump_on, i); }},
    {inst_but_hyd_pump_prop, [](flt_class& f, int i) { return item(f.hyd_rotor_pump_on, i); }},
    {inst_but_artstab_ptch, [](flt_class& f, int) { return &f.artificial_stability_pitch_on; }},
    {inst_but_artstab_roll, [](flt_class& f, int) { return &f.artificial_stability_roll_on; }},
    {inst_but_yawdamp, [](flt_class& f, int) { return &f.yaw_damper_on; }},
    {inst_but_propsync, [](flt_class& f, int) { return &f.prop_sync_on; }},
    {inst_but_burner_level, [](flt_class& f, int) { return &f.burner_level; }},
    {inst_but_arrest, [](flt_class& f, int) { return &f.arresting_gear; }},
    {inst_but_puffer, [](flt_class& f, int) { return &f.puffers_on; }},
    {inst_but_water_scoop, [](flt_class& f, int) { return &f.water_scoop_req; }},
    {inst_but_autoreverse, [](flt_class& f, int) { return &f.auto_reverse_on; }},
    {inst_but_tot_ener_audio, [](flt_class&, int) { return &navi.total_energy_audio_on; }},
    {inst_but_ap_src, [](flt_class&, int) { return &otto.autopilot_source; }},
    {inst_but_prerot_level, [](flt_class& f, int) { return &f.pre_rotate_level; }},
    {inst_but_rotor_brake, [](flt_class& f, int) { return &f.rotor_brake; }},
    {inst_but_clutch, [](flt_class& f, int i) { return item(f.clutch_engage, i); }},
    {inst_but_prerotate, [](flt_class& f, int i) { return item(f.clutch_engage, i); }},
    {inst_press_dump_all, [](flt_class& f, int) { return &f.dump_all; }},
    {inst_press_dump_to_alt, [](flt_class& f, int) { return &f.dump_to_alt; }},
};
// clang-format on

int flipped(int v) { return v == 0 ? 1 : 0; }

// The switch of the landing lights sets all sixteen lights.
void landing_lights(switch_call& c, flt_class& f)
{
  // Element 0 leads: the click and the displayed frame use it alone.
  float& sw = f.landing_lights_switch[0];
  if (c.click()) sw = sw >= landing_on_at ? 0.0f : 1.0f;
  // The copy runs on every call, click or not, so a value set elsewhere in the other elements
  // lasts only until this switch is next handled.
  std::fill(std::begin(f.landing_lights_switch) + 1, std::end(f.landing_lights_switch), sw);
  c.show(static_cast<int>(sw), 1);
}

// The pitch, roll and yaw stability switches as one.
void stability(switch_call& c, flt_class& f)
{
  // Pointers let the test, the write and the display share one list, and all_on reads the live
  // values, so the frame shown already reflects the click.
  int* v[] = {&f.artificial_stability_pitch_on, &f.artificial_stability_roll_on, &f.yaw_damper_on};
  const auto all_on = [&] { return *v[0] == 1 && *v[1] == 1 && *v[2] == 1; };
  if (c.click()) {
    // The target is fixed before the loop, since all_on changes as the values are written. A mixed
    // state such as 1, 0, 1 goes fully on first; the next click turns all three off.
    const int to = all_on() ? 0 : 1;
    for (int* p : v) *p = to;
  }
  c.show(all_on() ? 1 : 0, 1);
}

// Looks up the row for the type, flips its value on a click, copies it to any linked value and
// shows the result. False means that the table has no such type; an index out of range still
// counts as handled.
bool toggle(switch_call& c, flt_class& f)
{
  const toggle_row* row = nullptr;
  // The search does not stop at a match, so if a type were listed twice the later row would win.
  for (const toggle_row& r : toggles)
    if (r.type == c.type) row = &r;
  if (row == nullptr) return false;
  int* v = row->value(f, c.index);
  if (v == nullptr) return true;  // an item the aircraft cannot have: nothing to operate or show
  // Any non-zero value goes to 0, so a field holding 2 needs one click to reach 0 and another to
  // reach 1.
  if (c.click()) *v = flipped(*v);
  // Switches that set a second value with the first.
  if (c.type == inst_ins_ice_inlet_heat) f.anti_ice[flt_ice_inlet_heat_on + 1] = *v;
  // The heat and boot switches share one field, so each shows what the other has set. The
  // right-hand value is refreshed on every call, not just on a click.
  if (c.type == inst_ins_ice_surf_heat || c.type == inst_ins_ice_surf_boot)
    f.anti_ice[flt_ice_surfce_heat_right_on] = *v;
  if (c.type == inst_but_prerotate) {
    // While the clutch is disengaged its ratio is held at zero on every call, so it cannot keep a
    // partial value.
    if (*v == 0) f.clutch_ratio[c.index] = 0.0f;
    // The others follow clutch 0. As v points into this same array, the frame below is read after
    // the copy.
    std::fill(std::begin(f.clutch_engage) + 1, std::end(f.clutch_engage), f.clutch_engage[0]);
  }
  c.show(*v != 0 ? 1 : 0, 1);
  return true;
}

}  // namespace

// Types that need more than a flip of one int are dealt with here first; the rest go to the table,
// whose result tells the caller whether the type was handled.
bool switch_toggles(switch_call& c)
{
  flt_class& f = *sw_user();
  switch (c.type) {
    case inst_but_land_light: landing_lights(c, f); return true;
    case inst_but_artstab: stability(c, f); return true;
    case inst_but_fuel_dump:
      if (c.click()) f.fuel.dump_fuel = flipped(f.fuel.dump_fuel);
      // The light jumps between frames 0 and 2 of its range; frame 1 is not used.
      c.show(f.fuel.dump_fuel != 0 ? 2 : 0, 2);
      return true;
    case inst_but_JATO:
      // A click here starts rather than toggles: with enough left it sets 1 again even when
      // already on, and it sets 0 only when 0.01 or less remains.
      if (c.click()) f.jato_on = f.jato_left > jato_empty ? 1 : 0;
      // Lights as soon as the remainder drops below the aircraft's full duration, so it marks JATO
      // that has been used, not the position of the switch.
      c.show(f.jato_left < veh[0].acf_jato_dur ? 2 : 0, 2);
      return true;
    case inst_clutch_transit: {
      // The index is checked against the ratio array itself; outside it the type counts as handled
      // and nothing is shown.
      const float* r = item(f.clutch_ratio, c.index);
      if (r == nullptr) return true;
      // Without instrument power the light is dark whatever the ratio. With power, 0.0005 gives
      // frame 0, 0.5 gives 1 and 0.999 gives 2.
      c.show(inst.pwr_ins == 0 || *r < clutch_open ? 0 : (*r >= clutch_closed ? 2 : 1), 2);
      return true;
    }
    // Claimed without any action, so the caller does not take it for an unknown type.
    case inst_console_wpn: return true;
    default: return toggle(c, f);
  }
}
