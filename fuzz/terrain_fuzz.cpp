// Feeds arbitrary bytes to the terrain definition reader as a ".ter" file
// of a custom scenery package, or (first byte odd) to the decal library
// reader as the ".dcl" file a definition names. The package holds no images, so every image
// line takes the reader's missing-image path and no GL context is needed;
// every texture the read made is let go afterwards.
#include <cstdlib>

#include "files/scenery_packages.h"
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "render/ren_decal_params.h"
#include "render/ren_terrain_def.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "tiles/resource_mgr.h"

namespace {

constexpr const char* package = "Custom Scenery/P/";

class texture_sink : public REN_resource_mgr {
 public:
  void accum_cus_tex(TEX_obj*) override {}
  void accum_cus_obj(obj_mod_struct*) override {}
  void accum_cus_objs(const std::vector<obj_mod_struct*>&) override {}
};

void release_dynamic_textures()
{
  for (std::size_t i = tman_first_dynamic_slot; i < tman.slots.size(); ++i)
    while (TEX_obj* t = tman.slots[i]) t->release_kill();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  static const bool ready = [] {
    (void)fuzz_install::get();
    tman.TEX_init();
    // The built-in textures go at the orderly end in the program.
    std::atexit([] { tman.unload_numbered_textures(); });
    scenery_packages = {package};
    package_is_custom = {1};
    package_problems = {0};
    return true;
  }();
  (void)ready;
  if (size < 1) return 0;
  const bool decals = data[0] & 1;
  const std::string path = std::string(package) + (decals ? "terrain/decals/x.dcl" : "terrain/x.ter");
  fuzz_install::get().put(path, data + 1, size - 1);
  texture_sink sink;
  terrain_info_struct info;
  try {
    if (decals)
      REN_read_decal_library(-123, 47, path, &info.decal1, 2, &info.alpha, &sink);
    else
      io_read_terrain(-123, 47, path, info, &sink);
  } catch (const fuzz_fatal_alert&) {
  }
  release_dynamic_textures();
  return 0;
}
