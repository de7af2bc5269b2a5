#pragma once
// What a plug-in is: a shared object in "Resources/plugins/" of the install
// folder that exports the five entry points below with C names. The
// manager loads every such file at start-up in file-name order, calls each
// plug-in's start, then each one's enable; at shut-down each one's disable,
// then each one's stop, in the opposite order. A plug-in reaches the
// simulator through the host callback table and the manager services
// declared here, and reads and writes data references through the manager's
// ZVPMFindDataRef, ZVPMGetDataf, ... entry points.
#include "plugins/zvpm_host_table.h"
#include "plugins/zvpm_types.h"

inline constexpr int zvpm_plugin_text_chars = 256;

// Visible across libraries whatever a build's default visibility is.
#define ZVPM_PLUGIN_API __attribute__((visibility("default")))

// The plug-in's entry points, looked up by these names.
using zvpm_plugin_start_f = int (*)(char* name, char* signature, char* description);
using zvpm_plugin_stop_f = void (*)();
using zvpm_plugin_enable_f = int (*)();
using zvpm_plugin_disable_f = void (*)();
using zvpm_plugin_receive_message_f = void (*)(int from, long message, void* param);

// Callbacks a plug-in registers with the manager.
// A drawing callback answers 0 at an opening phase to skip the simulator's
// own drawing of that step.
using zvpm_draw_callback_f = int (*)(int phase, int render_type, void* refcon);
using zvpm_event_callback_f = void (*)(int event, float time, long param, void* refcon);
// A menu handler answers 1 when the item code was its own.
using zvpm_menu_handler_f = int (*)(int item_code, void* refcon);
// Input callbacks answer 1 when they took the event: the simulator and the
// plug-ins registered after them then never see it. A plug-in that took a
// press is sent the release that ends it, whoever else asks first.
using zvpm_mouse_callback_f = int (*)(int x, int y, int phase, void* refcon);
using zvpm_wheel_callback_f = int (*)(int x, int y, int axis, int clicks, void* refcon);
using zvpm_key_callback_f = int (*)(int character, int flags, int virtual_key, void* refcon);
// The pointer wanted over (x, y): 1 hidden, 2 the arrow, 3 the plug-in's
// own, 0 no wish; the first wish counts.
using zvpm_cursor_callback_f = int (*)(int x, int y, void* refcon);
// May change the check state of an item of a menu slot (-1 none, 0 clear,
// 1 checked).
using zvpm_check_menu_callback_f = void (*)(int menu, int item, int* check, void* refcon);
// Answers 0 to grey an item of a menu slot: it is then neither hovered nor
// chosen.
using zvpm_menu_enabled_callback_f = int (*)(int menu, int item, void* refcon);
// The camera of the coming frame, in the local frame, degrees and a zoom
// factor; answer 1 to go on placing it, 0 to hand it back to the simulator.
using zvpm_camera_callback_f = int (*)(float* x, float* y, float* z, float* pitch, float* heading, float* roll,
                                       float* zoom, void* refcon);

extern "C" {
// Each plug-in exports these (start: 1 to stay loaded, 0 to be unloaded;
// the three buffers hold zvpm_plugin_text_chars characters).
ZVPM_PLUGIN_API int ZVPluginStart(char* name, char* signature, char* description);
ZVPM_PLUGIN_API void ZVPluginStop();
ZVPM_PLUGIN_API int ZVPluginEnable();
ZVPM_PLUGIN_API void ZVPluginDisable();
ZVPM_PLUGIN_API void ZVPluginReceiveMessage(int from, long message, void* param);

// The manager's services for plug-ins.
ZVPM_PLUGIN_API const zvpm_host_callbacks* ZVPLMHostCallbacks();
ZVPM_PLUGIN_API void ZVPLMRegisterDrawCallback(int phase, zvpm_draw_callback_f callback, void* refcon);
ZVPM_PLUGIN_API void ZVPLMRegisterEventCallback(zvpm_event_callback_f callback, void* refcon);
ZVPM_PLUGIN_API void ZVPLMRegisterMenuHandler(zvpm_menu_handler_f handler, void* refcon);
ZVPM_PLUGIN_API void ZVPLMRegisterMouseCallback(zvpm_mouse_callback_f callback, void* refcon);
ZVPM_PLUGIN_API void ZVPLMRegisterWheelCallback(zvpm_wheel_callback_f callback, void* refcon);
ZVPM_PLUGIN_API void ZVPLMRegisterKeyCallback(zvpm_key_callback_f callback, void* refcon);
ZVPM_PLUGIN_API void ZVPLMRegisterCursorCallback(zvpm_cursor_callback_f callback, void* refcon);
ZVPM_PLUGIN_API void ZVPLMRegisterCheckMenuCallback(zvpm_check_menu_callback_f callback, void* refcon);
ZVPM_PLUGIN_API void ZVPLMRegisterMenuEnabledCallback(zvpm_menu_enabled_callback_f callback, void* refcon);
// One plug-in places the camera at a time: a later call takes it over.
ZVPM_PLUGIN_API void ZVPLMControlCamera(zvpm_camera_callback_f callback, void* refcon);
ZVPM_PLUGIN_API void ZVPLMDontControlCamera();

// Data references, as the simulator reaches them too.
ZVPM_PLUGIN_API zvpm_dataref ZVPMFindDataRef(const char* name);
ZVPM_PLUGIN_API int ZVPMCanWriteDataRef(zvpm_dataref handle);
ZVPM_PLUGIN_API int ZVPMGetDatai(zvpm_dataref handle);
ZVPM_PLUGIN_API void ZVPMSetDatai(zvpm_dataref handle, int value);
ZVPM_PLUGIN_API float ZVPMGetDataf(zvpm_dataref handle);
ZVPM_PLUGIN_API void ZVPMSetDataf(zvpm_dataref handle, float value);
ZVPM_PLUGIN_API double ZVPMGetDatad(zvpm_dataref handle);
ZVPM_PLUGIN_API void ZVPMSetDatad(zvpm_dataref handle, double value);
}
