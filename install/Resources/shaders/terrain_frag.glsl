// The fragment stage of the terrain program: surface by texture mode,
// decals, alpha, border, normal map, lighting with sun, cloud and landing
// light, the lit texture, faded levels of detail, fog and the kind of
// output (colour, shadow-map depth, G-buffer or a float target).
#include "terrain_inputs.glsl"
#include "terrain_light.glsl"
#include "terrain_shadow.glsl"
#include "terrain_surface.glsl"
#include "deferred_gbuffer.glsl"

#if FSHADER

uniform sampler2D tex_bord;
uniform sampler2D tex_nite;
uniform sampler2D tex_bump;
uniform sampler2D tex_tfog;
uniform sampler2D tex_plan;

// A steady per-pixel value in 0 to 1 for dithered alpha.
float dither_noise() { return fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453); }

// The normal at this fragment, bent by the normal map; gloss scales the
// specular.
vec3 surface_normal(out float gloss)
{
	vec3 n = normalize(v_normal);
	if (!gl_FrontFacing) n = -n;
	gloss = 1.0;
#if NORMAL_MODE != 0
	vec4 b = texture2D(tex_bump, v_tc01.xy);
#if NORMAL_MODE == 1 || NORMAL_MODE == 3
	gloss = b.a;
#endif
#if NORMAL_MODE != 1
	vec3 tn = b.rgb * 2.0 - 1.0;
	tn.xy *= u_bump_scale.x;
#if PROJ_BASE
	vec3 s = basis_S;
	vec3 t = basis_T;
#else
	// The tangent frame from how position and coordinates change on screen.
	vec3 dp1 = dFdx(v_eye.xyz);
	vec3 dp2 = dFdy(v_eye.xyz);
	vec2 duv1 = dFdx(v_tc01.xy);
	vec2 duv2 = dFdy(v_tc01.xy);
	vec3 dp2perp = cross(dp2, n);
	vec3 dp1perp = cross(n, dp1);
	vec3 s = dp2perp * duv1.x + dp1perp * duv2.x;
	vec3 t = dp2perp * duv1.y + dp1perp * duv2.y;
#endif
	vec3 bent = s * tn.x + t * tn.y + n * tn.z;
	if (length(bent) > 0.0) n = normalize(mix(n, normalize(bent), clamp(u_bump_scale.y, 0.0, 1.0)));
#endif
#endif
	return n;
}

void main()
{
	vec4 c = surface_color(v_tc01, v_tc24, v_misc.y);
#if TEXTURE_MODE != 12
	c.rgb = add_decals(c.rgb, c.a, v_tc01.xy);
#endif

#if ALPHA_MODE == 0
	c.a = 1.0;
#elif ALPHA_MODE == 2
	// Dithered alpha: the cut wanders by the first width, softened by the second.
	float cut = 0.5 + (dither_noise() - 0.5) * u_alpha_width.x;
	float soft = max(u_alpha_width.y, 0.001);
	c.a = smoothstep(cut - soft, cut + soft, c.a);
#endif

#if BORDER_MODE == 1
	c.a *= texture2D(tex_bord, v_tc24.zw).a;
#elif BORDER_MODE == 2
	c.a = clamp((texture2D(tex_bord, v_tc24.zw).a - (1.0 - c.a)) * 4.0, 0.0, 1.0);
#endif

	float gloss;
	vec3 n = surface_normal(gloss);
#if TEXTURE_MODE == 13
	vec3 material = vec3(1.0);
#else
	vec3 material = v_color.rgb;
#endif
	vec3 albedo = c.rgb * material;
	float sun = sun_light(v_eye.xyz) * cloud_light(v_tc5);
	vec3 spec = vec3(0.0);
#if LIGHTING_MODE == 2
	vec3 light = scene_light(n, v_eye.xyz, sun, spec);
	c.rgb *= material * light;
#elif LIGHTING_MODE == 1
	c.rgb *= material * (0.4 + 0.6 * sun);
	spec = v_spec * sun;
#else
	c.rgb *= material;
#endif
#if HAS_SPEC
	c.rgb += spec * gloss;
#endif

	vec3 glow = vec3(0.0);
#if NITE_MODE != 0
	vec4 lit = texture2D(tex_nite, v_tc01.xy);
#if NITE_MODE == 2
	lit.rgb *= lit.a;
#endif
	glow = lit.rgb * night_level;
	c.rgb += glow;
#endif

#if USE_CRAZY_ALPHA
	c.a *= clamp(1.0 - v_eye.w, 0.0, 1.0);
#endif
#if (OUTPUT_MODE == 2 || USE_CRAZY_ALPHA) && OUTPUT_MODE != 1
	if (c.a <= u_alpha_cut.x) discard;
#endif

#if FOG_MODE == 1
	c.rgb = mix(gl_Fog.color.rgb, c.rgb, v_misc.x);
#elif FOG_MODE == 2
	float fade = clamp(fade_dist.y - length(v_eye.xyz) * fade_dist.x, 0.0, 1.0);
	vec4 fog = texture2D(tex_tfog, gl_FragCoord.xy * screen_dims_inv);
	c.rgb = mix(c.rgb, fog.rgb, fade * fog.a);
#endif

#if OUTPUT_MODE == 1
	// Only depth and the alpha test count in a shadow map.
	gl_FragColor = vec4(vec3(gl_FragCoord.z), c.a);
#elif OUTPUT_MODE == 2
	// The G-buffer holds linear light: albedo, eye depth, the encoded normal
	// (specular rides in blue where the target has it), and the light the
	// surface gives off itself.
	gl_FragData[0] = vec4(pow(max(albedo, 0.0), vec3(u_gamma.x)), c.a >= u_alpha_cut.y ? 1.0 : c.a);
	gl_FragData[1] = gbuffer_encode_position(v_eye.xyz);
	gl_FragData[2] = vec4(gbuffer_encode_normal(n), dot(spec * gloss, vec3(0.333)), 1.0);
	gl_FragData[3] = vec4(pow(max(glow, 0.0), vec3(u_gamma.x)), 1.0);
#elif OUTPUT_MODE == 3
	// A float target holds linear light, thinned by the air between.
	vec3 linear = pow(max(c.rgb, 0.0), vec3(u_gamma.x));
	float dist = length(v_eye.xyz);
	vec3 through = exp(-(u_od_scale.rgb + vec3(u_od_scale.w)) * dist * 1.0e-6);
	vec3 sky = texture2D(tex_plan, gl_FragCoord.xy * screen_dims_inv).rgb * (u_scatter_gain.x + u_scatter_gain.y) * 0.5;
	linear = linear * through + sky * u_scatter_gain.w * (1.0 - through);
	gl_FragColor = vec4(linear, pow(clamp(c.a, 0.0, 1.0), u_gamma.z));
#else
	gl_FragColor = c;
#endif
}

#endif
