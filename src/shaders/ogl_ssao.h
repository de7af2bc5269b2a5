#pragma once
// Screen-space ambient occlusion: one full-screen pass over the G-buffer
// that writes, per pixel, how open the hemisphere over its surface is. The
// sun-and-sky lighting multiplies it into the ambient light. Main thread.
#include "utl/stats.h"

class OGL_framebuffer;

// The frame's switches: "ssao/enable" (non-zero runs the pass, above 0 also
// lets the lighting read it) and "ssao/scale" (divisor of the drawing
// surface for the occlusion target).
extern UTL_stat g_use_ssao;
extern UTL_stat ssao_scale;

// The slot of the frame's "ssao" target, which the lighting samples.
inline constexpr int ssao_tex_slot = 303;

// Draws the occlusion term of the G-buffer whose first slot is given into
// target, or into the current target when it is null.
void OGL_render_ssao(int gbuffer_first_slot, OGL_framebuffer* target);

// The occlusion target's size for a drawing surface of width x height:
// each divided by "ssao/scale", truncated. The scale is a tunable anyone may
// set, so it is kept between 1 and ssao_max_scale (anything else, NaN
// included, would give a target of no size or of unbounded size) and
// neither side drops below one pixel.
inline constexpr float ssao_max_scale = 16.0f;
void OGL_ssao_target_size(int width, int height, int* out_width, int* out_height);
