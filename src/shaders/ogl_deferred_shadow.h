#pragma once
// The sun-shadow cascades handed to the deferred lighting (kept apart from
// the standard shaders' own set) and the uniform values made from them.
// Main thread only.

inline constexpr int gbuffer_max_cascades = 8;
// Texture slot of cascade 0's shadow map; cascade i is in slot + i.
inline constexpr int gbuffer_shadow_slot = 286;

namespace gbuffer_shadows {
extern int gShadowCount;  // 0 to gbuffer_max_cascades
extern float gShadowMat[gbuffer_max_cascades][16];  // eye space to shadow-map s, t, depth
extern float gShadowRangeStart[gbuffer_max_cascades];
extern float gShadowRangeEnd[gbuffer_max_cascades];
extern float gShadowFadeStart;
extern float gShadowFadeEnd;
extern int gShadowAOLevel;  // 1 to gShadowCount while the count is above 0
}  // namespace gbuffer_shadows

// shadow_d of cascade i: its range, then the blend into the next cascade
// over their overlap (0, 0 for the last).
void OGL_gbuffer_cascade_blend(int i, float out[4]);
// shadow_fade: the fade between the fade distances, then the fade over the
// overlap before the cascade of gShadowAOLevel.
void OGL_gbuffer_shadow_fade(float out[4]);
