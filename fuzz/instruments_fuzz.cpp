// Feeds arbitrary bytes to the stand-alone instruments file reader, which
// moves instrument lists between aircraft.
#include <vector>

#include "fuzz_input.h"
#include "fuzz_install.h"
#include "panel/generic_instruments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  const std::string path = "Output/instruments/fuzz.txt";
  fuzz_install::get().put(path, data, size);
  std::vector<veh_panl_class> panel;
  try {
    import_generic(path, panel);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
