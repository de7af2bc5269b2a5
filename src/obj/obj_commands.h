#pragma once
// The drawing command lists of an object's levels of detail: written by the
// command builder, walked by drawing, clicks, probes and triangle
// extraction. The codes are fixed: the debug dump and every walker rely on
// their numbers.
#include <bit>
#include <cstdint>
#include <vector>

enum obj_cmd_type : int32_t {
  obj_cmd_nop = 0,
  obj_cmd_smoke_black = 1,
  obj_cmd_smoke_white = 2,
  obj_cmd_shade_flat = 3,
  obj_cmd_shade_smooth = 4,
  obj_cmd_diffuse = 5,
  obj_cmd_emission = 6,
  obj_cmd_shiny = 7,
  obj_cmd_two_sided = 8,
  obj_cmd_one_sided = 9,
  obj_cmd_no_blend = 10,
  obj_cmd_shadow_blend = 11,
  obj_cmd_blend = 12,
  obj_cmd_poly_os = 13,
  obj_cmd_cockpit = 14,
  obj_cmd_cockpit_end = 15,
  obj_cmd_cockpit_region = 16,
  obj_cmd_tex_object = 17,
  obj_cmd_tex_lines = 18,
  obj_cmd_tex_movie = 19,
  obj_cmd_setup_tris = 20,
  obj_cmd_tris = 21,
  obj_cmd_setup_lines = 22,
  obj_cmd_lines = 23,
  obj_cmd_lights = 24,
  obj_cmd_lights_custom = 25,
  obj_cmd_anim_translate = 26,
  obj_cmd_anim_rotate = 27,
  obj_cmd_anim_hide = 28,
  obj_cmd_anim_show = 29,
  obj_cmd_anim_push = 30,
  obj_cmd_anim_pop = 31,
  obj_cmd_init_camera = 32,
  obj_cmd_invalidate_camera = 33,
  obj_cmd_surface = 34,
  obj_cmd_draw_enable = 35,
  obj_cmd_manip = 36,
  obj_cmd_wall_solid = 37,
  obj_cmd_light_level = 38,
  obj_cmd_light_level_reset = 39,
  obj_cmd_light_level_deferred = 40,
  obj_cmd_light_level_reset_deferred = 41,
};

// One command: its code and four operand words, each a float or an int32
// as the code says; unused words are 0.
struct vec_act_struct {
  int32_t cmd = obj_cmd_nop;
  uint32_t args[4] = {};

  float argf(int n) const { return std::bit_cast<float>(args[n]); }
  int32_t argi(int n) const { return static_cast<int32_t>(args[n]); }
  void set_argf(int n, float v) { args[n] = std::bit_cast<uint32_t>(v); }
  void set_argi(int n, int32_t v) { args[n] = static_cast<uint32_t>(v); }
};
static_assert(sizeof(vec_act_struct) == 20);

// One level of detail. The levels of an object form a list from its `lods`
// in the order they were started; the object owns them (see
// obj_mod_struct), a level never frees the ones after it.
struct obj_lod_struct {
  obj_lod_struct* next = nullptr;
  // Far distance squared; the default level of a file without levels holds
  // -1 until the loader derives a distance.
  float far_sqr = 0.0f;
  float near_sq = 0.0f;  // near distance squared
  std::vector<vec_act_struct> cmds{};
};
