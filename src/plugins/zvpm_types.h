#pragma once
// The calling interface between the simulator and its plug-in manager
// library: both sides include this header, so the two cannot disagree on an
// entry point's arguments. Native types: the library is always our own build.
#include <cstdint>

using zvpm_dataref = void*;

// Data-reference type bits.
inline constexpr int zvpm_type_int = 1;
inline constexpr int zvpm_type_float = 2;
inline constexpr int zvpm_type_double = 4;
inline constexpr int zvpm_type_float_array = 8;
inline constexpr int zvpm_type_int_array = 16;
inline constexpr int zvpm_type_data = 32;

// Accessor callbacks; the first argument is the reference constant given at
// registration.
using zvpm_get_int_f = int (*)(void* ref);
using zvpm_set_int_f = void (*)(void* ref, int value);
using zvpm_get_float_f = float (*)(void* ref);
using zvpm_set_float_f = void (*)(void* ref, float value);
using zvpm_get_double_f = double (*)(void* ref);
using zvpm_set_double_f = void (*)(void* ref, double value);
using zvpm_get_int_array_f = int (*)(void* ref, int* values, int offset, int count);
using zvpm_set_int_array_f = void (*)(void* ref, int* values, int offset, int count);
using zvpm_get_float_array_f = int (*)(void* ref, float* values, int offset, int count);
using zvpm_set_float_array_f = void (*)(void* ref, float* values, int offset, int count);
using zvpm_get_bytes_f = int (*)(void* ref, void* values, int offset, int count);
using zvpm_set_bytes_f = void (*)(void* ref, void* values, int offset, int count);

using zvpm_register_data_accessor_f = zvpm_dataref (*)(
    const char* path, int type, int writable,
    zvpm_get_int_f get_int, zvpm_set_int_f set_int,
    zvpm_get_float_f get_float, zvpm_set_float_f set_float,
    zvpm_get_double_f get_double, zvpm_set_double_f set_double,
    zvpm_get_int_array_f get_int_array, zvpm_set_int_array_f set_int_array,
    zvpm_get_float_array_f get_float_array, zvpm_set_float_array_f set_float_array,
    zvpm_get_bytes_f get_bytes, zvpm_set_bytes_f set_bytes,
    void* read_ref, void* write_ref);
using zvpm_unregister_data_accessor_f = int (*)(zvpm_dataref handle);
using zvpm_find_data_ref_f = zvpm_dataref (*)(const char* path);
using zvpm_get_data_ref_types_f = int (*)(zvpm_dataref handle);
using zvpm_find_plugin_by_signature_f = int (*)(const char* signature);
using zvpm_send_message_to_plugin_f = void (*)(int plugin, long message, void* param);
using zvpm_get_datai_f = int (*)(zvpm_dataref handle);
using zvpm_get_dataf_f = float (*)(zvpm_dataref handle);
using zvpm_get_datad_f = double (*)(zvpm_dataref handle);
using zvpm_get_datavi_f = int (*)(zvpm_dataref handle, int* values, int offset, int count);
using zvpm_get_datavf_f = int (*)(zvpm_dataref handle, float* values, int offset, int count);
using zvpm_set_datai_f = void (*)(zvpm_dataref handle, int value);
using zvpm_set_dataf_f = void (*)(zvpm_dataref handle, float value);
using zvpm_set_datad_f = void (*)(zvpm_dataref handle, double value);
using zvpm_set_datavi_f = void (*)(zvpm_dataref handle, int* values, int offset, int count);
using zvpm_set_datavf_f = void (*)(zvpm_dataref handle, float* values, int offset, int count);
using zvpm_can_write_data_ref_f = int (*)(zvpm_dataref handle);
using zvpm_is_data_ref_good_f = int (*)(zvpm_dataref handle);
using zvpm_get_datab_f = int (*)(zvpm_dataref handle, void* values, int offset, int count);
using zvpm_set_datab_f = void (*)(zvpm_dataref handle, void* values, int offset, int count);

// Start and stop of the plug-ins: the install folder, the address of the
// host callback table and the manager's own library handle.
using zvpm_initialize_plugins_f = void (*)(const char* install_folder, void* hooks, void* manager);
using zvpm_shutdown_plugins_f = void (*)();

// Hooks by which the simulator offers events and input to the plug-ins.
using zvpm_event_hook_f = int (*)(int event, float a, float b, long c, long d);
using zvpm_do_drawing_hook_f = int (*)(int phase, int render_type);
using zvpm_mouse_click_hook_f = int (*)(int x, int y, int down);
using zvpm_key_press_hook_f = int (*)(int character, int flags, int virtual_key);
using zvpm_cursor_hook_f = int (*)(int x, int y);
using zvpm_scroll_wheel_hook_f = int (*)(int x, int y, int axis, int clicks);
using zvpm_camera_hook_f = int (*)(float* x, float* y, float* z, float* pitch, float* heading,
                                   float* roll, float* zoom);
using zvpm_menu_hook_f = int (*)(int item);
using zvpm_check_menu_hook_f = int (*)(void* menu, int item, int* check);
using zvpm_menu_item_enabled_f = int (*)(void* menu, int item);
using zvpm_get_number_planes_to_handle_f = int (*)(int aircraft_in_use, int unused);
// The full path travels in a buffer of zvpm_plane_path_chars the manager
// may rewrite.
inline constexpr int zvpm_plane_path_chars = 500;
using zvpm_update_plane_name_and_path_f = void (*)(int slot, char* file_name, char* full_path);
// The command travels as its registry index in a pointer-sized value.
using zvpm_command_hook_f = int (*)(std::intptr_t command, int begin, int end, int before);


