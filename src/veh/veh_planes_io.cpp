// Reading an aircraft file into a design and completing the design, in the
// order every later step relies on.
#include "plugins/zvpm_bridge.h"
#include "sim/xtim.h"
#include "utl/file_header.h"
#include "utl/io_pmap.h"
#include "utl/xmap.h"
#include "veh/veh.h"
#include "veh/veh_file_counts.h"
#include "veh/veh_file_format.h"
#include "veh/veh_file_parts.h"
#include "veh/veh_v9/veh_v9_class.h"

namespace {

constexpr int zvp_event_aircraft_loaded = 3;

}  // namespace

int veh_class::IO_veh(int mode)
{
  if (mode == IO_read) return read_veh();
  if (mode == IO_write) write_veh();
  return 0;
}

int veh_class::read_veh()
{
  veh_clear(slot);
  xmap_class file(acf_path_rel, 0, 0);
  file_version = 0;

  int result = 0;
  design_refused = 0;
  if (const int v = file.check_file(ouf_type_binary, veh_versions_9); v != 0) {
    file_version = v;
    result = IO_veh_9(file, v);
  } else if (file.check_file(ouf_type_text, veh_versions_10, veh_file_type_word) == veh_file_version) {
    file_version = veh_file_version;
    read_text_sections(file);
    result = 1;
  }
  if (result != 0) complete_after_read();
  file.close();

  // A design that cannot be flown stays open in the editors; the simulator
  // refuses it when loading and flies its default aircraft instead. An
  // airfoil that could not be loaded has refused it already, with its own
  // report: one is enough.
  if (result != 0 && design_refused == 0) {
    if (check_veh())
      needs_save = 0;
    else
      design_refused = 1;
  }
  return result;
}

int veh_class::IO_veh_9(xmap_class& file, int version)
{
  // A file too short for its version is refused before anything of the
  // design changes, and the design stays as cleared.
  if (pv9.read_v9_veh(file, version) == 0) {
    file_version = 0;
    return 0;
  }
  copy_9_10();
  return 1;
}

void veh_class::complete_after_read()
{
  veh_clamp_file_counts(*this);
  const bool simulator = APP_veh_file_parts().simulator;
  if (simulator && slot != 0) panl.clear();
  if (simulator) ZVPEventHook(zvp_event_aircraft_loaded, xtim.real_elapsed_time, 0.0f, slot, 0);
  if (simulator) metric_veh();
  IO_coc();
  // The editor's build loads airfoils into its own cache instead.
  if (simulator) load_airfoils();
  load_weapons();
  load_attached_objects();
  bind_spot_drefs(simulator);
  acft_HWR_frame_HWR_SIM_load();
  if (file_version <= veh_last_version_without_lights) make_tip_lights();
}

void veh_class::bind_spot_drefs(bool keep)
{
  for (int i = 0; i < veh_spotlights; ++i) {
    const auto n = static_cast<std::size_t>(i);
    data_ref bound(spot_dref_name[n].c_str());
    spot_dref[n] = keep ? bound : data_ref();
  }
}
