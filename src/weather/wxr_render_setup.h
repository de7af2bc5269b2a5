#pragma once
// The drawing state around the cloud puffs: the sun's shadow camera and the
// cloud shadow target, the "cloud_puffs.glsl" variant and its uniforms for
// the shadow and the visible pass, the per-level settings the grids change
// between levels, and the tear-down after each pass. Main thread only.
#include <cstdint>

#include "ogl/ogl_camera.h"
#include "world/scene_content.h"

// Texture slot of the cloud shadow target's colour: white where the sun
// gets through, darker under clouds.
constexpr int wxr_cloud_shadow_slot = 992;

// Looks along the sun over the main camera's view for the shadow pass.
extern xcam_class wxr_shadow_cam;

// Fills the main camera's back vector and the sun direction (3 floats each),
// aims the shadow camera, computes the shadow matrix and clears the shadow
// target to white.
void wxr_setup_render(float* back, float* sun);
// The shadow pass draws into the shadow target from the shadow camera; it
// needs the target, which machines without framebuffer objects do not get.
bool wxr_shadow_target_ready();
void wxr_setup_render_shad();
void wxr_clean_render_shad();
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
