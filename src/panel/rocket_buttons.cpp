// The reaction-thruster push buttons and the held thruster commands: both
// fire a thruster until a moment just ahead, so the thrust lasts while the
// button or command is held and stops soon after.
#include <cstddef>

#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/panel_switches.h"
#include "sim/xtim.h"

namespace {

constexpr float button_half = 12.0f;

void fire(int slot, int type, float duration)
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return;
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  f.rocket_mode = type;
  f.rocket_timeout = xtim.total_running_time + duration;
}

}  // namespace

void update_rockets(int slot, int type, float duration)
{
  if (type > 0) {
    fire(slot, type, duration);
    return;
  }
  const bool held = but_bool(0.0f, 0.0f, button_half, 1) != 0;
  if (held) fire(slot, inst.ins_type, duration);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, held ? 1.0f : 0.0f, 2.0f, 0, 0, 0);
}
