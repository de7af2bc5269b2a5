#pragma once
// Work on OpenGL's current projection. The GL forms read (and for the clip
// plane, load) OpenGL's matrices and run only on the thread holding the
// context; the plain forms do the same arithmetic on given matrices.

// Makes the plane a x + b y + c z + d = 0 (in the coordinates of the
// current modelview) the near clip plane of the current projection, so
// nothing on its positive side is drawn. Nothing changes when the modelview
// is singular or the eye is not on the plane's negative side.
void OGL_modify_projection_matrix(const float* plane);
bool oblique_near_plane(const float modelview[16], float projection[16], const float plane[4]);

// The far-plane corners of the current projection in eye space. Nothing is
// written when the projection is singular.
void OGL_get_frustum_corners(float* bottom_left, float* bottom_right, float* top_left,
                             float* top_right);
bool far_plane_corners(const float projection[16], float* bottom_left, float* bottom_right,
                       float* top_left, float* top_right);
