#pragma once
// The entry to scenery drawing for a pass: all layer bands of the loaded
// tiles with the global camera, each at its own level-of-detail bias, with
// the plug-in drawing phases around the flat band and the object instance
// stream drawn at the end.
#include "world/scene_layers.h"

// Size ratio of the world render targets to the window, as the frame set
// it up ("hdr/fsaa_ratio"); 1 until it does.
extern float world_fsaa_ratio;

// Shadow cascades with a higher index draw no 3-D band ("shadow/last_3d_pass").
extern UTL_stat g_shadow_last_3d_pass;

// The 3-D band's LOD bias for a view: field of view fov_deg, window width
// pixels, the rendering options' bias ratio, the targets' size ratio, the
// zoom factor and the share of zoom that reaches the bias.
float terrain_grid_3d_bias(float fov_deg, float window_width, float lod_bias_rat, float fsaa_ratio, float zoom,
                           float zoom_lod_ratio);

// Callers: world passes (pass, 0, 0, 0, 0); shadow cascades (3, 0, 0, 0,
// cascade); 2-D maps (2, 1, display mode, 1, 0); the highway in the sky
// (2, 0, 0, 1, 0). The flat-only flag leaves out the 3-D band.
void OGL_terrain_grid(rendering_pass pass, int map_flag, int map_kind, int flat_only, int cascade);
// The light layers at the current bias (the last band's).
void OGL_plot_lights(rendering_pass pass, int unused);
// Terrain depth only, for the shadow pass's choice of terrain layers.
void OGL_mountain_z();
// The global and every tile's debug marks.
void OGL_debug_plot();
float OGL_shadow_last_3d_pass();
