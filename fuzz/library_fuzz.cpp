// Feeds arbitrary bytes to the scenery library file reader of one package,
// and empties the library again.
#include "files/library.h"
#include "files/library_file.h"
#include "files/scenery_packages.h"
#include "fuzz_input.h"
#include "fuzz_install.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  if (scenery_packages.empty()) {
    scenery_packages.push_back("Custom Scenery/fuzz/");
    package_is_custom.push_back(1);
    package_problems.push_back(0);
  }
  fuzz_install::get().put("Custom Scenery/fuzz/library.txt", data, size);
  try {
    DSF_ReadLibraryFile(0);
  } catch (const fuzz_fatal_alert&) {
  }
  DSF_ClearLibrary();
  return 0;
}
