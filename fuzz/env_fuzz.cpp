// Feeds arbitrary bytes to the older-format tile reader as the tile at
// 47 N, 123 W of a scenery package, and frees what it built, as the tile's
// own teardown does for a tile that was never finished.
#include <cstdlib>
#include <string>

#include "dsf/env_format.h"
#include "dsf/io_env.h"
#include "fuzz_input.h"
#include "fuzz_install.h"
#include "ogl/ogl_xdl.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_layer.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"

namespace {

constexpr int lat = 47, lon = -123;

// A land-use table naming every number the reader looks up.
std::string landuse_table()
{
  std::string t = "I\n3 version\n\nskipped\nskipped\nskipped\nskipped\n";
  for (int n = 0; n < 90; ++n) t += "use" + std::to_string(n) + "\t" + std::to_string(n) + " tex" + std::to_string(n) + "\n";
  return t;
}

void free_tile(REN_degree& tile)
{
  for (REN_layer* l = tile.layers; l != nullptr; l = l->next) {
    if (l->vertex_group != nullptr) xdl_finalize_group(l->vertex_group);
    l->vertex_group = nullptr;
  }
  tile.kill_layers();
  for (TEX_obj* t : tile.cus_textures) t->release_suspend();
  tile.cus_textures.clear();
  tman.purge_unused_texes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  static UTL_geoid region;
  static const bool ready = [] {
    const std::string table = landuse_table();
    fuzz_install::get().put("Resources/bitmaps/terrain/land_use.txt", reinterpret_cast<const uint8_t*>(table.data()),
                            table.size());
    if (tman.get_known_obj(3) == nullptr) tman.TEX_init();
    // The built-in textures go at the orderly end in the program.
    std::atexit([] { tman.unload_numbered_textures(); });
    region.planet = 0;
    region.radius = geoid_reference_radius;
    region.width = 3;
    region.height = 3;
    region.exec_shift(lon - 1, lat - 1, scenery_shift_explicit);
    return true;
  }();
  (void)ready;
  const std::string package = fuzz_install::get().root().string() + "/pkg/";
  fuzz_install::get().put("pkg/Earth nav data/" + env_relative_path(lat, lon), data, size);
  REN_degree tile;
  tile.place(region, lon, lat, 1, 1);
  try {
    read_ENV_file(lat, lon, &tile, package);
  } catch (const fuzz_fatal_alert&) {
  }
  free_tile(tile);
  return 0;
}
