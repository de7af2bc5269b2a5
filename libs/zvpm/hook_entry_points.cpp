// The manager's hook entry points: each hands the simulator's event, phase
// or menu choice to the plug-ins that registered for it; the input hooks
// are beside them in input_entry_points.cpp.
#include <type_traits>

#include "plugin_host.h"
#include "plugins/zvpm_types.h"
#include "zvpm_export.h"

ZVPM_EXPORT void ZVPMInitializePlugins(const char* install_folder, void* hooks, void*)
{
  plugin_host& h = the_plugin_host();
  // The table is stored before any plug-in starts, because log and ZVPLMHostCallbacks read it from
  // there. Only the pointer is kept, so the table must outlive its use. A null folder still sets
  // it but loads nothing.
  h.hooks = static_cast<const zvpm_host_callbacks*>(hooks);
  if (install_folder) h.start_all(install_folder);
}

ZVPM_EXPORT void ZVPMShutdownPlugins() { the_plugin_host().stop_all(); }

ZVPM_EXPORT int ZVPMDoDrawingHook(int phase, int render_type)
{
  // One 0 is enough: answers of 1, 0, 1 give 0, and the callbacks after the 0 still run.
  int draw_own = 1;
  // A callback may register another; walk by index over a list that grows.
  auto& draws = the_plugin_host().draws;
  for (std::size_t i = 0; i < draws.size(); ++i)
    if (draws[i].phase == phase && draws[i].callback(phase, render_type, draws[i].refcon) == 0) draw_own = 0;
  return draw_own;
}

ZVPM_EXPORT int ZVPMEventHook(int event, float time, float, long param, long)
{
  auto& events = the_plugin_host().events;
  // The size is read again on each step, so a callback registered during the round is called in
  // that same round. No callback can end the round for the others.
  for (std::size_t i = 0; i < events.size(); ++i) events[i].callback(event, time, param, events[i].refcon);
  return 1;
}

ZVPM_EXPORT int ZVPMMenuHook(int item)
{
  auto& menus = the_plugin_host().menus;
  // The first handler that claims the item ends the walk, so registration order decides between
  // two that would accept the same code.
  for (std::size_t i = 0; i < menus.size(); ++i)
    if (menus[i].handler(item, menus[i].refcon)) return 0;
  return 1;
}

// Every slot in use is flown by the simulator; no state, so any worker may
// ask at any time.
ZVPM_EXPORT int ZVPMGetNumberPlanesToHandle(int aircraft_in_use, int) { return aircraft_in_use; }
ZVPM_EXPORT void ZVPMUpdatePlaneNameAndPath(int, char*, char*) {}
ZVPM_EXPORT int ZVPMCommandHook(std::intptr_t, int, int, int) { return 1; }

ZVPM_EXPORT int ZVPMFindPluginBySignature(const char* signature)
{
  if (!signature) return -1;
  const auto& plugins = the_plugin_host().plugins;
  // The result is the position in the load order, which is the number ZVPMSendMessageToPlugin
  // takes. If two plug-ins share a signature, the first loaded is found.
  for (std::size_t i = 0; i < plugins.size(); ++i)
    if (plugins[i].signature == signature) return static_cast<int>(i);
  return -1;
}

ZVPM_EXPORT void ZVPMSendMessageToPlugin(int plugin, long message, void* param)
{
  auto& plugins = the_plugin_host().plugins;
  // This also drops the -1 that a failed signature search returns.
  if (plugin < 0 || plugin >= static_cast<int>(plugins.size())) return;
  plugins[static_cast<std::size_t>(plugin)].receive(-1, message, param);
}

const zvpm_host_callbacks* ZVPLMHostCallbacks() { return the_plugin_host().hooks; }

void ZVPLMRegisterDrawCallback(int phase, zvpm_draw_callback_f callback, void* refcon)
{
  // Null is refused here because the hooks call their entries without testing them. Nothing
  // filters duplicates, so registering twice means two calls a round.
  if (callback) the_plugin_host().draws.push_back({phase, callback, refcon});
}

void ZVPLMRegisterEventCallback(zvpm_event_callback_f callback, void* refcon)
{
  if (callback) the_plugin_host().events.push_back({callback, refcon});
}

void ZVPLMRegisterMenuHandler(zvpm_menu_handler_f handler, void* refcon)
{
  if (handler) the_plugin_host().menus.push_back({handler, refcon});
}

// C names carry no parameter types, so a mismatch with the declared hook types would go unnoticed
// at lookup; these checks stop the build instead.
static_assert(std::is_same_v<decltype(&ZVPMInitializePlugins), zvpm_initialize_plugins_f>);
static_assert(std::is_same_v<decltype(&ZVPMShutdownPlugins), zvpm_shutdown_plugins_f>);
static_assert(std::is_same_v<decltype(&ZVPMDoDrawingHook), zvpm_do_drawing_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMEventHook), zvpm_event_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMMenuHook), zvpm_menu_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMGetNumberPlanesToHandle), zvpm_get_number_planes_to_handle_f>);
static_assert(std::is_same_v<decltype(&ZVPMUpdatePlaneNameAndPath), zvpm_update_plane_name_and_path_f>);
static_assert(std::is_same_v<decltype(&ZVPMCommandHook), zvpm_command_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMFindPluginBySignature), zvpm_find_plugin_by_signature_f>);
static_assert(std::is_same_v<decltype(&ZVPMSendMessageToPlugin), zvpm_send_message_to_plugin_f>);
