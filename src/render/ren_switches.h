#pragma once
// The per-pass feature switches every drawing path asks before choosing
// how to draw: they read the OpenGL capabilities, the rendering options
// and their own tunables anew at every call, and have no side effects.
// Pass-dependent switches answer only for the main passes, -1 and 0.
#include "obj/obj_conditionals.h"
#include "render/ren_graphstate.h"
#include "utl/stats.h"

bool REN_use_shaders(rendering_pass pass);
// The deferred (HDR) renderer draws; false selects the forward renderer.
bool REN_use_HDR(rendering_pass pass);
// Dynamic terrain is switched off: always 0.
int REN_use_dynamic_terrain(rendering_pass pass);
bool REN_use_fft_water();
// Ignores "reno/draw_reflect_water05", which sets the reflection's detail.
bool REN_use_reflective_water(rendering_pass pass);
// Any pass.
bool REN_use_per_pixel_lighting(rendering_pass pass);
// Whether the aircraft's own shadow is drawn from the shadow maps; a
// non-zero opt_out (the aircraft design's flag) always says no.
bool REN_overlay_shadow_is_dynamic(int opt_out);
bool REN_use_3d_water(rendering_pass pass);
// Needs HDR.
bool REN_use_scattering(rendering_pass pass);
// The forward renderer's layered fog; never together with HDR.
bool REN_use_multilayer_fog(rendering_pass pass);
// Cascaded shadow-map layers of the deferred or forward renderer (or the
// cockpit's); 0 when the asked renderer is not the one drawing.
int REN_csm_layers(rendering_pass pass, bool deferred, bool cockpit);
// The conditions object files test: "GLOBAL_LIGHTING", "GLOBAL_SHADOWS",
// "VERSION10" and a null-named end record. out has room for four.
void REN_get_conditionals(conditional_t* out);
inline constexpr int ren_conditional_count = 4;

extern UTL_stat gUseHDR;                // "caps/use_HDR"
extern UTL_stat gUseFog;                // "caps/use_multilayer_fog"
extern UTL_stat gUseWater;              // "caps/use_reflective_water"
extern UTL_stat gCSMEnable;             // "caps/use_csm"
extern UTL_stat gCSMFwdLayers;          // "shadow/csm_split_forward"
extern UTL_stat gCSMDefLayers;          // "shadow/csm_split_deferred"
extern UTL_stat gCSMCocLayers;          // "shadow/csm_split_cockpit"
extern UTL_stat gUseWater3d;            // "caps/use_3dwater"
extern UTL_stat gDynShadow;             // "caps/dynamic_shadow"
extern UTL_stat g_tex_proj_hit;         // "texproj/cache_hit"
extern UTL_stat g_tex_proj_miss;        // "texproj/cache_miss"
extern UTL_stat g_water_limbo;          // "water/dist_to_limb"
extern UTL_stat g_water_dist;           // "water/water_proj_dist"
extern UTL_stat g_water_stretch_ratio;  // "water/stretch_ratio"
extern UTL_stat g_min_water_proj;       // "water/min_proj_dist"
