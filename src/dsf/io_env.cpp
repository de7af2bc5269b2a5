/*
 * Reads one tile of the older scenery format. read_ENV_file checks the file header, decodes the
 * terrain grid and the tail that follows it, and then builds the tile in a fixed order: objects,
 * roads and custom textures, then normals and edges, texture quads, patches and the last road
 * step. For planet 1 the tail, objects, roads and custom textures are left out.
 */
#include "dsf/io_env.h"

#include <string>

#include "dsf/env_format.h"
#include "dsf/env_grid.h"
#include "dsf/env_landuse.h"
#include "dsf/env_layers.h"
#include "dsf/env_objects.h"
#include "dsf/env_patches.h"
#include "dsf/env_roads.h"
#include "files/scenery_errors.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "utl/file_header.h"
#include "utl/xmap.h"

namespace {

// The texture manager's built-in texture that terrain draws as water.
constexpr int water_tex_slot = 3;

std::string planet_folder(int planet) { return planet == 1 ? "Mars nav data/" : "Earth nav data/"; }

// Adapts the member function to a plain callback; the pointer must be the env_texturer that
// read_ENV_file passes along with it.
void assign_vertex(int i, int j, void* texturer) { static_cast<env_texturer*>(texturer)->assign_vertex(i, j); }

}  // namespace

int read_ENV_file(int lat, int lon, REN_degree* tile, const std::string& package)
{
  // Being static, these strings are shared by all calls, so two calls must not run at the same
  // time.
  static std::string env_file, env_path;
  const std::uint64_t start = xtim_class::microsecs();

  env_file = env_relative_path(lat, lon);
  const int planet = tile->frame.planet == 1 ? 1 : 0;
  env_path = package + planet_folder(planet) + env_file;

  xmap_class file(env_path);
  const int version = file.check_file(ouf_type_binary, env_versions);
  if (version == 0) return 0;

  env_landuse();
  env_texturer texturer(*tile, tman.get_known_obj(water_tex_slot));
  // Everything is decoded and checked before the tile changes, so a bad
  // file leaves it as it was for the next package.
  env_cursor in(file.cur, file.end, *file.begin == header_binary_apple);
  std::string why;
  env_tail tail;
  // Both readers advance the same cursor, so the grid must come before the tail. If the grid
  // fails, the tail is not tried and why holds the grid's reason.
  if (!env_read_grid(in, *tile, planet, &why) || (planet == 0 && !env_read_tail(in, version, lat, lon, tail, &why))) {
    DSF_NonFatalError(env_path, "%s The file is not used.", why.c_str());
    return 0;
  }

  tile->lowest_water = 0.0f;
  if (planet == 0) {
    env_place_objects(*tile, package, tail.objects);
    env_build_roads(*tile, tail);
    texturer.load_custom(package, tail.custom_tex);
  }
  env_normals_and_edges(*tile, assign_vertex, &texturer);
  // The quads come after the pass above, which hands the texturer its vertices through
  // assign_vertex; the patches then take the texturer's draw order.
  texturer.build_quads();
  env_build_patches(*tile, planet, texturer.draw_order(), texturer.water());
  if (planet == 0) env_finish_roads(*tile);

  xer_write("ENV load time: " + std::to_string(xtim_class::microsecs() - start) + " for file " + env_path + "\n");
  return 2;
}
