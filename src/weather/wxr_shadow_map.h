#pragma once
// The weather's cloud-shadow matrix: a position in the eye space of the
// camera the clouds were last set up for, to cloud-shadow texture
// coordinates, 16 floats in GL column order. All zero until the clouds set
// it, which casts no moving shadow. Main thread.

extern float wxr_shadow_matrix[16];

void wxr_get_shadow_map(float m[16]);
