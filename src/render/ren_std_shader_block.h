#pragma once
// The standard shader block that every art-asset definition describes its
// surface with: base, lit and normal images, decals, alpha, two-sidedness
// and lighting. Definition readers offer each line they do not know here;
// these functions are the one place those lines are understood. They never
// clear a record: callers start from a default-constructed one.
#include <string>

#include "render/ren_decal_params.h"
#include "shaders/std_shader.h"

class REN_resource_mgr;
class xmap_class;

// The richer record of terrain-like surfaces: a standard shader plus a
// tiling page, detail textures and two values of the detail mode that the
// record's owner sets.
struct REN_multi_shader : OGL_std_shader {
  REN_swizzle_params swizzle;
  REN_detail_params detail;
  float detail_owner[2] = {};
};

// Flags of read_multi_shader.
enum REN_multi_shader_flags {
  multi_allow_tile = 1,
  multi_allow_detail = 2,
  multi_allow_nowrap = 4,
  multi_defer_load = 8,
};

// One line at the start of its keyword: true when it was a shader-block
// line and has been read. (lon, lat) pick regional decal-library entries;
// folder is the definition's folder, ending in '/'. With defer_load the
// texture objects are made without starting their loads.
bool read_std_shader(int lon, int lat, xmap_class& scanner, const std::string& folder, OGL_std_shader& shader,
                     REN_resource_mgr* mgr, bool allow_nowrap, bool defer_load);

// The standard lines, then (by flags) the detail and tiling-page lines.
bool read_multi_shader(int lon, int lat, xmap_class& scanner, int flags, const std::string& folder,
                       REN_multi_shader& shader, REN_resource_mgr* mgr);

// Loads the decal library exported under a virtual path into the free
// decal slots; false, leaving the shader unchanged, when there is none or
// it fails its header check.
bool add_decals(int lon, int lat, const std::string& library_name, OGL_std_shader& shader, REN_resource_mgr* mgr);
