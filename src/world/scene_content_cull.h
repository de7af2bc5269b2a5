#pragma once
// What the scene passes share: which aircraft slots they consider, where
// the camera is, and whether a point is near enough to the view to draw.
#include <array>

class xcam_class;

// The aircraft slots drawn: slot 0 always, the others up to the count the
// plug-ins leave to the simulator while something drives them.
int scene_considered_slot_count();
bool scene_slot_considered(int slot);

// The camera's modelview, read back from OpenGL first when it is stale.
const float* scene_camera_modelview(xcam_class* cam);
// The camera's position in the local frame.
std::array<float, 3> scene_camera_position(xcam_class* cam);

// The local point lies within the camera's depth range and its frustum,
// both widened by margin metres.
bool scene_point_in_view(xcam_class* cam, float x, float y, float z, float margin);
// An aircraft is drawn within 100 m of the view and out to 500 times its
// size times the view's zoom.
bool scene_acf_in_view(xcam_class* cam, int slot);

// A body-frame point of the aircraft in slot, in the local frame.
std::array<double, 3> scene_body_to_local(int slot, const float body[3]);
