// Cloud puffs. Each vertex arrives at its puff's centre; the shader spreads
// the four corners into a camera-facing square of the puff's size (spun
// by the puff's random ratio when the view looks up or down), picks the
// puff's cell of the level's atlas by type and variant, lights it from
// the sky's sun and ambient colours by how open the sky is above and
// around it, and fades it in and out over the level's clip distances.
uniform sampler2D u_tex;
uniform vec4 u_clip_params;    // fade in from x to y, out from z to w (m)
uniform vec4 u_cell_params;    // cell size and half size in the atlas
uniform vec2 u_squish_params;  // vertical squish and 1 minus it
uniform float u_spin_mix;
uniform float u_rad_plot;
uniform float u_rad_shad;
uniform float u_alpha_plot;
uniform float u_alpha_shad;
uniform float u_diffuse_gain;
uniform float u_ambient_gain;
uniform vec3 u_direct_rgb;
uniform vec3 u_ambient_rgb;
uniform vec2 u_alpha_cut;
uniform float u_strike_brightness;
uniform vec4 u_strike_axis;
uniform float u_strike_axis_sqr_len;
uniform vec3 u_strike_bottom;

varying vec4 v_colour;
varying vec2 v_st;

#if VSHADER

void main()
{
	vec4 lit = gl_MultiTexCoord2;    // shade, random ratio, open east, open west
	vec4 open = gl_MultiTexCoord3;   // open up, down, south, north
	vec2 cell = gl_MultiTexCoord0.xy; // type, variant
	vec3 corner = gl_MultiTexCoord1.xyz; // corner x, corner z, sprite size

	vec4 eye = gl_ModelViewMatrix * vec4(gl_Vertex.xyz, 1.0);
	// The fades go by the centre, so all four corners fade alike.
	float d = length(eye.xyz);
	vec2 offset = corner.xy;
#if SPIN
	float a = lit.y * 6.2831853 * u_spin_mix;
	offset = vec2(offset.x * cos(a) - offset.y * sin(a), offset.x * sin(a) + offset.y * cos(a));
#endif
#if PASS
	float size = corner.z * u_rad_plot;
#else
	float size = corner.z * u_rad_shad;
#endif
	eye.x += offset.x * size;
	eye.y += offset.y * size * (u_squish_params.x + u_squish_params.y * u_spin_mix);

	float fade_in = clamp((d - u_clip_params.x) / max(u_clip_params.y - u_clip_params.x, 1.0), 0.0, 1.0);
	float fade_out = clamp((u_clip_params.w - d) / max(u_clip_params.w - u_clip_params.z, 1.0), 0.0, 1.0);

	// Puffs deep inside a cloud and under a thick top are darker.
	float sky_above = 0.35 + 0.65 * clamp(open.x, 0.0, 1.0);
	float sides = 0.25 * (clamp(lit.z, 0.0, 1.0) + clamp(lit.w, 0.0, 1.0) + clamp(open.z, 0.0, 1.0) + clamp(open.w, 0.0, 1.0));
	// Cloud scatters most of the light it gets: brighter than the ground
	// the same light falls on.
	vec3 light = 1.4 * (u_ambient_rgb * u_ambient_gain * (0.6 + 0.4 * sides) +
	                    u_direct_rgb * u_diffuse_gain * (0.5 + 0.5 * lit.x) * sky_above * 2.0);
	vec3 to_bolt = gl_Vertex.xyz - u_strike_bottom;
	float along = clamp((dot(gl_Vertex.xyz, u_strike_axis.xyz) + u_strike_axis.w) / max(u_strike_axis_sqr_len, 1.0), 0.0, 1.0);
	float bolt_d2 = max(dot(to_bolt, to_bolt) - along * along * u_strike_axis_sqr_len, 0.0);
	light += vec3(0.8, 0.8, 1.0) * u_strike_brightness / (bolt_d2 + 1000000.0);

#if PASS
	v_colour = vec4(min(light, vec3(1.0)), u_alpha_plot * fade_in * fade_out);
#else
	v_colour = vec4(1.0, 1.0, 1.0, u_alpha_shad * fade_out);
#endif
	v_st = cell * u_cell_params.xy + u_cell_params.zw + corner.xy * u_cell_params.zw;
	gl_Position = gl_ProjectionMatrix * eye;
	// A puff faded out at this level's distances costs no fill: its whole
	// square goes outside the clip volume.
	if (v_colour.a <= 0.0)
		gl_Position = vec4(0.0, 0.0, -2.0, 1.0);
}

#endif

#if FSHADER

void main()
{
	vec4 t = texture2D(u_tex, v_st);
	float a = t.a * v_colour.a;
	if (a < 0.004) discard;
	gl_FragColor = vec4(v_colour.rgb * t.rgb, a);
}

#endif
