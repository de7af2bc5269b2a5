// Feeds arbitrary bytes to the rendering settings reader as
// "Resources/settings.txt". A broken file ends the program there, which the
// target sees as the fatal alert it catches.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "render/ren_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_install::get().put("Resources/settings.txt", data, size);
  try {
    REN_init_settings();
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
