// Feeds arbitrary bytes to the start-override file reader.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "prefs/goodway.h"
#include "shell/shared_constants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_install::get().put(prefs_path + "goodway.txt", data, size);
  try {
    goodway_apply();
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
