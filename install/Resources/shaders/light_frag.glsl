// Billboard lights: the light texture's glow, in the light's colour, added
// to what is behind (blending source alpha, one).

uniform sampler2D u_lights_tex0;

varying vec4 v_colour;
varying vec2 v_st;

void main()
{
	vec4 glow = texture2D(u_lights_tex0, v_st);
	gl_FragColor = vec4(v_colour.rgb * glow.rgb, glow.a * v_colour.a);
}
