#pragma once
// The draw layers an airport asks its tile for, and the pavement
// definitions of its pavement polygons, one per surface kind, each with
// the texture slot that keys its layers.
#include <map>
#include <vector>

#include "render/ren_graphstate.h"
#include "scenery/draped_defs.h"

struct REN_airport_t;
struct REN_degree;
struct REN_layer;

inline constexpr int pavement_def_count = 10;

struct REN_pavement_def : REN_draped_poly_def {
  int base_slot = 0;  // 0: the surface makes no pavement
};

extern REN_pavement_def gPavementDefs[pavement_def_count];
// Terrain-probe surface code -> its pavement definition.
extern std::map<int, REN_pavement_def*> gPavementIdx;

// Layer numbers of the airport pieces.
inline constexpr int apt_layer_fixed = 70;
inline constexpr int apt_layer_pavement = 100;
inline constexpr int apt_layer_runway = 1100;
inline constexpr int apt_layer_lines = 1920;
inline constexpr int apt_layer_snow = 1925;
inline constexpr int apt_layer_signs = 1960;

// Textures that belong to every layer whose state matches them: the
// shoulders, helipads and unpaved runway pieces.
bool apt_shared_texture(int slot);

// Fills the pavement definitions and their decals (start-up, main thread).
void REN_airport_load_curved_defs();

// Finds or makes every layer airport needs; appends the ones made.
void REN_build_airport_layers(REN_degree* tile, const REN_airport_t& airport, std::vector<REN_layer*>& layers,
                              std::vector<int>& flags);

// The snow layer shows while it freezes and precipitates at the view.
int show_for_snow(rendering_pass pass);
