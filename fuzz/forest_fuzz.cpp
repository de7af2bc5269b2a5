// Feeds arbitrary bytes to the forest definition reader. A texture it
// cannot find ends the program by design, which the fuzz alert handler
// turns into an exception.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "scenery/forest_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  const std::string path = "forests/fuzz.for";
  fuzz_install::get().put(path, data, size);
  try {
    forest_info_struct info;
    io_read_forest(path, info, nullptr);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
