// Feeds arbitrary bytes to the land-use table of the older scenery tiles,
// read afresh for each input (the program reads it once per run).
#include "dsf/env_landuse.h"
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "shell/shared_constants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_install::get().put(bmp_path + "terrain/land_use.txt", data, size);
  static env_landuse_table* table = nullptr;
  try {
    if (table) {
      table->landuse_path.clear();
      table->landuse_rank.clear();
      table->land_use_inited = false;
    }
    table = &env_landuse();
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
