// Feeds arbitrary bytes to the flight-plan file reader.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "sim/fms_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  const std::string path = fms_plans_path + "fuzz.fms";
  fuzz_install::get().put(path, data, size);
  try {
    xfms[0].io_a_plan(0, path);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
