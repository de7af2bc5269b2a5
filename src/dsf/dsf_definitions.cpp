/*
 * Takes the definition names of a tile as they are read, finds and loads the files behind them,
 * and appends the results to the tile. Placements name a definition by its number, so in pass 0
 * each name must leave its entry even when nothing loads: a kind and a first-to-end range for
 * objects and polygons, two layers for terrain, one road slot for networks. Later passes skip
 * these callbacks; the raster ones have no such test and match data to names by counting. Missing
 * or bad files are reported as non-fatal, and the tile goes on.
 */
#include "dsf/dsf_definitions.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dsf/dsf_lib.h"
#include "dsf/dsf_load_state.h"
#include "files/paths.h"
#include "files/resource_lookup.h"
#include "files/scenery_errors.h"
#include "obj/obj_registry.h"
#include "render/ren_terrain_def.h"
#include "render/ren_terrain_state.h"
#include "render/water_state.h"
#include "scenery/ag_read.h"
#include "scenery/ag_share.h"
#include "scenery/beach_read.h"
#include "scenery/facade_share.h"
#include "scenery/apt_draped_poly.h"
#include "scenery/apt_line_paint.h"
#include "scenery/apt_obj_string.h"
#include "scenery/forest_read.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_layer.h"
#include "utl/stats.h"

namespace {

// Binds one autogen definition file to the tile through the shared asset
// cache; a definition another tile read first gets this tile's own
// references on what it uses. False when it did not load (the caller says
// so; the tile goes on without it).
template <class Def>
bool bind_autogen_def(REN_degree* tile, const std::string& file, std::vector<Def*>& defs,
                      std::vector<safe_handle<Def>>& refs)
{
  Def* def = nullptr;
  bool shared = false;
  try {
    // Failure can come as a thrown string or as null; both become false with the tile's lists
    // untouched.
    def = UTL_art_asset<Def, REN_resource_mgr>::load(tile->lon, tile->lat, file, tile, &shared);
  } catch (const std::string&) {
    return false;
  }
  if (def == nullptr) return false;
  if (shared) AG_entity_share(*def, tile);
  // defs and refs grow together, so one index serves both. The handle is made before the release
  // so that the definition always has a holder.
  defs.push_back(def);
  refs.emplace_back(def);
  def->release();  // the handle holds the tile's reference
  return true;
}

// Resource kinds of the look-ups.
constexpr int res_polygon = 0;
constexpr int res_image = 1;
constexpr int res_terrain = 2;
constexpr int res_object = 3;
constexpr int res_network = 4;
constexpr int res_agpoint = 11;

constexpr const char* unknown_terrain_token = "unknown token";
// Replaces the unknown token, and by its .ter ending is then loaded as an ordinary terrain file.
constexpr const char* unknown_terrain_stand_in = "lib/terrain/rock_gray.ter";

// Texture flags of terrain images and their night-lit companions.
constexpr int terrain_image_flags = 0x426;
constexpr int terrain_lit_flags = 0x425;

// Vertex layout of terrain layers: position and normal, then 8 bytes per
// texture-coordinate pair and 4 per extra float.
constexpr int terrain_vertex_base = 48;
constexpr int image_vertex_size = 32;

// The reader hands ref back untyped; it must be the DSF_LoadState of the tile being read.
DSF_LoadState* state_of(void* ref) { return static_cast<DSF_LoadState*>(ref); }

bool ends_with_nocase(const std::string& s, const char* tail)
{
  const std::size_t n = std::strlen(tail);
  // The length test comes first, since a name shorter than the tail would put the start of the
  // comparison before the string.
  return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, tail) == 0;
}

void set_format(REN_layer* l, int surface, int size, int pairs, int extras)
{
  if (l == nullptr) return;
  l->mesh_format[dsf_fmt_surface] = surface;
  l->mesh_format[dsf_fmt_vertex_size] = size;
  l->mesh_format[dsf_fmt_tex_pairs] = pairs;
  l->mesh_format[dsf_fmt_extras] = extras;
}

