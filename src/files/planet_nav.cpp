/*
 * Loads the navigation tables in one fixed sequence: fixes, airways, navaids, then the airports of
 * the scenery packages. The airports are collected into one table, sorted and repaired before the
 * lookups and the current airport are set, because those store indices into the final order.
 * Flight plans are emptied last, since their indices refer to the old tables.
 */
#include "files/planet_nav.h"

#include <algorithm>
#include <set>
#include <string>

#include "apt/apt_reader.h"
#include "atc/atc_init.h"
#include "files/airway_file.h"
#include "files/fix_file.h"
#include "files/nav_data.h"
#include "files/nav_file_io.h"
#include "files/navaid_file.h"
#include "files/scenery_packages.h"
#include "files/trim_vector.h"
#include "prefs/stls.h"
#include "shell/shell_globals.h"
#include "shell/show_init.h"
#include "sim/fms_plan.h"
#include "utl/ascii_case.h"
#include "utl/geoid.h"
#include "utl/geoid_planet.h"

namespace {

// Room reserved before a load so the reads do not grow the tables step by step.
constexpr std::size_t reserve_fixes = 75000;
constexpr std::size_t reserve_navaids = 25000;
constexpr std::size_t reserve_airports = 30000;

// The airport file inside a package folder; empty for a planet without one.
std::string planet_apt_file()
{
  if (geoid.planet == planet_earth) return "Earth nav data/apt.dat";
  if (geoid.planet == planet_mars) return "Mars nav data/apt.dat";
  return std::string();
}

// The table is emptied before the file name is checked, so a planet without an airport file ends
// up with no airports.
void read_airports()
{
  ATCForgetAirportTable();
  vec_apt.clear();
  const std::string apt_file = planet_apt_file();
  if (apt_file.empty()) return;
  // One set is handed to all packages of a load, and it starts empty for the next load.
  std::set<std::int32_t> seen_keys;
  for (const std::string& package : scenery_packages) IO_apt(package + apt_file, seen_keys);
}

void index_airports()
{
  apt_icao_hash.clear();
  apt_long_hash.clear();
  for (int i = 0; i < static_cast<int>(vec_apt.size()); ++i) {
    apt_icao_hash.emplace(apt_icao_key(vec_apt[i].icao), i);
    // Uses the first runway, so every airport must have at least one by now. The key is rounded to
    // single precision, and a lookup has to round the same way.
    apt_long_hash.emplace(static_cast<float>(vec_apt[i].runways.front().ctr_lon), i);
  }
}

// The whole table is scanned, so the last airport with the key wins. Without a match the current
// airport stays as it was.
void choose_start_airport()
{
  const std::int32_t start_key = apt_icao_key(stls.start_apt);
  for (int i = 0; i < static_cast<int>(vec_apt.size()); ++i)
    if (apt_icao_key(vec_apt[i].icao) == start_key) stg.current_apt = i;
}

}  // namespace

bool sort_by_name(const vec_apt_struct& a, const vec_apt_struct& b)
{
  if (!a.name.empty() && !b.name.empty()) {
    const bool a_bracket = a.name[0] == '[';
    const bool b_bracket = b.name[0] == '[';
    // Without this rule "[" would sort before the letters, as its code is lower than that of "a".
    if (a_bracket != b_bracket) return b_bracket;
  }
  return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                      [](char x, char y) {
                                        // The casts place bytes above 127 after ASCII whether or
                                        // not plain char is signed.
                                        return static_cast<unsigned char>(ascii_lower(x)) <
                                               static_cast<unsigned char>(ascii_lower(y));
                                      });
}

void read_planet_nav()
{
  MACIBM_show_init("Will read fixes and airways.");
  vec_fix.reserve(reserve_fixes);
  vec_nav.reserve(reserve_navaids);
  vec_apt.reserve(reserve_airports);

  // A failed read leaves its table empty; the load goes on without it.
  MACIBM_show_init("Will read fixes.");
  IO_fix(nav_io_read);
  MACIBM_show_init("Will read airways.");
  IO_awy(nav_io_read);
  MACIBM_show_init("Will read NAVAIDs.");
  IO_nav(nav_io_read);

  MACIBM_show_init("Will read airports.");
  read_airports();
  std::sort(vec_apt.begin(), vec_apt.end(), sort_by_name);
  trim_vector(vec_apt);
  IO_apt_fix_broken();
  index_airports();
  choose_start_airport();

  // The plans hold indices into the tables just replaced.
  for (xfms_class& plan : xfms) plan.clear_plan();
}
