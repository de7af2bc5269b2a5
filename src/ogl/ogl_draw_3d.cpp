/*
 * Emits lines, quads, boxes and rounded bodies as immediate-mode OpenGL vertices. The line and
 * quad calls only add vertices between the caller's glBegin and glEnd, while OGL_cube and OGL_disc
 * push the matrix and begin their own batches, which OpenGL forbids inside another. Both quad
 * calls go through quad_with, which gets its normal from OGL_quad_normal. Corners run clockwise
 * seen from the side a face's normal points to.
 */
#include "ogl/ogl_draw_3d.h"

#include <GL/gl.h>

#include <cmath>

#include "shell/shell_globals.h"

namespace {

constexpr float st11[2] = {1.0f, 1.0f};
constexpr float st10[2] = {1.0f, 0.0f};
constexpr float st00[2] = {0.0f, 0.0f};
constexpr float st01[2] = {0.0f, 1.0f};

constexpr float disc_cap_ratio = 0.38f;
constexpr int disc_step_deg = 30;

// The normal comes from a, b and c alone, so d must lie in their plane for it to fit the whole
// quad.
void quad_with(const float a[3], const float b[3], const float c[3], const float d[3], const float* sa,
               const float* sb, const float* sc, const float* sd)
{
  float n[3];
  OGL_quad_normal(a, b, c, n);
  glNormal3fv(n);
  glTexCoord2fv(sa);
  glVertex3fv(a);
  glTexCoord2fv(sb);
  glVertex3fv(b);
  glTexCoord2fv(sc);
  glVertex3fv(c);
  glTexCoord2fv(sd);
  glVertex3fv(d);
}

// A point of the ring at axial position ax and radius r, at angle deg.
void ring_vertex(float ax, float r, int deg) { glVertex3f(ax, r * lookup_cos[deg], -r * lookup_sin[deg]); }

// A strip between two rings, 360 down to 0 degrees.
void ring_strip(float ax1, float r1, float ax2, float r2)
{
  glBegin(GL_QUAD_STRIP);
  // Both ends count: steps of 30 give 13 vertex pairs, the last closing the ring, and the lookup
  // tables need an entry for 360.
  for (int deg = 360; deg >= 0; deg -= disc_step_deg) {
    ring_vertex(ax1, r1, deg);
    ring_vertex(ax2, r2, deg);
  }
  glEnd();
}

}  // namespace

void OGL_quad_normal(const float a[3], const float b[3], const float c[3], float n[3])
{
  // Both edges are taken before n is written, so n may share a corner's array. Corners (0, 0, 0),
  // (1, 0, 0), (1, 1, 0) give (0, 0, -1).
  const float u[3] = {c[0] - b[0], c[1] - b[1], c[2] - b[2]};
  const float v[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  n[0] = u[1] * v[2] - u[2] * v[1];
  n[1] = u[2] * v[0] - u[0] * v[2];
  n[2] = u[0] * v[1] - u[1] * v[0];
  const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (len == 0.0f) {
    n[0] = 0.0f;
    n[1] = 1.0f;
    n[2] = 0.0f;
    return;
  }
  for (int i = 0; i < 3; ++i) n[i] /= len;
}

void OGL_3dline(float x1, float y1, float z1, float x2, float y2, float z2)
{
  glVertex3f(x1, y1, z1);
  glVertex3f(x2, y2, z2);
}

void OGL_3dquad(const float a[3], const float b[3], const float c[3], const float d[3])
{
  quad_with(a, b, c, d, st11, st10, st00, st01);
}

void OGL_3dquad_st(const float a[3], const float b[3], const float c[3], const float d[3], float s1, float t1,
                   float s2, float t2)
{
  const float sa[2] = {s1, t1};
  const float sb[2] = {s1, t2};
  const float sc[2] = {s2, t2};
  const float sd[2] = {s2, t1};
  quad_with(a, b, c, d, sa, sb, sc, sd);
}

void OGL_cube(float x, float y, float z, float w, float h, float d, float s1, float s2, float t1, float t2)
{
  glPushMatrix();
  glTranslatef(x, y, z);
  const float hw = w * 0.5f;
  const float hd = d * 0.5f;

  struct side_corner {
    float nx, nz, cx, cz, s;
  };
  // Five corner pairs make four sides, the last repeating the first to close the box. Each pair
  // carries the normal of the side it completes, which is the one flat shading uses; s alternates,
  // so neighbouring sides mirror the texture.
  const side_corner sides[] = {
      {0.0f, -1.0f, -hw, -hd, s1}, {0.0f, -1.0f, hw, -hd, s2}, {1.0f, 0.0f, hw, hd, s1},
      {0.0f, 1.0f, -hw, hd, s2},   {-1.0f, 0.0f, -hw, -hd, s1},
  };
  glBegin(GL_QUAD_STRIP);
  for (const side_corner& k : sides) {
    glNormal3f(k.nx, 0.0f, k.nz);
    glTexCoord2f(k.s, t2);
    glVertex3f(k.cx, h, k.cz);
    glTexCoord2f(k.s, t1);
    glVertex3f(k.cx, 0.0f, k.cz);
  }
  glEnd();

  glBegin(GL_QUADS);
  glNormal3f(0.0f, 1.0f, 0.0f);
  glTexCoord2f(s1, t2);
  glVertex3f(-hw, h, -hd);
  glTexCoord2f(s2, t2);
  glVertex3f(hw, h, -hd);
  glTexCoord2f(s2, t2);
  glVertex3f(hw, h, hd);
  glTexCoord2f(s1, t2);
  glVertex3f(-hw, h, hd);

  glNormal3f(0.0f, -1.0f, 0.0f);
  glTexCoord2f(s1, t1);
  glVertex3f(-hw, 0.0f, hd);
  glTexCoord2f(s2, t1);
  glVertex3f(hw, 0.0f, hd);
  glTexCoord2f(s2, t1);
  glVertex3f(hw, 0.0f, -hd);
  glTexCoord2f(s1, t1);
  glVertex3f(-hw, 0.0f, -hd);
  glEnd();
  glPopMatrix();
}

void OGL_disc(float x, float y, float z, float a)
{
  glPushMatrix();
  glTranslatef(x, y, z);
  // For a = 1 the rings have radius 0.38 at x = -1 and 1, and radius 1 at x = -0.38 and 0.38.
  const float r = disc_cap_ratio * a;

  glNormal3f(-1.0f, 0.0f, 0.0f);
  glBegin(GL_TRIANGLE_FAN);
  glVertex3f(-a, 0.0f, 0.0f);
  for (int deg = 360; deg >= 0; deg -= disc_step_deg) ring_vertex(-a, r, deg);
  glEnd();

  glNormal3f(1.0f, 0.0f, 0.0f);
  glBegin(GL_TRIANGLE_FAN);
  glVertex3f(a, 0.0f, 0.0f);
  // Counts up where the other cap counts down, so both wind alike seen from outside.
  for (int deg = 0; deg <= 360; deg += disc_step_deg) ring_vertex(a, r, deg);
  glEnd();

  // The strips carry the last normal, (1, 0, 0).
  ring_strip(-a, r, -r, a);
  ring_strip(-r, a, r, a);
  ring_strip(r, a, a, r);
  glPopMatrix();
}
