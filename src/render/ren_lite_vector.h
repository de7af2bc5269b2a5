#pragma once
// The aircraft's landing light as the scene's shaders see it.

// The aircraft landing light of the frame in eye coordinates.
struct lite_vector_t {
  float pos[3] = {};
  float dir[3] = {0.0f, 0.0f, -1.0f};
  float width_deg = 0.0f;  // full beam width
  float dist = 0.0f;       // reach, metres
};
extern lite_vector_t g_lite_vector;
void get_lite_vector(float* pos, float* dir, float* width_deg, float* dist);
