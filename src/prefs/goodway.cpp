/*
 * Applies a one-time start override: it maps the file, reads the airport word and twelve numbers,
 * closes the map, stores the values in the start, time and radio globals, and deletes the file.
 * All numbers are gathered in an array before the first global changes. If the file cannot be
 * opened, nothing is changed or deleted.
 */
#include "prefs/goodway.h"

#include <array>
#include <string>

#include "files/file_ops.h"
#include "placement/reset_flt.h"
#include "prefs/stls.h"
#include "shell/shared_constants.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "utl/whole_number.h"
#include "utl/xmap.h"

namespace {

const std::string goodway_name = "goodway.txt";
constexpr float seconds_per_day = 86400.0f, days_per_year = 365.0f;

// The values of the twelve lines after the airport, in file order.
enum goodway_value {
  // Each enumerator is both the array index and the line's place in the file, so inserting one
  // shifts the lines after it.
  gw_start_pos,
  gw_reverse,
  gw_zulu,
  gw_date,
  gw_nav1,
  gw_nav1_standby,
  gw_nav2,
  gw_nav2_standby,
  gw_adf1,
  gw_adf1_standby,
  gw_adf2,
  gw_adf2_standby,
  gw_count
};

bool word_end(char c) { return c == ' ' || c == '\t' || c == '\0' || c == '\r' || c == '\n'; }

}  // namespace

void goodway_apply()
{
  const std::string path = prefs_path + goodway_name;
  xmap_class map;
  if (!map.retry(path)) return;

  while (map.cur < map.end && (*map.cur == ' ' || *map.cur == '\t')) ++map.cur;
  const char* word = map.cur;
  while (map.cur < map.end && !word_end(*map.cur)) ++map.cur;
  // A line "  KSEA main field" gives "KSEA"; the rest of the line is dropped.
  const std::string airport(word, static_cast<std::size_t>(map.cur - word));
  map.TXT_str_scan_eoln();

  // A file with the airport line alone therefore sets the runway and all eight frequencies to 0
  // instead of leaving them as they were.
  std::array<float, gw_count> v{};
  for (float& value : v) {
    if (map.at_end()) break;  // a missing value is 0
    value = map.TXT_flt_scan();
    map.TXT_str_scan_eoln();
  }
  map.close();

  auto whole = [&](goodway_value i) { return UTL_whole(v[i]); };  // fraction cut off
  stls.start_apt = airport;
  reset_flt.rwy = whole(gw_start_pos);
  reset_flt.backwards = whole(gw_reverse);
  xtim.zulu_time_sec = UTL_within(v[gw_zulu], 0.0f, seconds_per_day);
  xtim.local_date_days = UTL_within(v[gw_date], 0.0f, days_per_year);
  navi.nav_freq[0] = whole(gw_nav1);
  navi.nav_freq[1] = whole(gw_nav1_standby);
  navi.nav_freq[2] = whole(gw_nav2);
  navi.nav_freq[3] = whole(gw_nav2_standby);
  navi.adf_freq[0] = whole(gw_adf1);
  navi.adf_freq[1] = whole(gw_adf1_standby);
  navi.adf_freq[2] = whole(gw_adf2);
  navi.adf_freq[3] = whole(gw_adf2_standby);

  delete_file(path);
}
