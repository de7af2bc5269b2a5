// What the deferred vertex stage hands the fragment stage.

varying vec4 v_clip;  // clip position: the pixel's place on the surface
#if DEFERRED_MODE != 0
varying vec4 v_light;  // the light's eye-space centre and radius
varying vec4 v_spot;   // its eye-space axis and the cosine of its half beam
varying vec3 v_color;  // its colour, display values
#endif
