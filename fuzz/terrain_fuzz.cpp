// Feeds arbitrary bytes to the terrain definition reader as a ".ter" file
// of a custom scenery package, or (first byte odd) to the decal library
// reader as the ".dcl" file a definition names. Every texture the read made
// is let go afterwards.
#include "fuzz_art_package.h"
#include "fuzz_input.h"
#include "fuzz_strict_ub.h"
#include "render/ren_decal_params.h"
#include "render/ren_terrain_def.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_art_package_ready();
  if (size < 1) return 0;
  const bool decals = data[0] & 1;
  const std::string path = std::string(fuzz_package) + (decals ? "terrain/decals/x.dcl" : "terrain/x.ter");
  fuzz_install::get().put(path, data + 1, size - 1);
  fuzz_resource_sink sink;
  terrain_info_struct info;
  try {
    if (decals)
      REN_read_decal_library(-123, 47, path, &info.decal1, 2, &info.alpha, &sink);
    else
      io_read_terrain(-123, 47, path, info, &sink);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
