#pragma once
// Shared by the files of the terrain shader set-up: the uniform indices of
// the family's name table and the variant being set up.
#include <cstdint>

#include "shaders/terrain_shader.h"

class OGL_shader_conditional;

// In the order of the name table.
enum terrain_uniform : int {
  tu_water_camera, tu_back_plane, tu_reflect_plane_x, tu_reflect_plane_y, tu_reflect_plane_z, tu_water_time,
  tu_water_deep1, tu_water_deep2, tu_water_waves1, tu_water_waves2, tu_water_waves3, tu_water_waves4, tu_water_amp,
  tu_water_amp3d, tu_tex_base, tu_tex_comp, tu_tex_comp2, tu_tex_noise, tu_tex_pgrd, tu_tex_bord, tu_tex_shad,
  tu_tex_deca, tu_tex_dec2, tu_tex_smap, tu_tex_nite, tu_tex_bump, tu_tex_plan, tu_tex_tfog, tu_tex_3fog,
  tu_alpha_width, tu_screen_dims_inv, tu_tex_waves1, tu_tex_waves2, tu_tex_waves3, tu_tex_waves4, tu_fade_dist,
  tu_water_fade_dist, tu_decal1_scale, tu_decal1_rgb_key, tu_decal1_a_key, tu_decal1_km_key, tu_decal2_scale,
  tu_decal2_rgb_key, tu_decal2_a_key, tu_decal2_km_key, tu_night_level, tu_billboard, tu_alpha_cut, tu_lanlite_xyz,
  tu_lanlite_vec, tu_shadow_s0, tu_shadow_t0 = tu_shadow_s0 + 4, tu_shadow_r0 = tu_shadow_t0 + 4,
  tu_shadow_d0 = tu_shadow_r0 + 4, tu_tex_smap0 = tu_shadow_d0 + 4, tu_shadow_fade = tu_tex_smap0 + 4,
  tu_shadow_master, tu_corner_eye_tl, tu_corner_eye_tr, tu_corner_eye_br, tu_corner_eye_bl, tu_far_plane,
  tu_tex_params, tu_tex_params2, tu_basis_S, tu_basis_T, tu_bump_scale, tu_gamma, tu_od_scale, tu_scatter_gain,
  tu_count
};

// Condition indices.
enum terrain_condition : int {
  tc_geom_mode, tc_texture_mode, tc_proj_base, tc_tex_scale, tc_decal1, tc_decal2, tc_alpha_mode, tc_lighting_mode,
  tc_num_lites, tc_has_spec, tc_normal_mode, tc_use_shad, tc_use_lite, tc_csm_count, tc_border_mode, tc_nite_mode,
  tc_fog_mode, tc_output_mode, tc_use_crazy_alpha
};

// The bound variant and the cached setters of its uniforms.
struct terrain_variant {
  OGL_shader_conditional& family;
  uint64_t id;
  const int32_t* flags;

  void i1(int u, int v) const;
  void f1(int u, float v) const;
  void f2(int u, float a, float b) const;
  void f3(int u, float a, float b, float c) const;
  void f3(int u, const float* v) const { f3(u, v[0], v[1], v[2]); }
  void f4(int u, float a, float b, float c, float d) const;
  void f4(int u, const float* v) const { f4(u, v[0], v[1], v[2], v[3]); }
};

// glColor3f of a colour, turned green under night vision.
void terrain_tinted_color(float r, float g, float b);

// Steps of the GLSL path that only send uniforms for what the state uses;
// m1 and m2 are the coordinate masks, updated where a step takes units.
void terrain_uniforms_surface(const terrain_variant& v, const OGL_terrain_shader& s, unsigned& m1);
void terrain_uniforms_pass(const terrain_variant& v, const OGL_terrain_shader& s);
