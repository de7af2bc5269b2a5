#pragma once
// Cascaded sun shadows of a world pass: splits the current camera's depth
// into layers, renders each through an orthographic light camera into its
// shadow-map target, and hands the matrices, depth ranges, count and fade to
// the shaders that sample them. World form (scenery and every visible
// aircraft, world axes) or cockpit form (the user's aircraft, body axes).
// Main thread only.
#include "utl/stats.h"

class OGL_framebuffer;

extern UTL_stat g_disable_shadow_prep;    // "perf/disable_shadow_prep"
extern UTL_stat g_shadow_cam_size;        // "fbo/shadow_cam_size"
extern UTL_stat g_scenery_shadows;        // "shadow/scenery_shadows"
extern UTL_stat g_csm_lambda;             // "shadow/csm/lambda"
extern UTL_stat g_csm_lambda_cockpit;     // "shadow/csm/lambda_cockpit"
extern UTL_stat g_csm_far_limit;          // "shadow/csm/far_limit"
extern UTL_stat g_csm_near_limit_cockpit; // "shadow/csm/near_limit_cockpit"
extern UTL_stat g_shadow_overlap_ratio;   // "shadow/overlap_ratio"
extern UTL_stat g_shadow_total_fade_ratio;// "shadow/total_fade_ratio"
extern UTL_stat g_csm_print_splits;       // "shadow/csm/print_splits"
extern int g_shadow_passes_per_frame;     // "shadow/passes_per_frame"

// Where a layer's slice of the camera's depth lies: fractions of the
// camera's range (f0, f1, not clamped) and the distances they give, clamped
// to the camera's range.
struct csm_layer {
  float f0, f1;
  float near_d, far_d;
};

// The split distances of one call: the first layer's near distance, that of
// every other boundary, the far distance and the blend (1 logarithmic, 0
// uniform).
struct csm_splits {
  float first_near;
  float rest_near;
  float far_d;
  float lambda;
};

// Layer i of count, neighbours overlapping by overlap of a layer, for a
// camera from cam_near to cam_far.
csm_layer csm_layer_for(int i, int count, float overlap, float cam_near, float cam_far, const csm_splits& s);

// The world form's splits with scenery shadows, for a camera height_agl
// metres above the ground on a planet of planet_radius, whose tiles are
// visible to vis_limit metres.
csm_splits csm_world_splits(float cam_near, float cam_far, float height_agl, float planet_radius, float vis_limit,
                            float far_limit, float lambda);

// cockpit: non-zero for the cockpit form; gbuffer: the G-buffer when the
// deferred shaders sample the cascades, else null for the standard ones.
// Returns with the camera, matrices, viewport, target and terrain shader
// state as on entry.
void csm_shadows_per_render(int pass, int cockpit, OGL_framebuffer* gbuffer);
