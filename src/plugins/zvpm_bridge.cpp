#include "plugins/zvpm_bridge.h"

#include <type_traits>

namespace {

zvpm_dataref stand_in_register(const char*, int, int, zvpm_get_int_f, zvpm_set_int_f,
                               zvpm_get_float_f, zvpm_set_float_f, zvpm_get_double_f,
                               zvpm_set_double_f, zvpm_get_int_array_f, zvpm_set_int_array_f,
                               zvpm_get_float_array_f, zvpm_set_float_array_f,
                               zvpm_get_bytes_f, zvpm_set_bytes_f, void*, void*)
{
  return nullptr;
}
int stand_in_unregister(zvpm_dataref) { return 1; }
zvpm_dataref stand_in_find_data_ref(const char*) { return nullptr; }
int stand_in_get_data_ref_types(zvpm_dataref) { return 0; }
int stand_in_find_plugin(const char*) { return -1; }
void stand_in_send_message(int, std::int32_t, void*) {}
int stand_in_get_datai(zvpm_dataref) { return 0; }
float stand_in_get_dataf(zvpm_dataref) { return 0.0f; }
double stand_in_get_datad(zvpm_dataref) { return 0.0; }
int stand_in_get_datavi(zvpm_dataref, int*, int, int) { return 0; }
int stand_in_get_datavf(zvpm_dataref, float*, int, int) { return 0; }
void stand_in_set_datai(zvpm_dataref, int) {}
void stand_in_set_dataf(zvpm_dataref, float) {}
void stand_in_set_datad(zvpm_dataref, double) {}
void stand_in_set_datavi(zvpm_dataref, int*, int, int) {}
void stand_in_set_datavf(zvpm_dataref, float*, int, int) {}
int stand_in_can_write(zvpm_dataref) { return 0; }
int stand_in_is_good(zvpm_dataref) { return 0; }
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

zvpm_register_data_accessor_f zvpmRegisterDataAccessor = stand_in_register;
zvpm_unregister_data_accessor_f zvpmUnregisterDataAccessor = stand_in_unregister;
zvpm_find_data_ref_f zvpmFindDataRef = stand_in_find_data_ref;
zvpm_get_data_ref_types_f zvpmGetDataRefTypes = stand_in_get_data_ref_types;
zvpm_find_plugin_by_signature_f zvpmFindPluginBySignature = stand_in_find_plugin;
zvpm_send_message_to_plugin_f zvpmSendMessageToPlugin = stand_in_send_message;
zvpm_get_datai_f zvpmGetDatai = stand_in_get_datai;
zvpm_get_dataf_f zvpmGetDataf = stand_in_get_dataf;
zvpm_get_datad_f zvpmGetDatad = stand_in_get_datad;
zvpm_get_datavi_f zvpmGetDatavi = stand_in_get_datavi;
zvpm_get_datavf_f zvpmGetDatavf = stand_in_get_datavf;
zvpm_set_datai_f zvpmSetDatai = stand_in_set_datai;
zvpm_set_dataf_f zvpmSetDataf = stand_in_set_dataf;
zvpm_set_datad_f zvpmSetDatad = stand_in_set_datad;
zvpm_set_datavi_f zvpmSetDatavi = stand_in_set_datavi;
zvpm_set_datavf_f zvpmSetDatavf = stand_in_set_datavf;
zvpm_can_write_data_ref_f zvpmCanWriteDataRef = stand_in_can_write;
zvpm_is_data_ref_good_f zvpmIsDataRefGood = stand_in_is_good;
zvpm_get_datab_f zvpmGetDatab = stand_in_get_datab;
zvpm_set_datab_f zvpmSetDatab = stand_in_set_datab;

zvpm_initialize_plugins_f zvpmInitializePlugins = nullptr;
zvpm_shutdown_plugins_f zvpmShutdownPlugins = nullptr;

zvpm_event_hook_f zvpmEventHook = nullptr;

const std::array<zvpm_entry_point, zvpm_entry_point_count> zvpm_entry_points = {{
    {"ZVPMInitializePlugins", bind_entry<zvpmInitializePlugins>},
    {"ZVPMShutdownPlugins", bind_entry<zvpmShutdownPlugins>},
    {"ZVPMEventHook", bind_entry<zvpmEventHook>},
    {"ZVPMRegisterDataAccessor", bind_entry<zvpmRegisterDataAccessor>},
    {"ZVPMUnregisterDataAccessor", bind_entry<zvpmUnregisterDataAccessor>},
    {"ZVPMFindDataRef", bind_entry<zvpmFindDataRef>},
    {"ZVPMCanWriteDataRef", bind_entry<zvpmCanWriteDataRef>},
    {"ZVPMIsDataRefGood", bind_entry<zvpmIsDataRefGood>},
    {"ZVPMGetDataRefTypes", bind_entry<zvpmGetDataRefTypes>},
    {"ZVPMFindPluginBySignature", bind_entry<zvpmFindPluginBySignature>},
    {"ZVPMSendMessageToPlugin", bind_entry<zvpmSendMessageToPlugin>},
    {"ZVPMGetDatai", bind_entry<zvpmGetDatai>},
    {"ZVPMGetDataf", bind_entry<zvpmGetDataf>},
    {"ZVPMGetDatad", bind_entry<zvpmGetDatad>},
    {"ZVPMGetDatavi", bind_entry<zvpmGetDatavi>},
    {"ZVPMGetDatavf", bind_entry<zvpmGetDatavf>},
    {"ZVPMSetDatai", bind_entry<zvpmSetDatai>},
    {"ZVPMSetDataf", bind_entry<zvpmSetDataf>},
    {"ZVPMSetDatad", bind_entry<zvpmSetDatad>},
    {"ZVPMSetDatavi", bind_entry<zvpmSetDatavi>},
    {"ZVPMSetDatavf", bind_entry<zvpmSetDatavf>},
    {"ZVPMGetDatab", bind_entry<zvpmGetDatab>},
    {"ZVPMSetDatab", bind_entry<zvpmSetDatab>},
}};

int ZVPEventHook(int event, float a, float b, long c, long d)
{
  if (!zvpmEventHook)
    return 1;
  return zvpmEventHook(event, a, b, c, d);
}
