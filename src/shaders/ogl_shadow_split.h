#pragma once
// Where cascade layers of a shadow map begin and end, and the limits of the
// tunables that size the cascades. The tunables are floats that a plug-in,
// "--dref:" or a network peer may set to anything, so every user turns them
// into counts and sizes through these functions.

// Shadow-map render targets: no more cascade layers than this.
inline constexpr int shadow_map_targets = 8;
// Cascades the standard shaders sample.
inline constexpr int std_shadow_cascades = 4;

// The boundary at position t (0..1) among the layers of the depth range
// split_near..split_far, blending logarithmic (lambda 1) and uniform
// (lambda 0) splits, as a fraction of the camera's range cam_near..cam_far.
// Needs split_near > 0 and cam_far != cam_near.
float OGL_calc_csm_split(float t, float cam_near, float cam_far, float split_near, float split_far, float lambda);

// A layer count: truncated, between 0 and max_layers; NaN gives 0.
int OGL_shadow_layer_count(float value, int max_layers);
// A shadow-map side in pixels: truncated, between 1 and max_size; NaN
// gives fallback (itself clamped).
int OGL_shadow_map_size(float value, int max_size, int fallback);
