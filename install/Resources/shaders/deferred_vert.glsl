// Deferred lighting, vertex stage. DEFERRED_MODE 0 draws the full-screen
// quad of the sun-and-sky pass; modes 1 and 2 draw the light volumes, whose
// vertices carry their light:
//   gl_Vertex          a point of the volume (object coordinates)
//   gl_MultiTexCoord0  the light's centre (object coordinates) and radius, m
//   gl_MultiTexCoord1  a spot light's axis (object coordinates) and the
//                      cosine of its half beam; a zero axis lights all round
//   gl_Color           the light's colour as the display shows it
// With SPILL_VERTEX the volumes are object lights' spill volumes, already
// in eye coordinates: the centre in the second texture coordinate (x, y)
// and the colour's fourth component (z), the reach and the cone cosine in
// the first texture coordinate, the beam in the normal; a cosine of 1
// lights all round.

#include "deferred_varyings.glsl"

void main()
{
	gl_Position = ftransform();
	v_clip = gl_Position;
#if DEFERRED_MODE != 0 && SPILL_VERTEX
	vec3 centre = vec3(gl_MultiTexCoord1.xy, gl_Color.a);
	float cone = gl_MultiTexCoord0.y;
	vec3 beam = cone == 1.0 ? vec3(0.0) : gl_Normal;
	v_light = vec4((gl_ModelViewMatrix * vec4(centre, 1.0)).xyz, abs(gl_MultiTexCoord0.x));
	v_spot = vec4((gl_ModelViewMatrix * vec4(beam, 0.0)).xyz, cone);
	v_color = gl_Color.rgb;
#elif DEFERRED_MODE != 0
	v_light = vec4((gl_ModelViewMatrix * vec4(gl_MultiTexCoord0.xyz, 1.0)).xyz, gl_MultiTexCoord0.w);
	v_spot = vec4((gl_ModelViewMatrix * vec4(gl_MultiTexCoord1.xyz, 0.0)).xyz, gl_MultiTexCoord1.w);
	v_color = gl_Color.rgb;
#endif
}
