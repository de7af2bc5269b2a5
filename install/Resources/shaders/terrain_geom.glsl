// The geometry stage of the dynamic terrain (GEOM_MODE 2): passes each
// triangle on and gives its fragments the slope of the whole face, so the
// auto-slope textures change per face rather than per vertex.
#include "terrain_inputs.glsl"

#if GSHADER

varying in vec4 gv_tc01[];
varying in vec4 gv_tc24[];
varying in vec2 gv_tc5[];
varying in vec4 gv_eye[];
varying in vec3 gv_normal[];
varying in vec4 gv_color[];
varying in vec3 gv_spec[];
varying in vec2 gv_misc[];

varying out vec4 v_tc01;
varying out vec4 v_tc24;
varying out vec2 v_tc5;
varying out vec4 v_eye;
varying out vec3 v_normal;
varying out vec4 v_color;
varying out vec3 v_spec;
varying out vec2 v_misc;

// Rows of the frame the slope is measured in; row 1 is "up".
uniform vec4 bath[3];

void main()
{
	vec3 face = cross(gv_eye[1].xyz - gv_eye[0].xyz, gv_eye[2].xyz - gv_eye[0].xyz);
	vec3 up = (gl_ModelViewMatrix * vec4(bath[1].xyz, 0.0)).xyz;
	float slope = length(face) > 0.0 && length(up) > 0.0 ? abs(dot(normalize(face), normalize(up))) : 1.0;
	for (int i = 0; i < gl_VerticesIn; ++i) {
		v_tc01 = gv_tc01[i];
		v_tc24 = gv_tc24[i];
		v_tc5 = gv_tc5[i];
		v_eye = gv_eye[i];
		v_normal = gv_normal[i];
		v_color = gv_color[i];
		v_spec = gv_spec[i];
		v_misc = vec2(gv_misc[i].x, slope);
		gl_Position = gl_PositionIn[i];
		EmitVertex();
	}
	EndPrimitive();
}

#endif
