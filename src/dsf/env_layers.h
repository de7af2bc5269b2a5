#pragma once
// Texture layers of an older-format tile: each vertex's land-use texture,
// the file's custom textures, up to four layers per quad (a base and masked
// higher-ranked textures on top) and the order in which the terrain types
// become draw layers.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "dsf/env_format.h"

class TEX_obj;
struct REN_degree;

// A texture with its border mask; the custom flag takes no part in the order.
struct terrain_type {
  std::uint8_t custom = 0;
  TEX_obj* tex = nullptr;
  TEX_obj* mask = nullptr;
  bool operator<(const terrain_type& o) const { return tex != o.tex ? tex < o.tex : mask < o.mask; }
};

// Border codes 1..14 by the corners (bit c for corner c) a layer covers; 0
// for a set no code names.
int env_border_code(unsigned corner_bits);
// The mask atlas cell of a code: s, t at c0..c3.
void env_border_st(int code, float out[8]);

// One load's texture work on env_work(); lives for that load only.
class env_texturer {
 public:
  // Every texture loaded for the tile hands its reference to the tile,
  // which keeps it as long as its layers draw with it.
  env_texturer(REN_degree& tile, TEX_obj* water) : tile_(tile), water_(water) {}

  // Custom textures of the file: land uses 1000 + n get texture n.
  void load_custom(const std::string& package, const std::array<std::string, env_custom_tex_count>& names);
  // The vertex's own layer-0 texture and mask; runs after its normal.
  void assign_vertex(int i, int j);
  // Layers and masks per quad, then texture coordinates.
  void build_quads();
  // The terrain types that become draw layers, in drawing order.
  std::vector<terrain_type> draw_order();

  TEX_obj* water() const { return water_; }

 private:
  int rank_of(TEX_obj* t);
  void layer_quad(int i, int j);

  REN_degree& tile_;
  TEX_obj* water_;
  std::map<int, std::pair<TEX_obj*, TEX_obj*>> cache_;
  std::map<int, terrain_type> terrain_by_number_;
  std::map<TEX_obj*, int> texref_rank_;
};
