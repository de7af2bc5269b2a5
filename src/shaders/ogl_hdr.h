#pragma once
// From the floating-point scene of the deferred path to the displayed
// picture: blur for bloom and heat shimmer, the shimmer itself, and the
// final tone-mapped pass. One program family ("hdr.glsl", condition MODE)
// serves all of it. Main thread.
#include "utl/stats.h"

class OGL_framebuffer;

// The programs of the family.
enum hdr_mode {
  hdr_mode_tone_map = 0,
  hdr_mode_blur = 1,
  hdr_mode_heat = 2,
  hdr_mode_bloom = 3,
  hdr_mode_edge_aa = 4,
  hdr_mode_post_filter = 5,
};
inline constexpr int hdr_mode_count = 6;

// The noise texture the shimmer reads.
inline constexpr int hdr_noise_slot = 277;

extern UTL_stat hdr_use_bloom;    // "hdr/use_bloom"
extern UTL_stat hdr_blur_exp;     // "hdr/blur_exp": the weight of the outermost blur tap
extern UTL_stat hdr_use_post_aa;  // "hdr/use_post_aa": 0 none, 1 edge-aware, other simple

// Binds the program of the mode and sets its fixed-function state and
// uniforms; offset is the step between samples in texture coordinates
// where the mode uses one. Draws nothing.
void OGL_hdr_setup_shader(int mode, float offset_x, float offset_y);
// Blurs the source's picture into dest, horizontally into tmp and then
// vertically, each at the size of the current drawing surface.
void OGL_hdr_prepare_blur(OGL_framebuffer* source, OGL_framebuffer* tmp, OGL_framebuffer* dest);
// Bracket the drawing of heat geometry into the scene, which shows the
// blurred picture through moving noise (while Caps Lock is on, plain shapes).
void OGL_hdr_begin_heat(OGL_framebuffer* scene, OGL_framebuffer* blurred);
void OGL_hdr_end_heat(OGL_framebuffer* scene, OGL_framebuffer* unused);
// Draws the scene, tone-mapped, into the current target: with the blurred
// target added for bloom, or through a post anti-aliasing filter (the
// edge-aware one reads the G-buffer whose first slot is gbuffer_slot).
void OGL_hdr_to_screen(OGL_framebuffer* scene, OGL_framebuffer* blurred, int gbuffer_slot);
