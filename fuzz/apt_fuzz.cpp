// Feeds arbitrary bytes to the airport file reader, then the repair pass
// that runs once a load has read every file.
#include <cstdint>
#include <set>

#include "apt/apt_reader.h"
#include "apt/apt_tables.h"
#include "fuzz_input.h"
#include "fuzz_install.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  static const char* const path = "Custom Scenery/f/Earth nav data/apt.dat";
  fuzz_install::get().put(path, data, size);
  std::set<std::int32_t> seen_keys;
  vec_apt.clear();
  try {
    if (IO_apt(path, seen_keys) != 0) IO_apt_fix_broken();
  } catch (const fuzz_fatal_alert&) {
  }
  vec_apt.clear();
  return 0;
}
