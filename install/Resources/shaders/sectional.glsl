// The altitude-coloured map view: the colour of the terrain comes from a
// colour ramp by height above the sphere, times the border texture.
//   tex_sectional  the ramp, read along s from sea level (0) up
//   tex_border     the border texture, by the second texture coordinates
//   alt_range      (1 / the height at the top of the ramp, sphere radius)
// Vertices are in a frame tangent to the sphere at its origin, so the
// height above the sphere is y plus the drop of the surface away from it.

varying vec2 v_tc1;
varying float v_alt;

#if VSHADER

uniform vec2 alt_range;

void main()
{
	gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
	v_tc1 = (gl_TextureMatrix[1] * gl_MultiTexCoord1).st;
	float drop = dot(gl_Vertex.xz, gl_Vertex.xz) / (2.0 * alt_range.y);
	v_alt = (gl_Vertex.y + drop) * alt_range.x;
}

#endif

#if FSHADER

uniform sampler2D tex_sectional;
uniform sampler2D tex_border;

void main()
{
	vec4 c = texture2D(tex_sectional, vec2(clamp(v_alt, 0.0, 1.0), 0.5));
	gl_FragColor = c * texture2D(tex_border, v_tc1);
}

#endif
