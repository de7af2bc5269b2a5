// The sky background. Each condition set's sky is a 3-D texture: s the
// azimuth from the sun (1 toward it), t the height over the visible
// horizon (0 to 30 degrees), r the sun's elevation. The sets are blended by
// their weights, then the fog closes over the sky as it thickens.
//   SCATTERING  0: the dome's vertices carry the texture coordinates
//               1: a screen grid; each pixel finds its view ray from the
//                  four corner rays and looks the sky up along it
//   NUM_UNITS   number of sets drawn, one texture unit each
uniform vec3 corner_eye_tl;
uniform vec3 corner_eye_tr;
uniform vec3 corner_eye_bl;
uniform vec3 corner_eye_br;
uniform vec3 u_sun_dir;
uniform vec4 u_od_scale;
uniform vec4 u_scatter_gain;
uniform vec2 u_gamma;
uniform sampler3D u_tex_0;
uniform sampler3D u_tex_1;
uniform sampler3D u_tex_2;
uniform sampler3D u_tex_3;
uniform sampler3D u_tex_4;
uniform sampler3D u_tex_5;
uniform sampler3D u_tex_6;
uniform sampler3D u_tex_7;
uniform sampler3D u_tex_8;
uniform sampler3D u_tex_9;
#if NUM_UNITS > 0
uniform float u_tex_ratios[NUM_UNITS];
#endif
uniform vec2 u_sigma_fog;
uniform vec3 u_fog_rgb;

varying vec3 v_str;
varying vec3 v_ray;

#if VSHADER

void main()
{
#if SCATTERING
	// Grid vertices run 0..1 across (x) and up (y) the screen.
	vec2 g = gl_Vertex.xy;
	vec3 bottom = mix(corner_eye_bl, corner_eye_br, g.x);
	vec3 top = mix(corner_eye_tl, corner_eye_tr, g.x);
	v_ray = (vec4(mix(bottom, top, g.y), 0.0) * gl_ModelViewMatrix).xyz;
	v_str = vec3(0.0);
	gl_Position = vec4(g * 2.0 - 1.0, 0.9999, 1.0);
#else
	v_str = gl_MultiTexCoord0.xyz;
	v_ray = gl_Vertex.xyz;
	gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
#endif
}

#endif

#if FSHADER

vec3 sample_sets(vec3 str)
{
	vec3 c = vec3(0.0);
#if NUM_UNITS > 0
	c += texture3D(u_tex_0, str).rgb * u_tex_ratios[0];
#endif
#if NUM_UNITS > 1
	c += texture3D(u_tex_1, str).rgb * u_tex_ratios[1];
#endif
#if NUM_UNITS > 2
	c += texture3D(u_tex_2, str).rgb * u_tex_ratios[2];
#endif
#if NUM_UNITS > 3
	c += texture3D(u_tex_3, str).rgb * u_tex_ratios[3];
#endif
#if NUM_UNITS > 4
	c += texture3D(u_tex_4, str).rgb * u_tex_ratios[4];
#endif
#if NUM_UNITS > 5
	c += texture3D(u_tex_5, str).rgb * u_tex_ratios[5];
#endif
#if NUM_UNITS > 6
	c += texture3D(u_tex_6, str).rgb * u_tex_ratios[6];
#endif
#if NUM_UNITS > 7
	c += texture3D(u_tex_7, str).rgb * u_tex_ratios[7];
#endif
#if NUM_UNITS > 8
	c += texture3D(u_tex_8, str).rgb * u_tex_ratios[8];
#endif
#if NUM_UNITS > 9
	c += texture3D(u_tex_9, str).rgb * u_tex_ratios[9];
#endif
	return c;
}

void main()
{
#if SCATTERING
	vec3 ray = normalize(v_ray);
	vec3 flat_ray = normalize(vec3(ray.x, 0.0, ray.z) + vec3(0.0, 0.0, 1e-6));
	vec3 flat_sun = normalize(vec3(u_sun_dir.x, 0.0, u_sun_dir.z) + vec3(0.0, 0.0, 1e-6));
	float s = 1.0 - acos(clamp(dot(flat_ray, flat_sun), -1.0, 1.0)) / 3.14159265;
	float t = clamp(degrees(asin(clamp(ray.y, -1.0, 1.0))) / 30.0, 0.0, 1.0);
	float r = clamp((u_sun_dir.y + 0.1455) * 3.4364252, 0.0, 1.0);
	vec3 sky = sample_sets(vec3(s, t, r));
	// More Rayleigh scattering deepens the blue a little over the zenith.
	sky *= 1.0 + vec3(-0.05, 0.0, 0.05) * u_od_scale.z * 0.01 * t;
#else
	vec3 sky = sample_sets(v_str);
#endif
	// In vacuum the air no longer lights the sky; in dense fog the fog
	// colour is all there is.
	sky *= u_sigma_fog.x;
	gl_FragColor = vec4(mix(u_fog_rgb, sky, u_sigma_fog.y), 1.0);
}

#endif