// Files the terrain layers under one common key. Ownership of gs goes along with the call; it may
// be null, as for the virtual ortho terrains.
REN_layer* new_layer(REN_degree* tile, int num, std::unique_ptr<REN_graphstate> gs, bool force)
{
  return tile->UTIL_find_build_layer(num, dsf_terrain_layer_key, std::move(gs), nullptr, force);
}

// Both layers of a terrain definition file; false when the file is missing
// or unreadable (reported).
bool terrain_file_layers(DSF_LoadState* s, const std::string& name, REN_layer*& base, REN_layer*& over)
{
  REN_degree* tile = s->tile;
  std::string file;
  DSF_LocateResourcePrimary(tile->lon, tile->lat, res_terrain, name, s->package_path, true, file, 0);
  // base and over are not written until the file has been found and read, so on false the caller's
  // null pointers stand.
  if (file.empty()) {
    DSF_NonFatalError(s->file_path, "Unable to locate terrain definition %s\n", name.c_str());
    return false;
  }
  if (dsf_log_ter_load.value != 0.0f) xer << "Loading terrain: " << name << " with " << file << "\n";
  terrain_info_struct info;
  if (!io_read_terrain(tile->lon, tile->lat, file, info, tile)) {
    DSF_NonFatalError(s->file_path, "Unable to load terrain definition %s (%s)\n", name.c_str(), file.c_str());
    return false;
  }
  auto gs_base = std::make_unique<REN_graphstate_terrain>();
  auto gs_over = std::make_unique<REN_graphstate_terrain>();
  gs_base->set_for_terrain_def(info, 0);
  gs_over->set_for_terrain_def(info, 1);
  base = new_layer(tile, dsf_base_layer_num, std::move(gs_base), true);
  over = new_layer(tile, dsf_overlay_layer_num, std::move(gs_over), true);
  // An unprojected terrain carries one texture-coordinate pair in its vertices, a projected one
  // none; a border texture adds one to the overlay. Unprojected with a border gives 48 + 8 = 56
  // bytes for the base and 48 + 16 = 64 for the overlay.
  const int pairs = info.proj_type == proj_none ? 1 : 0;
  const int over_pairs = pairs + (info.border_tex != nullptr ? 1 : 0);
  set_format(base, info.surface_code, terrain_vertex_base + 8 * pairs, pairs, 0);
  set_format(over, info.surface_code, terrain_vertex_base + 8 * over_pairs, over_pairs, 0);
  return true;
}

// Both layers of an image used as terrain, with its night-lit image when
// one lies beside it.
bool terrain_image_layers(DSF_LoadState* s, const std::string& name, REN_layer*& base, REN_layer*& over)
{
  REN_degree* tile = s->tile;
  std::string file;
  DSF_LocateResourcePrimary(tile->lon, tile->lat, res_image, name, s->package_path, true, file, 0);
  if (file.empty()) {
    DSF_NonFatalError(s->file_path, "Unable to locate terrain definition %s\n", name.c_str());
    return false;
  }
  TEX_obj* image = tman.load_texture_obj(tex_fail_scene, terrain_image_flags, tex_load_async, file);
  tile->accum_cus_tex(image);
  TEX_obj* lit = nullptr;
  // The last four characters are taken as the extension: road.png leads to road_LIT.png. Shorter
  // names are skipped, because size() - 4 would wrap round. A missing night image is not reported
  // here, and lit stays null for the states below.
  if (name.size() >= 4) {
    const std::string lit_name = name.substr(0, name.size() - 4) + "_LIT.png";
    std::string lit_file;
    DSF_LocateResourcePrimary(tile->lon, tile->lat, res_image, lit_name, s->package_path, false, lit_file, 0);
    if (!lit_file.empty()) {
      lit = tman.load_texture_obj(tex_fail_scene, terrain_lit_flags, tex_load_async, lit_file);
      tile->accum_cus_tex(lit);
    }
  }
  auto gs_base = std::make_unique<REN_graphstate_terrain>();
  auto gs_over = std::make_unique<REN_graphstate_terrain>();
  gs_base->set_for_terrain(image, lit, nullptr, 0);
  gs_over->set_for_terrain(image, lit, nullptr, 1);
  base = new_layer(tile, dsf_base_layer_num, std::move(gs_base), true);
  over = new_layer(tile, dsf_overlay_layer_num, std::move(gs_over), true);
  set_format(base, ter_surface_ground, image_vertex_size, 1, 0);
  set_format(over, ter_surface_ground, image_vertex_size, 1, 0);
  return true;
}

