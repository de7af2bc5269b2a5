#pragma once
// The simulator's side of the plug-in manager library: one function-pointer
// global per entry point. Each holds a do-nothing stand-in until the manager
// is loaded, so callers never test for its presence.
#include <array>
#include <cstdint>

#include "plugins/zvpm_types.h"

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
extern zvpm_can_write_data_ref_f zvpmCanWriteDataRef;
extern zvpm_is_data_ref_good_f zvpmIsDataRefGood;
extern zvpm_get_datab_f zvpmGetDatab;
extern zvpm_set_datab_f zvpmSetDatab;

// Null until a manager is loaded: nothing calls them without a manager.
extern zvpm_initialize_plugins_f zvpmInitializePlugins;
extern zvpm_shutdown_plugins_f zvpmShutdownPlugins;

// One entry point of the manager library: the symbol it is looked up by and
// how to store the address found into its global.
struct zvpm_entry_point {
  const char* symbol;
  void (*bind)(void* address);
};
inline constexpr int zvpm_entry_point_count = 23;
extern const std::array<zvpm_entry_point, zvpm_entry_point_count> zvpm_entry_points;

// The manager's event hook, null while no manager is loaded.
extern zvpm_event_hook_f zvpmEventHook;

// Forwards a simulator event to the manager; 1 when none is loaded.
int ZVPEventHook(int event, float a, float b, long c, long d);
