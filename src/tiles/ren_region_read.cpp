// Filling one tile from the scenery packages, and the one-per-run warnings
// about scenery that should be installed but is not.
#include <cstdint>
#include <string>

#include "dsf/io_def.h"
#include "dsf/io_dsf.h"
#include "dsf/io_env.h"
#include "files/scenery_packages.h"
#include "files/tile_path.h"
#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "tiles/ren_tile_readers.h"
#include "utl/geoid.h"
#include "utl/translate.h"
#include "utl/translate_sub.h"
#include "utl/xmap.h"

// Fills one tile by asking the readers for it package by package until one reports a complete
// tile, and lays default terrain when none does. The result code steers the walk: complete ends
// it, while an overlay or a failure lets it go on. If files were wanted, none was complete and the
// warning setting is on, the tile is looked up in a map of cells that should have scenery, loaded
// at first need. The loaded and alerted flags last for the whole run, so at most one alert comes
// from here.
REN_tile_readers ren_tile_readers = {read_DSF_file, read_ENV_file, make_DEF_file};

namespace {

// Tile reader results.
constexpr int tile_no_file = 0;
constexpr int tile_failed = 1;
constexpr int tile_complete = 2;
constexpr int tile_overlay = 3;

// The scenery-file map: one byte per one-degree cell, 360 columns of 180
// cells, column by longitude; non-zero where a complete installation has a
// scenery file.
constexpr int map_cells = 360 * 180;
constexpr int binary_header = 10000;
constexpr int map_versions[] = {860, 0};
const std::string map_file = rsrc_path + "dsf_files";

// Touched only by read_degree, which never runs twice at once.
std::uint8_t should_have_dsf[map_cells];
bool loaded = false;
bool alerted = false;

void log_failure(const char* kind, const REN_degree& tile, const std::string& package)
{
  xer_write(std::string("WARNING: got error on ") + kind + " load for scenery file " + std::to_string(tile.lat) +
            "," + std::to_string(tile.lon) + "," + package + "\n");
}

void load_map()
{
  // Set before the read, so a missing or short map is not tried again for each later tile.
  loaded = true;
  xmap_class file(map_file);
  if (file.check_file(binary_header, map_versions) &&
      file.end - file.cur >= static_cast<long>(sizeof should_have_dsf)) {
    file.read_n_rev(should_have_dsf, sizeof should_have_dsf);
    return;
  }
  // Also silences check_missing_scenery, which has no map to judge by from here on.
  alerted = true;
  MACIBM_alert(0, "I could not find the scenery-file map!",
               "I can continue flying, but I can not be sure you have your scenery properly installed!",
               "Run the scenery installer again to bring your installation up to date.", "", t_warn);
}

void check_missing_scenery(const REN_degree& tile)
{
  if (!loaded) load_map();
  // Latitude 47, longitude -122 gives 58 * 180 + 137 = 10577.
  const int cell = (tile.lon + 180) * 180 + (tile.lat + 90);
  if (cell < 0 || cell >= map_cells || !should_have_dsf[cell] || alerted) return;
  alerted = true;
  std::string path;
  return_latlon_str_dsf(tile.lat, tile.lon, &path);
  MACIBM_alert(0,
               UTL_translate_string("I found an area with no scenery installed! You will see nothing but water "
                                    "around the airports since no scenery is installed for this area!"),
               UTL_translate_string("Install the scenery for this area from your scenery discs, or fly back to "
                                    "the default airport, where scenery is always installed."),
               UTL_translate_string("Turn this warning off in the 'Operations and Warnings' screen in the "
                                    "'Settings' menu to discontinue this warning."),
               UTL_string_sub(UTL_translate_string("The missing file is %1:file%."), path), t_warn);
}

}  // namespace

void read_degree(REN_degree* tile)
{
  // When false, no package is asked: the tile gets default terrain and no warning.
  const bool wanted = geoid.want_files_for_region();
  bool complete = false;
  if (wanted) {
    int result = tile_no_file;
    for (const std::string& package : scenery_packages) {
      result = ren_tile_readers.read_dsf(tile->lat, tile->lon, tile, package);
      if (result == tile_failed) log_failure("DSF", *tile, package);
      // A DSF that failed or was not found gives the ENV of the same package its chance; an
      // overlay counts as found, so the ENV is skipped.
      if (result != tile_complete && result != tile_overlay) {
        result = ren_tile_readers.read_env(tile->lat, tile->lon, tile, package);
        if (result == tile_failed) log_failure("ENV", *tile, package);
      }
      // Package order is priority: the first complete tile hides all later packages, while after
      // an overlay the walk goes on to look for the terrain beneath it.
      if (result == tile_complete) break;
      if (result == tile_overlay) result = tile_no_file;
    }
    complete = result == tile_complete;
  }
  if (!complete) {
    // Overlays already read stay: the default terrain goes under them.
    ren_tile_readers.make_def(tile->lat, tile->lon, tile);
    if (wanted && stg.warn_scene) check_missing_scenery(*tile);
  }
  tile->has_scenery_file = complete ? 1 : 0;
  tile->files_wanted = wanted ? 1 : 0;
  tile->finish();
}
