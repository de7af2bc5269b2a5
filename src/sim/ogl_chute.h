#pragma once
// A parachute in the current model frame: canopy dome, risers and the
// bridle back to the attachment point, growing out of that point as it
// deploys and wobbling with a motion fixed by the running time, so that a
// replay shows the same wobble.

inline constexpr int chute_tex_slot = 839;

// attach: the attachment point, metres; stream: a unit vector along which
// the chute trails; area: canopy area, m^2; deploy: 0 packed to 1 open;
// yaw_off and pitch_off: degrees added to the wobble. With own_state
// nonzero it sets the OpenGL state, colours and texture itself; with 0 the
// caller has. The matrix stack is left as it was.
void OGL_chute(float* attach, float* stream, float area, float deploy, float yaw_off, float pitch_off, int own_state);
