#pragma once
// The simulator's side of the plug-in manager library: one function-pointer
// global per entry point. The data-reference and plug-in-message entry
// points hold do-nothing stand-ins until the manager is loaded, and keep
// them when the manager lacks the symbol, so their callers never test for
// presence; the hooks stay null and are reached only through the
// forwarders, which answer with the no-plug-in default.
#include <array>
#include <cstdint>

#include "plugins/zvpm_types.h"

extern zvpm_initialize_plugins_f zvpmInitializePlugins;
extern zvpm_shutdown_plugins_f zvpmShutdownPlugins;
extern zvpm_do_drawing_hook_f zvpmDoDrawingHook;
extern zvpm_mouse_click_hook_f zvpmMouseClickHook;
extern zvpm_key_press_hook_f zvpmKeyPressHook;
extern zvpm_cursor_hook_f zvpmCursorHook;
extern zvpm_scroll_wheel_hook_f zvpmScrollWheelHook;
extern zvpm_event_hook_f zvpmEventHook;
extern zvpm_camera_hook_f zvpmCameraHook;
extern zvpm_menu_hook_f zvpmMenuHook;
extern zvpm_check_menu_hook_f zvpmCheckMenuHook;
extern zvpm_menu_item_enabled_f zvpmMenuItemEnabledHook;
extern zvpm_get_number_planes_to_handle_f zvpmGetNumberPlanesToHandle;
extern zvpm_update_plane_name_and_path_f zvpmUpdatePlaneNameAndPath;
extern zvpm_command_hook_f zvpmCommandHook;
extern zvpm_register_data_accessor_f zvpmRegisterDataAccessor;
extern zvpm_unregister_data_accessor_f zvpmUnregisterDataAccessor;
extern zvpm_find_data_ref_f zvpmFindDataRef;
extern zvpm_can_write_data_ref_f zvpmCanWriteDataRef;
extern zvpm_is_data_ref_good_f zvpmIsDataRefGood;
extern zvpm_get_data_ref_types_f zvpmGetDataRefTypes;
extern zvpm_get_datai_f zvpmGetDatai;
extern zvpm_set_datai_f zvpmSetDatai;
extern zvpm_get_dataf_f zvpmGetDataf;
extern zvpm_set_dataf_f zvpmSetDataf;
extern zvpm_get_datad_f zvpmGetDatad;
extern zvpm_set_datad_f zvpmSetDatad;
extern zvpm_get_datavi_f zvpmGetDatavi;
extern zvpm_set_datavi_f zvpmSetDatavi;
extern zvpm_get_datavf_f zvpmGetDatavf;
extern zvpm_set_datavf_f zvpmSetDatavf;
extern zvpm_get_datab_f zvpmGetDatab;
extern zvpm_set_datab_f zvpmSetDatab;
extern zvpm_find_plugin_by_signature_f zvpmFindPluginBySignature;
extern zvpm_send_message_to_plugin_f zvpmSendMessageToPlugin;

// The stand-ins that answer before loading: no reference, no plug-in.
zvpm_dataref FakeFindDataRef(const char* name);
zvpm_dataref FakeRegisterDataAccessor(const char*, int, int, zvpm_get_int_f, zvpm_set_int_f,
                                      zvpm_get_float_f, zvpm_set_float_f, zvpm_get_double_f,
                                      zvpm_set_double_f, zvpm_get_int_array_f, zvpm_set_int_array_f,
                                      zvpm_get_float_array_f, zvpm_set_float_array_f,
                                      zvpm_get_bytes_f, zvpm_set_bytes_f, void*, void*);
int FakeUnregisterDataAccessor(zvpm_dataref handle);
int FakeFindPluginBySignature(const char* signature);
void FakeSendMessageToPlugin(int plugin, long message, void* param);

// One manager entry point: the name it is exported under and how to store
// the address found into its global.
struct zvpm_entry_point {
  const char* symbol;
  void (*bind)(void* address);
};
inline constexpr int zvpm_entry_point_count = 35;
// In lookup order.
extern const std::array<zvpm_entry_point, zvpm_entry_point_count> zvpm_entry_points;

// Forwards a simulator event to the manager; 1 when none is loaded.
int ZVPEventHook(int event, float time, float unused_f, long param, long unused_l);
