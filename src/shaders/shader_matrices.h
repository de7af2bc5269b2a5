#pragma once
// The eye-space matrices the standard shaders receive each pass: the water
// reflection texture matrix with the reflection camera's far plane and the
// water plane's tangent frame, and per sun-shadow cascade the matrix from
// the pass's eye space to shadow-map coordinates with the cascade's depth
// range. Matrices are column-major (m[4c + r] is row r, column c). The
// cascade count and fade values live beside the terrain shader state
// (gShadowCount and its neighbours). Main thread only.
#include "shaders/ogl_shadow_split.h"

extern float gWaterCam[16];
extern float gWaterBackPlaneWorld[4];  // a, b, c, d of a·x + b·y + c·z + d·w
extern float gWaterX[3];               // tangent
extern float gWaterY[3];               // normal
extern float gWaterZ[3];               // bitangent

extern float gShadowMat[std_shadow_cascades][16];
extern float gShadowRangeStart[std_shadow_cascades];
extern float gShadowRangeEnd[std_shadow_cascades];

// m: the reflection camera's projection x modelview (world to clip). Keeps
// it with its far plane in world space.
void OGL_SetReflectionMatrix(const float m[16]);
// The water plane (a, b, c; d unused) in world space and the modelview of
// the pass about to draw water: moves what OGL_SetReflectionMatrix kept
// into that pass's eye space (in place, so call it once per keep) and sets
// the tangent frame.
void OGL_SetReflectionPlane(float a, float b, float c, float d, const float mv[16]);
// out = SMatrix x proj x mv x the inverse of OpenGL's current modelview: a
// point in the eye space of the pass now drawn to shadow-map s, t and
// depth. False, with out untouched, when that modelview has no inverse.
bool OGL_shadow_eye_to_map(float out[16], const float proj[16], const float mv[16]);
// Cascade i (0 to 3; others are refused with a log line) from the light's
// projection and modelview, composed with the inverse of OpenGL's current
// modelview: call it while that holds the view of the pass that samples
// the shadows.
void OGL_SetShadowMatrix(int i, const float proj[16], const float mv[16], float start, float end);
