#pragma once
// The light table: every light an art asset can name, read once at start-up
// from the light definition file and only read afterwards, so lookups from
// object-loading threads take no lock. Lookups hand out copies; the caller
// sets the position.
#include <map>
#include <string>
#include <vector>

#include "obj/obj_lightinfo.h"

class TEX_obj;
class UTL_stat;

struct param_light_t {
  OBJ_lightinfo light;
  // Per slot from slot 0: the index of the parameter that supplies it, or -1.
  std::vector<int> slot_param;
};

struct light_table_t {
  TEX_obj* textures[4] = {};
  float x_divisions = 0.0f, y_divisions = 0.0f;
  float x_cell = 0.0f, y_cell = 0.0f;
  std::map<std::string, int> param_counts;
  std::multimap<std::string, param_light_t> lights;
};

extern light_table_t g_light_info;

// 1 on success, 0 (output empty, a warning in the log) otherwise. Spill
// records (kinds 3 and 6) are left out unless keep_all.
int OBJ_lights_get_light_def_by_name(const std::string& name, std::vector<OBJ_lightinfo>& out, bool keep_all);
int OBJ_lights_get_light_def_by_param(const std::string& name, const std::vector<float>& values,
                                      std::vector<OBJ_lightinfo>& out, bool keep_all);
// The parameter count of a parameterized light, -1 for any other name.
int OBJ_lights_get_param_count(const std::string& name);

// Fills the table from "lights.txt" at path, replacing what it held.
void OBJ_lights_init_from_disk(const std::string& path);

// A packed phase value (whole number, phase fraction, sign flag) advanced
// by phase modulo 1; phase 0 leaves it as it is.
float OBJ_lights_shift_phase(float packed, float phase);

// The light tunables, read at each use.
namespace light_tunables {
extern UTL_stat srgb_gamma, use_srgb, dynamic_dir_count, dynamic_spill_count, default_screen_res,
    default_screen_fov, bloom_for_zoom, exponent_near, scale_near, dist_near, exponent_far, scale_far, dist_far,
    mix_big, mix_small, mix_weather, hdr_mix, kill_dynamic_billboards, kill_dynamic_spill, override_sw_spill,
    override_sw_billboard, sw_spill_red, sw_spill_green, sw_spill_blue, sw_spill_alpha, sw_spill_linear_attenuation,
    sw_spill_semi, sw_spill_dx, sw_spill_dy, sw_spill_dz, sw_billboard_red, sw_billboard_green, sw_billboard_blue,
    sw_billboard_alpha, sw_billboard_size, sw_billboard_dw, sw_billboard_dx, sw_billboard_dy, sw_billboard_dz;
}
