// What every stage of the terrain program shares: the uniforms the set-up
// sends and the values handed from stage to stage.
//
// With a geometry stage the vertex stage writes the gv_ names, the geometry
// stage reads them as arrays and writes the v_ names the fragment stage reads.

uniform mat4 water_camera;
uniform vec4 back_plane;
uniform vec3 reflect_plane_x;
uniform vec3 reflect_plane_y;
uniform vec3 reflect_plane_z;
uniform vec2 water_time;
uniform vec3 water_deep1;
uniform vec3 water_deep2;
uniform vec4 water_waves1;
uniform vec4 water_waves2;
uniform vec4 water_waves3;
uniform vec4 water_waves4;
uniform vec4 water_amp;
uniform vec4 water_amp3d;
uniform vec2 u_alpha_width;
uniform vec2 screen_dims_inv;
uniform vec2 fade_dist;
uniform vec2 water_fade_dist;
uniform vec3 decal1_scale;
uniform vec4 decal1_rgb_key;
uniform vec4 decal1_a_key;
uniform vec4 decal1_km_key;
uniform vec3 decal2_scale;
uniform vec4 decal2_rgb_key;
uniform vec4 decal2_a_key;
uniform vec4 decal2_km_key;
uniform float night_level;
uniform vec4 billboard;
uniform vec3 u_alpha_cut;
uniform vec4 lanlite_xyz;
uniform vec4 lanlite_vec;
uniform vec4 shadow_fade;
uniform float shadow_master;
uniform vec3 corner_eye_tl;
uniform vec3 corner_eye_tr;
uniform vec3 corner_eye_br;
uniform vec3 corner_eye_bl;
uniform vec2 far_plane;
uniform vec4 tex_params;
uniform vec4 tex_params2;
uniform vec3 basis_S;
uniform vec3 basis_T;
uniform vec2 u_bump_scale;
uniform vec3 u_gamma;
uniform vec4 u_od_scale;
uniform vec4 u_scatter_gain;

#if VSHADER && HAS_GSHADER
#define V_TC01 gv_tc01
#define V_TC24 gv_tc24
#define V_TC5 gv_tc5
#define V_EYE gv_eye
#define V_NORMAL gv_normal
#define V_COLOR gv_color
#define V_SPEC gv_spec
#define V_MISC gv_misc
#else
#define V_TC01 v_tc01
#define V_TC24 v_tc24
#define V_TC5 v_tc5
#define V_EYE v_eye
#define V_NORMAL v_normal
#define V_COLOR v_color
#define V_SPEC v_spec
#define V_MISC v_misc
#endif

#if !GSHADER
// xy base coordinates, zw unit 1 (second coordinates or projected water).
varying vec4 V_TC01;
// xy unit 2, zw the border texture (unit 4).
varying vec4 V_TC24;
// xy cloud shadows (unit 5).
varying vec2 V_TC5;
// Eye-space position; w the faded level-of-detail ramp.
varying vec4 V_EYE;
varying vec3 V_NORMAL;
// Lit or primary colour, and the lit specular.
varying vec4 V_COLOR;
varying vec3 V_SPEC;
// x GL fog factor, y the up-component of the object normal.
varying vec2 V_MISC;
#endif
