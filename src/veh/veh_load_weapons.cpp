#include "veh/veh.h"
#include "veh/veh_companion_path.h"

// Stations 0 to 23 carry the weapons named by the weapon attachment points
// of the same index; a station without a usable name is emptied.
void veh_class::load_weapons()
{
  const std::string folder = veh_file_folder(acf_path_rel) + "Weapons/";
  for (std::size_t i = 0; i < static_cast<std::size_t>(veh_atts) && i < wpn.size(); ++i) {
    const std::string name = i < wpna.size() ? wpna[i].v10_att_file_stl : std::string();
    if (veh_companion_path(folder, name).empty())
      wpn[i].unload_wpn();
    else
      wpn[i].IO_wpn(0, slot, static_cast<int>(i), name, 0);
  }
}
