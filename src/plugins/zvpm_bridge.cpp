/*
 * Defines the pointers through which the simulator calls the plug-in manager, together with the
 * table that ties each exported name to its pointer. Code that loads the manager can walk the
 * table, look up each symbol and pass the address to that row's bind function. Until then the
 * hooks are null and need a test before use, while the data-reference and message pointers lead to
 * functions that do nothing and can be called at once.
 */
#include "plugins/zvpm_bridge.h"

#include <type_traits>

zvpm_dataref FakeFindDataRef(const char*) { return nullptr; }
// The null handle means nothing was registered, which is how ZVP_register_function_items comes to
// count no rows without a manager.
zvpm_dataref FakeRegisterDataAccessor(const char*, int, int, zvpm_get_int_f, zvpm_set_int_f,
                                      zvpm_get_float_f, zvpm_set_float_f, zvpm_get_double_f,
                                      zvpm_set_double_f, zvpm_get_int_array_f, zvpm_set_int_array_f,
                                      zvpm_get_float_array_f, zvpm_set_float_array_f,
                                      zvpm_get_bytes_f, zvpm_set_bytes_f, void*, void*)
{
  return nullptr;
}
int FakeUnregisterDataAccessor(zvpm_dataref) { return 1; }
// The answer is -1 rather than 0, so callers must compare against -1 to detect a missing plug-in.
int FakeFindPluginBySignature(const char*) { return -1; }
void FakeSendMessageToPlugin(int, long, void*) {}

namespace {

// The simulator's own name lookups (the data_ref handle, statistics, remote
// commands) call these directly, so they too answer "nothing" rather than
// being null while no manager provides them.
int stand_in_can_write(zvpm_dataref) { return 0; }
int stand_in_is_good(zvpm_dataref) { return 0; }
int stand_in_get_data_ref_types(zvpm_dataref) { return 0; }
int stand_in_get_datai(zvpm_dataref) { return 0; }
// The value is dropped, so a read straight after a write still gives 0.
void stand_in_set_datai(zvpm_dataref, int) {}
float stand_in_get_dataf(zvpm_dataref) { return 0.0f; }
void stand_in_set_dataf(zvpm_dataref, float) {}
double stand_in_get_datad(zvpm_dataref) { return 0.0; }
void stand_in_set_datad(zvpm_dataref, double) {}
// Reports 0 elements and leaves the caller's array untouched, so the caller must go by the count
// and not read the array as if it were filled.
int stand_in_get_datavi(zvpm_dataref, int*, int, int) { return 0; }
void stand_in_set_datavi(zvpm_dataref, int*, int, int) {}
int stand_in_get_datavf(zvpm_dataref, float*, int, int) { return 0; }
void stand_in_set_datavf(zvpm_dataref, float*, int, int) {}
// As with the array readers, 0 bytes are reported and the buffer keeps its old contents.
int stand_in_get_datab(zvpm_dataref, void*, int, int) { return 0; }
void stand_in_set_datab(zvpm_dataref, void*, int, int) {}

// dlsym hands back object pointers; POSIX guarantees they convert to
// function pointers.
template <auto& slot>
void bind_entry(void* address)
{
  slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(address);
}

}  // namespace

// From here to zvpmCommandHook the pointers start as null, and calling one without a test would
// crash.
zvpm_initialize_plugins_f zvpmInitializePlugins = nullptr;
zvpm_shutdown_plugins_f zvpmShutdownPlugins = nullptr;
zvpm_do_drawing_hook_f zvpmDoDrawingHook = nullptr;
zvpm_mouse_click_hook_f zvpmMouseClickHook = nullptr;
zvpm_key_press_hook_f zvpmKeyPressHook = nullptr;
zvpm_cursor_hook_f zvpmCursorHook = nullptr;
zvpm_scroll_wheel_hook_f zvpmScrollWheelHook = nullptr;
zvpm_event_hook_f zvpmEventHook = nullptr;
zvpm_camera_hook_f zvpmCameraHook = nullptr;
zvpm_menu_hook_f zvpmMenuHook = nullptr;
zvpm_check_menu_hook_f zvpmCheckMenuHook = nullptr;
zvpm_menu_item_enabled_f zvpmMenuItemEnabledHook = nullptr;
zvpm_get_number_planes_to_handle_f zvpmGetNumberPlanesToHandle = nullptr;
zvpm_update_plane_name_and_path_f zvpmUpdatePlaneNameAndPath = nullptr;
zvpm_command_hook_f zvpmCommandHook = nullptr;
zvpm_register_data_accessor_f zvpmRegisterDataAccessor = FakeRegisterDataAccessor;
zvpm_unregister_data_accessor_f zvpmUnregisterDataAccessor = FakeUnregisterDataAccessor;
zvpm_find_data_ref_f zvpmFindDataRef = FakeFindDataRef;
zvpm_can_write_data_ref_f zvpmCanWriteDataRef = stand_in_can_write;
zvpm_is_data_ref_good_f zvpmIsDataRefGood = stand_in_is_good;
zvpm_get_data_ref_types_f zvpmGetDataRefTypes = stand_in_get_data_ref_types;
zvpm_get_datai_f zvpmGetDatai = stand_in_get_datai;
zvpm_set_datai_f zvpmSetDatai = stand_in_set_datai;
zvpm_get_dataf_f zvpmGetDataf = stand_in_get_dataf;
zvpm_set_dataf_f zvpmSetDataf = stand_in_set_dataf;
zvpm_get_datad_f zvpmGetDatad = stand_in_get_datad;
zvpm_set_datad_f zvpmSetDatad = stand_in_set_datad;
zvpm_get_datavi_f zvpmGetDatavi = stand_in_get_datavi;
zvpm_set_datavi_f zvpmSetDatavi = stand_in_set_datavi;
zvpm_get_datavf_f zvpmGetDatavf = stand_in_get_datavf;
zvpm_set_datavf_f zvpmSetDatavf = stand_in_set_datavf;
zvpm_get_datab_f zvpmGetDatab = stand_in_get_datab;
zvpm_set_datab_f zvpmSetDatab = stand_in_set_datab;
zvpm_find_plugin_by_signature_f zvpmFindPluginBySignature = FakeFindPluginBySignature;
zvpm_send_message_to_plugin_f zvpmSendMessageToPlugin = FakeSendMessageToPlugin;

