#pragma once
// The physics debug display: forces, triangles, centres of gravity and
// probe points collected during a frame and drawn in one go, through
// everything. Main thread only.
#include <vector>

// Six floats per force (start, end), nine per triangle, three per point.
extern std::vector<float> d_forces;
extern std::vector<float> d_tris;
extern std::vector<float> d_cg;
extern std::vector<float> d_probe;

void OGL_show_cg(const float p[3]);
void OGL_show_probe(const float p[3]);
void OGL_show_tri(const float a[3], const float b[3], const float c[3]);
// Collects the force f acting at p, drawn from p to p + f.
void OGL_show_force(const float p[3], const float f[3]);

// Draws everything collected; purge empties the lists (keeping their
// storage), else they stay for another draw.
void OGL_draw_and_purge_physics(bool purge);
