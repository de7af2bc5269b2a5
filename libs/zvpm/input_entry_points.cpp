// The manager's input hooks: the mouse, the wheel, the keys, the pointer,
// menu check marks and greyed items, and the camera, each offered to the
// plug-ins that asked for it in the order they registered. The first that
// takes an event ends its round, and the simulator hears "taken" (0) so it
// leaves the event be.
#include <cstdint>
#include <type_traits>

#include "plugin_host.h"
#include "plugins/zvpm_types.h"
#include "zvpm_export.h"

namespace {

constexpr int taken = 0, not_taken = 1;

// Walks by index: a callback may register another while it runs.
template <class List, class Ask>
int first_taker(const List& list, Ask ask)
{
  for (std::size_t i = 0; i < list.size(); ++i)
    if (ask(list[i])) return static_cast<int>(i);
  return -1;
}

// The host names a menu by its slot, passed as an opaque handle.
int menu_slot(void* menu) { return static_cast<int>(reinterpret_cast<std::intptr_t>(menu)); }

}  // namespace

ZVPM_EXPORT int ZVPMMouseClickHook(int x, int y, int phase)
{
  plugin_host& h = the_plugin_host();
  // The release of a press a plug-in took goes to that plug-in alone, so
  // nothing else sees half a click.
  if (phase == 0 && h.mouse_owner.callback) {
    const auto owner = h.mouse_owner;
    h.mouse_owner = {nullptr, nullptr};
    owner.callback(x, y, phase, owner.refcon);
    return taken;
  }
  // A release the simulator kept from us (a window came up) ends a press.
  if (phase == 1) h.mouse_owner = {nullptr, nullptr};
  const int i = first_taker(h.mice, [&](const auto& e) { return e.callback(x, y, phase, e.refcon) != 0; });
  if (i < 0) return not_taken;
  if (phase == 1) h.mouse_owner = h.mice[static_cast<std::size_t>(i)];
  return taken;
}

ZVPM_EXPORT int ZVPMScrollWheelHook(int x, int y, int axis, int clicks)
{
  const auto& wheels = the_plugin_host().wheels;
  return first_taker(wheels, [&](const auto& e) { return e.callback(x, y, axis, clicks, e.refcon) != 0; }) < 0
             ? not_taken
             : taken;
}

ZVPM_EXPORT int ZVPMKeyPressHook(int character, int flags, int virtual_key)
{
  const auto& keys = the_plugin_host().keys;
  return first_taker(keys, [&](const auto& e) { return e.callback(character, flags, virtual_key, e.refcon) != 0; }) < 0
             ? not_taken
             : taken;
}

ZVPM_EXPORT int ZVPMCursorHook(int x, int y)
{
  int wish = 0;
  first_taker(the_plugin_host().cursors, [&](const auto& e) { return (wish = e.callback(x, y, e.refcon)) != 0; });
  return wish;
}

ZVPM_EXPORT int ZVPMCheckMenuHook(void* menu, int item, int* check)
{
  if (!check) return 1;
  const int slot = menu_slot(menu);
  const auto& checks = the_plugin_host().checks;
  for (std::size_t i = 0; i < checks.size(); ++i) checks[i].callback(slot, item, check, checks[i].refcon);
  return 1;
}

// Greyed when any plug-in says so.
ZVPM_EXPORT int ZVPMMenuItemEnabled(void* menu, int item)
{
  const int slot = menu_slot(menu);
  return first_taker(the_plugin_host().enables, [&](const auto& e) { return e.callback(slot, item, e.refcon) == 0; }) < 0
             ? 1
             : 0;
}

ZVPM_EXPORT int ZVPMCameraHook(float* x, float* y, float* z, float* pitch, float* heading, float* roll, float* zoom)
{
  plugin_host& h = the_plugin_host();
  if (!h.camera.callback) return not_taken;
  const auto controller = h.camera;
  if (controller.callback(x, y, z, pitch, heading, roll, zoom, controller.refcon)) return taken;
  // Handed back; unless the callback passed the camera on to another.
  if (h.camera.callback == controller.callback && h.camera.refcon == controller.refcon) h.camera = {nullptr, nullptr};
  return not_taken;
}

void ZVPLMRegisterMouseCallback(zvpm_mouse_callback_f callback, void* refcon)
{
  if (callback) the_plugin_host().mice.push_back({callback, refcon});
}

void ZVPLMRegisterWheelCallback(zvpm_wheel_callback_f callback, void* refcon)
{
  if (callback) the_plugin_host().wheels.push_back({callback, refcon});
}

void ZVPLMRegisterKeyCallback(zvpm_key_callback_f callback, void* refcon)
{
  if (callback) the_plugin_host().keys.push_back({callback, refcon});
}

void ZVPLMRegisterCursorCallback(zvpm_cursor_callback_f callback, void* refcon)
{
  if (callback) the_plugin_host().cursors.push_back({callback, refcon});
}

void ZVPLMRegisterCheckMenuCallback(zvpm_check_menu_callback_f callback, void* refcon)
{
  if (callback) the_plugin_host().checks.push_back({callback, refcon});
}

void ZVPLMRegisterMenuEnabledCallback(zvpm_menu_enabled_callback_f callback, void* refcon)
{
  if (callback) the_plugin_host().enables.push_back({callback, refcon});
}

void ZVPLMControlCamera(zvpm_camera_callback_f callback, void* refcon) { the_plugin_host().camera = {callback, refcon}; }

void ZVPLMDontControlCamera() { the_plugin_host().camera = {nullptr, nullptr}; }

static_assert(std::is_same_v<decltype(&ZVPMMouseClickHook), zvpm_mouse_click_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMKeyPressHook), zvpm_key_press_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMCursorHook), zvpm_cursor_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMScrollWheelHook), zvpm_scroll_wheel_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMCameraHook), zvpm_camera_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMCheckMenuHook), zvpm_check_menu_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMMenuItemEnabled), zvpm_menu_item_enabled_f>);
