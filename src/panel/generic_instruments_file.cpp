// The stand-alone instruments file: the common text header with the type
// word "INSTRUMENTS", then the panel text to the end of the file.
#include <cstring>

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
  for (veh_panl_class& r : panel) {
    dref_unglue(r.dataref_lo, r.dref_lo_idx);
    dref_unglue(r.dataref_eq, r.dref_eq_idx);
    dref_unglue(r.dataref_hi, r.dref_hi_idx);
    dref_unglue(r.dataref_use, r.dref_use_idx);
  }
  return true;
}

void dref_unglue(char* text, std::int32_t& index)
{
  index = -1;
  char* bracket = std::strchr(text, '[');
  if (bracket == nullptr) return;
  *bracket = 0;
  const char* p = bracket + 1;
  while (*p == ' ' || *p == '\t') ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  long long v = 0;
  // An index is small; a longer run of digits stops growing the value.
  for (; *p >= '0' && *p <= '9'; ++p)
    if (v < 1000000000LL) v = v * 10 + (*p - '0');
  index = static_cast<std::int32_t>(negative ? -v : v);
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
