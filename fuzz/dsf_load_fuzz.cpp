// Feeds arbitrary bytes to the tile loader as the binary tile (or 7z archive
// of one) of a custom scenery package, read into a placed tile with the
// loader's own callbacks: terrain, roads, objects and polygons are built
// for real, so a coordinate the reader lets through that the builders
// cannot take shows under the sanitizers. The package holds no
// definitions; every definition the tile names is a logged scenery error.
#include <string>

#include "dsf/io_dsf.h"
#include "files/tile_path.h"
#include "fuzz_art_package.h"
#include "fuzz_input.h"
#include "fuzz_strict_ub.h"
#include "tiles/ren_degree.h"
#include "utl/geoid.h"
#include "utl/geoid_math.h"
#include "utl/scenery_shift.h"

namespace {

constexpr int tile_lon = -123;
constexpr int tile_lat = 47;

// A 3 x 3 degree region around the tile, on the reference planet.
const UTL_geoid& region_frame()
{
  static const UTL_geoid frame = [] {
    UTL_geoid g;
    g.radius = geoid_reference_radius;
    g.width = 3;
    g.height = 3;
    g.exec_shift(tile_lon - 1, tile_lat - 1, scenery_shift_explicit);
    return g;
  }();
  return frame;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_throw_on_fatal_alerts();
  fuzz_art_package_ready();
  std::string name;
  return_latlon_str_dsf(tile_lat, tile_lon, &name);
  fuzz_install::get().put(std::string(fuzz_package) + "Earth nav data/" + name, data, size);
  fuzz_resource_sink sink;
  REN_degree tile;
  tile.place(region_frame(), tile_lon, tile_lat, 1, 1);
  try {
    read_DSF_file(tile_lat, tile_lon, &tile, fuzz_package);
  } catch (const fuzz_fatal_alert&) {
  }
  return 0;
}
