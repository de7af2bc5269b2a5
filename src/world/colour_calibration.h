#pragma once
// The colour calibration screen: a developer screen drawn over the finished
// frame with grey wedges, a compressed test texture, blending ramps and a
// shaded cylinder, for judging gamma, quantisation and sRGB handling.
class UTL_stat;

// "debug/color_calibration": non-zero draws the screen.
extern UTL_stat g_color_browser;
// "color_browser/...": the number of grey steps (raised to a power of two),
// the test texture and the frame buffer in sRGB, the gamma of the greys and
// of the cylinder's light, and the quantisation levels of the wedges.
extern UTL_stat g_color_browser_steps;
extern UTL_stat g_color_browser_srgb_tex;
extern UTL_stat g_color_browser_srgb_fb;
extern UTL_stat g_color_browser_gamma;
extern UTL_stat g_color_browser_lite_gamma;
extern UTL_stat g_color_browser_quant;

// Draws the screen in the full-window 2-D projection. Main thread.
void draw_colour_calibration();

// The frame's step: the screen while its tunable is non-zero.
void WORLD_colour_calibration();
