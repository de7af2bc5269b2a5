#pragma once
// One road network definition (".net", type word "ROADS", version 800):
// shaders, real and virtual road types, car types and junction rules.
// Filled once by ReadFromDef on the thread that reads the tile, read-only
// afterwards, so build jobs and traffic read it without a lock.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "files/model_set.h"
#include "render/ren_std_shader_block.h"

struct obj_mod_struct;
struct REN_degree;

// Where a road type places its objects: spaced along the road, one per
// shape segment, one per shape point, at the start or end of a run, at
// sharp bends.
enum road_obj_mode {
  road_obj_dist = 0,
  road_obj_seg = 1,
  road_obj_vert = 2,
  road_obj_begin = 3,
  road_obj_end = 4,
  road_obj_crease = 5,
};

// Junction rule families and the terrain treatment a rule is made for.
enum road_junc_composite : std::uint8_t { junc_whole = 0, junc_corner = 1, junc_approach = 2, junc_center = 3 };
enum road_junc_kind : std::uint8_t { junc_draped = 0, junc_embanked = 1, junc_graded = 2, junc_bridge = 3 };
enum road_bone_kind {
  bone_edge_left = 0,
  bone_edge_right = 1,
  bone_approach_left = 2,
  bone_approach_right = 3,
  bone_centroid = 4,
  bone_bezier = 5,
};

// A leg with no cutback.
inline constexpr float road_no_cutback = -999.0f;
// The texture manager's built-in texture that the wire shader draws with.
inline constexpr int road_wire_known_texture = 1059;

struct RoadDef_t {
  using ObjMode_t = road_obj_mode;

  // One quad strip of a road's cross-section.
  struct SegPart {
    int shader = 0;  // the draw layer it is built in
    float near_lod = 0, far_lod = 0;
    float t_scale = 1;
    float x_left = 0, x_right = 0;  // metres from the centre line
    float y_left = 0, y_right = 0;
    float n_side_left = 0, n_side_right = 0, n_up_left = 0, n_up_right = 0;
    float s_left = 0, s_right = 0;
    int surface = 0;  // 0, or a surface code with bit 0x8000
    int draped = 0;
    std::string surface_name;
  };
  struct WireSpec {
    float near_lod = 0, far_lod = 0;
    float lateral = 0;
    float height = 0;  // above the road
    float droop = 0;   // between poles
  };
  struct ObjSpec {
    std::vector<asset_range> models;  // the line's own set, then one per OBJECT_ALT
    ObjMode_t mode = road_obj_dist;
    float lateral_min = 0, lateral_max = 0;
    bool draped = false;
    float heading_min = 0, heading_max = 0;
    float spacing_min = 0, spacing_max = 0;
    float offset_min = 0, offset_max = 0;
    float density_min = 0, density_max = 1;
    float freq[4] = {};  // 1 / period, 0 for no noise term
    float amp[4] = {};
  };
  // A car lane.
  struct CarSpec {
    float lateral = 0;
    float speed = 1;
    int reverse = 0;
    float density = 0;
    int car_type = 0;
    int draped = 0;
  };
  // One car of a train (a car model is a train of one).
  struct CarChoice {
    std::vector<obj_mod_struct*> models;
    float front = 0, back = 0;
    std::string path;
  };
  struct RoadType {
    std::vector<SegPart> segments;  // by ascending max(y_left, y_right)
    std::vector<WireSpec> wires;
    std::vector<ObjSpec> objects;
    std::vector<CarSpec> cars;
    std::set<int> used_shaders;
    float width = 0;
    float half_left = 0, half_right = 0;
    float length = 0;
    float require_even = 0;
    int show_level = 0;
    float color[3] = {};
  };
  // A virtual type: its real type is chosen per shape point by height.
  struct RoadDrape {
    int mode = 0;
    float half_left = 0, half_right = 0;
    float width = -1;
    float param_a = 0;  // the largest grade between a chain's ends
    float param_b = 0;
    std::vector<int> real_types;
    std::vector<int> thresholds;  // whole metres
    int stub_in = 0, stub_out = 0;
  };
  struct Bone {
    int kind = 0;
    int leg = 0;
    float dist = 0;
    float offset = 0;
    float pt[3] = {};
    float dir[3] = {};
  };
  struct JuncObj {
    std::vector<asset_range> models;
    float x = 0, y = 0, z = 0;
    float heading = 0;
    bool draped = false;
    int bone[4] = {};
    float weight[4] = {};
    float density_min = 0, density_max = 1;
    float freq[4] = {};
    float amp[4] = {};
  };
  struct Junction {
    std::set<int> shaders;
    std::uint8_t composite = 0;
    std::int8_t degree = 0;
    std::uint8_t kind = 0;
    std::int8_t ref_leg = 0;
    float ref_dist = 0;
    std::vector<std::vector<int>> matches;  // type * 4 + direction flag, sorted
    std::vector<std::pair<float, bool>> minima;
    float max_shear = -1;
    std::vector<float> cutbacks;
    std::vector<Bone> bones;
    std::vector<float> verts;  // 16 floats per vertex
    std::map<std::pair<int, int>, std::vector<int>> meshes;
    std::vector<JuncObj> objects;
  };

  std::map<int, RoadType> road_types;
  std::map<int, RoadDrape> virtual_types;
  std::vector<REN_multi_shader> shaders;
  std::vector<int> shader_offsets;
  std::vector<int> shader_extra;
  std::vector<int> shader_variants;  // no entry for the wire shader
  std::vector<std::vector<std::vector<CarChoice>>> car_types;
  std::vector<Junction> junctions;
  int two_sided = 1;
  std::vector<obj_mod_struct*> objects;

  // Reads the file into this (fresh) definition; false only when the
  // header is rejected. lon, lat: the naming tile's south-west corner;
  // tile (may be null) keeps the loaded textures and objects alive.
  bool ReadFromDef(int lon, int lat, const char* path, REN_degree* tile);

  // The real type of the number, else drape choice `choice` of the
  // virtual type; null for neither or a choice outside its table.
  const RoadType* get_real_type_for(int type, int choice) const;
  // For a virtual number the real type of its last choice (virtual
  // numbers win here), else the real type itself.
  const RoadType* get_a_type_for(int type) const;
  bool rt_has_obj_of_type(int type, ObjMode_t mode) const;
  bool is_road_powerline(int type) const;
  const float* get_road_color(int type) const;
  void Clear();
};

// Default minima of a rule without JUNCTION_MINIMA, from its Bezier bones.
void GetJuncBezierMinima(const RoadDef_t::Junction* rule, std::vector<std::pair<float, bool>>& minima);
