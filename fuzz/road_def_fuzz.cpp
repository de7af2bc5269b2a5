// Feeds arbitrary bytes to the road network definition reader. Every
// problem it meets is a logged scenery error or a refused definition; an
// alert that would end the program is turned into an exception.
#include "fuzz_input.h"
#include "fuzz_strict_ub.h"
#include "fuzz_install.h"
#include "scenery/road_def.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  const std::string path = "roads/fuzz.net";
  fuzz_install::get().put(path, data, size);
  try {
    RoadDef_t def;
    def.ReadFromDef(0, 0, path.c_str(), nullptr);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
