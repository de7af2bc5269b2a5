// The surface colour of the terrain program by TEXTURE_MODE, before decals,
// lighting and fog. tc01: base coordinates and unit 1's; tc24: unit 2's and
// the border's; up: the up-component of the surface normal.

uniform sampler2D tex_base;
uniform sampler2D tex_comp;
uniform sampler2D tex_comp2;
uniform sampler2D tex_noise;

#if TEXTURE_MODE == 12

vec4 surface_color(vec4 tc01, vec4 tc24, float up) { return vec4(1.0); }

#elif TEXTURE_MODE >= 13

#include "terrain_water.glsl"

#else

vec4 surface_color(vec4 tc01, vec4 tc24, float up)
{
	vec2 tc = tc01.xy;
	vec4 c = texture2D(tex_base, tc);
#if TEXTURE_MODE == 2
	// Noise at the second scale varies the base's brightness.
	float n = texture2D(tex_noise, tc * tex_params2.x).r;
	c.rgb *= 1.0 + (n - 0.5) * tex_params.x;
#elif TEXTURE_MODE == 4 || TEXTURE_MODE == 5
	// Composite detail: the noise decides where the second texture shows.
	float n = texture2D(tex_noise, tc * tex_params2.x).r;
	float w = clamp((n + tex_params.y) * tex_params.x, 0.0, 1.0);
	c = mix(c, texture2D(tex_comp, tc * tex_params.z), w);
#elif TEXTURE_MODE == 6
	c = mix(c, texture2D(tex_comp, tc), 0.5);
#elif TEXTURE_MODE == 7
	// The control texture's red says where the third texture shows.
	float w = texture2D(tex_comp, tc).r;
	c = mix(c, texture2D(tex_comp2, tc * tex_params.x), w);
#elif TEXTURE_MODE == 8 || TEXTURE_MODE == 9
	// Steeper faces show the second and then the third texture.
	float n = texture2D(tex_noise, tc * tex_params2.x).r - 0.5;
	float steep = 1.0 - up + n * tex_params.w;
	c = mix(c, texture2D(tex_comp, tc), smoothstep(tex_params.x, tex_params.y, steep));
	c = mix(c, texture2D(tex_comp2, tc), smoothstep(tex_params.y, tex_params.z, steep));
#elif TEXTURE_MODE == 10
	c *= texture2D(tex_comp, tc01.zw);
#elif TEXTURE_MODE == 11
	vec4 o = texture2D(tex_comp, tc01.zw);
	c = vec4(mix(c.rgb, o.rgb, o.a), c.a);
#endif
	return c;
}

#endif

#if DECAL1 || DECAL2
uniform sampler2D tex_deca;
uniform sampler2D tex_dec2;

// Detail from a decal: its colour and alpha keys weigh the base colour into
// how strongly the decal modulates it.
vec3 apply_decal(vec3 c, float a, vec4 d, vec3 scale, vec4 rgb_key, vec4 a_key, vec4 km)
{
	float rgb_w = clamp(dot(c, rgb_key.rgb) + rgb_key.a, 0.0, 1.0) * km.x + km.y;
	float a_w = clamp(dot(c, a_key.rgb) + a_key.a * a, 0.0, 1.0) * km.z + km.w;
	float w = clamp(rgb_w + a_w, 0.0, 1.0);
	return mix(c, c * d.rgb * 2.0, w * d.a);
}
#endif

vec3 add_decals(vec3 c, float a, vec2 tc)
{
#if DECAL1
	c = apply_decal(c, a, texture2D(tex_deca, tc * decal1_scale.xy), decal1_scale, decal1_rgb_key, decal1_a_key,
	                decal1_km_key);
#endif
#if DECAL2
	c = apply_decal(c, a, texture2D(tex_dec2, tc * decal2_scale.xy), decal2_scale, decal2_rgb_key, decal2_a_key,
	                decal2_km_key);
#endif
	return c;
}
