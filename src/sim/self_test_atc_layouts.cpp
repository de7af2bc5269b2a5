/*
 * Builds the taxi layout of each airport that passes the type and frequency filter, one after
 * another, and times each build. The first failure ends the run: it names the airport, starts a
 * flight there for aircraft 0 and skips the report. If all succeed, it prints the total, the
 * average and the slowest few.
 */
#include "sim/self_test_atc_layouts.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_network.h"
#include "placement/reset_flt.h"
#include "scenery/apt_taxi_network.h"
#include "sim/xtim.h"

namespace {

constexpr int slowest_shown = 5;

bool has_controller_frequency(const vec_apt_struct& a)
{
  // Any one of the three codes is enough.
  for (const std::uint16_t code : a.freq_codes)
    if (code == 52 || code == 53 || code == 54) return true;
  return false;
}

}  // namespace

void test_all_atc_layouts()
{
  const std::uint64_t start = xtim_class::microsecs();
  std::vector<std::pair<std::int64_t, int>> times;  // microseconds, airport
  for (std::size_t i = 0; i < vec_apt.size(); ++i) {
    const vec_apt_struct& a = vec_apt[i];
    if (a.apt_type != 1 || !has_controller_frequency(a)) continue;
    const int apt = static_cast<int>(i);
    // Taken before the preparation, so the time covers both preparing and building.
    const std::uint64_t t0 = xtim_class::microsecs();
    REN_stuff_for_apt_layout_t stuff;
    REN_prep_stuff_for_apt_layout_MTO(apt, stuff);
    ATCNetwork network;
    const bool ok = REN_make_airport_layout(stuff, network);
    times.emplace_back(static_cast<std::int64_t>(xtim_class::microsecs() - t0), apt);
    if (!ok) {
      std::printf("%s %s failed, going there.\n", a.icao, a.name.c_str());
      reset_flt.init_flt_p_apt(0, start_takeoff, apt, 0, 0, false);
      return;
    }
  }
  std::int64_t total = 0;
  for (const auto& t : times) total += t.first;
  // This is elapsed time since the start, including the filtering; the average below uses the
  // summed build times alone.
  std::printf("Total time for %zd airports: %d seconds.\n", static_cast<std::ptrdiff_t>(times.size()),
              static_cast<int>((xtim_class::microsecs() - start) / 1000000));
  // With no airport tested this prints 0 and avoids dividing by zero.
  std::printf("Avg time: %d\n", times.empty() ? 0 : static_cast<int>(total / static_cast<std::int64_t>(times.size())));
  // Slowest first; each time carries its airport index, so the pairing survives the sort.
  std::sort(times.begin(), times.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t k = 0; k < times.size() && k < slowest_shown; ++k) {
    const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(times[k].second)];
    std::printf("%d usec: %s (%s)\n", static_cast<int>(times[k].first), a.name.c_str(), a.icao);
  }
}
