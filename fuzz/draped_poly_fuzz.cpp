// Feeds arbitrary bytes to the draped polygon definition reader as a ".pol"
// file of a custom scenery package.
#include "fuzz_art_package.h"
#include "fuzz_input.h"
#include "fuzz_strict_ub.h"
#include "scenery/apt_draped_poly.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_art_package_ready();
  const std::string path = std::string(fuzz_package) + "x.pol";
  fuzz_install::get().put(path, data, size);
  fuzz_resource_sink sink;
  REN_draped_poly_def def;
  try {
    REN_read_draped_poly(-123, 47, path, def, &sink);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
