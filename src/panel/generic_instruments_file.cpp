// The stand-alone instruments file: the common text header with the type
// word "INSTRUMENTS", then the panel text to the end of the file.
#include "files/file_ops_output.h"
#include "panel/generic_instruments.h"
#include "utl/xmap.h"

namespace {

constexpr const char* instruments_type_word = "INSTRUMENTS";

}  // namespace

bool import_generic(const std::string& path, std::vector<veh_panl_class>& panel)
{
  xmap_class file(path);
  static const int versions[] = {instruments_file_version, 0};
  if (file.check_file(ouf_type_text, versions, instruments_type_word) == 0) return false;
  read_generic_instruments(file, nullptr, panel);
  return true;
}

bool generic_export(const std::string& path, const std::vector<veh_panl_class>& panel)
{
  std::ofstream out;
  if (!ouf_open(out, path, ouf_type_text, instruments_file_version, "")) return false;
  out << instruments_type_word << "\n\n";
  write_generic_instruments(out, panel);
  // A full disk must not pass for a saved file.
  out.flush();
  return out.good();
}
