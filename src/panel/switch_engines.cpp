// The engine and fuel switches: per-engine toggles, magnetos, ignition and
// starters, the APU and engine selectors, the fuel tank, cross-feed and
// transfer selectors.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "cmnd/builtin_index.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/inst_class.h"
#include "panel/switch_call.h"
#include "shell/shell_globals.h"
#include "systems/fuel.h"
#include "systems/systems_failures.h"

namespace {

constexpr float cutoff_at = 0.5f;
// Right and left add up to both. The magneto tables below are indexed by these values, so their
// order must not change.
constexpr int ign_off = 0, ign_right = 1, ign_left = 2, ign_both = 3;
constexpr int fail_group = 8;  // per-engine failures come in groups of eight

// Null for an index outside the engine list; per_engine tests for it before anything is operated.
flt_engn_class* engine(flt_class& f, int e)
{
  return e >= 0 && static_cast<std::size_t>(e) < f.engn.size() ? &f.engn[static_cast<std::size_t>(e)] : nullptr;
}

using int_field = int* (*)(flt_class& f, flt_engn_class& e, int index);

// Ties a switch type to the engine field it toggles. A further on/off switch needs only another
// row, as per_engine does the clicking and drawing for all of them.
struct engine_toggle {
  int type;
  int_field value;
};

// clang-format off
const engine_toggle engine_toggles[] = {
    {inst_but_igniter, [](flt_class&, flt_engn_class& e, int) { return &e.igniter_on; }},
    {inst_but_fadec, [](flt_class&, flt_engn_class& e, int) { return &e.fadec_on; }},
    {inst_but_govnr, [](flt_class&, flt_engn_class& e, int) { return &e.governor_on; }},
    {inst_but_burner_enable, [](flt_class&, flt_engn_class& e, int) { return &e.afterburner_enabled; }},
    {inst_but_primer, [](flt_class&, flt_engn_class& e, int) { return &e.primer_on; }},
    {inst_but_fuel_pump, [](flt_class&, flt_engn_class& e, int) { return &e.fuel_pump_on; }},
    {inst_ins_ice_auto_ignite, [](flt_class&, flt_engn_class& e, int) { return &e.auto_ignite_on; }},
    {inst_but_fire_ext, [](flt_class&, flt_engn_class& e, int) { return &e.fire_extinguisher_on; }},
};
// clang-format on

int command_of_engine(const char* first, int e) { return CMND_builtin_index(first) + e; }

// Both tank selectors move together.
void set_selectors(fuel_class& fu, int v)
{
  fu.fuel_tank_selector_left = v;
  fu.fuel_tank_selector_right = v;
}

// Positions of a selector whose positions are not its values: the index of
// the value in order, -1 for a value it has no position for.
int position_of(const int* order, int n, int value)
{
  // The first match wins, so a value should appear only once in an order.
  for (int k = 0; k < n; ++k)
    if (order[k] == value) return k;
  return -1;
}

// The position is read from the left selector alone, but a turn writes both. A value without a
// position gives k = -1, which draws nothing, and with more than two positions the knob then has
// no effect.
void fuel_selector(switch_call& c, fuel_class& fu, const int* order, int n)
{
  int k = position_of(order, n, fu.fuel_tank_selector_left);
  const int step = c.knob_step();
  // The off-or-all switch goes to its end from any value.
  if (k < 0 && n == 2 && step != 0) k = step < 0 ? 1 : 0;
  // On the two-position switch an unknown value was given the end opposite to the turn, so this
  // step lands on the wanted one: a turn down starts at 1 and ends at 0, off.
  if (k >= 0 && step != 0) {
    k = std::clamp(k + step, 0, n - 1);
    set_selectors(fu, order[k]);
  }
  c.show(k, n - 1);
}

bool fuel_switches(switch_call& c, flt_class& f)
{
  fuel_class& fu = f.fuel;
  static constexpr int off_any[] = {fuel_side_none, fuel_side_all};
  static constexpr int off_l_r[] = {fuel_side_none, fuel_side_left, fuel_side_right};
  // Any lies between left and right here, so one step up from left opens all tanks and a second
  // goes to right.
  static constexpr int off_l_any_r[] = {fuel_side_none, fuel_side_left, fuel_side_all, fuel_side_right};
  switch (c.type) {
    case inst_but_fuel_off_any: fuel_selector(c, fu, off_any, 2); return true;
    case inst_but_fuel_off_l_r: fuel_selector(c, fu, off_l_r, 3); return true;
    case inst_but_fuel_off_l_any_r: fuel_selector(c, fu, off_l_any_r, 4); return true;
    case inst_but_fuel_off_l_c_r:
    case inst_but_fuel_off_l_c_r_any: {
      // The values themselves serve as positions here, and n is the highest one the switch can
      // reach.
      const int n = c.type == inst_but_fuel_off_l_c_r ? fuel_side_right : fuel_side_all;
      const int step = c.knob_step();
      if (step != 0) set_selectors(fu, std::clamp(fu.fuel_tank_selector_left + step, 0, n));
      c.show(fu.fuel_tank_selector_left, n);
      return true;
    }
    case inst_but_cross_feed: {
      const int l = fu.fuel_tank_selector_left, r = fu.fuel_tank_selector_right;
      // Left on its own side with right on all is position 0, the reverse is 2, and every other
      // pair shows as the middle. Such a pair is left as it is until the knob turns: none/none
      // shows 1, and a step up makes it all/right.
      int k = l == fuel_side_left && r == fuel_side_all ? 0 : (l == fuel_side_all && r == fuel_side_right ? 2 : 1);
      const int step = c.knob_step();
      if (step != 0) {
        k = std::clamp(k + step, 0, 2);
        fu.fuel_tank_selector_left = k == 2 ? fuel_side_all : fuel_side_left;
        fu.fuel_tank_selector_right = k == 0 ? fuel_side_all : fuel_side_right;
      }
      c.show(k, 2);
      return true;
    }
    case inst_but_xfr_to_l_r:
    case inst_but_xfr_fr_l_r: {
      int& v = c.type == inst_but_xfr_to_l_r ? fu.fuel_tank_transfer_to : fu.fuel_tank_transfer_from;
      // Position 2 stands for the right side, whatever its value. The result is stored on each
      // call, so a value outside the three positions is replaced even without a turn: a stored 2
      // becomes right.
      const int k = std::clamp((v == fuel_side_right ? 2 : v) + c.knob_step(), 0, 2);
      v = k == 2 ? fuel_side_right : k;
      c.show(k, 2);
      return true;
    }
    case inst_but_xfr_to_l_c_r:
    case inst_but_xfr_fr_l_c_r: {
      int& v = c.type == inst_but_xfr_to_l_c_r ? fu.fuel_tank_transfer_to : fu.fuel_tank_transfer_from;
      v = std::clamp(v + c.knob_step(), 0, fuel_side_right);
      c.show(v, fuel_side_right);
      return true;
    }
    case inst_but_fuel_pump_tank: {
      // The type is served, so the answer is true, but with no such tank the frame stays at -1 and
      // nothing is drawn.
      if (c.index < 0 || c.index >= fuel_tanks) return true;
      int& v = fu.fuel_tank_pump_on[c.index];
      if (c.click()) v = v == 0 ? 1 : 0;
      c.show(v != 0 ? 1 : 0, 1);
      return true;
    }
    default: return false;
  }
}

// Selectors whose value is their position, pulled into range every call.
bool selectors(switch_call& c, flt_class& f)
{
  int* v = nullptr;
  int n = 2;
  switch (c.type) {
    case inst_but_apu: v = &f.APU_switch; break;
    case inst_but_jetsync: v = &f.jet_sync_mode; break;
    case inst_but_auto_feather: v = &f.auto_feather_mode; break;
    default: return false;
  }
  *v = std::clamp(*v + c.knob_step(), 0, n);
  // Taken before the spring return below, so the call that sees the mouse released still shows
  // start, and the next one shows position 1.
  c.show(*v, n);
  // Start is a spring-loaded position.
  if (c.type == inst_but_apu && *v == 2 && mnw.mouse_is_down == 0) *v = 1;
  return true;
}

bool ignition(switch_call& c, flt_engn_class& e, int index)
{
  int& ign = e.ignition_on;
  switch (c.type) {
    case inst_but_mag_l: {
      c.show(ign == ign_left || ign == ign_both ? 1 : 0, 1);
      // Indexed by the present ignition value, this flips the left magneto and keeps the right:
      // off to left, right to both, left to off, both to right.
      static constexpr int next[] = {ign_left, ign_both, ign_off, ign_right};
      // A value outside 0..3 would index past the table, so such a click is ignored.
      if (c.click() && ign >= ign_off && ign <= ign_both) ign = next[ign];
      return true;
    }
    case inst_but_mag_r: {
      c.show(ign == ign_right || ign == ign_both ? 1 : 0, 1);
      // The same for the right magneto: off to right, right to off, left to both, both to left.
      static constexpr int next[] = {ign_right, ign_off, ign_both, ign_left};
      if (c.click() && ign >= ign_off && ign <= ign_both) ign = next[ign];
      return true;
    }
    case inst_but_ignition:
      // A single magneto counts as not on, so a click from left or right goes to both.
      if (c.click_panel_only()) ign = ign == ign_both ? ign_off : ign_both;
      c.show(ign == ign_both ? 1 : 0, 1);
      return true;
    case inst_but_starter_HM:
      // Hit again on every frame while held, and once for each command call.
      if (c.press(10.0f, 10.0f)) flt_class::hit_starter(0, index);
      c.show(c.panel && c.hover(10.0f, 10.0f) && mnw.mouse_is_down != 0 ? 1 : 0, 1);
      return true;
    case inst_but_starter_GA:
    case inst_but_starter_BC: {
      if (!c.panel) return true;
      // A short click turns the key and a longer hold cranks; once the hold has begun no further
      // step is taken. The commands are found by adding the engine index to that of engine 1, so
      // those of the engines must be registered in a row.
      const int step = mnw.mouse_held_quarter == 0 ? c.knob_step() : 0;
      if (step != 0)
        CMND_press_once(command_of_engine(step < 0 ? "sim/magnetos/magnetos_down_1" : "sim/magnetos/magnetos_up_1",
                                          index));
      if (c.hover() && mnw.mouse_is_down != 0 && mnw.mouse_held_quarter != 0) flt_class::hit_starter(0, index);
      const flt_class& f = *sw_user();
      // While the starter is engaged the key shows one position further: both (3) becomes 4, the
      // highest frame.
      c.show(std::clamp(ign, ign_off, ign_both) + (f.starter_hit(index) ? 1 : 0), 4);
      return true;
    }
    case inst_but_off_run_start: {
      if (!c.panel) return true;
      // Shows off or run first; holding the knob replaces this with the start frame below.
      c.show(ign != ign_off ? 1 : 0, 2);
      const int step = mnw.mouse_held_quarter == 0 ? c.knob_step() : 0;
      // Upward selects both magnetos and downward shuts the engine down, each through a command
      // and not by writing the ignition value here.
      if (step != 0)
        CMND_press_once(command_of_engine(step > 0 ? "sim/magnetos/magnetos_both_1" : "sim/starters/shut_down_1",
                                          index));
      if (c.hover() && mnw.mouse_is_down != 0 && mnw.mouse_held_quarter != 0) {
        flt_class::hit_starter(0, index);
        c.show(2, 2);
      }
      return true;
    }
    default: return false;
  }
}

// The type is tested before the engine. A foreign type must return false so that the other groups
// get their turn, while a known type for a missing engine returns true and ends the search.
bool per_engine(switch_call& c, flt_class& f)
{
  const engine_toggle* row = nullptr;
  for (const engine_toggle& r : engine_toggles)
    if (r.type == c.type) row = &r;
  const bool other = c.type == inst_ins_ice_alt_eng_air_a || c.type == inst_but_fuel_engine_cutoff ||
                     c.type == inst_but_fuel_pump_light || c.type == inst_but_mag_l || c.type == inst_but_mag_r ||
                     c.type == inst_but_ignition || c.type == inst_but_starter_HM ||
                     c.type == inst_but_starter_GA || c.type == inst_but_starter_BC ||
                     c.type == inst_but_off_run_start;
  if (row == nullptr && !other) return false;
  flt_engn_class* e = engine(f, c.index);
  if (e == nullptr) return true;  // no such engine: nothing to operate or show
  if (row != nullptr) {
    int& v = *row->value(f, *e, c.index);
    // Any value other than 0 counts as on, so the result is 0 or 1.
    if (c.click()) v = v == 0 ? 1 : 0;
    // The extinguisher puts the fire out and leaves the engine dead.
    if (c.type == inst_but_fire_ext && v == 1) {
      // Runs on every call while the switch is on, not just at the click, so the two states are
      // forced again each time. Switching off does not bring the engine back. The remainder keeps
      // the offset within the group: index 9 would use entry 1.
      f.fail.state[static_cast<std::size_t>(sys_fail_engine_fire + c.index % fail_group)] = fail_state_working;
      f.fail.state[static_cast<std::size_t>(sys_fail_engine_fail + c.index % fail_group)] = fail_state_failed;
    }
    c.show(v != 0 ? 1 : 0, 1);
    return true;
  }
  switch (c.type) {
    case inst_ins_ice_alt_eng_air_a:
      if (c.click()) e->alternate_air = e->alternate_air == 0.0f ? 1.0f : 0.0f;
      // The cast drops fractions, so anything below 1 shows as closed, although a click treats
      // every value but 0 as open.
      c.show(static_cast<int>(e->alternate_air), 1);
      return true;
    case inst_but_fuel_engine_cutoff:
      // A mixture of exactly 0.5 counts as on. A click goes to an end, never between: 0.7 becomes
      // 0 and 0.3 becomes 1.
      if (c.click()) flt_class::set_mixt(0, c.index, e->mixt >= cutoff_at ? 0.0f : 1.0f);
      c.show(e->mixt >= cutoff_at ? 1 : 0, 1);
      return true;
    // Only a lamp: it takes no click and goes dark without instrument power, even with the pump
    // on.
    case inst_but_fuel_pump_light: c.show(inst.pwr_ins != 0 && e->fuel_pump_on != 0 ? 1 : 0, 1); return true;
    default: return ignition(c, *e, c.index);
  }
}

}  // namespace

// Needs a user's aircraft, as sw_user is not tested for null. The groups are tried in turn, and
// the first to claim the type ends the search.
bool switch_engines(switch_call& c)
{
  flt_class& f = *sw_user();
  return per_engine(c, f) || fuel_switches(c, f) || selectors(c, f);
}
