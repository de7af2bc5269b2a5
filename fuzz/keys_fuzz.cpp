// Feeds arbitrary bytes to the key binding file reader as "Zarvex Keys.prf":
// the default bindings first, then the file's lines over them.
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "input/keys.h"
#include "shell/shared_constants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_install::get().put(prefs_path + key_file_name, data, size);
  try {
    keys.keys_io(0);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
