// Deferred lighting, fragment stage, on the G-buffer (deferred_gbuffer.glsl).
//   DEFERRED_MODE 0  sun and sky: every drawn pixel lit by the sun (GL light
//                    0's colours, display values), its ambient light, the
//                    sun shadows (CSM_COUNT cascades), the projected cloud
//                    shadow (WANT_SHAD), ambient occlusion (SSAO) and
//                    scattering (SCATTER), plus the surface's own light;
//                    faded out with distance so what lies behind shows.
//   DEFERRED_MODE 1, 2  light volumes: the G-buffer pixels a volume covers,
//                    lit by the volume's light (deferred_vert.glsl); added
//                    to the target.
// Colours are linear light: display values are raised to u_gamma.x.

#include "deferred_gbuffer.glsl"
#include "deferred_varyings.glsl"

uniform sampler2D gbuffer_tex;
uniform sampler2D gbuffer_pos;
uniform sampler2D gbuffer_nrm;
uniform sampler2D gbuffer_lit;
uniform sampler2D tex_od;
uniform vec3 corner_eye_tl;
uniform vec3 corner_eye_tr;
uniform vec3 corner_eye_bl;
uniform vec3 corner_eye_br;
uniform vec2 far_plane;
uniform vec2 fade_dist;  // z * x + y: 1 at the near fade distance, 0 at the far one
uniform vec2 u_gamma;    // gamma, 1 / gamma
uniform mat4 mv_mat_inv; // eye space to world

#include "deferred_shadows.glsl"
#include "deferred_scatter.glsl"

#if DEFERRED_MODE == 0
uniform vec3 sun_wrl;        // towards the sun, world axes
uniform float shadow_master; // strength of the sun's shadows, 0 to 1
#else
uniform vec3 light_time;     // lights on, time of day, brightness of lights
#endif
#if WANT_SHAD
uniform sampler2D tex_shad;
#endif
#if SSAO
uniform sampler2D u_tex_ssao;
#endif

vec3 to_linear(vec3 c)
{
	return pow(max(c, vec3(0.0)), vec3(u_gamma.x));
}

void main()
{
	vec2 uv = v_clip.xy / v_clip.w * 0.5 + 0.5;
	float depth = texture2D(gbuffer_pos, uv).r;
	if (depth <= 0.0) {
#if DEFERRED_MODE == 0
		gl_FragColor = vec4(0.0);
		return;
#else
		discard;
#endif
	}
	vec3 eye = gbuffer_eye_point(gbuffer_far_ray(uv, corner_eye_bl, corner_eye_br, corner_eye_tl, corner_eye_tr),
	                             depth, far_plane);
	vec3 n = gbuffer_decode_normal(texture2D(gbuffer_nrm, uv).rg);
	vec4 albedo = texture2D(gbuffer_tex, uv);
	float fade = clamp(-depth * fade_dist.x + fade_dist.y, 0.0, 1.0);

#if DEFERRED_MODE == 0
	vec3 n_wrl = normalize((mv_mat_inv * vec4(n, 0.0)).xyz);
	vec3 sun_light = to_linear(gl_LightSource[0].diffuse.rgb);
	vec3 ambient = to_linear(gl_LightSource[0].ambient.rgb + gl_LightModel.ambient.rgb);
	float sun = max(dot(n_wrl, sun_wrl), 0.0);
#if CSM_COUNT > 0
	sun *= csm_visibility(eye, depth);
#endif
#if WANT_SHAD
	// The cloud-shadow texture's red is the share of sunlight that gets
	// through; its coordinates come from the eye-linear planes of unit 4.
	vec4 e = vec4(eye, 1.0);
	vec2 st = vec2(dot(gl_EyePlaneS[4], e), dot(gl_EyePlaneT[4], e));
	sun *= mix(1.0, texture2D(tex_shad, st).r, shadow_master);
#endif
#if SCATTER
	ambient = scatter_ambient(ambient);
#endif
#if SSAO
	ambient *= texture2D(u_tex_ssao, uv).r;
#endif
	vec3 color = albedo.rgb * (ambient + sun_light * sun) + texture2D(gbuffer_lit, uv).rgb;
#if SCATTER
	vec3 eye_wrl = (mv_mat_inv * vec4(0.0, 0.0, 0.0, 1.0)).xyz;
	vec3 surf_wrl = (mv_mat_inv * vec4(eye, 1.0)).xyz;
	color = scatter_apply(color, eye_wrl, surf_wrl, sun_wrl, sun_light);
#endif
	gl_FragColor = vec4(color, albedo.a) * fade;
#else
	vec3 to_light = v_light.xyz - eye;
	float dist = length(to_light);
	float radius = abs(v_light.w);
	if (dist >= radius) discard;
	vec3 l = dist > 0.0 ? to_light / dist : n;
	float reach = 1.0 - dist / radius;
	float att = reach * reach * max(dot(n, l), 0.0);
	float axis_len = length(v_spot.xyz);
	if (axis_len > 0.0)
		att *= smoothstep(v_spot.w, v_spot.w + 0.05, dot(-l, v_spot.xyz / axis_len));
	gl_FragColor = vec4(albedo.rgb * to_linear(v_color) * (light_time.z * att * fade), 1.0);
#endif
}
