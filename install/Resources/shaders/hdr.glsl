// Post-processing of the floating-point scene: one small full-screen
// program per MODE.
//   0  tone mapping to the screen (u_tex1 the scene)
//   1  one pass of a symmetric 15-tap blur, taps u_offset apart; weights
//      u_kernel1 (centre, 1, 2, 3) and u_kernel2 (4, 5, 6, 7)
//   2  heat shimmer: the blurred scene (u_tex1) at this pixel, shifted by
//      noise (u_tex2) that drifts with u_time; the geometry's colour alpha
//      sets the strength and the blend
//   3  bloom: tone mapping of the scene plus its blurred copy (u_tex2)
//   4  tone mapping after smoothing across edges that the G-buffer's
//      position (u_tex2) and normal (u_tex3) show between the four diagonal
//      neighbours u_filter
//   5  tone mapping after a light smoothing with the neighbours u_offset away
// Tone mapping: the scene's linear light times u_tonemap_gain, clamped to
// the screen's range, then turned into display colours with u_gamma.y
// (u_gamma = gamma, 1 / gamma).

varying vec2 v_tc;
#if MODE == 2
varying vec4 v_clip;
varying vec4 v_color;
#endif

#if VSHADER

void main()
{
	gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
	v_tc = gl_MultiTexCoord0.st;
#if MODE == 2
	v_clip = gl_Position;
	v_color = gl_Color;
#endif
}

#endif

#if FSHADER

uniform sampler2D u_tex1;
#if MODE == 2 || MODE == 3 || MODE == 4
uniform sampler2D u_tex2;
#endif
#if MODE == 4
uniform sampler2D u_tex3;
uniform vec2 u_filter[4];
#endif
#if MODE == 1 || MODE == 5
uniform vec2 u_offset;
#endif
#if MODE == 1
uniform vec4 u_kernel1;
uniform vec4 u_kernel2;
#endif
#if MODE == 2
uniform float u_time;
#else
uniform vec2 u_gamma;
uniform float u_tonemap_gain;

vec4 tone_map(vec4 c)
{
	vec3 m = clamp(c.rgb * u_tonemap_gain, 0.0, 1.0);
	return vec4(pow(m, vec3(u_gamma.y)), 1.0);
}
#endif

#if MODE == 1
vec4 tap_pair(float k, float w)
{
	return w * (texture2D(u_tex1, v_tc + k * u_offset) + texture2D(u_tex1, v_tc - k * u_offset));
}
#endif

#if MODE == 4
// Adds the neighbour's colour and raises edge where its depth or facing
// differs from this pixel's.
void diagonal(vec2 tc, float depth, vec2 normal, inout vec4 sum, inout float edge)
{
	sum += texture2D(u_tex1, tc);
	float d = texture2D(u_tex2, tc).r;
	vec2 n = texture2D(u_tex3, tc).rg;
	edge = max(edge, 20.0 * abs(d - depth) / max(abs(depth), 0.001));
	edge = max(edge, 2.0 * length(n - normal));
}
#endif

void main()
{
#if MODE == 0
	gl_FragColor = tone_map(texture2D(u_tex1, v_tc));
#elif MODE == 1
	gl_FragColor = u_kernel1.x * texture2D(u_tex1, v_tc)
	             + tap_pair(1.0, u_kernel1.y) + tap_pair(2.0, u_kernel1.z) + tap_pair(3.0, u_kernel1.w)
	             + tap_pair(4.0, u_kernel2.x) + tap_pair(5.0, u_kernel2.y) + tap_pair(6.0, u_kernel2.z)
	             + tap_pair(7.0, u_kernel2.w);
#elif MODE == 2
	vec2 noise = texture2D(u_tex2, v_tc + vec2(0.0, -0.25 * u_time)).rg - 0.5;
	vec2 screen = v_clip.xy / v_clip.w * 0.5 + 0.5;
	vec3 c = texture2D(u_tex1, screen + 0.01 * v_color.a * noise).rgb;
	gl_FragColor = vec4(c, v_color.a);
#elif MODE == 3
	gl_FragColor = tone_map(texture2D(u_tex1, v_tc) + texture2D(u_tex2, v_tc));
#elif MODE == 4
	vec4 c = texture2D(u_tex1, v_tc);
	float depth = texture2D(u_tex2, v_tc).r;
	vec2 normal = texture2D(u_tex3, v_tc).rg;
	vec4 sum = vec4(0.0);
	float edge = 0.0;
	diagonal(v_tc + u_filter[0], depth, normal, sum, edge);
	diagonal(v_tc + u_filter[1], depth, normal, sum, edge);
	diagonal(v_tc + u_filter[2], depth, normal, sum, edge);
	diagonal(v_tc + u_filter[3], depth, normal, sum, edge);
	gl_FragColor = tone_map(mix(c, 0.25 * sum, 0.5 * clamp(edge, 0.0, 1.0)));
#else
	vec4 c = 0.5 * texture2D(u_tex1, v_tc)
	       + 0.125 * (texture2D(u_tex1, v_tc + vec2(u_offset.x, 0.0)) + texture2D(u_tex1, v_tc - vec2(u_offset.x, 0.0))
	                + texture2D(u_tex1, v_tc + vec2(0.0, u_offset.y)) + texture2D(u_tex1, v_tc - vec2(0.0, u_offset.y)));
	gl_FragColor = tone_map(c);
#endif
}

#endif