// Ties a file extension to its kind and to the text reported when a file of that kind fails to
// load.
struct polygon_kind {
  const char* ext;
  int kind;
  const char* failure;
};
// A kind added here also needs its own branch in DSF_AcceptPolygonDef; without one its files are
// located and then only reported as failed.
const polygon_kind polygon_kinds[] = {
    {".fac", dsf_kind_facade, "Could not load facade!"},      {".for", dsf_kind_forest, "Could not load forest!"},
    {".bch", dsf_kind_beach, "Could not load beach!"},        {".str", dsf_kind_string, "Could not load obj string!"},
    {".lin", dsf_kind_line, "Could not load line paint!"},    {".pol", dsf_kind_draped, "Could not load draped poly!"},
    {".agb", dsf_kind_agblock, "Could not load ag block!"},   {".ags", dsf_kind_agstring, "Could not load ag string!"},
};

const char* polygon_failure(int kind)
{
  for (const polygon_kind& k : polygon_kinds)
    if (k.kind == kind) return k.failure;
  return "";
}

bool is_virtual_ortho(const std::string& name)
{
  for (const char* n :
       {"terrain_VirtualOrtho00", "terrain_VirtualOrtho01", "terrain_VirtualOrtho10", "terrain_VirtualOrtho11"})
    if (name == n) return true;
  return false;
}

}  // namespace

// Goes by the ending alone, ignoring case, and does not open the file: a/b.FAC gives
// dsf_kind_facade. An .agp file gives dsf_kind_none, as it is handled as an object definition and
// is not in the table.
int DSF_polygon_kind(const char* path)
{
  const std::string p = path;
  for (const polygon_kind& k : polygon_kinds)
    if (ends_with_nocase(p, k.ext)) return k.kind;
  return dsf_kind_none;
}

// A name appends two layers, base then overlay, so definition n owns entries 2n and 2n + 1 of
// terrain_layers, and slot_tris and slot_verts grow by two alongside. With 6 layers present the
// next definition is number 3 and gets entries 6 and 7.
void DSF_AcceptTerrainDef(const char* raw_name, void* ref)
{
  DSF_LoadState* s = state_of(ref);
  if (s->pass != 0) return;
  // Taken before the two layers are added at the end; after that it would be one too high.
  const int index = static_cast<int>(s->terrain_layers.size() / 2);
  std::string name = std::strcmp(raw_name, unknown_terrain_token) == 0 ? unknown_terrain_stand_in : raw_name;
  set_path_to_right_dirchars(name);
  s->slot_tris.insert(s->slot_tris.end(), {0, 0});
  s->slot_verts.insert(s->slot_verts.end(), {0, 0});

  REN_layer* base = nullptr;
  REN_layer* over = nullptr;
  if (name == "water" || name == "terrain_Water") {
    s->water_terrains.insert(index);
    base = new_layer(s->tile, dsf_base_layer_num, std::make_unique<REN_graphstate_water>(0), false);
    over = new_layer(s->tile, dsf_overlay_layer_num, std::make_unique<REN_graphstate_water>(0), false);
    set_format(base, ter_surface_water, terrain_vertex_base, 1, 0);
    set_format(over, ter_surface_water, terrain_vertex_base, 1, 0);
  } else if (is_virtual_ortho(name)) {
    // These get no graph state, and only the surface code of the format is set. They count as
    // water by surface but are not entered in water_terrains.
    base = new_layer(s->tile, dsf_base_layer_num, nullptr, false);
    over = new_layer(s->tile, dsf_overlay_layer_num, nullptr, false);
    if (base != nullptr) base->mesh_format[dsf_fmt_surface] = ter_surface_water;
    if (over != nullptr) over->mesh_format[dsf_fmt_surface] = ter_surface_water;
  } else if (ends_with_nocase(name, ".ter")) {
    // The result is not needed: a failure has been reported inside and leaves both layers null.
    terrain_file_layers(s, name, base, over);
  } else {
    terrain_image_layers(s, name, base, over);
  }
  // Null layers are stored too; skipping them would shift the numbers of all later definitions.
  s->terrain_layers.push_back(base);
  s->terrain_layers.push_back(over);
}

