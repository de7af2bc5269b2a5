// The vertex stage of the terrain program (vertex file of both families;
// the fragment stage is in its own file). The set-up's defines pick the
// geometry kind, the coordinates each texture unit takes and the lighting.
#include "terrain_inputs.glsl"
#include "terrain_light.glsl"

#if VSHADER

#if GEOM_MODE == 3
// The water record: fraction of the way to the far plane in b, coverage in a.
uniform sampler2D tex_pgrd;
#endif

#if GEOM_MODE == 4 || GEOM_MODE == 5
// Rows of each instance's 3x4 transform.
attribute vec4 transform_x;
attribute vec4 transform_y;
attribute vec4 transform_z;
#endif

// Eye-linear coordinates of a unit whose generation the set-up switched on.
#define EYE_LINEAR(u, p) vec2(dot(p, gl_EyePlaneS[u]), dot(p, gl_EyePlaneT[u]))
// Object-linear coordinates: the base projections are object planes.
#define OBJECT_LINEAR(u, p) vec2(dot(p, gl_ObjectPlaneS[u]), dot(p, gl_ObjectPlaneT[u]))

void main()
{
	vec4 v = gl_Vertex;
	vec3 nrm = gl_Normal;
#if GEOM_MODE == 1
	// Billboards: the second coordinates push the corner sideways along the
	// camera's right vector and up.
	v.xyz += billboard.xyz * gl_MultiTexCoord1.s + vec3(0.0, gl_MultiTexCoord1.t, 0.0);
#elif GEOM_MODE == 4 || GEOM_MODE == 5
	v = vec4(dot(transform_x, gl_Vertex), dot(transform_y, gl_Vertex), dot(transform_z, gl_Vertex), 1.0);
	vec4 n4 = vec4(gl_Normal, 0.0);
	nrm = vec3(dot(transform_x, n4), dot(transform_y, n4), dot(transform_z, n4));
#endif
	vec4 eye = gl_ModelViewMatrix * v;
#if GEOM_MODE == 3
	// The projected grid: the vertex's unit-square position is a screen
	// point; the water record says how far along its eye ray the sea lies.
	vec2 q = gl_Vertex.xy;
	vec4 rec = texture2DLod(tex_pgrd, q, 0.0);
	vec3 ray = mix(mix(corner_eye_bl, corner_eye_br, q.x), mix(corner_eye_tl, corner_eye_tr, q.x), q.y);
	eye = vec4(ray * rec.b, 1.0);
	nrm = vec3(0.0, 1.0, 0.0);
#endif
	gl_Position = gl_ProjectionMatrix * eye;

	vec4 tc0 = gl_MultiTexCoord0;
#if PROJ_BASE && GEOM_MODE == 3
	// The grid's own coordinates are screen points: project where the sea is.
	tc0 = vec4(OBJECT_LINEAR(0, gl_ModelViewMatrixInverse * eye), 0.0, 1.0);
#elif PROJ_BASE
	tc0 = vec4(OBJECT_LINEAR(0, v), 0.0, 1.0);
#endif
#if TEX_SCALE
	tc0 = gl_TextureMatrix[0] * tc0;
#endif
	vec2 tc1 = gl_MultiTexCoord1.st;
#if TEXTURE_MODE == 14 || TEXTURE_MODE == 15
	tc1 = EYE_LINEAR(1, eye);
#endif
	V_TC01 = vec4(tc0.st, tc1);
#if GEOM_MODE == 3
	// The bands are sampled through the water projection, as physics does.
	V_TC24 = vec4(tc0.st, 0.0, 0.0);
#else
	V_TC24 = vec4(gl_MultiTexCoord2.st, gl_MultiTexCoord4.st);
#endif
#if USE_SHAD
	V_TC5 = EYE_LINEAR(5, eye);
#else
	V_TC5 = vec2(0.0);
#endif
	// The faded level-of-detail ramp comes as unit 7's current coordinate.
	V_EYE = vec4(eye.xyz, gl_MultiTexCoord7.s * length(eye.xyz) + gl_MultiTexCoord7.t);
	vec3 n = normalize(gl_NormalMatrix * nrm);
	V_NORMAL = n;
	float up = length(nrm) > 0.0 ? normalize(nrm).y : 1.0;
	V_MISC = vec2(clamp((gl_Fog.end - abs(eye.z)) * gl_Fog.scale, 0.0, 1.0), up);
#if LIGHTING_MODE == 1
	vec3 spec;
	vec3 light = scene_light(n, eye.xyz, 1.0, spec);
	V_COLOR = vec4(gl_Color.rgb * light, gl_Color.a);
	V_SPEC = spec;
#else
	V_COLOR = gl_Color;
	V_SPEC = vec3(0.0);
#endif
#if GEOM_MODE == 3
	// Screen points without water fade out (the blend cuts alpha 0).
	V_COLOR.a *= rec.a;
#endif
}

#endif
