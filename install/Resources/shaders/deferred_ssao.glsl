// Ambient occlusion from the G-buffer, one full-screen pass: for every
// drawn pixel, how much of the hemisphere over its surface is taken by
// nearby surfaces, estimated from a ring of neighbours in screen space.
// Writes 1 where nothing occludes, down to 0 where everything does, in red
// (the target may have a single channel).

#include "deferred_gbuffer.glsl"

varying vec2 v_uv;

#if VSHADER

void main()
{
	gl_Position = ftransform();
	v_uv = gl_MultiTexCoord0.st;
}

#endif

#if FSHADER

uniform sampler2D gbuffer_pos;
uniform sampler2D gbuffer_nrm;
uniform vec3 corner_eye_tl;
uniform vec3 corner_eye_tr;
uniform vec3 corner_eye_bl;
uniform vec3 corner_eye_br;
uniform vec2 far_plane;

// World size of the neighbourhood, how far a neighbour may be before it no
// longer counts, and the tilt below which a neighbour does not occlude (so a
// flat surface does not shade itself).
const float ao_radius = 1.0;
const float ao_bias = 0.15;
const float ao_strength = 1.5;
const int ao_samples = 12;

vec3 eye_point_at(vec2 uv, float depth)
{
	return gbuffer_eye_point(gbuffer_far_ray(uv, corner_eye_bl, corner_eye_br, corner_eye_tl, corner_eye_tr), depth,
	                         far_plane);
}

void main()
{
	float depth = texture2D(gbuffer_pos, v_uv).r;
	if (depth <= 0.0) {
		gl_FragColor = vec4(1.0);
		return;
	}
	vec3 p = eye_point_at(v_uv, depth);
	vec3 n = gbuffer_decode_normal(texture2D(gbuffer_nrm, v_uv).rg);

	// The far plane's size in eye units over its depth gives the surface's
	// size per unit of uv at this depth.
	vec2 far_size = vec2(length(corner_eye_tr - corner_eye_tl), length(corner_eye_tl - corner_eye_bl));
	float far_depth = max(abs(far_plane.x), 1.0e-6);
	vec2 uv_radius = ao_radius * far_depth / (max(far_size, vec2(1.0e-6)) * depth);

	float occlusion = 0.0;
	for (int i = 0; i < ao_samples; ++i) {
		// Two rings, the inner turned half a step against the outer.
		float fi = float(i);
		float ring = mod(fi, 2.0) == 0.0 ? 1.0 : 0.5;
		float a = fi * 6.2831853 / float(ao_samples);
		vec2 uv = v_uv + vec2(cos(a), sin(a)) * uv_radius * ring;
		float d = texture2D(gbuffer_pos, uv).r;
		if (d <= 0.0) continue;
		vec3 v = eye_point_at(uv, d) - p;
		float dist = length(v);
		if (dist < 1.0e-4) continue;
		float reach = 1.0 - smoothstep(ao_radius, 2.0 * ao_radius, dist);
		occlusion += max(dot(n, v / dist) - ao_bias, 0.0) * reach;
	}
	float ao = clamp(1.0 - ao_strength * occlusion / float(ao_samples), 0.0, 1.0);
	gl_FragColor = vec4(ao, ao, ao, 1.0);
}

#endif