// The kind comes from the ending of the name in the tile, not from the files found for it. One
// name may lead to several files, and those that load take consecutive places in the tile's list,
// recorded as first to end, end excluded.
void DSF_AcceptObjectDef(const char* raw_name, void* ref)
{
  DSF_LoadState* s = state_of(ref);
  if (s->pass != 0) return;
  std::string name = raw_name;
  set_path_to_right_dirchars(name);
  REN_degree* tile = s->tile;
  int kind = dsf_kind_none;
  if (ends_with_nocase(name, ".obj")) kind = dsf_kind_object;
  if (ends_with_nocase(name, ".agp")) kind = dsf_kind_agpoint;
  s->object_kinds.push_back(kind);
  if (kind == dsf_kind_none) {
    // The placements of this index find no kind and are skipped.
    DSF_NonFatalError(s->file_path, "Illegal DSF point type %s: make sure your extension is .obj or .agp\n",
                      name.c_str());
    // Placeholders that keep object_first and object_end in step with object_kinds.
    s->object_first.push_back(0);
    s->object_end.push_back(0);
    return;
  }
  if (kind == dsf_kind_agpoint) {
    s->object_first.push_back(static_cast<int>(tile->ag_point_defs.size()));
    std::vector<std::string> files;
    DSF_LocateResourcePrimaryMultiple(tile->lon, tile->lat, res_agpoint, name, s->package_path, true, files);
    if (files.empty()) DSF_NonFatalError(s->file_path, "Unable to locate .agp: %s\n", name.c_str());
    for (const std::string& f : files)
      if (!bind_autogen_def(tile, f, tile->ag_point_defs, tile->ag_point_refs))
        DSF_NonFatalError(s->file_path, "Unable to load AG Point %s.\n", f.c_str());
    // Taken after loading, so files that failed shrink the range: 10 definitions before and 2 of 3
    // files loaded give 10 to 12. If none loads, first equals end.
    s->object_end.push_back(static_cast<int>(tile->ag_point_defs.size()));
    return;
  }
  s->object_first.push_back(static_cast<int>(tile->object_defs.size()));
  std::vector<std::string> files;
  DSF_LocateResourcePrimaryMultiple(tile->lon, tile->lat, res_object, name, s->package_path, true, files);
  if (files.empty()) DSF_NonFatalError(s->file_path, "Unable to locate object: %s\n", name.c_str());
  for (const std::string& f : files) {
    obj_mod_struct* obj = build_obs(f, 0, tex_load_async, tex_fail_scene, 16);
    if (obj == nullptr) {
      DSF_NonFatalError(s->file_path, "Unable to load object file: %s\n", f.c_str());
      // Nothing has been added yet, so a failed file leaves no gap between first and end.
      continue;
    }
    tile->object_defs.push_back(obj);
    tile->accum_cus_obj(obj);
  }
  s->object_end.push_back(static_cast<int>(tile->object_defs.size()));
}

