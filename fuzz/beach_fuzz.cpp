// Feeds arbitrary bytes to the beach definition reader as a ".bch" file of
// a custom scenery package. Every problem is a logged scenery error or a
// refused file; an alert that would end the program is turned into an
// exception.
#include "fuzz_art_package.h"
#include "fuzz_input.h"
#include "fuzz_strict_ub.h"
#include "scenery/beach_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_art_package_ready();
  const std::string path = std::string(fuzz_package) + "beaches/x.bch";
  fuzz_install::get().put(path, data, size);
  fuzz_resource_sink sink;
  BeachDef_t def;
  try {
    LoadBeachDef(-123, 47, path, def, &sink);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
