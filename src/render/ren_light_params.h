#pragma once
// The user aircraft's landing light as the terrain shader sees it: stored
// in world space for each render and carried into the render's eye space.
// Main thread.
class xcam_class;

extern float lite_pos_wrl[3];
extern float lite_pos_eye[3];
extern float lite_vec_eye[3];
extern float lite_full_width_deg;  // full beam width
extern float lite_dist_m;          // reach

// position in world metres; heading and pitch in degrees; the eye space is
// the camera's cached modelview.
void set_lite_params(const float position[3], float heading, float pitch, float width, float range,
                     const xcam_class* camera);
void get_lite_vector(float position[3], float direction[3], float* width, float* range);
