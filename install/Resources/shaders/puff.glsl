// Smoke, dust and spray puffs. Each vertex arrives at its puff's centre
// with its corner offset in the second texture coordinates; the shader
// spreads the corners along the camera-facing axes, fades the puff with
// its distance from the eye and tints it with the outside light.
uniform sampler2D tex_unit;
uniform vec4 h_semi;     // right axis, world frame
uniform vec4 v_semi;     // up axis, world frame
uniform float fog_ratio; // 1 / (fog distance + 1)^2
uniform vec4 tint;

varying vec4 v_colour;
varying vec2 v_st;

#if VSHADER

void main()
{
	vec2 offset = gl_MultiTexCoord1.xy;
	vec4 corner = vec4(gl_Vertex.xyz + offset.x * h_semi.xyz + offset.y * v_semi.xyz, 1.0);
	vec4 eye = gl_ModelViewMatrix * corner;
	float fade = clamp(1.0 - dot(eye.xyz, eye.xyz) * fog_ratio, 0.0, 1.0);
	v_colour = vec4(gl_Color.rgb * tint.rgb, gl_Color.a * fade);
	v_st = gl_MultiTexCoord0.xy;
	gl_Position = gl_ProjectionMatrix * eye;
}

#endif

#if FSHADER

void main()
{
	gl_FragColor = texture2D(tex_unit, v_st) * v_colour;
}

#endif
