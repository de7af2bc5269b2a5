#pragma once
// The simulator's side of the plug-in manager library: one function-pointer
// global per entry point. Each holds a do-nothing stand-in until the manager
// is loaded, so callers never test for its presence.
#include <array>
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
using zvpm_send_message_to_plugin_f = void (*)(int plugin, std::int32_t message, void* param);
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

extern zvpm_register_data_accessor_f zvpmRegisterDataAccessor;
extern zvpm_unregister_data_accessor_f zvpmUnregisterDataAccessor;
extern zvpm_find_data_ref_f zvpmFindDataRef;
extern zvpm_get_data_ref_types_f zvpmGetDataRefTypes;
extern zvpm_find_plugin_by_signature_f zvpmFindPluginBySignature;
extern zvpm_send_message_to_plugin_f zvpmSendMessageToPlugin;
extern zvpm_get_datai_f zvpmGetDatai;
extern zvpm_get_dataf_f zvpmGetDataf;
extern zvpm_get_datad_f zvpmGetDatad;
extern zvpm_get_datavi_f zvpmGetDatavi;
extern zvpm_get_datavf_f zvpmGetDatavf;
extern zvpm_set_datai_f zvpmSetDatai;
extern zvpm_set_dataf_f zvpmSetDataf;
extern zvpm_set_datad_f zvpmSetDatad;
extern zvpm_set_datavi_f zvpmSetDatavi;
extern zvpm_set_datavf_f zvpmSetDatavf;

// One entry point of the manager library: the symbol it is looked up by and
// how to store the address found into its global.
struct zvpm_entry_point {
  const char* symbol;
  void (*bind)(void* address);
};
inline constexpr int zvpm_entry_point_count = 16;
extern const std::array<zvpm_entry_point, zvpm_entry_point_count> zvpm_entry_points;

// The manager's event hook, null while no manager is loaded.
using zvpm_event_hook_f = int (*)(int event, float a, float b, long c, long d);
extern zvpm_event_hook_f zvpmEventHook;

// Forwards a simulator event to the manager; 1 when none is loaded.
int ZVPEventHook(int event, float a, float b, long c, long d);
