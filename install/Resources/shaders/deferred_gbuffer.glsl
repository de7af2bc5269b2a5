// The G-buffer's layout, shared by the programs that write it and the
// passes that read it. Four colour targets:
//   0 albedo      rgb linear surface colour, premultiplied; a coverage
//   1 position    r eye distance along the view axis in metres (-z of the
//                 eye-space point, above 0 on every drawn pixel; 0 means
//                 nothing was drawn there); g unused
//   2 normal      rg the eye-space unit normal in the equal-area
//                 (Lambert azimuthal) encoding
//   3 lit colour  rgb linear light the surface gives off itself
// Position and normal fit two half floats, so the targets may be RG16F.
//
// A pass reading the G-buffer rebuilds an eye-space point from its depth and
// the far-plane corners of the projection (corner_eye_*, far_plane = (z, 1/z)
// with z the far corners' eye-space depth).

vec2 gbuffer_encode_normal(vec3 n)
{
	float f = sqrt(max(8.0 * n.z + 8.0, 1.0e-6));
	return n.xy / f + 0.5;
}

vec3 gbuffer_decode_normal(vec2 enc)
{
	vec2 fenc = enc * 4.0 - 2.0;
	float f = min(dot(fenc, fenc), 4.0);
	float g = sqrt(1.0 - f / 4.0);
	return vec3(fenc * g, 1.0 - f / 2.0);
}

vec4 gbuffer_encode_position(vec3 eye_pos)
{
	return vec4(-eye_pos.z, 0.0, 0.0, 1.0);
}

#if FSHADER

// uv: 0..1 across the drawing surface; the far-plane point seen there.
vec3 gbuffer_far_ray(vec2 uv, vec3 bl, vec3 br, vec3 tl, vec3 tr)
{
	return mix(mix(bl, br, uv.x), mix(tl, tr, uv.x), uv.y);
}

// The eye-space point at depth (metres along the view axis) on a far ray.
vec3 gbuffer_eye_point(vec3 far_ray, float depth, vec2 far_plane)
{
	return far_ray * (-depth * far_plane.y);
}

#endif
