#include "apt/apt_reader.h"

#include <algorithm>

#include "apt/apt_tables.h"
#include "files/file_ops_output.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "utl/check_len.h"
#include "utl/xmap.h"

namespace {

constexpr int apt_versions[] = {1000, 850, 810, 715, 703, 0};
constexpr float mtr_per_ft = 0.3048f;

// Row codes this reader acts on.
constexpr int row_old_runway = 10;
constexpr int row_end = 99;
constexpr int row_land_runway = 100;
constexpr int row_water_runway = 101;
constexpr int row_helipad = 102;

// Fields of a land runway row before the first end's fields, and of one
// end before its position.
constexpr int land_runway_common_fields = 7;
constexpr int land_runway_end_fields = 9;

bool is_header_row(int code)
{
  return code == apt_type_land || code == apt_type_seaplane || code == apt_type_heliport;
}

void skip_words(xmap_class& file, int n)
{
  for (int i = 0; i < n; ++i) file.TXT_str_scan_space(nullptr);
}

vec_rwy_struct runway_between(double lat1, double lon1, double lat2, double lon2)
{
  vec_rwy_struct rwy;
  rwy.ctr_lon = (lon1 + lon2) * 0.5;
  rwy.ctr_lat = (lat1 + lat2) * 0.5;
  return rwy;
}

struct apt_reader {
  xmap_class& file;
  const std::string& path;
  int version;
  bool skipping = true;
  // A runway-less airport whose old-format rows held a taxiway piece gets
  // a runway there rather than ending the program.
  bool has_taxiway = false;
  vec_rwy_struct first_taxiway;

  vec_apt_struct& current() { return vec_apt.back(); }

  void finish_airport()
  {
    if (skipping) return;
    vec_apt_struct& apt = current();
    if (apt.runways.empty() && has_taxiway) {
      std::lock_guard<std::mutex> lock(g_log_stream_lock);
      xer << "WARNING: airport " << apt.icao << " has no runways; using its first taxiway piece.\n";
      apt.runways.push_back(first_taxiway);
    }
    if (apt.runways.empty())
      MACIBM_alert(0, "Airport found with no runways!", "Every airport must have at least one runway or helipad.",
                   apt.name, path, t_exit);
    has_taxiway = false;
  }

  void header(int code, std::set<std::int32_t>& seen_keys)
  {
    finish_airport();
    const float elevation_ft = file.TXT_flt_scan();
    skip_words(file, 2);
    std::string id;
    std::string name;
    file.TXT_str_scan_space(&id);
    file.TXT_str_scan_eoln(&name);
    check_len(id.c_str());
    if (!seen_keys.insert(apt_icao_key(id)).second) {
      skipping = true;
      return;
    }
    vec_apt_struct apt;
    apt.apt_type = static_cast<std::uint8_t>(code);
    const std::size_t n = std::min(id.size(), apt_icao_size - 1);
    std::copy_n(id.data(), n, apt.icao);
    apt.file_path = path;
    apt.file_version = version;
    apt.elevation_mtr = elevation_ft * mtr_per_ft;
    if (!name.empty() && name[0] == '-') name[0] = ' ';
    apt.name = std::move(name);
    vec_apt.push_back(std::move(apt));
    skipping = false;
  }

  void old_runway()
  {
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    std::string designator;
    file.TXT_str_scan_space(&designator);
    vec_rwy_struct centre;
    centre.ctr_lat = lat;
    centre.ctr_lon = lon;
    if (!designator.empty() && designator[0] == 'x') {
      if (!has_taxiway) first_taxiway = centre;
      has_taxiway = true;
      return;
    }
    current().runways.push_back(centre);
  }

  void land_runway()
  {
    skip_words(file, land_runway_common_fields + 1);
    const double lat1 = file.TXT_dob_scan();
    const double lon1 = file.TXT_dob_scan();
    skip_words(file, land_runway_end_fields - 2);
    const double lat2 = file.TXT_dob_scan();
    const double lon2 = file.TXT_dob_scan();
    current().runways.push_back(runway_between(lat1, lon1, lat2, lon2));
  }

  void water_runway()
  {
    skip_words(file, 3);
    const double lat1 = file.TXT_dob_scan();
    const double lon1 = file.TXT_dob_scan();
    skip_words(file, 1);
    const double lat2 = file.TXT_dob_scan();
    const double lon2 = file.TXT_dob_scan();
    current().runways.push_back(runway_between(lat1, lon1, lat2, lon2));
  }

  void helipad()
  {
    skip_words(file, 1);
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    current().runways.push_back(runway_between(lat, lon, lat, lon));
  }
};

}  // namespace

int IO_apt(const std::string& path, std::set<std::int32_t>& seen_keys)
{
  xmap_class file(path);
  const int version = file.check_file(ouf_type_text, apt_versions);
  if (version == 0) return 0;

  apt_reader reader{file, path, version, true, false, {}};
  while (!file.at_end()) {
    const int code = file.TXT_int_scan();
    if (is_header_row(code)) {
      reader.header(code, seen_keys);
      continue;
    }
    if (!reader.skipping) {
      if (code == row_end) break;
      switch (code) {
        case row_old_runway: reader.old_runway(); break;
        case row_land_runway: reader.land_runway(); break;
        case row_water_runway: reader.water_runway(); break;
        case row_helipad: reader.helipad(); break;
        default: break;
      }
    }
    file.TXT_str_scan_eoln(nullptr);
  }
  reader.finish_airport();
  return 1;
}

void IO_apt_fix_broken()
{
  // The reader already gives a runway-less airport its taxiway runway, so
  // every record it leaves is whole.
}
