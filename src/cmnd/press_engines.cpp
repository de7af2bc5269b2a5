/*
 * Binds press actions for engine, propeller-mode and fuel commands to their built-in command
 * paths. Most commands live in tables that pair a path with a captureless function, and
 * registration walks these tables, turns each path into a command index and stores a closure in
 * cmnd. The aircraft is not chosen until the key is pressed: engine actions reach it through
 * for_focus_engines, while aircraft and fuel actions test focus_valid() before they touch the
 * focused state. A new command of an existing kind therefore needs only a table row whose path is
 * a built-in command.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/focus_engines.h"
#include "panel/panel_switches.h"
#include "systems/fuel.h"

namespace {

using engine_act = void (*)(int e);
using aircraft_act = void (*)(flt_class& f, const veh_class& v);

// These values are stored in propmode, and flip_prop_mode compares against them.
inline constexpr int mode_normal = 1;
inline constexpr int mode_beta = 2;
inline constexpr int mode_reverse = 3;
// With 0 as off, the values form the order that the up and down commands step through: off, right,
// left, both.
inline constexpr int magnetos_right = 1;
inline constexpr int magnetos_left = 2;
inline constexpr int magnetos_both = 3;

// n is an engine number from 1 to flt_engines, or 0 for the table of commands that act on every
// engine. The e handed to act is used directly as an index into the per-engine arrays.
void press_engines(const std::string& path, int n, engine_act act)
{
  cmnd.set_press(CMND_builtin_index(path), [n, act] { for_focus_engines(n, act); });
}

// The focus is looked up inside the closure, so the command follows whichever aircraft has the
// focus at the time of the press, and does nothing when there is none.
void press_aircraft(const std::string& path, aircraft_act act)
{
  cmnd.set_press(CMND_builtin_index(path), [act] {
    if (focus_valid()) act(focus_flt(), focus_veh());
  });
}

// The commands "<pattern>" with '#' for engine numbers 1 to 8.
struct per_engine_rec {
  // engine_path puts the number in place of '#' before the lookup, so "sim/fadec/fadec_#_on" with
  // 2 names the command "sim/fadec/fadec_2_on".
  const char* pattern;
  engine_act act;
};

// The functions capture nothing, which lets them convert to the plain pointer in engine_act.
// Magneto steps stop at the ends: down from both (3) gives left (2), and down from off stays at 0.
const per_engine_rec per_engine[] = {
    {"sim/magnetos/magnetos_off_#", [](int e) { focus_engine(e).ignition_on = 0; }},
    {"sim/magnetos/magnetos_down_#",
     [](int e) { focus_engine(e).ignition_on = std::clamp(focus_engine(e).ignition_on - 1, 0, magnetos_both); }},
    {"sim/magnetos/magnetos_up_#",
     [](int e) { focus_engine(e).ignition_on = std::clamp(focus_engine(e).ignition_on + 1, 0, magnetos_both); }},
    {"sim/magnetos/magnetos_left_#", [](int e) { focus_engine(e).ignition_on = magnetos_left; }},
    {"sim/magnetos/magnetos_right_#", [](int e) { focus_engine(e).ignition_on = magnetos_right; }},
    {"sim/magnetos/magnetos_both_#", [](int e) { focus_engine(e).ignition_on = magnetos_both; }},
    {"sim/starters/shut_down_#", [](int e) { flt_class::hit_shut_down(fp, e); }},
    {"sim/igniters/igniter_arm_on_#", [](int e) { focus_engine(e).auto_ignite_on = 1; }},
    {"sim/igniters/igniter_arm_off_#", [](int e) { focus_engine(e).auto_ignite_on = 0; }},
    {"sim/igniters/igniter_contin_on_#", [](int e) { focus_engine(e).igniter_on = 1; }},
    {"sim/igniters/igniter_contin_off_#", [](int e) { focus_engine(e).igniter_on = 0; }},
    {"sim/fadec/fadec_#_on", [](int e) { focus_engine(e).fadec_on = 1; }},
    {"sim/fadec/fadec_#_off", [](int e) { focus_engine(e).fadec_on = 0; }},
    {"sim/engines/fire_ext_#_on", [](int e) { focus_engine(e).fire_extinguisher_on = 1; }},
    {"sim/engines/fire_ext_#_off", [](int e) { focus_engine(e).fire_extinguisher_on = 0; }},
    {"sim/electrical/generator_#_on", [](int e) { focus_flt().generator_on[e] = 1; }},
    {"sim/electrical/generator_#_off", [](int e) { focus_flt().generator_on[e] = 0; }},
    {"sim/electrical/generator_#_reset", [](int e) { focus_flt().generator_tripped[e] = 0; }},
    {"sim/altair/alternate_air_on_#", [](int e) { focus_engine(e).alternate_air = 1.0f; }},
    {"sim/altair/alternate_air_off_#", [](int e) { focus_engine(e).alternate_air = 0.0f; }},
    {"sim/altair/alternate_air_backup_on_#", [](int e) { focus_engine(e).alternate_air_backup = 1.0f; }},
    {"sim/altair/alternate_air_backup_off_#", [](int e) { focus_engine(e).alternate_air_backup = 0.0f; }},
    {"sim/fuel/fuel_pump_#_on", [](int e) { focus_engine(e).fuel_pump_on = 1; }},
    {"sim/fuel/fuel_pump_#_off", [](int e) { focus_engine(e).fuel_pump_on = 0; }},
};

// Commands that act on every engine.
struct all_engines_rec {
  const char* path;
  engine_act act;
};

// Toggles written out here look at each engine's own state, so engines that differ swap states and
// do not line up. Carburettor heat flips around the middle: 0.5 goes to 1.0, while 0.6 goes to
// 0.0.
const all_engines_rec all_engines[] = {
    {"sim/magnetos/magnetos_off", [](int e) { focus_engine(e).ignition_on = 0; }},
    {"sim/magnetos/magnetos_both", [](int e) { focus_engine(e).ignition_on = magnetos_both; }},
    {"sim/starters/shut_down", [](int e) { flt_class::hit_shut_down(fp, e); }},
    {"sim/engines/governor_toggle", [](int e) { update_dashbool(inst_but_govnr, e); }},
    {"sim/engines/idle_hi_lo_toggle", [](int e) { update_dashbool(inst_but_idle, e); }},
    {"sim/engines/carb_heat_toggle",
     [](int e) { focus_engine(e).carb_heat_ratio = focus_engine(e).carb_heat_ratio <= 0.5f ? 1.0f : 0.0f; }},
    {"sim/engines/carb_heat_on", [](int e) { focus_engine(e).carb_heat_ratio = 1.0f; }},
    {"sim/engines/carb_heat_off", [](int e) { focus_engine(e).carb_heat_ratio = 0.0f; }},
    {"sim/fadec/fadec_toggle", [](int e) { focus_engine(e).fadec_on = focus_engine(e).fadec_on ? 0 : 1; }},
    {"sim/engines/TOGA_power", [](int e) { flt_class::set_thro(fp, e, 1.0f); }},
    {"sim/engines/mixture_max", [](int e) { flt_class::set_mixt(fp, e, 1.0f); }},
    {"sim/engines/mixture_min", [](int e) { flt_class::set_mixt(fp, e, 0.0f); }},
};

// Beta and reverse flip between their mode and normal, on the engines and
// on thrust points without an engine alike, with the levers at idle.
void flip_prop_mode(flt_class& f, int mode)
{
  // Engine 0 alone decides the new mode, so engines that disagreed end up the same. If it is in
  // reverse (3) and beta is pressed, all go to beta (2); a second press brings them to normal (1).
  const int next = f.engn[0].propmode == mode ? mode_normal : mode;
  // The larger count wins: with two engines and four thrust points, entries 0 to 3 are set.
  const int count = std::max(focus_engine_count(), focus_thrustpoint_count());
  for (int e = 0; e < count; ++e) {
    // The lever is pulled back together with the mode change, so a high throttle setting is not
    // carried over into beta or reverse.
    f.engn[static_cast<std::size_t>(e)].thro = 0.01f;
    f.engn[static_cast<std::size_t>(e)].propmode = next;
  }
}

void set_both_selectors(fuel_class& fuel, int side)
{
  fuel.fuel_tank_selector_left = side;
  fuel.fuel_tank_selector_right = side;
}

// One selector position down (-1) or up (+1) from the left selector, both
// selectors following; without a centre tank the centre position is
// skipped. Runs on the focused aircraft, whose design says whether it
// has a centre tank.
void step_tank_selector(fuel_class& fuel, int step)
{
  // Only the left selector is read. If the two differed before, as in crossfeed, the step brings
  // them together again.
  const int v = fuel.fuel_tank_selector_left + step;
  // This reads the focused design, so the caller must have checked the focus first; the closure
  // around the fuel actions does that.
  const bool center = fuel_class::has_ctr_tank(focus_veh());
  // Stepping below zero rests at none, and the std::min below keeps a step past the top at all, so
  // the selector does not wrap round.
  if (v < 0) {
    set_both_selectors(fuel, fuel_side_none);
  } else {
    set_both_selectors(fuel, std::min(v, fuel_side_all));
    // Both selectors have just been set to centre, so each takes one more step the same way:
    // upwards it goes on past centre, downwards it goes back past it. The right selector gets the
    // same correction below.
    if (v == fuel_side_center && !center) fuel.fuel_tank_selector_left += step;
  }
  if (fuel.fuel_tank_selector_right == fuel_side_center && !center) fuel.fuel_tank_selector_right += step;
}

// act receives the fuel state of the focused aircraft, which the registration closure looks up at
// each press.
struct fuel_rec {
  const char* path;
  void (*act)(fuel_class& fuel);
};

// Selector commands and transfer commands write separate fields, so choosing a transfer leaves
// both selectors where they were.
const fuel_rec fuel_commands[] = {
    {"sim/fuel/fuel_tank_selector_lft_one", [](fuel_class& fuel) { step_tank_selector(fuel, -1); }},
    {"sim/fuel/fuel_tank_selector_rgt_one", [](fuel_class& fuel) { step_tank_selector(fuel, 1); }},
    {"sim/fuel/fuel_selector_none", [](fuel_class& fuel) { set_both_selectors(fuel, fuel_side_none); }},
    {"sim/fuel/fuel_selector_lft", [](fuel_class& fuel) { set_both_selectors(fuel, fuel_side_left); }},
    {"sim/fuel/fuel_selector_ctr", [](fuel_class& fuel) { set_both_selectors(fuel, fuel_side_center); }},
    {"sim/fuel/fuel_selector_rgt", [](fuel_class& fuel) { set_both_selectors(fuel, fuel_side_right); }},
    {"sim/fuel/fuel_selector_all", [](fuel_class& fuel) { set_both_selectors(fuel, fuel_side_all); }},
    {"sim/fuel/fuel_transfer_to_lft", [](fuel_class& fuel) { fuel.fuel_tank_transfer_to = fuel_side_left; }},
    {"sim/fuel/fuel_transfer_to_ctr", [](fuel_class& fuel) { fuel.fuel_tank_transfer_to = fuel_side_center; }},
    {"sim/fuel/fuel_transfer_to_rgt", [](fuel_class& fuel) { fuel.fuel_tank_transfer_to = fuel_side_right; }},
    {"sim/fuel/fuel_transfer_to_off", [](fuel_class& fuel) { fuel.fuel_tank_transfer_to = fuel_side_none; }},
    {"sim/fuel/fuel_transfer_from_lft", [](fuel_class& fuel) { fuel.fuel_tank_transfer_from = fuel_side_left; }},
    {"sim/fuel/fuel_transfer_from_ctr", [](fuel_class& fuel) { fuel.fuel_tank_transfer_from = fuel_side_center; }},
    {"sim/fuel/fuel_transfer_from_rgt", [](fuel_class& fuel) { fuel.fuel_tank_transfer_from = fuel_side_right; }},
    {"sim/fuel/fuel_transfer_from_off", [](fuel_class& fuel) { fuel.fuel_tank_transfer_from = fuel_side_none; }},
    {"sim/fuel/fuel_crossfeed_from_lft_tank",
     [](fuel_class& fuel) {
       // In crossfeed the selector on the feeding side stays on its own tank while the other opens
       // to all. Switching crossfeed off puts each selector back on its own side.
       fuel.fuel_tank_selector_left = fuel_side_left;
       fuel.fuel_tank_selector_right = fuel_side_all;
     }},
    {"sim/fuel/fuel_crossfeed_off",
     [](fuel_class& fuel) {
       fuel.fuel_tank_selector_left = fuel_side_left;
       fuel.fuel_tank_selector_right = fuel_side_right;
     }},
    {"sim/fuel/fuel_crossfeed_from_rgt_tank",
     [](fuel_class& fuel) {
       fuel.fuel_tank_selector_left = fuel_side_all;
       fuel.fuel_tank_selector_right = fuel_side_right;
     }},
};

}  // namespace

void CMND_register_press_engines()
{
  // Every engine number is bound, whatever aircraft is loaded, because registration does not look
  // at the focus.
  for (const per_engine_rec& r : per_engine)
    for (int n = 1; n <= flt_engines; ++n) press_engines(engine_path(r.pattern, n), n, r.act);
  // Number 0 stands for all engines here, which is why the loop above starts at 1.
  for (const all_engines_rec& r : all_engines) press_engines(r.path, 0, r.act);

  // The equipment flag is tested at the press, so the same binding suits aircraft with and without
  // a beta propeller.
  press_aircraft("sim/engines/beta_toggle", [](flt_class& f, const veh_class& v) {
    if (v.acf_beta_prop_EQ) flip_prop_mode(f, mode_beta);
  });
  press_aircraft("sim/engines/thrust_reverse_toggle", [](flt_class& f, const veh_class& v) {
    if (v.acf_rev_thrust_EQ) flip_prop_mode(f, mode_reverse);
  });
  // The clutch switch is pressed once, with index 0, and not once for each engine.
  cmnd.set_press(CMND_builtin_index("sim/engines/clutch_toggle"), [] { update_dashbool(inst_but_clutch, 0); });

  for (const fuel_rec& r : fuel_commands) {
    // The closure keeps its own copy of the function pointer and so does not depend on the loop
    // variable.
    const auto act = r.act;
    cmnd.set_press(CMND_builtin_index(r.path), [act] {
      if (focus_valid()) act(focus_flt().fuel);
    });
  }
}
