#pragma once
// Forest and autogen definitions and placements as a tile holds them, with
// the forest draw distances and the exclusion trimming. Forest files are
// read in forest_read.h and grown in ren_forest_extrude.h; the autogen
// definitions are in ag_defs.h.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TEX_obj;
class OGL_vertex_stream;
struct REN_layer;

// One tree picture of a forest's texture sheet. Texture values are
// fractions of the sheet; frequency is cumulative within the group.
struct tree_info_struct {
  float s1 = 0, offset = 0, s2 = 0, t1 = 0, t2 = 0;
  float aspect = 1;  // picture width over height
  float min_height = 0, max_height = 0;
  int quads = 1;
  float frequency = 0;
  std::string name;
  // The horizontal quad under the crown; only read when y_height > 0.
  float y_s1 = 0, y_t1 = 0, y_s2 = 0, y_t2 = 0, y_center_s = 0, y_center_t = 0;
  float y_width = 0, y_depth = 0, y_height = 0, y_rotation = 0;
};
struct tree_group_struct {
  float percentage = 100;  // cumulative within the layer
  std::vector<tree_info_struct> trees;
};
struct tree_layer_struct {
  std::vector<tree_group_struct> groups;
};

// Octaves of a forest noise field as (amplitude, cycles per metre) pairs.
using forest_noise_params = std::array<float, 8>;
inline constexpr forest_noise_params forest_noise_default = {1, 1, 0, 1, 0, 1, 0, 1};

struct forest_info_struct {
  std::map<int, int> layer_index;  // layer number in the file -> position in layers
  TEX_obj* texture = nullptr;
  std::vector<tree_layer_struct> layers;
  std::vector<int> skip_surface;  // 0: no trees on that surface code
  float lod = 20000;
  float spacing_x = 100, spacing_z = 100;
  float random_x = 0, random_z = 0;
  forest_noise_params density_params = forest_noise_default;
  forest_noise_params choice_params = forest_noise_default;
  forest_noise_params height_params = forest_noise_default;
  OGL_vertex_stream* instance_stream = nullptr;  // set only for instanced trees
};

struct ag_layer_t {
  REN_layer* base_layer = nullptr;
  REN_layer* tree_layer = nullptr;
  REN_layer* facade_layer = nullptr;
};

// Fractions of the tile span from its south and west edges, times
// 4294967295.
struct ag_point_placement {
  std::uint16_t def_first;
  std::uint16_t def_end;
  float heading;
  std::uint32_t lat_frac;
  std::uint32_t lon_frac;
};
struct REN_ag_poly {
  std::uint16_t def_first;
  std::uint16_t def_end;
  std::uint32_t param;
  std::vector<std::uint32_t> coords;  // lon_frac, lat_frac pairs
  std::vector<int> ring_ends;         // points stored when each ring ended
};
struct forest_placement {
  std::uint16_t def_index;
  std::uint16_t param;  // density in the low 8 bits
  std::vector<std::vector<std::uint32_t>> rings;  // lon_frac, lat_frac pairs
  std::vector<std::uint32_t> exclusions;  // min lon, min lat, max lon, max lat per rectangle
};

// Forest draw distance (metres) of band 0 to 3 at the forest draw level
// of the rendering options ("reno/draw_for_05", 0 off, 1 to 5); 0 at
// level 0, for a level or band out of range, and for a band the level
// leaves out.
float for_distance(int band);

// False when the exclusion rectangles cover the placement's bounding box
// or the box is empty; otherwise trims the list to the rectangles that
// overlap the box.
bool optimize_forest(const std::vector<std::vector<std::uint32_t>>& rings, std::vector<std::uint32_t>& exclusions);
