// Feeds arbitrary bytes to the object string definition reader as a ".str"
// file of a custom scenery package; the package holds one object, "tri.obj",
// for its lines to find.
#include "fuzz_art_package.h"
#include "fuzz_input.h"
#include "fuzz_strict_ub.h"
#include "scenery/apt_obj_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_art_package_ready();
  const std::string path = std::string(fuzz_package) + "x.str";
  fuzz_install::get().put(path, data, size);
  fuzz_resource_sink sink;
  REN_obj_string_def def;
  try {
    REN_read_obj_string(-123, 47, path, def, &sink);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
