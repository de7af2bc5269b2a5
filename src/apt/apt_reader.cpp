#include "apt/apt_reader.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "apt/apt_codes.h"
#include "apt/apt_tables.h"
#include "files/file_ops_output.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "utl/check_len.h"
#include "utl/xmap.h"

namespace {

constexpr int apt_versions[] = {1000, 850, 810, 715, 703, 0};
constexpr float mtr_per_ft = 0.3048f;
constexpr float min_runway_mtr = 0.3048f;  // one foot
constexpr float default_gls_centideg = 300.0f;
constexpr float land_shoulder_ratio = 0.25f;
constexpr int first_gls_angle_version = 810;

// Row codes this reader acts on.
constexpr int row_old_runway = 10;
constexpr int row_start = 15;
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

// Two integers joined by a dot ("1000.0000"): end 1 before it, end 2 after.
void dotted_pair(xmap_class& file, int& first, int& second)
{
  std::string word;
  file.TXT_str_scan_space(&word);
  const std::size_t dot = word.find('.');
  // Too many digits pin the value at the largest int instead of wrapping.
  auto number = [](const std::string& text) {
    constexpr long long limit = std::numeric_limits<int>::max();
    int sign = 1;
    long long value = 0;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
    for (; i < text.size(); ++i) value = std::clamp(value * 10 + (text[i] - '0'), -limit, limit);
    return sign * static_cast<int>(value);
  };
  first = number(word.substr(0, dot));
  second = dot == std::string::npos ? 0 : number(word.substr(dot + 1));
}

float ratio01(float v) { return std::clamp(v, 0.0f, 1.0f); }
int flag01(int v) { return std::clamp(v, 0, 1); }

// The reciprocal end of a designator: 27R -> 09L, 36 -> 18.
void reciprocal_id(const char* end1, char* end2)
{
  int n = (end1[0] - '0') * 10 + (end1[1] - '0') + 18;
  while (n > 36) n -= 36;
  while (n < 1) n += 36;
  char letter = 0;
  switch (end1[2]) {
    case 'L': letter = 'R'; break;
    case 'R': letter = 'L'; break;
    case 'C': case 'S': case 'T': letter = end1[2]; break;
    default: break;
  }
  std::snprintf(end2, rwy_id_size, "%02d%c", n, letter);
}

// Paved runways listed without shoulders get a narrow one of their own surface.
void default_shoulders(vec_apt_struct& apt)
{
  constexpr float default_shoulder_ratio = 0.0234375f;
  for (vec_rwy_struct& r : apt.runways) {
    if (r.is_helipad() || r.is_sealane()) continue;
    if (((r.common_flags >> rwy_shoulder_offset) & rwy_shoulder_mask) != shoulder_none) continue;
    if (r.surface() == surf_concrete)
      r.set_shoulder(shoulder_concrete);
    else if (r.surface() == surf_asphalt)
      r.set_shoulder(shoulder_asphalt);
    else
      continue;
    r.shoulder_ratio = default_shoulder_ratio;
  }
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
      vec_rwy_struct rwy = first_taxiway;
      format_rwy_strs("18", rwy.end1_id);
      format_rwy_strs("36", rwy.end2_id);
      apt.runways.push_back(rwy);
    }
    default_shoulders(apt);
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
    // The program keeps identifiers and names in 500-byte buffers: a longer
    // one is a damaged record, not a reason to stop.
    if (static_cast<int>(id.size()) > check_len_limit) {
      xer_write("Airport identifier of " + std::to_string(id.size()) + " characters in " + path +
                "; the airport is skipped.\n");
      skipping = true;
      return;
    }
    if (static_cast<int>(name.size()) > check_len_limit) {
      xer_write("Airport name of " + std::to_string(name.size()) + " characters (" + id + ") in " + path +
                " is cut to " + std::to_string(check_len_limit) + ".\n");
      name.resize(check_len_limit);
    }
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

  int airport() const { return static_cast<int>(vec_apt.size()) - 1; }
  int code(int file_code, const int* table, int count, int fallback, const char* what)
  {
    return translate_code(file_code, table, count, fallback, what, airport(), path.c_str(), file);
  }
  template <std::size_t N>
  int code(int file_code, const int (&table)[N], int fallback, const char* what)
  {
    return code(file_code, table, static_cast<int>(N), fallback, what);
  }

  void too_small(const char* what)
  {
    MACIBM_alert(0, what, "Fix this airport!", current().name, path, t_exit);
  }

