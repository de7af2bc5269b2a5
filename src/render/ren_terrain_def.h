#pragma once
// Terrain definition files (".ter"): how one kind of terrain of a scenery
// tile is painted and which surface the wheels feel on it. The reader keeps
// nothing between calls and runs on the thread that loads the tile.
#include <cstdint>
#include <string>

#include "shaders/terrain_shader.h"

class REN_resource_mgr;

// Surface codes of the terrain probe's built-in table a definition uses.
inline constexpr int32_t ter_surface_water = 1;
inline constexpr int32_t ter_surface_asphalt = 3;
inline constexpr int32_t ter_surface_ground = 11;

// The shared noise texture the water start-up makes; the texture manager
// keeps it, so no definition or tile holds a reference to it.
inline constexpr int ren_slot_noise = 277;

// A complete terrain-shader state followed by the surface code. tex_params
// hold the file's elements 1 to 4, tex_params2 elements 5 to 8.
struct terrain_info_struct : OGL_terrain_shader {
  int32_t surface_code = 0;
};

// Fills info from the definition at path. (lon, lat) is the tile, for
// regional decal-library entries; mgr (may be null) receives every texture
// the record keeps, once. False when the file cannot be read or fails its
// header check (text, 800, "TERRAIN"), or when the image of a detail,
// control or terrain-texture line is missing; the caller reports that.
bool io_read_terrain(int32_t lon, int32_t lat, const std::string& path, terrain_info_struct& info,
                     REN_resource_mgr* mgr);
