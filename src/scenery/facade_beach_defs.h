#pragma once
// Facade and beach definitions: what their readers fill and their builders
// and the tile's queues read. Both are read-only once loaded.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dsf/art_asset.h"
#include "files/model_set.h"
#include "render/ren_std_shader_block.h"
#include "shaders/std_shader.h"
#include "utl/tile_spelling.h"

class REN_resource_mgr;
class xmap_class;
struct obj_mod_struct;

// One wall kind of a panel facade: texture pieces across (left, center,
// right in that order) and up (bottom, middle, top), as texture fractions.
struct FacadeWall_t {
  float min_width = 0, max_width = 0;
  double min_heading = 0, max_heading = 0;
  double scale_x = 0, scale_y = 0;  // metres one whole texture covers
  float basement_depth = 0;         // texture fraction below the base
  double roof_slope = 0;            // degrees; 0 upright
  std::vector<std::pair<float, float>> s_pieces;
  int left_count = 0, center_count = 0, right_count = 0;
  std::vector<std::pair<float, float>> t_pieces;
  int bottom_count = 0, middle_count = 0, top_count = 0;
};

struct FacadeLOD_t {
  float near = 0, far = 0;
  std::vector<FacadeWall_t> walls;
  std::vector<double> roof_s, roof_t;
  float roof_s1 = 0, roof_t1 = 0, roof_s2 = 0, roof_t2 = 0;
  float roof_len_s1 = 0, roof_len_t1 = 0, roof_len_s2 = 0, roof_len_t2 = 0;
  bool has_roof = false;
};

// One wall segment of a template facade: triangle lists of 8 floats a
// vertex (x metres in from the wall line, y 0 base to 1 top, z 1 at the
// segment's start to 0 at its end), one per level of detail.
struct REN_facade_template_t {
  struct obj {
    int obj_index = 0;
    int graded = 0;
    float x = 0, y = 0, z = 0, heading = 0;
  };
  std::vector<obj> attached;
  std::vector<std::vector<float>> meshes;
  std::vector<std::pair<int, float>> mesh_lods;  // near, far per mesh
  float depth_scale = 1.0f;
  float height = 0;
  float width = 0;
  int subdivisions = 1;

  // Reads the MESH / VERTEX / IDX lines after a SEGMENT line and
  // normalises them; stops at the first other line. False (logged) when a
  // line or the segment cannot be used.
  bool read_inline(xmap_class& scanner);

  // Extrusion volumes: 12 floats per cross-section (base bottom, offset
  // bottom, offset top, base top).
  void make_extrude_vol_linear(const float a[3], const float b[3], const float up[3], float k_start, float k_end,
                               std::vector<float>& volume) const;
  void make_extrude_vol_bezier(const float p0[3], const float c1[3], const float c2[3], const float p3[3],
                               const float up[3], float k_start, float k_end, int sections, float t0, float t1,
                               std::vector<float>& volume) const;
};

class REN_extrude_patch;
class REN_extrude_object;
// Bends the template's meshes of near distance lod into volume and emits
// them; places its attached objects when objects is given. c1 and c2 are
// null for a straight piece.
void extrude_to_volume_linear(const REN_facade_template_t& t, REN_extrude_patch* patch, REN_extrude_object* objects,
                              int terrain, int lod, int segments, const std::vector<float>& volume, const float p0[3],
                              const float* c1, const float* c2, const float p3[3], const float up[3],
                              const std::vector<asset_range>& ranges, const std::vector<obj_mod_struct*>& models);

struct REN_facade_wall_t {
  float min_width = 0, max_width = 0;
  double min_heading = 0, max_heading = 0;
  std::vector<UTL_spelling_t> spellings;  // narrowest first after reading
};

struct REN_facade_floor_t {
  std::string name;
  std::vector<REN_facade_template_t> segments;
  std::vector<REN_facade_template_t> curved_segments;
  std::vector<int> lod_starts;
  std::vector<float> roof_heights;
  int two_sided_roof = 0;
  int hard_roof_surface = 0;
  std::vector<REN_facade_wall_t> walls;
};

struct REN_facade_tower_t {
  asset_range tower;
  asset_range base;
  std::vector<float> test_points;  // pairs of offsets, metres
};

struct REN_facade_scraper_t {
  std::vector<obj_mod_struct*> models;
  std::vector<REN_facade_tower_t> towers;
  float min_height = 0, max_height = 0, height_step = 0;
  int facade_floors = 0;
};

// One facade definition file, shared by every tile naming it through the
// art-asset cache. The reading constructor throws facade_load_error when
// the file cannot be used (logged first); nothing is cached then.
struct REN_facade : UTL_art_asset<REN_facade, REN_resource_mgr> {
  struct robj {
    float x = 0, y = 0;
    int obj_index = 0;
  };

  REN_facade() = default;
  REN_facade(int lon, int lat, const std::string& path, REN_resource_mgr* mgr);

  // The roof has a texture of its own and so its own draw layer.
  int has_roof = 0;
  bool is_v1000 = false;
  OGL_std_shader wall_shader;
  OGL_std_shader roof_shader;
  bool ring = true;
  bool graded = false;
  std::vector<FacadeLOD_t> lods;
  int hard_roof_surface = 0;
  int hard_wall_surface = 0;
  bool doubled = false;
  std::list<REN_facade_floor_t> floors;
  std::vector<asset_range> obj_ranges;
  std::vector<obj_mod_struct*> models;
  float roof_scale = 1.0f;
  std::vector<robj> roof_objs;
  std::vector<REN_facade_scraper_t> scrapers;
};

struct facade_load_error {};

// A beach texture rectangle; s1 lies at the end of its slot along the
// coast, s2 at its start; t1 minus edge, t2 coastline, t3 plus edge.
struct BeachTile_t {
  float s1 = 0, s2 = 0, t1 = 0, t2 = 0, t3 = 0;
};

struct BeachDef_t {
  using tile_map = std::multimap<std::uint32_t, BeachTile_t>;
  REN_multi_shader shader;
  float size_x = 1.0f;  // metres the whole texture covers along the coast
  float size_y = 1.0f;  // and across it
  tile_map tiles;            // by kind
  tile_map trans_left;       // end caps: (next kind << 16) | kind
  tile_map trans_right;      // start caps: (previous kind << 16) | kind
  tile_map trans_left_any;   // by kind
  tile_map trans_right_any;  // by kind
  std::map<int, float> tile_length, width_plus, width_minus;
};

// Placements the tile reader files into the tile's cells for the builders.
// Positions are fractions of the tile's span from its west and south edges,
// times 4294967295.
struct facade_placement {
  std::uint16_t def_index;
  // Low 3 bits: values stored per point (2 u, v; 3 with a wall choice;
  // 4 curved; 6 curved with wall choices). High 13 bits: the floor code.
  std::uint16_t stride_floors = 0;
  std::vector<std::uint32_t> coords;  // per point: lon_frac, lat_frac, then the stride's extra values
};
inline constexpr std::uint32_t beach_closed_bit = 0x80000000u;
struct beach_placement {
  std::uint32_t def_closed;           // definition index; beach_closed_bit: the beach runs round the ring
  std::vector<std::uint32_t> coords;  // lon_frac, lat_frac pairs
  std::vector<std::uint8_t> kinds;    // one beach kind per point
  float centre_lon = 0.0f;            // degrees: the points' mean once the polygon ends
  float centre_lat = 0.0f;
};
