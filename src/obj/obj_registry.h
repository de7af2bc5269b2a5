#pragma once
// Loaded 3-D objects, shared by path and counted by references. So far a
// record holds only what identifies it; the readers of the object formats
// fill in the rest as they come.
#include <atomic>
#include <cstdint>
#include <string>

#include "tex/tex_load_modes.h"

class TEX_obj;

// Load flag: read the file again even when the path is registered.
inline constexpr int32_t load_force_reload = 0x01;
// Load flag: fit the tighter bounding sphere, which takes longer.
inline constexpr int32_t load_slow_bounding_sphere = 0x02;

// One level of detail of an object; levels are listed nearest first.
struct obj_lod_struct {
  obj_lod_struct* next;
  float far_sqr;  // squared far distance
};

struct obj_mod_struct {
  float sphere[4] = {};  // bounding sphere: centre (object frame) and radius
  obj_lod_struct* lods = nullptr;
  std::string path;  // the registry key, its parent steps folded
  std::atomic<int32_t> ref_count{0};
  int32_t flags = 0;  // the load flags
  // The livery folder its textures are looked up in first (empty: its own
  // textures) and the texture flags they were asked for with.
  std::string livery_folder;
  int32_t livery_tex_flags = 0;
  // What its drawing state is made of: the day, night-lit and normal
  // textures (not owned here), the global blend mode (0 opaque, 1 blended
  // with alpha cut, 2 alpha test only, 3 blended), the blend cut-off and
  // the global specular level.
  TEX_obj* tex_day = nullptr;
  TEX_obj* tex_lit = nullptr;
  TEX_obj* tex_nml = nullptr;
  int32_t blend_mode = 0;
  float blend_cutoff = 0.5f;
  float specular = 0.0f;
};

// The registered object of the path with one more reference, or the file
// read and registered with one reference; null when the file cannot be
// opened or its header is not of version 800 or 700 (type word "OBJ") or 2.
// Any thread.
obj_mod_struct* build_obs(std::string path, int32_t tex_flags, tex_load_time when, tex_fail_mode fail,
                          int32_t flags);

void obj_retain(obj_mod_struct* obj);
// Drops one reference; the last one removes the object from the registry
// and frees it.
void obj_release_kill(obj_mod_struct* obj);
// Drops one reference; an object left without references stays registered
// (and loaded) until it is asked for again or purged.
void obj_release_suspend(obj_mod_struct* obj);
// Frees every registered object that nobody references any more.
void obj_purge_unused();