// The look-up may answer one name with several files. The kind is taken from the first file found
// and rules for all of them; each kind has its own list in the tile, so first and end count within
// that list.
void DSF_AcceptPolygonDef(const char* raw_name, void* ref)
{
  DSF_LoadState* s = state_of(ref);
  if (s->pass != 0) return;
  std::string name = raw_name;
  set_path_to_right_dirchars(name);
  REN_degree* tile = s->tile;
  std::vector<std::string> files;
  DSF_LocateResourcePrimaryMultiple(tile->lon, tile->lat, res_polygon, name, s->package_path, true, files);
  const int kind = files.empty() ? dsf_kind_none : DSF_polygon_kind(files.front().c_str());
  if (files.empty())
    DSF_NonFatalError(s->file_path, "Could not locate facade/forest/beach %s\n", name.c_str());
  else if (kind == dsf_kind_none)
    DSF_NonFatalError(s->file_path, "Illegal DSF polygon type %s: make sure your extension is .fac, .for .bch str lin or pol\n",
                      name.c_str());
  // Stays 0 to 0, an empty range, when no file was found or the kind is unknown.
  int first = 0, end = 0;
  if (kind == dsf_kind_forest) {
    // Forests are read straight into the tile; each file of a library
    // entry is one candidate that a polygon may pick.
    first = static_cast<int>(tile->forest_defs.size());
    for (const std::string& f : files) {
      // The reader fills an entry already in place; on failure that entry is removed again, so the
      // range holds loaded forests only. The beach, draped, line and string branches work the same
      // way.
      tile->forest_defs.emplace_back();
      if (!io_read_forest(f, tile->forest_defs.back(), tile)) {
        tile->forest_defs.pop_back();
        DSF_NonFatalError(s->file_path, "%s %s\n", polygon_failure(kind), f.c_str());
      }
    }
    end = static_cast<int>(tile->forest_defs.size());
  } else if (kind == dsf_kind_facade) {
    first = static_cast<int>(tile->facade_defs.size());
    for (const std::string& f : files) {
      REN_facade* def = nullptr;
      bool shared = false;
      try {
        def = UTL_art_asset<REN_facade, REN_resource_mgr>::load(tile->lon, tile->lat, f, tile, &shared);
      } catch (const facade_load_error&) {
        def = nullptr;
      }
      if (def == nullptr) {
        DSF_NonFatalError(s->file_path, "%s %s\n", polygon_failure(kind), f.c_str());
        continue;
      }
      // A facade read for another tile holds that tile's references only.
      if (shared) REN_facade_share(*def, tile);
      tile->facade_defs.push_back(def);
      tile->facade_refs.push_back(def);
    }
    end = static_cast<int>(tile->facade_defs.size());
  } else if (kind == dsf_kind_beach) {
    first = static_cast<int>(tile->beach_defs.size());
    for (const std::string& f : files) {
      tile->beach_defs.emplace_back();
      if (!LoadBeachDef(tile->lon, tile->lat, f, tile->beach_defs.back(), tile)) {
        tile->beach_defs.pop_back();
        DSF_NonFatalError(s->file_path, "%s %s\n", polygon_failure(kind), f.c_str());
      }
    }
    end = static_cast<int>(tile->beach_defs.size());
  } else if (kind == dsf_kind_draped) {
    first = static_cast<int>(tile->draped_defs.size());
    for (const std::string& f : files) {
      tile->draped_defs.emplace_back();
      if (!REN_read_draped_poly(tile->lon, tile->lat, f, tile->draped_defs.back(), tile)) {
        tile->draped_defs.pop_back();
        DSF_NonFatalError(s->file_path, "%s %s\n", polygon_failure(kind), f.c_str());
      }
    }
    end = static_cast<int>(tile->draped_defs.size());
  } else if (kind == dsf_kind_agblock) {
    // bind_autogen_def adds to its lists only on success, so no entry has to be taken back here.
    first = static_cast<int>(tile->ag_block_defs.size());
    for (const std::string& f : files)
      if (!bind_autogen_def(tile, f, tile->ag_block_defs, tile->ag_block_refs))
        DSF_NonFatalError(s->file_path, "%s %s\n", polygon_failure(kind), f.c_str());
    end = static_cast<int>(tile->ag_block_defs.size());
  } else if (kind == dsf_kind_agstring) {
    first = static_cast<int>(tile->ag_string_defs.size());
    for (const std::string& f : files)
      if (!bind_autogen_def(tile, f, tile->ag_string_defs, tile->ag_string_refs))
        DSF_NonFatalError(s->file_path, "%s %s\n", polygon_failure(kind), f.c_str());
    end = static_cast<int>(tile->ag_string_defs.size());
  } else if (kind == dsf_kind_line) {
    first = static_cast<int>(tile->paint_defs.size());
    for (const std::string& f : files) {
      tile->paint_defs.emplace_back();
      if (!REN_read_line_paint(tile->lon, tile->lat, f, tile->paint_defs.back(), tile)) {
        tile->paint_defs.pop_back();
        DSF_NonFatalError(s->file_path, "%s %s\n", polygon_failure(kind), f.c_str());
      }
    }
    end = static_cast<int>(tile->paint_defs.size());
  } else if (kind == dsf_kind_string) {
    first = static_cast<int>(tile->string_defs.size());
    for (const std::string& f : files) {
      tile->string_defs.emplace_back();
      if (!REN_read_obj_string(tile->lon, tile->lat, f, tile->string_defs.back(), tile)) {
        tile->string_defs.pop_back();
        DSF_NonFatalError(s->file_path, "%s %s\n", polygon_failure(kind), f.c_str());
      }
    }
    end = static_cast<int>(tile->string_defs.size());
  } else if (kind != dsf_kind_none) {
    // The facade, beach and autogen readers are not part of the system yet:
    // every file of the definition is reported and its placements skipped.
    for (const std::string& f : files) DSF_NonFatalError(s->file_path, "%s %s\n", polygon_failure(kind), f.c_str());
  }
  // Reached whatever happened above, which keeps the three lists the same length and their indices
  // equal to the polygon definition's number.
  s->polygon_kinds.push_back(kind);
  s->polygon_first.push_back(first);
  s->polygon_end.push_back(end);
}

