// Feeds arbitrary bytes to the facade definition reader of both versions.
// A refused file throws facade_load_error, which is the normal outcome; a
// texture it cannot find ends the program by design, which the fuzz alert
// handler turns into an exception.
#include "fuzz_input.h"
#include "fuzz_strict_ub.h"
#include "fuzz_install.h"
#include "scenery/facade_beach_defs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  const std::string path = "facades/fuzz.fac";
  fuzz_install::get().put(path, data, size);
  try {
    REN_facade facade(0, 0, path, nullptr);
  } catch (const facade_load_error&) {
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
