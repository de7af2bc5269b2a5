// Feeds arbitrary bytes to the painted line definition reader as a ".lin"
// file of a custom scenery package.
#include "fuzz_art_package.h"
#include "fuzz_input.h"
#include "fuzz_strict_ub.h"
#include "scenery/apt_line_paint.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_art_package_ready();
  const std::string path = std::string(fuzz_package) + "x.lin";
  fuzz_install::get().put(path, data, size);
  fuzz_resource_sink sink;
  REN_line_paint_def def;
  try {
    REN_read_line_paint(-123, 47, path, def, &sink);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
