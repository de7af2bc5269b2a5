// Lighting of the terrain program: the sun is GL light 0 (its ambient and
// the light model's ambient light everything), further lights are GL lights
// 3, 4 and 5 (NUM_LITES above 0), and the landing light is a cone from the
// aircraft (USE_LITE). The primary colour is the material.

#if LIGHTING_MODE != 0 || OUTPUT_MODE == 2

void add_light(vec4 lp, vec4 diffuse, vec4 specular, vec3 n, vec3 p, inout vec3 d, inout vec3 s)
{
	vec3 l = lp.w == 0.0 ? normalize(lp.xyz) : normalize(lp.xyz - p * lp.w);
	float nl = max(dot(n, l), 0.0);
	d += diffuse.rgb * nl;
#if HAS_SPEC
	if (nl > 0.0) {
		vec3 h = normalize(l - normalize(p));
		s += specular.rgb * pow(max(dot(n, h), 0.0), max(gl_FrontMaterial.shininess, 1.0));
	}
#endif
}

// The light at eye point p with unit normal n, the sun's share scaled by
// sun (its shadow); the lit specular goes to spec.
vec3 scene_light(vec3 n, vec3 p, float sun, out vec3 spec)
{
	vec3 d = vec3(0.0);
	vec3 s = vec3(0.0);
	add_light(gl_LightSource[0].position, gl_LightSource[0].diffuse, gl_LightSource[0].specular, n, p, d, s);
	d *= sun;
	s *= sun;
#if NUM_LITES >= 1
	add_light(gl_LightSource[3].position, gl_LightSource[3].diffuse, gl_LightSource[3].specular, n, p, d, s);
#endif
#if NUM_LITES >= 2
	add_light(gl_LightSource[4].position, gl_LightSource[4].diffuse, gl_LightSource[4].specular, n, p, d, s);
#endif
#if NUM_LITES >= 3
	add_light(gl_LightSource[5].position, gl_LightSource[5].diffuse, gl_LightSource[5].specular, n, p, d, s);
#endif
#if USE_LITE
	// lanlite_xyz: position and the cosine of the half beam; lanlite_vec:
	// direction and reach.
	vec3 to_p = p - lanlite_xyz.xyz;
	float dist = max(length(to_p), 0.001);
	float cone = smoothstep(lanlite_xyz.w, 1.0, dot(to_p / dist, lanlite_vec.xyz));
	float reach = clamp(1.0 - dist / max(lanlite_vec.w, 1.0), 0.0, 1.0);
	d += vec3(cone * reach * max(dot(n, -to_p / dist), 0.0));
#endif
	spec = s * gl_FrontMaterial.specular.rgb;
	return gl_LightModel.ambient.rgb + gl_LightSource[0].ambient.rgb + d;
}

#endif
