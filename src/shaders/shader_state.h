#pragma once
// The uber-shader's global render state, the shadow globals of the
// standard shaders and the optimiser's bypass tunable. Header-only while
// the shader code has no module of its own.
#include <cstdint>

#include "utl/stats.h"

class TEX_obj;

// What the current render pass adds to every terrain-shaded draw. Pass code
// writes it directly, and saves and restores it around special passes.
struct OGL_shader_state {
  int32_t lighting_mode = 0;  // LIGHTING_MODE: 0 unlit, 1 per vertex, 2 per pixel
  int32_t num_lites = 1;      // 1 to 4; NUM_LITES is one less
  int32_t use_shad = 0;       // USE_SHAD: cloud shadows projected onto the scene
  int32_t use_lite = 0;       // USE_LITE: the landing light lights the scene
  float shadow_level = 0.0f;  // sun shadow strength; cascades only above 0
  float night_scale = 1.0f;   // multiplies every state's night level
  int32_t fog_mode = 0;       // FOG_MODE: 0 none, 1 GL fog, 2 fog texture
  TEX_obj* fog_tex = nullptr;
  float fade_start = 0.0f;  // fog texture fade-in distances (mode 2)
  float fade_end = 0.0f;
  int32_t output_mode = 0;  // OUTPUT_MODE, 0 to 3; see below
};

inline constexpr int32_t shader_output_color = 0;
inline constexpr int32_t shader_output_depth_only = 1;  // shadow passes
inline constexpr int32_t shader_output_gbuffer = 2;     // deferred G-buffer
inline constexpr int32_t shader_output_hdr = 3;         // floating-point colour target
// The output mode for the kind of target drawn into now
// (OGL_framebuffer::mTypeNow: 2 the G-buffer, 1 a float target, 0 the window).
inline constexpr int32_t shader_output_for_target(int target_type)
{
  return target_type == 2 ? shader_output_gbuffer : target_type == 1 ? shader_output_hdr : shader_output_color;
}

inline OGL_shader_state g_shader_state;

inline int gShadowCount = 0;  // shadow-map cascades in use
inline float gShadowFadeStart = 0.0f;
inline float gShadowFadeEnd = 1.0f;  // above the start: the set-up divides by the gap
inline int gShadowAOLevel = 0;

// Nonzero leaves every terrain-shader request as it was asked for.
inline UTL_stat gBypassOptimizer("shader/bypass_optimizer", stat_control, 0.0f);
