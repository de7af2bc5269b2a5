#pragma once
// The local model transform that scenery-group, water and map drawing set
// around the geometry they draw and object drawing reads. Nothing here
// applies it to OpenGL. Main thread only.

// The 16 floats of the transform, column-major; the identity at start.
float* OGL_get_local_transform();
void OGL_set_local_transform(const float m[16]);
void OGL_reset_local_transform();