  void old_runway()
  {
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    std::string designator;
    file.TXT_str_scan_space(&designator);
    const float heading = file.TXT_flt_scan();
    const float length = file.TXT_flt_scan() * mtr_per_ft;
    int displaced1 = 0, displaced2 = 0, stopway1 = 0, stopway2 = 0;
    dotted_pair(file, displaced1, displaced2);
    dotted_pair(file, stopway1, stopway2);
    const float width = file.TXT_flt_scan() * mtr_per_ft;
    const int lighting = file.TXT_int_scan();
    const int surface = code(file.TXT_int_scan(), apt2surface, 1, "Invalid surface code");
    const int shoulder = code(file.TXT_int_scan(), apt2shoulder, 0, "Invalid shoulder code");
    const int markings = code(file.TXT_int_scan(), apt2markings, 0, "Invalid markings code");
    const float smoothness = ratio01(file.TXT_flt_scan());
    const int signs = flag01(file.TXT_int_scan());
    int gls1 = 0, gls2 = 0;
    if (version >= first_gls_angle_version) dotted_pair(file, gls1, gls2);
    const float angle1 = (gls1 == 0 ? default_gls_centideg : static_cast<float>(gls1)) / 100.0f;
    const float angle2 = (gls2 == 0 ? default_gls_centideg : static_cast<float>(gls2)) / 100.0f;

    if (!designator.empty() && designator[0] == 'x') {
      if (!has_taxiway) first_taxiway.init_from_ctr(lat, lon, heading, length);
      has_taxiway = true;
      return;
    }
    // Taxiway pieces of the old format may be shapeless; only a runway is held to a size.
    if (width < min_runway_mtr) too_small("The apt data file has a runway width  of less than 1 foot!");
    if (length < min_runway_mtr) too_small("The apt data file has a runway length of less than 1 foot!");

    vec_rwy_struct rwy;
    rwy.init_from_ctr(lat, lon, heading, length);
    format_rwy_strs(designator, rwy.end1_id);
    const bool helipad = !designator.empty() && designator[0] == 'H';
    if (helipad)
      format_rwy_strs(designator, rwy.end2_id);
    else
      reciprocal_id(rwy.end1_id, rwy.end2_id);

    const int d1 = lighting / 100000 % 10, d2 = lighting / 10000 % 10, d3 = lighting / 1000 % 10;
    const int d4 = lighting / 100 % 10, d5 = lighting / 10 % 10, d6 = lighting % 10;
    const int g1 = code(d1, apt2gls, 0, "Invalid glide slope light type");
    const int g2 = code(d4, apt2gls, 0, "Invalid glide slope light type");
    const int a1 = code(d3, apt2app, 0, "Invalid approach light type");
    const int a2 = code(d6, apt2app, 0, "Invalid approach light type");
    const int edge = helipad ? edge_helipad : (d2 > 1 || d5 > 1 ? edge_runway : edge_none);
    const int centre = d2 > 3 || d5 > 3 || surface == surf_water ? 1 : 0;

    rwy.width_mtr = width;
    rwy.end1_displaced_mtr = static_cast<float>(displaced1) * mtr_per_ft;
    rwy.end2_displaced_mtr = static_cast<float>(displaced2) * mtr_per_ft;
    rwy.end1_blastpad_mtr = static_cast<float>(stopway1) * mtr_per_ft;
    rwy.end2_blastpad_mtr = static_cast<float>(stopway2) * mtr_per_ft;
    rwy.shoulder_ratio = land_shoulder_ratio;
    const bool paved = surface == surf_asphalt || surface == surf_concrete;
    rwy.encode(rwy_surface_type(surface), rwy_shoulder_type(shoulder), smoothness, lgt_edge_type(edge), centre,
               signs, !helipad && paved, surface == surf_water, helipad, lgt_gls_type(g1), lgt_gls_type(g2),
               angle1, angle2, lgt_app_type(a1), lgt_app_type(a2), rwy_markings_type(markings),
               rwy_markings_type(markings), d2 > 4, d5 > 4, d2 >= 3 ? reil_uni : reil_none,
               d5 >= 3 ? reil_uni : reil_none);
    current().runways.push_back(rwy);
  }

  struct end_fields {
    std::string id;
    double lat = 0.0, lon = 0.0;
    float displaced = 0.0f, blastpad = 0.0f;
    int markings = 0, app = 0, tdzl = 0, reil = 0;
  };

  end_fields land_end(const char* app_what)
  {
    end_fields e;
    file.TXT_str_scan_space(&e.id);
    e.lat = file.TXT_dob_scan();
    e.lon = file.TXT_dob_scan();
    e.displaced = file.TXT_flt_scan();
    e.blastpad = file.TXT_flt_scan();
    e.markings = code(file.TXT_int_scan(), apt2markings, 0, "Invalid markings code");
    e.app = code(file.TXT_int_scan(), apt2app850, 0, app_what);
    e.tdzl = flag01(file.TXT_int_scan());
    e.reil = code(file.TXT_int_scan(), apt2reil, 0, "Invalid REIL code");
    return e;
  }

  static void set_ends(vec_rwy_struct& rwy, const end_fields& e1, const end_fields& e2)
  {
    rwy.end1_lat = e1.lat;
    rwy.end1_lon = e1.lon;
    rwy.end2_lat = e2.lat;
    rwy.end2_lon = e2.lon;
    format_rwy_strs(e1.id, rwy.end1_id);
    format_rwy_strs(e2.id, rwy.end2_id);
    rwy.build_cache();
  }