void DSF_AcceptNetworkDef(const char* raw_name, void* ref)
{
  DSF_LoadState* s = state_of(ref);
  if (s->pass != 0) return;
  std::string name = raw_name;
  set_path_to_right_dirchars(name);
  REN_degree* tile = s->tile;
  // The three lists grow before the file is looked for, so that a network's number finds its entry
  // in each even when the file is missing or bad.
  tile->road_grids.push_back(std::make_unique<road_grid>());
  tile->road_defs.emplace_back();
  tile->car_networks.emplace_back();
  s->has_roads = 1;
  std::string file;
  DSF_LocateResourcePrimary(tile->lon, tile->lat, res_network, name, s->package_path, true, file, 0);
  // A tile that names a definition it does not ship is a scenery error:
  // its roads stay without types and are not built.
  if (file.empty())
    DSF_NonFatalError(s->file_path, "Could not locate network defs %s\n", name.c_str());
  else if (!tile->road_defs.back().ReadFromDef(tile->lon, tile->lat, file.c_str(), tile))
    DSF_NonFatalError(s->file_path, "Could not load network def! %s\n", file.c_str());
}

void DSF_AcceptRasterDef(const char* name, void* ref)
{
  DSF_LoadState* s = state_of(ref);
  // Numbers are given in order of arrival, and other names use one up too: with elevation first,
  // another name second and bathymetry third, bathymetry_index becomes 2. A repeated name moves
  // the index to its last occurrence.
  if (std::strcmp(name, "elevation") == 0) s->elevation_index = s->raster_def_count;
  if (std::strcmp(name, "sea_level") == 0) s->sea_level_index = s->raster_def_count;
  if (std::strcmp(name, "bathymetry") == 0) s->bathymetry_index = s->raster_def_count;
  ++s->raster_def_count;
}

void DSF_AddRasterdata(DSFRasterHeader_t* header, void* data, void* ref)
{
  DSF_LoadState* s = state_of(ref);
  // Rasters must arrive in the order of their definitions, as n is compared with the indices kept
  // there. It is counted up before the size test so that a rejected raster does not shift those
  // after it.
  const int n = s->raster_data_count++;
  const auto* bytes = static_cast<const unsigned char*>(data);
  const int w = static_cast<int>(header->width), h = static_cast<int>(header->height);
  // A raster of no samples, or of more than an int can index, is unusable.
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > 0x3FFFFFFF) return;
  // Only the pointer is kept, so the caller's buffer must outlive the use of the raster. The
  // commas make the three assignments one statement under the if.
  if (n == s->bathymetry_index) s->bathymetry_data = bytes, s->bathymetry_w = w, s->bathymetry_h = h;
  if (n == s->sea_level_index) s->sea_level_data = bytes, s->sea_level_w = w, s->sea_level_h = h;
  if (n == s->elevation_index) s->elevation_data = bytes, s->elevation_w = w, s->elevation_h = h;
}
