// Water surfaces (TEXTURE_MODE 13 to 15), included by terrain_surface.glsl.

#if TEXTURE_MODE == 13

// Simple water: the solid colour (the primary colour) where the base has
// cover.
vec4 surface_color(vec4 tc01, vec4 tc24, float up)
{
	return vec4(v_color.rgb * texture2D(tex_base, tc01.xy).a, v_color.a);
}

#elif TEXTURE_MODE == 14

// Non-reflective water: the base and a second water texture stretched to
// the horizon.
vec4 surface_color(vec4 tc01, vec4 tc24, float up)
{
	vec4 near = texture2D(tex_base, tc01.xy);
	vec4 far = texture2D(tex_comp, tc01.zw);
	return vec4(mix(far.rgb, near.rgb, near.a), 1.0);
}

#else

uniform sampler2D tex_waves1;
uniform sampler2D tex_waves2;
uniform sampler2D tex_waves3;
uniform sampler2D tex_waves4;

// One wave band: params xy scale, zw drift speed; its slope in x and z.
vec2 wave(sampler2D t, vec4 params, float amp, vec2 xz)
{
	vec2 g = texture2D(t, xz * params.xy + params.zw * water_time.x).rg - 0.5;
	return g * amp;
}

// Reflective water: the reflection texture (the base) seen through the wave
// slopes, over the deep colours, fading to the far water texture.
vec4 surface_color(vec4 tc01, vec4 tc24, float up)
{
	vec2 xz = tc24.xy;
	vec2 slope = wave(tex_waves1, water_waves1, water_amp.x, xz) + wave(tex_waves2, water_waves2, water_amp.y, xz) +
	             wave(tex_waves3, water_waves3, water_amp.z, xz) + wave(tex_waves4, water_waves4, water_amp.w, xz);
	vec3 n = normalize(reflect_plane_y + reflect_plane_x * slope.x + reflect_plane_z * slope.y);
	vec4 eye = vec4(v_eye.xyz, 1.0);
	float behind = dot(eye, back_plane);
	vec4 r = water_camera * vec4(eye.xyz + n * 0.5 * length(slope), 1.0);
	vec3 reflected = behind > 0.0 ? vec3(0.0) : texture2DProj(tex_base, r).rgb;
	float facing = abs(dot(normalize(-v_eye.xyz), n));
	vec3 deep = mix(water_deep1, water_deep2, facing);
	vec3 c = mix(reflected, deep, facing);
	float dist = length(v_eye.xyz);
	float far_w = clamp((dist - water_fade_dist.x) / max(water_fade_dist.y - water_fade_dist.x, 1.0), 0.0, 1.0);
	vec3 far = texture2D(tex_comp, tc01.zw).rgb * texture2D(tex_comp2, tc24.xy).rgb;
	return vec4(mix(c, far, far_w), v_color.a);
}

#endif
