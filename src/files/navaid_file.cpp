/*
 * Fills vec_nav from the planet's navaid text file and prints it back. A read empties the table
 * and both hashes, puts the eight ship records at the front, then scans the text record by record,
 * turning feet and nautical miles into metres, refusing unusable records and filing the kept ones
 * by frequency and by cell. A write opens its output, marks the ship records deleted, sorts the
 * table and prints the rows whose type belongs in the file. The hashes hold positions in vec_nav,
 * so they are valid only while its order stays the same.
 */
#include "files/navaid_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <limits>
#include <string>

#include "files/file_ops_output.h"
#include "files/nav_data.h"
#include "files/nav_file_io.h"
#include "files/nav_hash.h"
#include "files/trim_vector.h"
#include "utl/xmap.h"

namespace {

// The writer ends the file with a line of this type. The reader drops such a record but keeps
// scanning to the end of the text.
constexpr int nav_end_marker = 99;

constexpr float mtr_per_ft = 0.3048f;
constexpr float ft_per_mtr = 3.28084f;
constexpr float mtr_per_nm = 1852.0f;
constexpr float nm_per_mtr = 0.0005399568f;

// Below this a navaid other than a marker cannot be received at all.
constexpr float min_range_mtr = 0.01f;

// A glide slope's heading column is angle * 100000 + course; the scale
// turns it into an integer of thousandths first.
constexpr double gs_column_scale = 1000.0;
// Worked example: a column of 325110.5 is 325110500 thousandths. Divided by this unit it gives
// 325, an angle of 3.25, and the remainder 110500 is a course of 110.5.
constexpr int gs_angle_unit = 1000000;  // of those thousandths
constexpr float gs_angle_per_unit = 100.0f;
constexpr float gs_course_per_unit = 1000.0f;
constexpr float gs_angle_weight = 100000.0f;

constexpr float full_circle = 360.0f;
// Past this the normalising loop would stall in single precision.
constexpr float heading_loop_limit = 2.0f * full_circle;

constexpr float max_abs_lat = 90.0f;
constexpr float max_abs_lon = 180.0f;

constexpr float ship_range_mtr = 100000.0f;
constexpr const char* ship_id = "----";

// Holds what differs between the ship records; range and id are shared constants. It has no
// position, since that changes as the ships move.
struct ship_navaid {
  std::int32_t type;
  std::int32_t freq;
  const char* name;
};

// The navaids of the two moving ships, vec_nav[0..7]; the ship code moves
// them every frame.
constexpr ship_navaid ship_navaids[ship_nav_count] = {
    {nav_type_ils_loc, 10810, "USS Nimitz"}, {nav_type_gs, 10810, "USS Nimitz"},
    {nav_type_dme_paired, 10810, "USS Nimitz"}, {nav_type_vor, 11410, "USS Nimitz"},
    {nav_type_ils_loc, 10830, "USS Perry"},  {nav_type_gs, 10830, "USS Perry"},
    {nav_type_dme_paired, 10830, "USS Perry"},  {nav_type_vor, 11430, "USS Perry"},
};

// Columns of a written line: right-aligned widths and decimals.
constexpr int lat_width = 11, lat_decimals = 8;
constexpr int lon_width = 12, lon_decimals = 8;
constexpr int elev_width = 8, elev_decimals = 0;
constexpr int freq_width = 8;
constexpr int range_width = 5, range_decimals = 0;
constexpr int hdg_width = 7, hdg_decimals = 3;
constexpr int id_width = 4;

// The version line's text of the last read, written back on the version line.
std::string nav_file_copyright;

bool is_marker(std::int32_t type)
{
  return type == nav_type_outer_marker || type == nav_type_middle_marker || type == nav_type_inner_marker;
}

bool is_dme(std::int32_t type) { return type == nav_type_dme_paired || type == nav_type_dme_alone; }

// The range test relies on the codes from NDB to inner marker being consecutive; the two DME codes
// are tested separately.
bool is_written(std::int32_t type)
{
  return (type >= nav_type_ndb && type <= nav_type_inner_marker) || is_dme(type);
}

// Cuts a long word to nav_id_size - 1 characters, so the terminating zero fits in every case.
void copy_id(const std::string& word, char (&id)[nav_id_size])
{
  const size_t n = std::min(word.size(), nav_id_size - 1);
  std::copy_n(word.data(), n, id);
  id[n] = 0;
}

// Into 0..360 (360 itself stays). Headings far out of range are first
// brought near it, where adding or taking 360 still changes the value.
float normalise_heading(float hdg)
{
  // fmod keeps the sign, so -725 becomes -5 here and the first loop lifts it to 355.
  if (std::fabs(hdg) > heading_loop_limit) hdg = std::fmod(hdg, full_circle);
  while (hdg < 0.0f) hdg += full_circle;
  while (hdg > full_circle) hdg -= full_circle;
  return hdg;
}

// Must run while vec_nav is still empty, because the ships are expected at indices 0 to 7. They
// are filed by frequency only: a cell key would be out of date as soon as a ship moved.
void add_ship_navaids()
{
  for (const ship_navaid& ship : ship_navaids) {
    vec_nav_struct nav;
    nav.type = ship.type;
    nav.freq = ship.freq;
    nav.range_mtr = ship_range_mtr;
    copy_id(ship_id, nav.id);
    nav.name = ship.name;
    // The size before the push is the index the record is about to get.
    nav_freq_hash.emplace(nav.freq, static_cast<int>(vec_nav.size()));
    vec_nav.push_back(nav);
  }
}

// Why a record cannot be used, or empty when it can. A navaid without
// range would stop the whole load otherwise; a position off the planet or
// a number that overflowed is no navaid either.
std::string record_fault(const vec_nav_struct& nav, const std::string& file_name)
{
  // The finite tests are needed besides the limits: a NaN compares false with everything and would
  // pass the range checks.
  if (!std::isfinite(nav.lat) || !std::isfinite(nav.lon) || std::fabs(nav.lat) > max_abs_lat ||
      std::fabs(nav.lon) > max_abs_lon)
    return "Skipping a NAVAID with an impossible position in " + file_name;
  // This also catches the NaN heading that the reader sets for a glide slope column too large to
  // split.
  if (!std::isfinite(nav.elev_mtr) || !std::isfinite(nav.range_mtr) || !std::isfinite(nav.hdg) ||
      !std::isfinite(nav.gs_angle))
    return "Skipping a NAVAID with an impossible number in " + file_name;
  // Markers are exempt from the range test, so a marker with range 0 is kept.
  if (!is_marker(nav.type) && !(nav.range_mtr >= min_range_mtr)) {
    char where[96];
    std::snprintf(where, sizeof where, "type=%8.0f, lat=%10.6f, lon=%10.6f", static_cast<double>(nav.type),
                  static_cast<double>(nav.lat), static_cast<double>(nav.lon));
    return "I found a NAVAID with no range to speak of! It is skipped. It is in: " + file_name + "\n" + nav.name +
           "\n" + nav.id + "\n" + where;
  }
  return std::string();
}

int read_navaids(const std::string& file_name)
{
  vec_nav.clear();
  nav_freq_hash.clear();
  nav_geo_hash.clear();
  add_ship_navaids();

  xmap_class file(file_name);
  static const int versions[] = {nav_file_version_old, nav_file_version, 0};
  if (file.check_file(ouf_type_text, versions, nullptr, &nav_file_copyright) == 0) return 0;

  std::string word;
  while (!file.at_end()) {
    // Remembered so that a refused record can be logged from its beginning, after the scans have
    // moved the cursor past it.
    const char* const record_start = file.cur;
    vec_nav_struct nav;
    // The scans advance one shared cursor, so their order is the column order of the file and must
    // not be changed.
    nav.type = file.TXT_int_scan();
    nav.lat = static_cast<float>(file.TXT_dob_scan());
    nav.lon = static_cast<float>(file.TXT_dob_scan());
    nav.elev_mtr = static_cast<float>(file.TXT_dob_scan()) * mtr_per_ft;
    nav.freq = file.TXT_int_scan();
    nav.range_mtr = static_cast<float>(file.TXT_dob_scan()) * mtr_per_nm;
    // Kept apart from nav.hdg because a glide slope packs two values into this column.
    const float heading = static_cast<float>(file.TXT_dob_scan());
    file.TXT_str_scan_space(&word);
    copy_id(word, nav.id);
    file.TXT_str_scan_eoln(&nav.name);

    if (nav.type == nav_type_gs) {
      const double thousandths = static_cast<double>(heading) * gs_column_scale;
      // Converting a double outside the 32-bit range to an integer is undefined, so the size is
      // tested first. A NaN fails the comparison too and takes the other branch.
      if (std::fabs(thousandths) < static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        const auto v = static_cast<std::int32_t>(thousandths);
        nav.gs_angle = static_cast<float>(v / gs_angle_unit) / gs_angle_per_unit;
        nav.hdg = static_cast<float>(v % gs_angle_unit) / gs_course_per_unit;
      } else {
        nav.hdg = std::numeric_limits<float>::quiet_NaN();  // no angle and course to be had
      }
    } else {
      nav.hdg = heading;
    }
    if (nav.type == nav_end_marker) continue;

    const std::string fault = record_fault(nav, file_name);
    if (!fault.empty()) {
      log_skipped_record(file, record_start, fault);
      continue;
    }
    if (nav.name.size() > nav_name_max) nav.name.resize(nav_name_max);
    // The column of a DME is kept as read, not folded into a circle.
    if (!is_dme(nav.type)) nav.hdg = normalise_heading(nav.hdg);
    // Markers are therefore all filed under frequency 0 in nav_freq_hash.
    if (is_marker(nav.type)) nav.freq = 0;

    // The index must be taken and both hashes filled before the push, which moves the record away.
    // The key is formed only from a position that record_fault has accepted.
    const int index = static_cast<int>(vec_nav.size());
    nav_freq_hash.emplace(nav.freq, index);
    nav_geo_hash.emplace(form_geo_hash_key(nav.lat, nav.lon), index);
    vec_nav.push_back(std::move(nav));
  }
  trim_vector(vec_nav);
  return 1;
}

void write_navaid(std::ofstream& out, const vec_nav_struct& nav)
{
  const float elev_ft = nav.elev_mtr * ft_per_mtr;
  const float range_nm = nav.range_mtr * nm_per_mtr;
  // Reverses the reader's split: 3.25 and 110.5 give 325000 + 110.5 = 325110.5.
  const float heading = nav.type == nav_type_gs ? nav.gs_angle * gs_angle_weight + nav.hdg : nav.hdg;
  // A width applies to the next item only, so it is repeated, while a precision lasts until it is
  // changed. Widths are minimums: longer values are printed whole and push the rest of the line to
  // the right.
  out << nav.type << ' ' << std::setprecision(lat_decimals) << std::setw(lat_width) << nav.lat << ' '
      << std::setprecision(lon_decimals) << std::setw(lon_width) << nav.lon << ' '
      << std::setprecision(elev_decimals) << std::setw(elev_width) << elev_ft << ' ' << std::setw(freq_width)
      << nav.freq << ' ' << std::setprecision(range_decimals) << std::setw(range_width) << range_nm << ' '
      << std::setprecision(hdg_decimals) << std::setw(hdg_width) << heading << ' ' << std::setw(id_width) << nav.id
      << ' ' << nav.name << '\n';
}

void write_navaids(const std::string& file_name)
{
  if (file_name.empty()) return;
  std::ofstream out;
  // A failed open returns before the table is touched, so the ship records keep their types and
  // the order stays.
  if (!ouf_open(out, ouf_temp_path(file_name), ouf_type_text, nav_file_version, nav_file_copyright)) return;
  // Has to come before the sort, while the ships can still be found by index. The size check
  // covers a table with fewer records than that.
  for (int i = 0; i < ship_nav_count && i < static_cast<int>(vec_nav.size()); ++i)
    vec_nav[static_cast<size_t>(i)].type = nav_type_deleted;
  sort_nav_aids();
  for (const vec_nav_struct& nav : vec_nav)
    if (is_written(nav.type)) write_navaid(out, nav);
  out << nav_end_marker << '\n';
  ouf_replace(out, file_name);
}

}  // namespace

// Being stable, it leaves records with equal type and name in their previous order. It does not
// touch the hashes, whose indices refer to the order before the sort.
void sort_nav_aids()
{
  std::stable_sort(vec_nav.begin(), vec_nav.end(), [](const vec_nav_struct& a, const vec_nav_struct& b) {
    if (a.type != b.type) return a.type < b.type;
    return a.name < b.name;
  });
}

int IO_nav(int mode)
{
  const std::string file_name = nav_planet_file_name("nav.dat");
  if (mode == nav_io_read) return read_navaids(file_name);
  if (mode == nav_io_write) write_navaids(file_name);
  return 1;
}
