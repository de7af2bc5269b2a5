#pragma once
// The rendered airport: an airport of the table turned into what its
// scenery is built from. Runways cut into marking tiles (each a texture
// slot of the texture manager), old-style taxiway rectangles, pavement
// polygons with curved edges, and the chains of painted lines and light
// strings, every piece with its overlap layer. Nothing is drawn here.
#include <cstdint>
#include <vector>

#include "scenery/draped_defs.h"

struct vec_apt_more;
struct vec_rwy_struct;
struct UTL_geoid;

// Texture slots of the airport pieces (asphalt odd, concrete the next).
inline constexpr int apt_tex_none = 0;
inline constexpr int apt_tex_dis1 = 5, apt_tex_dis2 = 7, apt_tex_dis3 = 9;
inline constexpr int apt_tex_thr0 = 11, apt_tex_thr1 = 13, apt_tex_thr2 = 15;
inline constexpr int apt_tex_letter_l = 17, apt_tex_letter_c = 19, apt_tex_letter_r = 21, apt_tex_letter_none = 23;
inline constexpr int apt_tex_semi = 97, apt_tex_fdmk = 99;
inline constexpr int apt_tex_tdz1 = 101, apt_tex_tdz2 = 103, apt_tex_tdz3 = 105;
inline constexpr int apt_tex_fdmk_uk = 107, apt_tex_tdz_uk = 109;
inline constexpr int apt_tex_pave = 111, apt_tex_line = 113;
inline constexpr int apt_tex_shoulders = 115, apt_tex_blastpad = 116;
inline constexpr int apt_tex_skids = 250;
inline constexpr int apt_tex_signs = 1051, apt_tex_signs_lit = 1052, apt_tex_snow = 1054;

// Terrain-probe surface code by rwy_surface_type.
inline constexpr int surface_for_pavement[10] = {0, 3, 2, 4, 5, 6, 7, 8, 0, 1};

enum flatten_mode_t : int {
  flatten_follow = 0,   // geometry follows the terrain
  flatten_raise = 1,    // raised at least to the airport's elevation
  flatten_default = 2,  // a default tile: elevation 0, follows the terrain
};

struct REN_runway_tile_t {
  int tile = 0;
  float s_edge_a = 0.0f, s_edge_b = 0.0f;
  float t_start = 0.0f, t_end = 0.0f;
  float length = 0.0f;  // runway widths
  float start_frac = 0.0f, end_frac = 0.0f;
  int worn = 0;
  float wear_start = 0.0f, wear_end = 0.0f;
};

struct REN_runway_t {
  const vec_rwy_struct* rwy = nullptr;  // in vec_apt, not owned
  float corners[4][3] = {};
  float width = 0.0f, length = 0.0f, heading = 0.0f;
  int ground_surface = 0;
  std::vector<REN_runway_tile_t> tiles;
  int layer = 0;
};

struct REN_pavement_t {
  float corners[4][3] = {};
  int tile = 0;
  int layer = 0;
  float axis_z = 0.0f, axis_x = 0.0f;
  float tex_scale = 0.0f;
  int ground_surface = 0;
  int blue_lights = 0;
};

// A pavement polygon is handed to the draped-polygon builder as its own
// placement: def_index the surface, param the texture heading.
struct REN_curved_pavement_t : REN_bezier_placement {
  float bounds[4] = {9.9e9f, 9.9e9f, -9.9e9f, -9.9e9f};  // lon, lat min; lon, lat max
  int layer = 0;
};

struct REN_airport_t {
  int big_airport = 0;
  float elevation = 0.0f;
  int apt_index = -1;
  std::vector<REN_runway_t> runways;
  std::vector<REN_pavement_t> pavements;
  std::vector<REN_curved_pavement_t> curved_pavements;
  std::vector<REN_bezier_placement> lines;   // def_index the line type
  std::vector<REN_bezier_placement> lights;  // def_index the light type
};

// Fills out (emptied first) and layout for airport index.
void REN_build_airport(int index, vec_apt_more& layout, REN_airport_t& out, flatten_mode_t mode,
                       const UTL_geoid* frame);

// Appends one tile of the given orientation; positions and wear come later.
void accum_tile(int tile, float length, int second_end, int worn, REN_runway_t* runway);
