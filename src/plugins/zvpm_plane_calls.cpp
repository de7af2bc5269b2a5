#include "plugins/zvpm_plane_calls.h"

#include <algorithm>
#include <cstddef>

#include "placement/veh_load_path.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"

zvpm_plane_name_and_path_f zvpmUpdatePlaneNameAndPath = nullptr;

namespace {

constexpr int start_kind_plugin = 8;  // the nearest airport
constexpr std::size_t plugin_path_chars = path_buffer_size - 1;

}  // namespace

void ZVPUpdatePlaneNameAndPath(int slot, const std::string& path)
{
  if (!zvpmUpdatePlaneNameAndPath) return;
  zvpmUpdatePlaneNameAndPath(slot, (app_path + path).c_str());
}

int ZVLoadPlane(int slot, const std::string& path)
{
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  std::string why = acf_path_refusal(p, plugin_path_chars);
  if (why.empty() && (slot < 0 || slot >= veh_slots || static_cast<std::size_t>(slot) >= veh.size()))
    why = "slot " + std::to_string(slot) + " does not exist";
  if (!why.empty()) {
    xer_write("A plug-in asked to load the aircraft \"" + p.substr(0, plugin_path_chars) + "\" but " + why + ".\n");
    return 0;
  }
  veh_class& v = veh[static_cast<std::size_t>(slot)];
  v.acf_path_rel = p;
  v.load_veh(start_kind_plugin, 0);
  return 1;
}
