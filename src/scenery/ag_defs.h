#pragma once
// Autogen definitions: a texture cut into tiles, each tile carrying the
// objects, facades, single trees and lines of trees that stand on it. Three
// file kinds share the records and the common keywords (ag_read.h): points
// (".agp", one tile placed at a spot), blocks (".agb", a grid of tiles and
// spellings that fill a rectangle) and strings (".ags", tiles laid along
// polygon sides, with corners and cut-off points). A definition is read
// once by its constructor through the asset cache and is read-only after.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dsf/art_asset.h"
#include "files/model_set.h"
#include "render/ren_std_shader_block.h"
#include "scenery/forest_ag_defs.h"
#include "utl/stats.h"
#include "utl/tile_spelling.h"

struct obj_mod_struct;
struct REN_facade;
class REN_resource_mgr;

// The initial tile_lod of every new definition, "ag/default_tile_lod".
extern UTL_stat g_def_tile_lod;

// The draw layer autogen lands in unless "LAYER_GROUP" says otherwise.
inline constexpr int ag_default_layer = 1940;

// One "OBJ_DRAPED" or "OBJ_GRADED" line; obj_index counts OBJECT lines and
// was checked against them when read.
struct AG_obj {
  int obj_index = 0;
  int graded = 0;
  float s = 0, t = 0;  // fractions of the texture
  float heading = 0;   // degrees
};
// One "TREE" line: forest_layer is a position in the forest's layers.
struct AG_tree {
  int forest_layer = 0;
  float s = 0, t = 0;
  float heading = 0;
  float width = 0;  // metres; 0 lets the placement choose
};
struct AG_tree_line {
  int forest_layer = 0;
  float s1 = 0, t1 = 0, s2 = 0, t2 = 0;
};
// One "FAC" or "FAC_WALLS" footprint: s t pairs, and a wall choice per
// point for "FAC_WALLS".
struct AG_facade {
  int facade_index = 0;
  int floors = 0;
  std::vector<float> points;
  std::vector<int> walls;
};

// One rectangle of the texture. Tile-frame positions are metres from the
// corner that the rotation (quarter turns 0 to 3) puts at the origin.
struct AG_tile {
  float width = 0, depth = 0;  // metres
  float s1 = 0, t1 = 0, s2 = 0, t2 = 0;
  float ground_s = 0, ground_t = 0;
  float anchor_x = 0, anchor_z = 0;
  int rotation = 0;
  std::vector<float> crop_poly;  // x z pairs in the tile frame; empty = no crop
  std::vector<AG_obj> obj_list;
  std::vector<AG_tree> tree_list;
  std::vector<AG_tree_line> tree_line_list;
  std::vector<AG_facade> facade_list;
};

struct AG_entity {
  AG_entity();
  // Gives back the facade references; defined where REN_facade is known.
  ~AG_entity();
  AG_entity(const AG_entity&) = delete;
  AG_entity& operator=(const AG_entity&) = delete;

  std::vector<obj_mod_struct*> objects;  // not owned: the resource manager keeps them
  std::vector<asset_range> object_ranges;  // one per "OBJECT" line, empty when not found
  std::vector<safe_handle<REN_facade>> facades;  // one reference each, one texture for all
  forest_info_struct forest;               // from "VEGETATION"
  REN_multi_shader shader;
  // Sines of the slope limits of "SLOPE_LIMIT": [0] across x, [1] across z.
  std::array<float, 2> slope_min = {-1.0f, -1.0f};
  std::array<float, 2> slope_max = {1.0f, 1.0f};
  bool has_slope_limit = false;
  float tile_lod;
  int show_tiles = 1;
  int layer = ag_default_layer;
};

// A tile of a string, with its cut-off points along the string.
struct AG_string_tile : AG_tile {
  float sensor_l_x = 0, sensor_l_z = 0;
  int sensor_l = 0;
  float sensor_r_x = 0, sensor_r_z = 0;
  int sensor_r = 0;
  // Three-piece corners pivot here; 0 until a pivot line sets them.
  float pivot_lead_x = 0, pivot_lead_z = 0;
  float pivot_trail_x = 0, pivot_trail_z = 0;
  std::vector<float> stop_points;  // x z pairs

  // The length along the string that may not be cut away.
  float get_non_slop_width() const;
  // The smallest stop position, 0 without stop points.
  float get_trailing_slop() const;
  // Keeps only the part of crop_poly with x at most x0.
  void crop_leading_side(float x0);
};

struct AG_string_corner {
  float min_angle = 0, max_angle = 0;
  std::array<int, 3> corner_tiles = {0, 0, 0};
};

// The definitions; the default constructors make an empty definition for
// code that fills one itself. The file constructors throw the path when
// the file cannot be read.
struct AG_point : AG_entity, UTL_art_asset<AG_point, REN_resource_mgr> {
  AG_point() = default;
  AG_point(int lon, int lat, const std::string& path, REN_resource_mgr* mgr);
  std::vector<AG_tile> tiles;
};

struct AG_block : AG_entity, UTL_art_asset<AG_block, REN_resource_mgr> {
  AG_block() = default;
  AG_block(int lon, int lat, const std::string& path, REN_resource_mgr* mgr);
  std::vector<float> widths_h, widths_v;  // metres per interval
  std::vector<float> cuts_h, cuts_v;      // texture fractions
  std::vector<float> slops_h, slops_v;    // per interval, metres that may go
  std::vector<std::vector<UTL_spelling_slop_t>> spellings_s, spellings_t;
  int crop = 0;
  std::vector<AG_tile> tiles;  // row after row
  std::array<float, 4> edge_min = {5.5f, 5.5f, 5.5f, 5.5f};
  std::array<float, 4> edge_best = {1.5f, 1.5f, 1.5f, 1.5f};
  std::array<float, 4> edge_max = {0.5f, 0.5f, 0.5f, 0.5f};
};

struct AG_string : AG_entity, UTL_art_asset<AG_string, REN_resource_mgr> {
  AG_string() = default;
  AG_string(int lon, int lat, const std::string& path, REN_resource_mgr* mgr);
  float max_depth = 0;
  std::array<float, 2> crease_cos = {0.8660254f, 0.8660254f};  // left turns, right turns
  int fill_layer = -1;
  std::vector<AG_string_tile> tiles;
  std::vector<AG_string_corner> corners;
  std::vector<UTL_spelling_slop_t> spellings;  // shortest min_len first
  std::vector<std::uint8_t> caps;

  // A corner whose angle range (degrees, right turns positive, ends
  // included) holds angle, drawn from the matching ones by seed; the
  // number of corners when none fits.
  std::size_t pick_corner(float angle, int seed) const;
};
