#include "files/nearest_apt.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "apt/apt_tables.h"
#include "files/apt_distance.h"
#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "utl/geoid.h"

namespace {

// Local airports one call examines past the first of its window.
constexpr int apt_window_step = 10;

// Seaplane bases, heliports and kind 20 are never picked as current.
bool never_current(std::uint8_t kind) { return kind == 16 || kind == 17 || kind == 20; }

bool valid_apt(int index) { return index >= 0 && index < static_cast<int>(vec_apt.size()); }

// The region corner seen at the last call; impossible at first, so that the
// first call makes a full pass.
std::int32_t lon_wes = -999;
std::int32_t lat_sou = -999;
// The first local airport of the next window.
std::int32_t apt1 = 0;

}  // namespace

void find_apt_lcl(int force)
{
  if (apt_lcl_to_wrl.empty()) return;
  if (geoid.west != static_cast<float>(lon_wes) || geoid.south != static_cast<float>(lat_sou)) {
    lon_wes = static_cast<std::int32_t>(geoid.west);
    lat_sou = static_cast<std::int32_t>(geoid.south);
    force = 1;
  }

  const int last = static_cast<int>(apt_lcl_to_wrl.size()) - 1;
  int window_end = std::min(std::max(apt1 + apt_window_step, 0), last);
  if (force) {
    apt1 = 0;
    window_end = last;
  }

  const float lat = flt[0].lat_deg;
  const float lon = flt[0].lon_deg;
  // A current airport the table no longer holds loses to any candidate.
  float best = valid_apt(stg.current_apt) ? apt_sq_dist(vec_apt[stg.current_apt], lat, lon)
                                          : std::numeric_limits<float>::infinity();
  for (int i = apt1; i <= window_end; ++i) {
    const int index = apt_lcl_to_wrl[i];
    if (!valid_apt(index) || never_current(vec_apt[index].apt_type)) continue;
    const float d = apt_sq_dist(vec_apt[index], lat, lon);
    if (d < best) {
      best = d;
      stg.current_apt = index;
    }
  }

  if (window_end != last)
    apt1 = static_cast<unsigned>(apt1 + apt_window_step) < static_cast<unsigned>(last) ? apt1 + apt_window_step : 0;
  else
    apt1 = 0;
}
