// The binding list: its defaults, the queries the menus and the console
// ask, and running bound commands with press, hold and release.
#include <cctype>

#include "cmnd/cmnd.h"
#include "cmnd/app_command_table.h"
#include "input/key_cmnd_binding.h"
#include "input/key_codes.h"
#include "input/keys.h"
#include "sim/xtim.h"
#include "ui/wins.h"

namespace {

constexpr int joystick_win = 13;

}  // namespace

void keys_class::set_default_bindings()
{
  bindings.clear();
  const app_command_table& table = APP_command_table();
  for (int i = 0; i < table.count; ++i) {
    const default_command_rec& r = table.commands[i];
    if (r.key == 0) continue;
    bindings.push_back({r.key, r.modifiers & key_modifier_bits, cmnd.get_cmnd_by_name(r.path), 0});
  }
}

int keys_class::key_bound_to(int vkey, int flags) const
{
  for (const key_binding& b : bindings)
    if (b.vkey == vkey && b.flags == flags) return b.cmnd_index;
  return 0;
}

std::string keys_class::get_key_for_cmnd(int command) const
{
  for (const key_binding& b : bindings) {
    if (b.cmnd_index != command) continue;
    if (b.vkey == 0) return std::string();
    std::string name = vkey_to_str(b.vkey);
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (b.flags == 0) return name;
    return flag_to_str(b.flags) + "-" + name;
  }
  return std::string();
}

int keys_class::execute_key_cmnd(int vkey, int flags)
{
  // The joystick window's key page takes presses to assign keys instead.
  if (wins.cur_win == joystick_win) return 0;
  for (key_binding& b : bindings) {
    if (b.vkey != vkey) continue;
    const auto idx = static_cast<std::size_t>(b.cmnd_index);
    if ((flags & key_flag_down) && b.flags == (flags & key_modifier_bits)) {
      cmnd.hold_seconds = 0.0f;
      if (idx < cmnd.held_count.size()) ++cmnd.held_count[idx];
      cmnd.app_press_one(b.cmnd_index);
      b.down = 1;
    }
    // A release ends a held binding whatever modifiers are held by then.
    if (b.down && (flags & key_flag_up)) {
      cmnd.hold_seconds = 0.0f;
      if (idx < cmnd.held_count.size() && cmnd.held_count[idx] > 0) --cmnd.held_count[idx];
      cmnd.app_release_one(b.cmnd_index);
      b.down = 0;
    }
  }
  return 0;
}

void keys_class::run_repeat_keys()
{
  const float dt = xtim.smoothed_frame_period;
  for (const key_binding& b : bindings) {
    if (!b.down) continue;
    cmnd.hold_seconds += dt;
    cmnd.hold_step = CMND_hold_multiplier(cmnd.hold_seconds) * dt;
    cmnd.app_press_always(b.cmnd_index);
  }
}

// The console asks which key toggles it; the first binding of the command
// answers, and binding a key replaces that binding's key.
void KEY_bind_cmnd(int cmd, int vkey)
{
  for (key_binding& b : keys.bindings)
    if (b.cmnd_index == cmd) {
      b.vkey = vkey;
      b.flags = 0;
      return;
    }
  if (vkey != 0) keys.bindings.push_back({vkey, 0, cmd, 0});
}

int KEY_vkey_for_cmnd(int cmd)
{
  for (const key_binding& b : keys.bindings)
    if (b.cmnd_index == cmd) return b.vkey;
  return 0;
}
