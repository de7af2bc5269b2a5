// Sun shadows from up to four cascades of shadow maps (CSM_COUNT) and the
// cloud shadows projected onto the scene (USE_SHAD).

#if CSM_COUNT > 0

// Per cascade: the first three rows of its eye-to-map matrix, and its range
// (start, end) with the blend across the overlap with the next one.
struct shadow_params {
	vec4 shadow_s0;
	vec4 shadow_s1;
	vec4 shadow_s2;
	vec4 shadow_s3;
	vec4 shadow_t0;
	vec4 shadow_t1;
	vec4 shadow_t2;
	vec4 shadow_t3;
	vec4 shadow_r0;
	vec4 shadow_r1;
	vec4 shadow_r2;
	vec4 shadow_r3;
	vec4 shadow_d0;
	vec4 shadow_d1;
	vec4 shadow_d2;
	vec4 shadow_d3;
};
uniform shadow_params shadow;
uniform sampler2DShadow tex_smap0;
uniform sampler2DShadow tex_smap1;
uniform sampler2DShadow tex_smap2;
uniform sampler2DShadow tex_smap3;

// Adds cascade's share of the light at eye point e to lit; left is the share
// no nearer cascade took.
void cascade(sampler2DShadow smap, vec4 s, vec4 t, vec4 r, vec4 d, vec4 e, float dist, inout float lit,
             inout float left)
{
	if (left <= 0.0 || dist < d.x || dist >= d.y) return;
	float here = left * (1.0 - clamp(dist * d.z + d.w, 0.0, 1.0));
	lit += here * shadow2D(smap, vec3(dot(s, e), dot(t, e), dot(r, e))).r;
	left -= here;
}

// 1 in full sun, less in the shadow, by shadow_master.
float sun_light(vec3 eye)
{
	vec4 e = vec4(eye, 1.0);
	float dist = -eye.z;
	float lit = 0.0;
	float left = 1.0;
	cascade(tex_smap0, shadow.shadow_s0, shadow.shadow_t0, shadow.shadow_r0, shadow.shadow_d0, e, dist, lit, left);
#if CSM_COUNT > 1
	cascade(tex_smap1, shadow.shadow_s1, shadow.shadow_t1, shadow.shadow_r1, shadow.shadow_d1, e, dist, lit, left);
#endif
#if CSM_COUNT > 2
	cascade(tex_smap2, shadow.shadow_s2, shadow.shadow_t2, shadow.shadow_r2, shadow.shadow_d2, e, dist, lit, left);
#endif
#if CSM_COUNT > 3
	cascade(tex_smap3, shadow.shadow_s3, shadow.shadow_t3, shadow.shadow_r3, shadow.shadow_d3, e, dist, lit, left);
#endif
	lit += left;
	// The last shadows fade out towards their far end.
	lit = mix(lit, 1.0, clamp(dist * shadow_fade.x + shadow_fade.y, 0.0, 1.0));
	return mix(1.0, lit, shadow_master);
}

#else

float sun_light(vec3 eye) { return 1.0; }

#endif

#if USE_SHAD
uniform sampler2D tex_shad;

float cloud_light(vec2 tc) { return mix(1.0, texture2D(tex_shad, tc).r, clamp(shadow_master, 0.0, 1.0)); }
#else
float cloud_light(vec2 tc) { return 1.0; }
#endif
