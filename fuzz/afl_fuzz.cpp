// Feeds arbitrary bytes to the airfoil file reader. A file that cannot be
// flown is reported as a warning, so the read goes on past the report.
#include <memory>

#include "fuzz_input.h"
#include "fuzz_install.h"
#include "shell/alerts.h"
#include "veh/aifl_one_class.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  static const char* const path = "Airfoils/f.afl";
  fuzz_install::get().put(path, data, size);
  auto foil = std::make_unique<aifl_one_class>();
  try {
    foil->load_foil_with_path(path, t_warn);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
