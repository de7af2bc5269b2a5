// Sun shadows from the cascaded shadow maps (CSM_COUNT of them, 0 to 8).
// Cascade i covers eye distances shadow_d<i>.x to .y; over its overlap with
// the next one the two blend by z * shadow_d<i>.z + shadow_d<i>.w. The
// shadows fade out between the distances of shadow_fade's first pair, and
// the cascades from level L on (its second pair) fade out over the overlap
// before them.

#if CSM_COUNT > 0

uniform vec4 shadow_fade;

float csm_sample(sampler2DShadow smap, vec4 s, vec4 t, vec4 r, vec4 eye)
{
	return shadow2D(smap, vec3(dot(s, eye), dot(t, eye), dot(r, eye))).r;
}

// Samplers cannot be indexed here, so each cascade is spelt out once for
// its inputs and once for its sample.
#define CSM_INPUTS(smap, s, t, r, d) uniform sampler2DShadow smap; uniform vec4 s; uniform vec4 t; uniform vec4 r; uniform vec4 d;
#define CSM_TAKE(i, smap, s, t, r, d) lit[i] = csm_sample(smap, s, t, r, p); range[i] = d;

#if CSM_COUNT > 0
CSM_INPUTS(tex_smap0, shadow_s0, shadow_t0, shadow_r0, shadow_d0)
#endif
#if CSM_COUNT > 1
CSM_INPUTS(tex_smap1, shadow_s1, shadow_t1, shadow_r1, shadow_d1)
#endif
#if CSM_COUNT > 2
CSM_INPUTS(tex_smap2, shadow_s2, shadow_t2, shadow_r2, shadow_d2)
#endif
#if CSM_COUNT > 3
CSM_INPUTS(tex_smap3, shadow_s3, shadow_t3, shadow_r3, shadow_d3)
#endif
#if CSM_COUNT > 4
CSM_INPUTS(tex_smap4, shadow_s4, shadow_t4, shadow_r4, shadow_d4)
#endif
#if CSM_COUNT > 5
CSM_INPUTS(tex_smap5, shadow_s5, shadow_t5, shadow_r5, shadow_d5)
#endif
#if CSM_COUNT > 6
CSM_INPUTS(tex_smap6, shadow_s6, shadow_t6, shadow_r6, shadow_d6)
#endif
#if CSM_COUNT > 7
CSM_INPUTS(tex_smap7, shadow_s7, shadow_t7, shadow_r7, shadow_d7)
#endif

// 1 where the sun reaches the eye-space point eye at eye distance z, 0 in
// full shadow.
float csm_visibility(vec3 eye, float z)
{
	vec4 p = vec4(eye, 1.0);
	float lit[9];
	vec4 range[8];
#if CSM_COUNT > 0
	CSM_TAKE(0, tex_smap0, shadow_s0, shadow_t0, shadow_r0, shadow_d0)
#endif
#if CSM_COUNT > 1
	CSM_TAKE(1, tex_smap1, shadow_s1, shadow_t1, shadow_r1, shadow_d1)
#endif
#if CSM_COUNT > 2
	CSM_TAKE(2, tex_smap2, shadow_s2, shadow_t2, shadow_r2, shadow_d2)
#endif
#if CSM_COUNT > 3
	CSM_TAKE(3, tex_smap3, shadow_s3, shadow_t3, shadow_r3, shadow_d3)
#endif
#if CSM_COUNT > 4
	CSM_TAKE(4, tex_smap4, shadow_s4, shadow_t4, shadow_r4, shadow_d4)
#endif
#if CSM_COUNT > 5
	CSM_TAKE(5, tex_smap5, shadow_s5, shadow_t5, shadow_r5, shadow_d5)
#endif
#if CSM_COUNT > 6
	CSM_TAKE(6, tex_smap6, shadow_s6, shadow_t6, shadow_r6, shadow_d6)
#endif
#if CSM_COUNT > 7
	CSM_TAKE(7, tex_smap7, shadow_s7, shadow_t7, shadow_r7, shadow_d7)
#endif
	lit[CSM_COUNT] = 1.0;
	float vis = 1.0;
	// The nearest cascade that holds the point wins.
	for (int i = CSM_COUNT - 1; i >= 0; --i) {
		if (z >= range[i].x && z < range[i].y) {
			float w = clamp(z * range[i].z + range[i].w, 0.0, 1.0);
			vis = mix(lit[i], lit[i + 1], w);
		}
	}
	float fade = max(clamp(z * shadow_fade.x + shadow_fade.y, 0.0, 1.0),
	                 clamp(z * shadow_fade.z + shadow_fade.w, 0.0, 1.0));
	return mix(vis, 1.0, fade);
}

#endif
