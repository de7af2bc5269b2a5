#pragma once
// One world pass: the sky, the terrain, the water and the scene drawn for
// one view (pass 0) or for the water reflection (pass 1) into whatever
// target is current; forward, with layered fog, or deferred through the
// G-buffer and the HDR target, as the rendering settings ask.

// pass: 0 the main world pass, 1 the water reflection (the camera mirrored
// about the frame's water plane); heading_off, pitch_off: the view's
// offsets, degrees. Main thread.
void WORLD_scene_per_render(int pass, float heading_off, float pitch_off);

// The pass camera's angles, degrees: the view's heading, pitch and roll
// composed with the pass's heading and pitch offsets.
struct world_pass_angles {
  float psi, the, phi;
};
world_pass_angles world_pass_angles_for(float view_psi, float view_the, float view_phi, float heading_off,
                                        float pitch_off);
