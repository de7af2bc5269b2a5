#pragma once
// The drawing state around the cloud puffs: the "cloud_puffs.glsl" variant
// and its uniforms for the visible pass, the per-level settings the grids
// change between levels, and the tear-down after the pass. Main thread
// only.
#include <cstdint>

#include "world/scene_content.h"

// Fills the main camera's back vector and the sun direction (3 floats each).
// The shadow pass is not drawn yet; shadow is false everywhere.
void wxr_setup_render(float* back, float* sun);
void wxr_setup_render_plot(rendering_pass pass, bool kill_puffs);
void wxr_setup_render_any(bool shadow, rendering_pass pass, bool kill_puffs);
void wxr_set_texture(int tex_slot, float cells_across, float cells_down);
void wxr_set_clipping(float c0, float c1, float c2, float c3, int layer);
void wxr_set_squish(float squish);
void wxr_clean_render_plot();
void wxr_finish_render();

// What the set-up computes, open to tests.
struct wxr_render_state {
  float clip_params[4];
  float cell_params[4];
  float squish_params[2];
  float alpha_plot;
  float alpha_shad;
  float spin_mix;
  int spin;
  int clip_layer;
  bool in_pass;
};
const wxr_render_state& wxr_render_state_now();
// The spin weight of a back vector's height, and the shadow opacity of the
// uniform weather.
float wxr_spin_weight(float back_y);
float wxr_shadow_alpha(float dry, float wet, float rain, float storms);
