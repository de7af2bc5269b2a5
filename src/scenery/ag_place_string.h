#pragma once
// Autogen strings: tiles laid in rows along the sides of a polygon's rings,
// with corner pieces at sharp turns, caps where a row stops short, and an
// optional forest filling the rest. The helpers below are the geometry the
// row and corner placement share; points are (x, z) pairs of the tile's
// local frame.
#include <cstdint>
#include <map>
#include <vector>

#include "scenery/ag_place.h"

extern UTL_stat g_ags_slop_h;  // "autogen/ags_slop_h"
extern UTL_stat g_ags_slop_v;  // "autogen/ags_slop_v"
extern UTL_stat g_ags_corner;  // "autogen/ags_corner"

// One side of a ring: its start point inside the polygon's point array; the
// next point of the array ends it. Sides compare by where they start.
struct ag_side {
  const float* pt = nullptr;
};

// Every side of every ring, against which tiles are tested.
struct ag_limit_set {
  const float* pts = nullptr;
  const int* ring_ends = nullptr;
  int ring_count = 0;
  std::vector<ag_side> sides;
};

// A cap tile still to lay: its anchor_x goes on pos, laid along dir.
struct cap_req_t {
  float pos[2] = {0, 0};
  float dir[2] = {0, 0};
  float perp[2] = {0, 0};
  std::uint8_t tile = 255;  // 255: no request
};

using ag_pin_map = std::map<const float*, std::vector<float>>;
using ag_cap_map = std::map<const float*, cap_req_t>;

bool is_right_turn_xz(const float u[2], const float v[2]);
// The turn at a vertex in degrees: right turns positive.
float ag_turn_angle(const float du[2], const float dv[2]);
bool crease_angle(ag_side u, ag_side v, float cos_left, float cos_right);
bool compare_ag_side(ag_side side, const float p[2]);
float min_dist_to_line(const float o[2], const float a[2], const float b[2], const std::vector<float>& points,
                       const float line[3]);
void find_corner_placement(const float p[2], const float u[2], const float v[2], float k, float h, float out1[2],
                           float out2[2]);
float crop_extra(const std::vector<float>& polygon, float z);

bool check_tile_at(const float o[2], const float a[2], const float b[2], const AG_string_tile& t,
                   const ag_limit_set& limits, const std::vector<float>& placed, const float* skip1,
                   const float* skip2, std::vector<float>& out_pts, std::vector<float>& out_quad);
void splat_tile_at(const float o[2], const float a[2], const float b[2], const AG_string& def,
                   const AG_string_tile& t, REN_degree* tile, REN_extrude_patch* patch, REN_extrude_object* objects,
                   int probe, int mode, const REN_ytest_tri*& hint);

void do_string_corner(ag_side u, ag_side v, const AG_string& def, REN_degree* tile, REN_extrude_patch* patch,
                      REN_extrude_object* objects, int probe, int mode, const REN_ytest_tri*& hint,
                      const ag_limit_set& limits, std::vector<float>& placed, std::vector<float>& placed_quads,
                      ag_pin_map& corner_pins, ag_pin_map& corner_quads, ag_cap_map& entry_caps,
                      ag_cap_map& exit_caps);
// Adds the placed points [first, last) (pair indices) to the pins of every
// corner whose footprint holds them.
void accum_more_corner_pins(ag_pin_map& corner_pins, const ag_pin_map& corner_quads, const std::vector<float>& placed,
                            std::size_t first, std::size_t last);
// One contour: the sides from first up to (not including) end.
void do_string_side(ag_side first, ag_side end, const AG_string& def, REN_degree* tile, REN_extrude_patch* patch,
                    REN_extrude_object* objects, int probe, int mode, const REN_ytest_tri*& hint,
                    const ag_limit_set& limits, std::vector<float>& placed, std::vector<float>& placed_quads,
                    const std::vector<float>& start_pins, const std::vector<float>& end_pins,
                    const cap_req_t& end_entry_cap, const cap_req_t& start_exit_cap, std::vector<cap_req_t>& caps);

// The string tiles of one polygon for one mode. Rings are stored one after
// the other, ring_ends[r] one past ring r's last point; the first
// string_rings rings carry tiles, all of them bound the placement.
void AG_extrude_string(const float* pts, int point_count, const int* ring_ends, int ring_count, int string_rings,
                       const AG_string& def, REN_degree* tile, REN_extrude_patch* patch, REN_extrude_object* objects,
                       int probe, int mode);
