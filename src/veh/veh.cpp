#include "veh/veh.h"

#include "files/file_ops_listing.h"

std::vector<veh_class> veh;

// Aircraft files are not read yet; the load is counted so callers can tell
// that one was asked for.
void veh_class::load_veh(int, int) { ++load_count; }

int veh_class::grab_liveries()
{
  const std::size_t slash = acf_path_rel.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : acf_path_rel.substr(0, slash + 1);
  return opensave_getitems(folder + "liveries/", item_folder, livery_file_names, livery_file_types);
}
