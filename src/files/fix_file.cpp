#include "files/fix_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <string>

#include "files/file_ops_output.h"
#include "files/nav_data.h"
#include "files/nav_file_io.h"
#include "files/nav_hash.h"
#include "files/trim_vector.h"
#include "utl/xmap.h"

namespace {

// A latitude this far north is no fix: it is how the end marker "99" reads.
constexpr float fix_lat_limit = 90.0f;
constexpr float max_abs_lon = 180.0f;

constexpr int fix_lat_width = 11;
constexpr int fix_lon_width = 12;
constexpr int fix_decimals = 6;

// The version line's text of the last read, written back on the version line.
std::string fix_file_copyright;

bool usable_position(float lat, float lon)
{
  // The northern limit is left to the caller, which tests it first; a longitude of exactly 180 or
  // -180 passes.
  return std::isfinite(lat) && std::isfinite(lon) && lat >= -fix_lat_limit && std::fabs(lon) <= max_abs_lon;
}

int read_fixes(const std::string& file_name)
{
  vec_fix.clear();
  fix_geo_hash.clear();

  xmap_class file(file_name);
  static const int versions[] = {fix_file_version, 0};
  if (file.check_file(ouf_type_text, versions, nullptr, &fix_file_copyright) == 0) return 0;

  std::string name;
  while (!file.at_end()) {
    const char* const record_start = file.cur;
    vec_fix_struct fix;
    fix.lat = file.TXT_flt_scan();
    fix.lon = file.TXT_flt_scan();
    file.TXT_str_scan_eoln(&name);
    // The end marker is dropped here without a log line and the loop runs on to the end of the
    // file. Written this way round, the test also drops a NaN latitude.
    if (!(fix.lat < fix_lat_limit)) continue;
    if (!usable_position(fix.lat, fix.lon)) {
      log_skipped_record(file, record_start, "Skipping a fix with an impossible position in " + file_name);
      continue;
    }
    // Longer names are cut to what the record holds.
    const size_t n = std::min(name.size(), fix_id_size - 1);
    std::copy_n(name.data(), n, fix.id);
    fix.id[n] = 0;
    // The size before the push is the index the record is about to get, so this must come first.
    fix_geo_hash.emplace(form_geo_hash_key(fix.lat, fix.lon), static_cast<int>(vec_fix.size()));
    vec_fix.push_back(fix);
  }
  trim_vector(vec_fix);
  return 1;
}

void write_fixes(const std::string& file_name)
{
  // The name is empty for a planet without navigation files.
  if (file_name.empty()) return;
  std::ofstream out;
  if (!ouf_open(out, ouf_temp_path(file_name), ouf_type_text, fix_file_version, fix_file_copyright)) return;
  out << std::setprecision(fix_decimals);
  for (const vec_fix_struct& fix : vec_fix)
    out << ' ' << std::setw(fix_lat_width) << fix.lat << ' ' << std::setw(fix_lon_width) << fix.lon << ' '
        << fix.id << '\n';
  out << "99\n";
  ouf_replace(out, file_name);
}

}  // namespace

int IO_fix(int mode)
{
  const std::string file_name = nav_planet_file_name("fix.dat");
  if (mode == nav_io_read) return read_fixes(file_name);
  if (mode == nav_io_write) write_fixes(file_name);
  return 1;
}
