// Forest trees: pictures cut from a forest's texture sheet, standing as
// upright quads. A tree's picture is lit by the sky's ambient light and
// half the sun whatever way the quad faces, since a crown lets light
// through from every side; fragments below the alpha cut are dropped, so
// trees need no sorting.
//
// INSTANCED 0: every quad arrives with its corners placed and its sheet
// coordinates in unit 0.
// INSTANCED 1: one crossed-quad shape drawn per tree; each instance brings
//   tree_a = position x, y, z and height,
//   tree_b = left and right width, crossing left and right width,
//   tree_c = picture width and height on the sheet, picture origin s, t.
// The shape's first quad lies in x; the crossing quads have a z part.
uniform sampler2D tex_trees;
uniform float alpha_cut;
uniform float fog_on;  // 1 when the pass fogs with GL fog

varying vec2 v_st;
varying vec3 v_light;
varying float v_fog;

#if VSHADER

#if INSTANCED
attribute vec4 tree_a;
attribute vec4 tree_b;
attribute vec4 tree_c;
#endif

void main()
{
#if INSTANCED
	vec2 s_t = gl_MultiTexCoord0.st;
	bool crossing = abs(gl_Vertex.z) > 0.0001;
	float left = crossing ? tree_b.z : tree_b.x;
	float right = crossing ? tree_b.w : tree_b.y;
	float w = s_t.s < 0.5 ? left : right;
	vec4 v = vec4(tree_a.xyz + vec3(gl_Vertex.x * w, gl_Vertex.y * tree_a.w, gl_Vertex.z * w), 1.0);
	v_st = tree_c.zw + s_t * tree_c.xy;
#else
	vec4 v = gl_Vertex;
	v_st = gl_MultiTexCoord0.st;
#endif
	vec4 eye = gl_ModelViewMatrix * v;
	gl_Position = gl_ProjectionMatrix * eye;
	vec3 sky = gl_LightModel.ambient.rgb + gl_LightSource[0].ambient.rgb;
	v_light = min(sky + 0.55 * gl_LightSource[0].diffuse.rgb, vec3(1.0));
	v_fog = fog_on > 0.5 ? clamp((gl_Fog.end - abs(eye.z)) * gl_Fog.scale, 0.0, 1.0) : 1.0;
}

#endif

#if FSHADER

void main()
{
	vec4 c = texture2D(tex_trees, v_st);
	if (c.a < alpha_cut) discard;
	c.rgb *= v_light;
	c.rgb = mix(gl_Fog.color.rgb, c.rgb, v_fog);
	gl_FragColor = vec4(c.rgb, 1.0);
}

#endif
