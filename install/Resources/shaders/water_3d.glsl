// The water record: every water surface of the loaded scenery is drawn into
// a float target, one texel per screen pixel. The projected water grid reads
// it back to find, for each screen point, how far along the eye ray the sea
// lies. A texel holds (height of the water above the eye in metres, 0,
// fraction of the way from the eye to the far plane, 1); the clear value
// (0, 0, 1, 0) means no water there.
uniform vec3 corner_bl;
uniform vec3 corner_br;
uniform vec3 corner_tl;
uniform vec3 corner_tr;
uniform vec3 eye_up;

varying vec3 v_eye;

#if VSHADER

void main()
{
	vec4 eye = gl_ModelViewMatrix * gl_Vertex;
	v_eye = eye.xyz;
	gl_Position = gl_ProjectionMatrix * eye;
}

#endif

#if FSHADER

void main()
{
	// Every corner lies on the far plane, so any one gives its distance.
	float far_dist = max(-corner_bl.z, 0.001);
	gl_FragColor = vec4(dot(eye_up, v_eye), 0.0, -v_eye.z / far_dist, 1.0);
}

#endif
