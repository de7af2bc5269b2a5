// Deferred lighting, vertex stage. DEFERRED_MODE 0 draws the full-screen
// quad of the sun-and-sky pass; modes 1 and 2 draw the light volumes, whose
// vertices carry their light:
//   gl_Vertex          a point of the volume (object coordinates)
//   gl_MultiTexCoord0  the light's centre (object coordinates) and radius, m
//   gl_MultiTexCoord1  a spot light's axis (object coordinates) and the
//                      cosine of its half beam; a zero axis lights all round
//   gl_Color           the light's colour as the display shows it

#include "deferred_varyings.glsl"

void main()
{
	gl_Position = ftransform();
	v_clip = gl_Position;
#if DEFERRED_MODE != 0
	v_light = vec4((gl_ModelViewMatrix * vec4(gl_MultiTexCoord0.xyz, 1.0)).xyz, gl_MultiTexCoord0.w);
	v_spot = vec4((gl_ModelViewMatrix * vec4(gl_MultiTexCoord1.xyz, 0.0)).xyz, gl_MultiTexCoord1.w);
	v_color = gl_Color.rgb;
#endif
}
