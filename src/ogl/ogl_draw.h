#pragma once
// Immediate-mode 2-D drawing in indexed colours, in interface points
// relative to the drawing origin.

// A plate in colour index 12 between two corners, with that opacity.
void OGL_grayrect(float x1, float y1, float x2, float y2, float alpha);
