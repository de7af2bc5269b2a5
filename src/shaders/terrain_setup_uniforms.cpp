// The uniforms of the terrain set-up that depend on what a state or a pass
// uses: normal map, texture parameters, reflective water, frustum rays,
// decals, cascaded shadows, landing light, atmosphere, gamma and surface size.
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

#include "ogl/gl_ext.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_current_projection.h"
#include "render/ren_light_params.h"
#include "render/ren_water.h"
#include "render/set_proj_tex.h"
#include "shaders/ogl_shader_conditional.h"
#include "shaders/shader_matrices.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_setup_detail.h"
#include "shaders/terrain_setup_tunables.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "tex/tex_obj.h"
#include "ui/wins.h"
#include "world/colr.h"

namespace {

constexpr float deg_to_rad = 0.017453294f;

// Unit-length x, y, z of a plane (left alone when zero), turned by the
// upper 3x3 of the column-major matrix mv.
void rotate_plane(const float mv[16], const float plane[4], float out[3])
{
  float p[3] = {plane[0], plane[1], plane[2]};
  const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
  // Works on a copy, as the plane belongs to the caller. A zero plane skips the division, which
  // would give NaN.
  if (len > 0.0f)
    for (float& x : p) x /= len;
  // The translation in mv[12] to mv[14] is left out because the plane's normal is a direction.
  for (int r = 0; r < 3; ++r) out[r] = mv[r] * p[0] + mv[4 + r] * p[1] + mv[8 + r] * p[2];
}

// Derives the S and T directions of the bump basis from the texgen object planes, which GL returns
// for the active texture unit. The base texture's projection and the modelview matrix must
// therefore be in place before this runs. Without a projection the basis is not sent, only the
// scale and level.
void normal_map(const terrain_variant& v, const OGL_terrain_shader& s)
{
  if (s.proj_type != proj_none) {
    float mv[16], ps[4], pt[4], bs[3], bt[3];
    glGetFloatv(GL_MODELVIEW_MATRIX, mv);
    glGetTexGenfv(GL_S, GL_OBJECT_PLANE, ps);
    glGetTexGenfv(GL_T, GL_OBJECT_PLANE, pt);
    rotate_plane(mv, ps, bs);
    rotate_plane(mv, pt, bt);
    v.f3(tu_basis_S, bs);
    v.f3(tu_basis_T, bt);
  }
  v.f2(tu_bump_scale, s.bump_scale, s.bump_level);
}

void texture_params(const terrain_variant& v, const OGL_terrain_shader& s)
{
  const float* p = s.tex_params;
  const float* q = s.tex_params2;
  switch (s.tex_mode) {
    case 2: case 5: case 7: case 8: case 9: v.f4(tu_tex_params, p); break;
    case 4: v.f4(tu_tex_params, p[0], -p[1], p[2], p[3]); break;
    default: break;
  }
  switch (s.tex_mode) {
    // Mode 7 takes the first vector only. Here the second component is negated for each listed
    // mode, whereas in the first vector only mode 4 does so.
    case 2: case 4: case 5: case 8: case 9: v.f4(tu_tex_params2, q[0], -q[1], q[2], q[3]); break;
    default: break;
  }
}

void reflective_water(const terrain_variant& v, unsigned& m1)
{
  set_proj_tex(proj_far_water, 1);
  // Unit 2 gets no projection because it takes vertex coordinates instead, as the mask bit 4 (1 <<
  // 2) set below records.
  set_proj_tex(proj_none, 2);
  // Sent on every call, straight to the variant's location.
  const int loc = v.family.get_uniform_loc(v.id, tu_water_camera);
  if (loc >= 0) glExt.glUniformMatrix4fvARB(loc, 1, GL_FALSE, gWaterCam);
  v.f4(tu_back_plane, gWaterBackPlaneWorld);
  v.f2(tu_water_time, xtim.total_running_time, 0.0f);
  v.f2(tu_water_fade_dist, gWaterColorStart.value, gWaterColorEnd.value);
  v.f3(tu_reflect_plane_x, gWaterX);
  v.f3(tu_reflect_plane_y, gWaterY);
  v.f3(tu_reflect_plane_z, gWaterZ);
  const float* light = colr.cockpit_light_level;
  v.f3(tu_water_deep1, gWaterDeep1[0]->value * light[0], gWaterDeep1[1]->value * light[1],
       gWaterDeep1[2]->value * light[2]);
  v.f3(tu_water_deep2, gWaterDeep2[0]->value * light[0], gWaterDeep2[1]->value * light[1],
       gWaterDeep2[2]->value * light[2]);
  // The band count has to be 4: the amplitudes below read w[0] to w[3], and a fifth band would
  // write past tu_water_waves4 into tu_water_amp.
  water_wave_params w[water_wave_bands];
  for (int i = 0; i < water_wave_bands; ++i) REN_get_water_wave_params(i, w[i]);
  m1 |= 4;
  for (int i = 0; i < water_wave_bands; ++i)
    v.f4(tu_water_waves1 + i, w[i].scale_s, w[i].scale_t, w[i].speed_s, w[i].speed_t);
  v.f4(tu_water_amp, w[0].amp, w[1].amp, w[2].amp, w[3].amp);
  v.f4(tu_water_amp3d, w[0].amp3d, w[1].amp3d, w[2].amp3d, w[3].amp3d);
}

void frustum_rays(const terrain_variant& v)
{
  float bl[3] = {}, br[3] = {}, tl[3] = {}, tr[3] = {};
  OGL_get_frustum_corners(bl, br, tl, tr);
  v.f3(tu_corner_eye_bl, bl);
  v.f3(tu_corner_eye_br, br);
  v.f3(tu_corner_eye_tl, tl);
  v.f3(tu_corner_eye_tr, tr);
  const float f = -xcam.far_z;
  // A far distance of 1000 is sent as -1000 and -0.001, as eye space looks down negative z.
  v.f2(tu_far_plane, f, f != 0.0f ? 1.0f / f : 0.0f);
}

// The width over height of a texture's loaded picture; 1 without one.
float aspect(const TEX_obj* t)
{
  return t && t->dx_vis > 0 && t->dy_vis > 0 ? static_cast<float>(t->dx_vis) / static_cast<float>(t->dy_vis) : 1.0f;
}

// The index first is the scale uniform; the colour key, alpha key and m/k uniforms must follow it
// directly in the enum.
void decal_from_state(const terrain_variant& v, int first, const OGL_decal_params& d, const TEX_obj* base)
{
  if (d.separate_scales == 1) {
    v.f3(first, d.scale_s, d.scale_t, d.dither);
  } else {
    // Corrects t so that the decal keeps its own proportions on the base: a 512 by 256 decal
    // (aspect 2) on a square base with scale_s 4 gets 8 in t.
    const float r = base ? aspect(d.tex) / aspect(base) : 1.0f;
    v.f3(first, d.scale_s, r * d.scale_s, d.dither);
  }
  v.f4(first + 1, d.rgb_key);
  v.f4(first + 2, d.a_key);
  v.f4(first + 3, d.rgb_m, d.rgb_k, d.a_m, d.a_k);
}

void decal_from_tunables(const terrain_variant& v, int first, const terrain_decal_tunables& t)
{
  v.f3(first, t.scale.value, t.scale.value, t.dither.value);
  v.f4(first + 1, t.rgb[0]->value, t.rgb[1]->value, t.rgb[2]->value, t.rgb[3]->value);
  v.f4(first + 2, t.a[0]->value, t.a[1]->value, t.a[2]->value, t.a[3]->value);
  v.f4(first + 3, t.rgb[4]->value, t.rgb[5]->value, t.a[4]->value, t.a[5]->value);
}

void decals(const terrain_variant& v, const OGL_terrain_shader& s)
{
  if (!s.decal1.tex) return;
  if (gDecalOverride.value != 0.0f) {
    // Both sets are sent, even when decal2 has no texture, and one scale serves s and t without
    // aspect correction.
    decal_from_tunables(v, tu_decal1_scale, gDecal1Tunables);
    decal_from_tunables(v, tu_decal2_scale, gDecal2Tunables);
    return;
  }
  decal_from_state(v, tu_decal1_scale, s.decal1, s.base_tex);
  if (s.decal2.tex) decal_from_state(v, tu_decal2_scale, s.decal2, s.base_tex);
}

// 1 / x, or 0 where x is 0 (a degenerate cascade range).
float inverse(float x) { return x != 0.0f ? 1.0f / x : 0.0f; }

void cascades(const terrain_variant& v, int n)
{
  const float* S = gShadowRangeStart;
  const float* E = gShadowRangeEnd;
  for (int i = 0; i < n; ++i) {
    const float* M = gShadowMat[i];
    // M is column-major, so elements 0, 4, 8 and 12 form a row, and a dot product with a position
    // gives one shadow coordinate.
    v.f4(tu_shadow_s0 + i, M[0], M[4], M[8], M[12]);
    v.f4(tu_shadow_t0 + i, M[1], M[5], M[9], M[13]);
    v.f4(tu_shadow_r0 + i, M[2], M[6], M[10], M[14]);
    if (i < n - 1) {
      // Ramp over the overlap with the next cascade: with E[i] 100 and S[i + 1] 80, k is 0.05 and
      // the offset -4, so 80 maps to 0 and 100 to 1. The last cascade has no successor and gets
      // zeros.
      const float k = inverse(E[i] - S[i + 1]);
      v.f4(tu_shadow_d0 + i, S[i], E[i], k, -S[i + 1] * k);
    } else {
      v.f4(tu_shadow_d0 + i, S[i], E[i], 0.0f, 0.0f);
    }
  }
  // Same ramp form: a fade from 1000 to 1500 gives 0.002 and -2.
  const float a = inverse(gShadowFadeEnd - gShadowFadeStart);
  float b = a, c = -gShadowFadeStart * a;
  const int L = gShadowAOLevel;
  // A level of 0 has no cascade before it to blend from: the last fade then.
  if (L >= 1 && L < n) {
    b = inverse(E[L - 1] - S[L]);
    c = -S[L] * b;
  }
  v.f4(tu_shadow_fade, a, -gShadowFadeStart * a, b, c);
}

void landing_light(const terrain_variant& v)
{
  float pos[3], dir[3], width, dist;
  get_lite_vector(pos, dir, &width, &dist);
  // Half the cone's angle as a cosine: a width of 60 degrees gives cos 30, about 0.866.
  v.f4(tu_lanlite_xyz, pos[0], pos[1], pos[2], std::cos(width * 0.5f * deg_to_rad));
  v.f4(tu_lanlite_vec, dir[0], dir[1], dir[2], dist);
}

void atmosphere_and_screen(const terrain_variant& v)
{
  float od_scale[4], scatter_gain[4];
  OGL_atmosphere_uniforms(od_scale, scatter_gain);
  v.f4(tu_od_scale, od_scale);
  v.f4(tu_scatter_gain, scatter_gain);
  // A gamma of 0 or less would turn every colour white.
  const float G = colr.gamma > 0.0f ? colr.gamma : 1.0f;
  // Moves from 1 towards G by the ratio: G 2.2 and ratio 0.5 give 1.6. The bounds use min and max
  // because G may be below 1, and std::clamp needs its lower bound not above the upper.
  const float t = std::clamp((G - 1.0f) * gAlphaColorSpaceRatio.value + 1.0f, std::min(G, 1.0f), std::max(G, 1.0f));
  v.f3(tu_gamma, G, 1.0f / G, t);
  v.f2(tu_screen_dims_inv, inverse(static_cast<float>(wins.draw_dx)), inverse(static_cast<float>(wins.draw_dy)));
}

}  // namespace

void terrain_uniforms_surface(const terrain_variant& v, const OGL_terrain_shader& s, unsigned& m1)
{
  if (v.flags[tc_normal_mode] != 0) normal_map(v, s);
  texture_params(v, s);
  if (s.tex_mode == 15) reflective_water(v, m1);
}

void terrain_uniforms_pass(const terrain_variant& v, const OGL_terrain_shader& s)
{
  const OGL_shader_state& g = g_shader_state;
  if (s.geom_mode == 3) frustum_rays(v);
  if (s.alpha.alpha_mode == 2) v.f2(tu_alpha_width, s.alpha.width[0], s.alpha.width[1]);
  decals(v, s);
  if (s.nite_mode != 0) v.f1(tu_night_level, s.night_level * g.night_scale);
  // Taken from the variant's flags, so the uniforms sent match the cascade count it was compiled
  // with.
  const int n = v.flags[tc_csm_count];
  if (n > 0) cascades(v, n);
  if (n > 0 || g.use_shad) v.f1(tu_shadow_master, g.shadow_level);
  if (g.use_lite) landing_light(v);
  atmosphere_and_screen(v);
}
