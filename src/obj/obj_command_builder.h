#pragma once
// Turns what an object file asks for, line by line, into the shortest
// command list that reproduces it: for each piece of drawing state it keeps
// the value the file wants and the value the list last said, and writes a
// state command only when a primitive follows and the two differ. It also
// fills the object's side tables (indices, lights, animations,
// manipulators, hard and draped triangles, textures). One builder per file
// read; it owns nothing of the object.
#include <cstdint>
#include <string>
#include <vector>

#include "obj/obj_registry.h"

class OBJ_command_builder {
 public:
  OBJ_command_builder(obj_mod_struct* obj, const std::string& file_path, int32_t load_flags, int32_t tex_flags,
                      tex_load_time load_time, tex_fail_mode fail_mode);

  // Wanted state; nothing is written until the next primitive.
  void accum_hard(int32_t code) { hard = code; }
  void accum_draped(int32_t v) { draped = v; }
  void accum_draw_enable(int32_t v) { draw_enable = v; }
  void accum_wall_solid(int32_t v) { wall_solid = v; }
  void accum_flat(int32_t v) { flat = v; }
  void accum_twosided(int32_t v) { twosided = v; }
  void accum_blend(int32_t mode, float cutoff) { blend_mode = mode, blend_cutoff = cutoff; }
  void accum_shiny(float v) { shiny = v; }
  void accum_poly_os(float v) { poly_os = v; }
  void accum_diffuse(float r, float g, float b) { diffuse[0] = r, diffuse[1] = g, diffuse[2] = b; }
  void accum_emission(float r, float g, float b) { emission[0] = r, emission[1] = g, emission[2] = b; }
  void accum_manipulation(const obj_manipulation_struct& m) { cur_manip = m; }
  void set_tex_obj() { tex_mode = tex_mode_object; }
  void set_tex_coc() { tex_mode = tex_mode_panel; }
  void set_tex_mov() { tex_mode = tex_mode_movie; }
  void set_tex_reg(int32_t n) { tex_mode = tex_mode_region0 + n; }

  // The object's base state.
  void set_global_tinting(float a, float b);
  void set_global_specular(float v);
  void set_global_blending(int32_t mode, float cutoff);
  void set_hack_max_te_res();

  void set_texture(const std::string& name, bool add_png);
  void set_texture_lit(const std::string& name);
  void set_texture_nrm(const std::string& name);

  // Levels of detail, distances in metres.
  void start_lod(float near_d, float far_d);
  void stop_lod();

  // Primitives: a range of the pool's index list, or vertices given here.
  void accum_tri_idx(int32_t start, int32_t count);
  void accum_tri(int32_t a, int32_t b, int32_t c, bool face_normal);
  void accum_line_idx(int32_t start, int32_t count);
  void accum_line(int32_t a, int32_t b);

  void accum_lite(const OBJ_lightinfo& light);
  void accum_lite_table_size(int32_t n);
  void accum_lite_table(const float v[6]);
  // Places old-style lights first .. first + count - 1 of the table.
  void accum_lite_idx(int32_t first, int32_t count);
  void accum_lite_old(const float v[6]);
  int32_t lite_table_count() const { return static_cast<int32_t>(lite_table.size() / 6); }

  void accum_animation(int32_t code, const obj_animation_struct* anim);
  void accum_light_level(const obj_animation_struct& anim);
  void accum_light_level_reset();

  // A command as given, without flushing any state (smoke puffs).
  void accum_action(int32_t code, float a, float b, float c, float d);

  // Texture modes and geometry modes.
  static constexpr int32_t tex_mode_none = 0, tex_mode_object = 1, tex_mode_panel = 2, tex_mode_lines = 3,
                           tex_mode_movie = 4, tex_mode_region0 = 5;
  static constexpr int32_t geo_none = 6, geo_tris = 7, geo_lines = 8;

  obj_manipulation_struct cur_manip, last_manip;
  int32_t hard = 0, hard_emitted = 0;
  int32_t draw_enable = 0, draw_enable_emitted = 0;
  int32_t wall_solid = -1, wall_solid_emitted = -1;
  int32_t draped = 0;
  int32_t tex_mode = tex_mode_object, tex_mode_emitted = tex_mode_object;
  int32_t geo_mode = geo_none, geo_mode_emitted = geo_none;
  int32_t twosided = 0, twosided_emitted = 0;
  int32_t blend_mode = 1, blend_mode_emitted = 1;
  float blend_cutoff = 0.0f, blend_cutoff_emitted = 0.0f;
  float poly_os = 0.0f, poly_os_emitted = 0.0f;
  float shiny = 0.0f, shiny_emitted = 0.0f;
  int32_t flat = 0, flat_emitted = 0;
  float diffuse[3] = {1, 1, 1}, diffuse_emitted[3] = {1, 1, 1};
  float emission[3] = {}, emission_emitted[3] = {};
  int32_t light_level_on = 0;
  obj_mod_struct* obj;
  obj_lod_struct* cur_lod = nullptr;
  int32_t no_lod_yet = 1;
  int32_t last_cmd = 0;
  std::string file_path;
  int32_t tex_flags;
  tex_load_time load_time;
  tex_fail_mode fail_mode;
  int32_t load_flags;
  int32_t anim_depth = 0;
  int32_t lights_moved = 1;
  int32_t lights_new_lod = 1;
  std::vector<obj_lod_struct*> static_light_lods;
  std::vector<float> lite_table;

 private:
  void make_default_lod_if_needed();
  vec_act_struct& write(int32_t code);
  void cmd_accum(int32_t code) { write(code); }
  void cmd_accum1(int32_t code, float a);
  void cmd_accum4(int32_t code, float a, float b, float c, float d);
  void cmd_accum_idx(int32_t code, int32_t v);
  void flush_ogl_state();
  void flush_sub_state();
  void flush_shad_state();
  void flush_geo_state();
  void flush_meta_state();
  void flush_for_tris();
  void reset_state();
  obj_lod_struct* append_lod(float near_sq, float far_sq);
  int lod_count() const;
  void collect_hard(const uint32_t* idx, int32_t n);
  void add_draped(const uint32_t* idx, int32_t n);
  std::string object_folder() const;
  void append_index_range(int32_t cmd, int32_t start, int32_t count);
  // The named image found for the object, loaded with the builder's flags
  // and bits; null when the name is empty or nothing is found (reported as
  // missing when report_missing).
  TEX_obj* load_named_texture(const std::string& folder, const std::string& name, bool report_missing,
                              int32_t bits);
  TEX_obj* placeholder() const;
};
