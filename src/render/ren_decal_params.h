#pragma once
// The decal, alpha, detail-texture and tiling-page lines of art-asset
// shader blocks, and decal library files. Each reader is offered one line
// at the start of its keyword and returns true when it consumed the line.
// They run on whichever thread reads the definition and touch only the
// caller's records and scanner.
#include <cstdint>
#include <string>

#include "shaders/std_shader.h"

class TEX_obj;
class REN_resource_mgr;
class xmap_class;

// The control and terrain detail textures of terrain-like surfaces.
struct REN_detail_params {
  int32_t owner_word = 0;  // the record's owner's; these readers leave it alone
  TEX_obj* control_tex = nullptr;
  TEX_obj* terrain_tex = nullptr;
  float detail_inv_s = 0.0f;
  float detail_inv_t = 0.0f;
};

// A tiling page: one image holding several tiles the shader picks among.
struct REN_swizzle_params {
  TEX_obj* tile_tex = nullptr;  // null: none
  int32_t tile_count_1 = 1;     // each at least 1
  int32_t tile_count_2 = 1;
  int32_t tile_count_3 = 1;
  int32_t tile_count_4 = 1;
};

// Decal lines into the free slots from `slot` on (never more than
// free_count of them), NO_ALPHA and DITHER_ALPHA into alpha when one is
// given, and DECAL_LIB. (lon, lat) pick the scenery library's regional
// entries; folder is the folder of the file being read, ending in '/'.
// Every texture loaded goes to mgr.
bool read_decal_params(int lon, int lat, xmap_class& scanner, const std::string& folder, OGL_decal_params* slot,
                       int free_count, OGL_alpha_params* alpha, REN_resource_mgr* mgr);

// TEXTURE_CONTROL and TEXTURE_TERRAIN; a missing image is silent and the
// line counts as not recognised.
bool read_detail_params(xmap_class& scanner, const std::string& folder, REN_detail_params& detail,
                        REN_resource_mgr* mgr);

// TEXTURE_TILE with four counts and an optional image.
bool read_swizzle_params(int lon, int lat, xmap_class& scanner, const std::string& folder,
                         REN_swizzle_params& swizzle, REN_resource_mgr* mgr);

// Reads a decal library file (text, version 1000, "DECAL") into the slots:
// every consumed line takes one slot. False when the file cannot be opened
// or fails the header check. Nested libraries stop at a fixed depth so a
// library that names itself cannot recurse without end.
bool REN_read_decal_library(int lon, int lat, const std::string& path, OGL_decal_params* slot, int free_count,
                            OGL_alpha_params* alpha, REN_resource_mgr* mgr);
