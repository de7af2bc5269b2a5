#pragma once
// The rows of the cloud-shadow projection in world space, taken from the
// weather's shadow matrix before each world pass; set_proj_tex turns them
// into eye planes. Main thread.

extern float clou_proj_s[4];
extern float clou_proj_t[4];

// Copies the first two rows of the weather's cloud-shadow matrix.
void setup_cloud_shadows();
