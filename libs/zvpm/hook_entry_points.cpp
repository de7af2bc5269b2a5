// The manager's other entry points. No plug-ins are loaded yet, so each
// answers as "nothing handled": the simulator keeps its own behaviour.
#include <type_traits>

#include "plugins/zvpm_types.h"
#include "zvpm_export.h"

ZVPM_EXPORT void ZVPMInitializePlugins(const char*, void*, void*) {}
ZVPM_EXPORT void ZVPMShutdownPlugins() {}
ZVPM_EXPORT int ZVPMDoDrawingHook(int, int) { return 1; }
ZVPM_EXPORT int ZVPMMouseClickHook(int, int, int) { return 1; }
ZVPM_EXPORT int ZVPMKeyPressHook(int, int, int) { return 1; }
ZVPM_EXPORT int ZVPMCursorHook(int, int) { return 0; }
ZVPM_EXPORT int ZVPMScrollWheelHook(int, int, int, int) { return 1; }
ZVPM_EXPORT int ZVPMEventHook(int, float, float, long, long) { return 1; }
ZVPM_EXPORT int ZVPMCameraHook(float*, float*, float*, float*, float*, float*, float*) { return 1; }
ZVPM_EXPORT int ZVPMMenuHook(int) { return 1; }
ZVPM_EXPORT int ZVPMCheckMenuHook(void*, int, int*) { return 0; }
ZVPM_EXPORT int ZVPMMenuItemEnabled(void*, int) { return 1; }
// Every slot in use is flown by the simulator.
ZVPM_EXPORT int ZVPMGetNumberPlanesToHandle(int aircraft_in_use, int) { return aircraft_in_use; }
ZVPM_EXPORT void ZVPMUpdatePlaneNameAndPath(int, const char*, char*) {}
ZVPM_EXPORT int ZVPMCommandHook(int, int, int, int) { return 1; }
ZVPM_EXPORT int ZVPMFindPluginBySignature(const char*) { return -1; }
ZVPM_EXPORT void ZVPMSendMessageToPlugin(int, std::int32_t, void*) {}

static_assert(std::is_same_v<decltype(&ZVPMInitializePlugins), zvpm_initialize_plugins_f>);
static_assert(std::is_same_v<decltype(&ZVPMShutdownPlugins), zvpm_shutdown_plugins_f>);
static_assert(std::is_same_v<decltype(&ZVPMDoDrawingHook), zvpm_do_drawing_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMMouseClickHook), zvpm_mouse_click_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMKeyPressHook), zvpm_key_press_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMCursorHook), zvpm_cursor_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMScrollWheelHook), zvpm_scroll_wheel_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMEventHook), zvpm_event_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMCameraHook), zvpm_camera_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMMenuHook), zvpm_menu_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMCheckMenuHook), zvpm_check_menu_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMMenuItemEnabled), zvpm_menu_item_enabled_f>);
static_assert(std::is_same_v<decltype(&ZVPMGetNumberPlanesToHandle), zvpm_get_number_planes_to_handle_f>);
static_assert(std::is_same_v<decltype(&ZVPMUpdatePlaneNameAndPath), zvpm_update_plane_name_and_path_f>);
static_assert(std::is_same_v<decltype(&ZVPMCommandHook), zvpm_command_hook_f>);
static_assert(std::is_same_v<decltype(&ZVPMFindPluginBySignature), zvpm_find_plugin_by_signature_f>);
static_assert(std::is_same_v<decltype(&ZVPMSendMessageToPlugin), zvpm_send_message_to_plugin_f>);
