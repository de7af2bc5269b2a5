/*
 * Reads one binary tile of a scenery package, plain or packed as 7z, into a tile. read_DSF_file
 * maps the file, unpacks it to memory if needed, and lets DSFReadMem call the DSF_ callbacks over
 * the passes in dsf_passes. The callbacks share one DSF_LoadState, which gathers what is read. On
 * success its content is filed into the tile and handed over; on an error the state is cleaned up
 * and the result code tells the caller how the attempt ended.
 */
#include "dsf/io_dsf.h"

#include <cstdlib>
#include <fstream>

#include "dsf/dsf_definitions.h"
#include "dsf/dsf_lib.h"
#include "dsf/dsf_load_state.h"
#include "dsf/dsf_objects.h"
#include "dsf/dsf_patch_insert.h"
#include "dsf/dsf_patch_vertices.h"
#include "dsf/dsf_patches.h"
#include "dsf/dsf_polygons.h"
#include "dsf/dsf_properties.h"
#include "dsf/dsf_segments.h"
#include "files/archive_7z.h"
#include "files/scenery_errors.h"
#include "files/tile_path.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tiles/ren_degree.h"
#include "utl/xmap.h"

namespace {

// Properties, definitions, rasters, and counting the terrain and roads;
// then building terrain and roads and placing polygons and objects. The
// checksum is never checked at load.
constexpr int dsf_passes[3] = {0x8F, 0x3C, 0};

constexpr int planet_mars = 1;

// The members are filled by position, so this list must keep the order in which DSFCallbacks_t
// declares them.
DSFCallbacks_t tile_callbacks()
{
  return DSFCallbacks_t{DSF_NextPass,       DSF_AcceptTerrainDef, DSF_AcceptObjectDef, DSF_AcceptPolygonDef,
                        DSF_AcceptNetworkDef, DSF_AcceptRasterDef, DSF_AcceptProperty, DSF_BeginPatch,
                        DSF_BeginPrimitive, DSF_AddPatchVertex,   DSF_EndPrimitive,    DSF_EndPatch,
                        DSF_AddObject,      DSF_BeginSegment,     DSF_AddSegmentShapePoint, DSF_EndSegment,
                        DSF_BeginPolygon,   DSF_BeginPolygonWinding, DSF_AddPolygonPoint, DSF_EndPolygonWinding,
                        DSF_EndPolygon,     DSF_AddRasterdata};
}

// The range test guards the table lookup: a negative code, or one from dsf_ErrCount up, gets the
// fallback text.
const char* error_name(int err)
{
  return err >= 0 && err < dsf_ErrCount ? dsfErrorMessages[err] : "unknown error";
}

}  // namespace

int read_DSF_file(int lat, int lon, REN_degree* tile, const std::string& package)
{
  const std::uint64_t start = xtim_class::microsecs();
  DSFCallbacks_t callbacks = tile_callbacks();
  DSF_LoadState state;
  state.tile = tile;
  // A file that leaves out some of its bounds spans the tile there.
  state.west = lon, state.south = lat, state.east = lon + 1.0, state.north = lat + 1.0;
  DSF_CleanLoadState(&state);

  std::string name;
  return_latlon_str_dsf(lat, lon, &name);
  const std::string path =
      package + (tile->frame.planet == planet_mars ? "Mars nav data/" : "Earth nav data/") + name;

  xmap_class map(path);
  // A file that cannot be mapped counts as absent, so the package is passed over without a
  // message.
  if (map.begin == nullptr) return 0;

  DSF_CleanLoadState(&state);
  state.package_path = package;
  state.file_path = path;

  int err = dsf_ErrOK;
  const std::size_t size = static_cast<std::size_t>(map.end - map.begin);
  // The size is tested first so that the two signature bytes are read only when the file has them.
  if (size >= 3 && map.begin[0] == '7' && map.begin[1] == 'z') {
    // The unpacker takes the path, not the mapping, so the mapping is given up first; map.begin
    // must not be used after this.
    map.close();
    char* begin = nullptr;
    char* end = nullptr;
    if (p7z_to_mem(path, &begin, &end, dsf_MaxUnpackedSize) != 0) {
      err = dsf_ErrCouldNotOpenFile;
    } else {
      err = DSFReadMem(begin, end, &callbacks, dsf_passes, &state);
      // The unpacked bytes end here, before the state is filed into the tile, so nothing kept in
      // the state may still point into them.
      std::free(begin);
    }
  } else {
    err = DSFReadMem(map.begin, map.end, &callbacks, dsf_passes, &state);
  }

  if (err == dsf_ErrOK) {
    DSF_FileIntoTile(&state);
    xer << "DSF load time: " << (xtim_class::microsecs() - start) << " for file " << path << "(" << state.built_tris
        << " tris)\n";
    DSF_HandOverToTile(&state);
    // The overlay flag is read after the handover, so DSF_HandOverToTile must leave it as it was.
    return state.overlay != 0 ? 3 : 2;
  }
  xer << "DSF load failed, file=" << path << ", err=" << err << " (" << error_name(err) << ").\n";
  // A file the reader refused is damaged, not absent: its package hears of it.
  if (err != dsf_ErrCouldNotOpenFile)
    DSF_NonFatalError(path, "The tile is damaged (%s) and is not loaded.\n", error_name(err));
  DSF_CleanLoadStateFromError(&state);
  state.package_path.clear();
  // An open error returns 0, like a missing file; the other errors return 1.
  return err == dsf_ErrCouldNotOpenFile ? 0 : 1;
}
