#pragma once
// The uber-shader's global render state, the shadow globals of the
// standard shaders and the optimiser's bypass tunable. Header-only while
// the shader code has no module of its own.
#include <cstdint>

#include "utl/stats.h"

// Shader set-up reads these; map views and shadow passes change them.
struct OGL_shader_state {
  int32_t lighting_mode = 0;  // LIGHTING_MODE, 0 to 2
  int32_t num_lights = 1;     // 1 to 4; NUM_LITES is one less
  int32_t use_shadows = 0;    // USE_SHAD
  int32_t use_lite = 0;       // USE_LITE
  float shadow_amount = 0.0f;  // shadow cascades only above 0
  float night_scale = 1.0f;    // multiplies the night level
  int32_t fog_mode = 0;        // FOG_MODE, 0 to 2
  int32_t further[3] = {};
  int32_t output_mode = 0;  // OUTPUT_MODE, 0 to 3; see below
};
static_assert(sizeof(OGL_shader_state) == 11 * 4);

inline constexpr int32_t shader_output_depth_only = 1;  // shadow passes

inline OGL_shader_state g_shader_state;

inline int gShadowCount = 0;  // shadow-map cascades in use
inline float gShadowFadeStart = 0.0f;
inline float gShadowFadeEnd = 0.0f;
inline int gShadowAOLevel = 0;

// Nonzero leaves every terrain-shader request as it was asked for.
inline UTL_stat gBypassOptimizer("shader/bypass_optimizer", stat_control, 0.0f);