// The length is fixed by zvpm_entry_point_count: a row too many fails to compile, but a row too
// few leaves a last entry with a null symbol and a null bind. A new entry point therefore needs
// its pointer, its row and a higher count together. The exported name need not match the pointer's
// name, as ZVPMMenuItemEnabled shows.
const std::array<zvpm_entry_point, zvpm_entry_point_count> zvpm_entry_points = {{
    {"ZVPMInitializePlugins", bind_entry<zvpmInitializePlugins>},
    {"ZVPMShutdownPlugins", bind_entry<zvpmShutdownPlugins>},
    {"ZVPMDoDrawingHook", bind_entry<zvpmDoDrawingHook>},
    {"ZVPMMouseClickHook", bind_entry<zvpmMouseClickHook>},
    {"ZVPMKeyPressHook", bind_entry<zvpmKeyPressHook>},
    {"ZVPMCursorHook", bind_entry<zvpmCursorHook>},
    {"ZVPMScrollWheelHook", bind_entry<zvpmScrollWheelHook>},
    {"ZVPMEventHook", bind_entry<zvpmEventHook>},
    {"ZVPMCameraHook", bind_entry<zvpmCameraHook>},
    {"ZVPMMenuHook", bind_entry<zvpmMenuHook>},
    {"ZVPMCheckMenuHook", bind_entry<zvpmCheckMenuHook>},
    {"ZVPMMenuItemEnabled", bind_entry<zvpmMenuItemEnabledHook>},
    {"ZVPMGetNumberPlanesToHandle", bind_entry<zvpmGetNumberPlanesToHandle>},
    {"ZVPMUpdatePlaneNameAndPath", bind_entry<zvpmUpdatePlaneNameAndPath>},
    {"ZVPMCommandHook", bind_entry<zvpmCommandHook>},
    {"ZVPMRegisterDataAccessor", bind_entry<zvpmRegisterDataAccessor>},
    {"ZVPMUnregisterDataAccessor", bind_entry<zvpmUnregisterDataAccessor>},
    {"ZVPMFindDataRef", bind_entry<zvpmFindDataRef>},
    {"ZVPMCanWriteDataRef", bind_entry<zvpmCanWriteDataRef>},
    {"ZVPMIsDataRefGood", bind_entry<zvpmIsDataRefGood>},
    {"ZVPMGetDataRefTypes", bind_entry<zvpmGetDataRefTypes>},
    {"ZVPMGetDatai", bind_entry<zvpmGetDatai>},
    {"ZVPMSetDatai", bind_entry<zvpmSetDatai>},
    {"ZVPMGetDataf", bind_entry<zvpmGetDataf>},
    {"ZVPMSetDataf", bind_entry<zvpmSetDataf>},
    {"ZVPMGetDatad", bind_entry<zvpmGetDatad>},
    {"ZVPMSetDatad", bind_entry<zvpmSetDatad>},
    {"ZVPMGetDatavi", bind_entry<zvpmGetDatavi>},
    {"ZVPMSetDatavi", bind_entry<zvpmSetDatavi>},
    {"ZVPMGetDatavf", bind_entry<zvpmGetDatavf>},
    {"ZVPMSetDatavf", bind_entry<zvpmSetDatavf>},
    {"ZVPMGetDatab", bind_entry<zvpmGetDatab>},
    {"ZVPMSetDatab", bind_entry<zvpmSetDatab>},
    {"ZVPMFindPluginBySignature", bind_entry<zvpmFindPluginBySignature>},
    {"ZVPMSendMessageToPlugin", bind_entry<zvpmSendMessageToPlugin>},
}};

int ZVPEventHook(int event, float time, float unused_f, long param, long unused_l)
{
  if (!zvpmEventHook) return 1;
  // Both arguments named unused are still passed on, because the manager's hook has them in its
  // signature.
  return zvpmEventHook(event, time, unused_f, param, unused_l);
}
