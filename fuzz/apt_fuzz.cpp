// Feeds arbitrary bytes to the airport file reader, the repair pass that
// runs once a load has read every file, and the on-demand readers of each
// airport's layout, flows and taxi routes.
#include <unistd.h>

#include <cstdint>
#include <set>
#include <vector>

#include "apt/apt_flows.h"
#include "apt/apt_layout.h"
#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "apt/apt_taxi_routes.h"
#include "utl/xmap.h"
#include "fuzz_input.h"
#include "fuzz_install.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  static const char* const path = "Custom Scenery/f/Earth nav data/apt.dat";
  fuzz_install::get().put(path, data, size);
  xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE)));
  std::set<std::int32_t> seen_keys;
  vec_apt.clear();
  try {
    if (IO_apt(path, seen_keys) != 0) IO_apt_fix_broken();
  } catch (const fuzz_fatal_alert&) {
  }
  for (int i = 0; i < static_cast<int>(vec_apt.size()); ++i) {
    try {
      vec_apt_more more;
      IO_apt_more(i, more);
    } catch (const fuzz_fatal_alert&) {
    }
    std::vector<vec_apt_more_atc> flows;
    IO_apt_more_atc(i, flows);
    ATCNetwork net;
    IO_apt_more_taxi_route(i, net);
  }
  vec_apt.clear();
  return 0;
}
