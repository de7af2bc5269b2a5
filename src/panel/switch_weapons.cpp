// The armament panel's switches: drop tanks, the weapon selectors, the
// bomb release mode and rate, and the chaff, flare and parachute-flare
// buttons.
#include <algorithm>
#include <cstddef>

#include "cmnd/builtin_index.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/switch_call.h"
#include "veh/veh.h"
#include "weapons/wepn.h"
#include "weapons/wpn.h"

namespace {

constexpr int weapon_slots = 24;
constexpr int fire_positions = 3;

// The last attachment that still carries a drop tank to let go, or -1.
int next_drop_tank(const veh_class& v)
{
  const int n = static_cast<int>(std::min<std::size_t>(v.wpn.size(), weapon_slots));
  for (int i = n - 1; i >= 0; --i) {
    const wpn_class& w = v.wpn[static_cast<std::size_t>(i)];
    if (wpn_is_drop_tank(w) && w.carried()) return i;
  }
  return -1;
}

// Held down, the button lets one tank go each frame.
void drop_tank(switch_call& c)
{
  veh_class& v = veh[0];
  if (c.press()) {
    const int i = next_drop_tank(v);
    if (i >= 0) v.wpn[static_cast<std::size_t>(i)].fired = 1;
  }
  c.show(next_drop_tank(v) < 0 ? 1 : 0, 1);
}

void selector(switch_call& c, flt_class& f)
{
  int frame = -1, top = -1;
  f.wepn.wpn_build_panel(c.type, c.knob_step(), &frame, &top);
  c.show(frame, top);
}

void fire_mode(switch_call& c, flt_class& f)
{
  int& mode = f.wepn.firing_mode;
  mode = std::clamp(mode + c.knob_step(), 0, fire_positions);
  c.show(mode, fire_positions);
}

// The switch position is the ripple-rate code the firing step reads.
void fire_rate(switch_call& c, flt_class& f)
{
  int& rate = f.wepn.firing_rate;
  rate = std::clamp(rate + c.knob_step(), 0, fire_positions);
  c.show(rate, fire_positions);
}

// The dispensers are the command's: a click presses it.
void dispenser(switch_call& c, const char* command)
{
  const bool clicked = c.click_panel_only();
  if (clicked) CMND_press_once(CMND_builtin_index(command));
  c.show(clicked ? 1 : 0, 1);
}

}  // namespace

bool switch_weapons(switch_call& c)
{
  flt_class& f = *sw_user();
  if (wpn_is_selector(c.type)) {
    selector(c, f);
    return true;
  }
  switch (c.type) {
    case inst_but_drop_tank: drop_tank(c); return true;
    case inst_wpn_fire_mode: fire_mode(c, f); return true;
    case inst_wpn_fire_rate: fire_rate(c, f); return true;
    case inst_wpn_but_chaff: dispenser(c, "sim/weapons/deploy_chaff"); return true;
    case inst_wpn_but_flare: dispenser(c, "sim/weapons/deploy_flares"); return true;
    case inst_wpn_but_paraf: dispenser(c, "sim/flight_controls/parachute_flares"); return true;
    default: return false;
  }
}
