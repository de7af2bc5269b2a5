#pragma once
// Loaded 3-D objects, shared by path and counted by references: one record
// per object file in the whole process, however many tiles, airports or
// aircraft place it, so its geometry and textures exist once.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "obj/obj_anim.h"
#include "obj/obj_commands.h"
#include "obj/obj_lightinfo.h"
#include "obj/obj_manip.h"
#include "obj/obj_point_pool.h"
#include "shaders/std_shader.h"
#include "tex/tex_load_modes.h"

class TEX_obj;

// Load flags: the caller's, stored as given in the low bits of `flags`.
inline constexpr int32_t load_force_reload = 0x01;          // re-read into the registered record
inline constexpr int32_t load_slow_bounding_sphere = 0x02;  // fit the tighter sphere, which takes longer
inline constexpr int32_t load_cockpit_ok = 0x04;            // may carry cockpit geometry
inline constexpr int32_t load_geo_only = 0x08;              // geometry only: no textures, bounds or buffers
inline constexpr int32_t load_defer_build_vbos = 0x10;      // buffers are built later, in a batch
inline constexpr int32_t obj_load_dynamic_hard_tris = 0x20; // hard surfaces stay commands
inline constexpr int32_t no_faded_lod = 0x40;               // drawn without a distance fade
// One cockpit panel region an object draws with: its bounds on the panel
// and whether some command actually draws with it.
struct obj_panel_region_struct {
  int32_t bounds[4] = {};
  int32_t utilized = 0;
};

struct obj_mod_struct {
  // Flag bits found while the object is read and post-processed, above
  // the load flags. Scoped here: some of the names are common words.
  static constexpr int32_t full_panel = 0x10000;
  static constexpr int32_t hard_dynamic = 0x20000;
  static constexpr int32_t need_geo_in_sysmem = 0x40000;
  static constexpr int32_t complex = 0x80000;
  static constexpr int32_t additive_lod = 0x100000;
  static constexpr int32_t tilted = 0x200000;
  static constexpr int32_t has_spill = 0x400000;
  static constexpr int32_t slope_limited = 0x800000;
  static constexpr int32_t no_wet = 0x1000000;
  static constexpr int32_t no_dry = 0x2000000;

  obj_mod_struct() = default;
  obj_mod_struct(const obj_mod_struct&) = delete;
  obj_mod_struct& operator=(const obj_mod_struct&) = delete;
  ~obj_mod_struct();

  // Empties the geometry, lights, animations, levels and textures for a
  // re-read in place; names, scalars, flags and the count stay.
  void clear();

  float sphere[4] = {};  // bounding sphere: centre (object frame) and radius, metres
  // Head of the levels of detail, in the order they were started. Levels
  // made by the reader are owned by lod_store; a record put together by
  // hand may point at levels it keeps elsewhere.
  obj_lod_struct* lods = nullptr;
  std::vector<std::unique_ptr<obj_lod_struct>> lod_store;
  std::string path;  // the registry key, its parent steps folded
  std::atomic<int32_t> ref_count{0};
  int32_t flags = 0;  // load flags, then the bits found while reading
  // The livery folder its textures were last looked up in first (empty:
  // its own) and the texture flags they were asked for with.
  std::string livery_folder;
  int32_t livery_tex_flags = 0;

  // Texture names as the file gives them, and the textures. The loader
  // makes the day texture the manager's placeholder when there is none.
  std::string tex_day_name;
  std::string tex_lit_name;
  std::string tex_nrm_name;
  TEX_obj* tex_day = nullptr;
  TEX_obj* tex_lit = nullptr;
  TEX_obj* tex_nml = nullptr;
  // Set by the loader: the three textures each hold one reference of this
  // record, given back by clear(). Records filled by hand hold none.
  bool holds_tex_refs = false;
  OGL_std_shader draped_shader;  // the draped geometry's shader, with its own textures

  // The base drawing state: blending (1 blend, 2 no blend with cut-off,
  // 3 shadow blend), the cut-off and the shininess ratio. The loader sets
  // 1, 0 and 0 before the file is read.
  int32_t blend_mode = 0;
  float blend_cutoff = 0.5f;
  float specular = 0.0f;
  float tint[2] = {};

  float weight = 0.0f;  // slung-load weight
  // Sines of the ground slope limits the object may stand on.
  float slope_pitch_min = -1.0f;
  float slope_roll_min = -1.0f;
  float slope_pitch_max = 1.0f;
  float slope_roll_max = 1.0f;
  int32_t max_poly_os = 0;
  int32_t layer_group = 0;
  int32_t layer_group_draped = 0;
  float lod_draped = 0.0f;  // a distance, not squared

  OBJ_point_pool pool;
  std::vector<OBJ_lightinfo> lights;
  std::vector<obj_animation_struct> anims;
  std::vector<obj_manipulation_struct> manips;
  std::vector<int32_t> static_lights;  // indices into lights drawn apart from the levels
  std::vector<obj_panel_region_struct> panel_regions;
  std::vector<float> hard_tris;         // 9 floats per static hard triangle
  std::vector<int32_t> hard_surfaces;   // one surface code per hard triangle
  std::vector<float> draped_tris;       // 15 floats (x, y, z, s, t per vertex) per triangle
};

// The registered object of the path with one more reference, or the file
// read and registered with one reference; null when the file cannot be
// opened, its header is not of version 800 or 700 (type word "OBJ") or 2,
// or its body is refused (see obj_read_v8.h, obj_read_v7.h and
// obj_read_v2.h). Any thread.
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
// Writes the whole record to Log.txt.
void obj_dump(const obj_mod_struct* obj);
