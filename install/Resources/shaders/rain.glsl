// Precipitation streaks. Each line's two ends arrive at the same point of
// the streak cell, the end flag in the first texture coordinate telling
// them apart; the far end is pulled back along the streak vector (second
// texture coordinates) and the whole cell is moved to its origin (third).
// Streaks fade out with their distance from the eye.
uniform vec2 u_fade_distance;  // alpha = distance * x + y

varying vec4 v_colour;

#if VSHADER

void main()
{
	vec3 p = gl_Vertex.xyz + gl_MultiTexCoord2.xyz - gl_MultiTexCoord0.x * gl_MultiTexCoord1.xyz;
	vec4 eye = gl_ModelViewMatrix * vec4(p, 1.0);
	float fade = clamp(length(eye.xyz) * u_fade_distance.x + u_fade_distance.y, 0.0, 1.0);
	v_colour = vec4(gl_Color.rgb, gl_Color.a * fade);
	gl_Position = gl_ProjectionMatrix * eye;
}

#endif

#if FSHADER

void main()
{
	gl_FragColor = v_colour;
}

#endif
