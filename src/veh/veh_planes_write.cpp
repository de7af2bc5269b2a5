// Writing a design as a text aircraft file. The file is written beside the
// old one and renamed over it only when complete, so a failed write keeps
// what was there.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "files/file_ops.h"
#include "files/file_ops_output.h"
#include "panel/generic_instruments.h"
#include "shell/alerts.h"
#include "utl/ascii_case.h"
#include "utl/io_pmap.h"
#include "veh/veh.h"
#include "veh/veh_file_format.h"

namespace {

constexpr std::size_t extension_bytes = 3;
const std::string temp_suffix = ".tmp";

// The file as ouf_open names it: the extension in lower case.
std::string stored_name(std::string path)
{
  for (std::size_t i = path.size() > extension_bytes ? path.size() - extension_bytes : 0; i < path.size(); ++i)
    path[i] = ascii_lower(path[i]);
  return path;
}

// A copy of records first to last - 1 with parent links counted from first.
std::vector<veh_panl_class> section(const std::vector<veh_panl_class>& panel, int first, int last)
{
  std::vector<veh_panl_class> out(panel.begin() + first, panel.begin() + last);
  for (veh_panl_class& r : out)
    if (r.parent != 0)
      r.parent = static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint16_t>(r.parent) - first));
  return out;
}

}  // namespace

bool veh_class::write_veh()
{
  const std::string final_path = stored_name(acf_path_rel);
  const std::string temp_path = final_path + temp_suffix;
  std::ofstream out;
  if (!ouf_open(out, temp_path, ouf_type_text, veh_file_version, no_copyright_string)) return false;

  out << veh_file_type_word << "\n\n";
  out << veh_props_begin << "\n";
  {
    io_pmap_class map(IO_write);
    IO_pmap(map);
    map.write_to_disk(out);
  }
  out << veh_props_end << "\n";

  const int count = static_cast<int>(panl.size());
  const int first_3d = std::clamp(panel_inst_3d, 0, count);
  out << veh_panel_2d_begin << "\n";
  write_generic_instruments(out, section(panl, 0, first_3d));
  out << veh_panel_2d_end << "\n";
  out << veh_panel_3d_begin << "\n";
  write_generic_instruments(out, section(panl, first_3d, count));
  out << veh_panel_3d_end << "\n";

  out.flush();
  const bool written = out.good();
  out.close();
  if (written && !out.fail() && std::rename(full_path_of(temp_path).c_str(), full_path_of(final_path).c_str()) == 0)
    return true;
  delete_file(temp_path);
  MACIBM_alert(0, "I could not save the file!", final_path, "The disk may be full or the folder read-only.",
               "The file that was there before is kept.", t_warn);
  return false;
}
