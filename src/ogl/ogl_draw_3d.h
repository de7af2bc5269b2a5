#pragma once
// 3-D drawing helpers in the caller's model coordinates. They set no state
// and no colour: the caller has set both.

// Two vertices, inside a line batch the caller has begun.
void OGL_3dline(float x1, float y1, float z1, float x2, float y2, float z2);
// One normal, (c - b) x (b - a), and the four corners with texture
// coordinates (1, 1), (1, 0), (0, 0), (0, 1), inside a quad batch the
// caller has begun.
void OGL_3dquad(const float a[3], const float b[3], const float c[3], const float d[3]);
// As OGL_3dquad with texture coordinates (s1, t1), (s1, t2), (s2, t2), (s2, t1).
void OGL_3dquad_st(const float a[3], const float b[3], const float c[3], const float d[3], float s1, float t1,
                   float s2, float t2);
// A textured box w by h by d standing on (x, y, z), centred across x and z.
void OGL_cube(float x, float y, float z, float w, float h, float d, float s1, float s2, float t1, float t2);
// A closed 12-sided rounded body of revolution of radius a about the x
// axis, centred on (x, y, z): a rough sphere or wheel.
void OGL_disc(float x, float y, float z, float a);

// The unit normal (c - b) x (b - a); (0, 1, 0) when it has no length.
void OGL_quad_normal(const float a[3], const float b[3], const float c[3], float n[3]);
