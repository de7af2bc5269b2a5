// Feeds arbitrary bytes to the autogen definition readers: the first byte
// picks the kind (point, block or string), the rest is the file. A missing
// object or facade ends the program by design, which the fuzz alert
// handler turns into an exception.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "scenery/ag_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0) return 0;
  fuzz_throw_on_fatal_alerts();
  const int kind = data[0] % 3;
  const std::string path = kind == 0 ? "autogen/fuzz.agp" : kind == 1 ? "autogen/fuzz.agb" : "autogen/fuzz.ags";
  fuzz_install::get().put(path, data + 1, size - 1);
  try {
    if (kind == 0) {
      AG_point def;
      AG_read_point(0, 0, path, def, nullptr);
    } else if (kind == 1) {
      AG_block def;
      AG_read_block(0, 0, path, def, nullptr);
    } else {
      AG_string def;
      AG_read_string(0, 0, path, def, nullptr);
    }
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