  void land_runway()
  {
    vec_rwy_struct rwy;
    rwy.width_mtr = file.TXT_flt_scan();
    const int surface = code(file.TXT_int_scan(), apt2surface, 1, "Invalid surface code");
    const int shoulder = code(file.TXT_int_scan(), apt2shoulder, 0, "Invalid shoulder code");
    const float smoothness = ratio01(file.TXT_flt_scan());
    const int centre = flag01(file.TXT_int_scan());
    const int edge = code(file.TXT_int_scan(), apt2edge, 0, "Invalid edge light code");
    const int signs = flag01(file.TXT_int_scan());
    const end_fields e1 = land_end("Invalid approach lights code");
    const end_fields e2 = land_end("Invalid app lights code");
    if (rwy.width_mtr < min_runway_mtr) too_small("The apt data file has a runway width of less than 1 foot!");
    rwy.shoulder_ratio = land_shoulder_ratio;
    rwy.end1_displaced_mtr = e1.displaced;
    rwy.end1_blastpad_mtr = e1.blastpad;
    rwy.end2_displaced_mtr = e2.displaced;
    rwy.end2_blastpad_mtr = e2.blastpad;
    set_ends(rwy, e1, e2);
    if (surface == surf_water)
      std::printf("WARNING: airport %s (%s) has an 850-style runway with water as a surface type.\n",
                  current().name.c_str(), current().icao);
    rwy.encode(rwy_surface_type(surface), rwy_shoulder_type(shoulder), smoothness, lgt_edge_type(edge), centre,
               signs, 0, 0, 0, gls_none, gls_none, 0.0f, 0.0f, lgt_app_type(e1.app), lgt_app_type(e2.app),
               rwy_markings_type(e1.markings), rwy_markings_type(e2.markings), e1.tdzl, e2.tdzl,
               lgt_reil_type(e1.reil), lgt_reil_type(e2.reil));
    current().runways.push_back(rwy);
  }

  void water_runway()
  {
    vec_rwy_struct rwy;
    rwy.width_mtr = file.TXT_flt_scan();
    const int buoys = flag01(file.TXT_int_scan());
    end_fields e1, e2;
    for (end_fields* e : {&e1, &e2}) {
      file.TXT_str_scan_space(&e->id);
      e->lat = file.TXT_dob_scan();
      e->lon = file.TXT_dob_scan();
    }
    if (rwy.width_mtr < min_runway_mtr) too_small("The apt data file has a runway width  of less than 1 foot!");
    set_ends(rwy, e1, e2);
    rwy.encode(surf_water, shoulder_none, 0.0f, edge_none, buoys, 0, 0, 1, 0, gls_none, gls_none, 0.0f, 0.0f,
               app_none, app_none, mark_none, mark_none, 0, 0, reil_none, reil_none);
    current().runways.push_back(rwy);
  }

  void helipad()
  {
    std::string designator;
    file.TXT_str_scan_space(&designator);
    const double lat = file.TXT_dob_scan();
    const double lon = file.TXT_dob_scan();
    const float heading = file.TXT_flt_scan();
    const float length = file.TXT_flt_scan();
    vec_rwy_struct rwy;
    rwy.width_mtr = file.TXT_flt_scan();
    const int surface = code(file.TXT_int_scan(), apt2surface, 1, "Invalid surface code");
    const int markings = code(file.TXT_int_scan(), apt2markings, 0, "Invalid markings type");
    const int shoulder = code(file.TXT_int_scan(), apt2shoulder, 0, "Invalid shoulder code");
    const float smoothness = ratio01(file.TXT_flt_scan());
    const int edge = code(file.TXT_int_scan(), heli2edge, 0, "Invalid edge light code");
    if (length < min_runway_mtr) too_small("The apt data file has a runway length of less than 1 foot!");
    if (rwy.width_mtr < min_runway_mtr) too_small("The apt data file has a runway width  of less than 1 foot!");
    rwy.init_from_ctr(lat, lon, heading, length);
    format_rwy_strs(designator, rwy.end1_id);
    format_rwy_strs(designator, rwy.end2_id);
    rwy.encode(rwy_surface_type(surface), rwy_shoulder_type(shoulder), smoothness, lgt_edge_type(edge), 0, 0, 0,
               0, 1, gls_none, gls_none, 0.0f, 0.0f, app_none, app_none, rwy_markings_type(markings),
               rwy_markings_type(markings), 0, 0, reil_none, reil_none);
    current().runways.push_back(rwy);
  }

  void start()
  {
    vec_sta_struct sta;
    sta.lat = file.TXT_dob_scan();
    sta.lon = file.TXT_dob_scan();
    sta.heading = file.TXT_flt_scan();
    file.TXT_str_scan_eoln(&sta.name);
    current().starts.push_back(std::move(sta));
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
        case row_start:
          reader.start();
          continue;  // the name ran to the line end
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
  // The reader already gives a runway-less airport its taxiway runway; an
  // airport without start locations starts at its first runway's centre.
  for (vec_apt_struct& apt : vec_apt) {
    if (!apt.starts.empty() || apt.runways.empty()) continue;
    vec_sta_struct sta;
    sta.lat = apt.runways.front().ctr_lat;
    sta.lon = apt.runways.front().ctr_lon;
    sta.name = "Default";
    apt.starts.push_back(std::move(sta));
  }
}
