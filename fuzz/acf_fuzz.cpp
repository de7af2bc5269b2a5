// Feeds arbitrary bytes to the aircraft file reader as an aircraft file,
// through the whole read: header check, text or old binary body, and the
// completion steps (airfoils, objects and weapons it names are found
// nowhere in the empty install folder).
#include <memory>

#include "fuzz_input.h"
#include "fuzz_install.h"
#include "veh/veh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  static const char* const path = "Aircraft/f/f.acf";
  fuzz_install::get().put(path, data, size);
  auto design = std::make_unique<veh_class>();
  design->veh_clear(1);
  design->acf_path_rel = path;
  try {
    design->IO_veh(0);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
