// Fixed-function drawing in GLSL: vertex colour, light 0 with the vertex
// colour as ambient and diffuse material, up to two modulated textures,
// linear fog from the GL fog parameters, and on float targets the step from
// display colours to linear light.
//   FOG     1: mix towards the fog colour by eye distance
//   NUM_TU  0, 1 or 2 textures, from units 0 and 1 (u_tex0, u_tex1)
//   GAMMA   1: raise colours to u_gamma.x (u_gamma = gamma, 1 / gamma)
//   LIT     1: light 0 and the light model's ambient light the colour

varying vec4 v_color;
varying vec2 v_tc0;
varying vec2 v_tc1;
varying float v_fog;

#if VSHADER

vec4 lit_color(vec3 eye_pos)
{
	vec3 n = normalize(gl_NormalMatrix * gl_Normal);
	vec4 lp = gl_LightSource[0].position;
	vec3 l = lp.w == 0.0 ? normalize(lp.xyz) : normalize(lp.xyz - eye_pos);
	float diffuse = max(dot(n, l), 0.0);
	vec4 c = gl_FrontMaterial.emission
	       + gl_Color * (gl_LightModel.ambient + gl_LightSource[0].ambient)
	       + gl_Color * gl_LightSource[0].diffuse * diffuse;
	return vec4(c.rgb, gl_Color.a);
}

void main()
{
	vec4 eye = gl_ModelViewMatrix * gl_Vertex;
	gl_Position = gl_ProjectionMatrix * eye;
#if LIT
	v_color = clamp(lit_color(eye.xyz), 0.0, 1.0);
#else
	v_color = gl_Color;
#endif
	v_tc0 = (gl_TextureMatrix[0] * gl_MultiTexCoord0).st;
	v_tc1 = (gl_TextureMatrix[1] * gl_MultiTexCoord1).st;
#if FOG
	v_fog = clamp((gl_Fog.end - abs(eye.z)) * gl_Fog.scale, 0.0, 1.0);
#else
	v_fog = 1.0;
#endif
}

#endif

#if FSHADER

#if NUM_TU >= 1
uniform sampler2D u_tex0;
#endif
#if NUM_TU >= 2
uniform sampler2D u_tex1;
#endif
#if GAMMA
uniform vec2 u_gamma;
#endif

void main()
{
	vec4 c = v_color;
#if NUM_TU >= 1
	c *= texture2D(u_tex0, v_tc0);
#endif
#if NUM_TU >= 2
	c *= texture2D(u_tex1, v_tc1);
#endif
#if FOG
	c.rgb = mix(gl_Fog.color.rgb, c.rgb, v_fog);
#endif
#if GAMMA
	c.rgb = pow(c.rgb, vec3(u_gamma.x));
#endif
	gl_FragColor = c;
}

#endif
