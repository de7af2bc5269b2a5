/*
 * Renders a textured sphere inside a panel rectangle by temporarily replacing the viewport and
 * both matrices. The rectangle's corners are projected to window pixels with the matrices in force
 * on entry, so those are read before anything is changed. After drawing, the matrices and viewport
 * are put back for the rest of the panel.
 */
#include "panel/attitude_ball.h"

#include <GL/gl.h>

#include <cmath>

#include "ogl/gl_state.h"
#include "panel/ins_prims_common.h"
#include "panel/inst_class.h"
#include "ui/wins.h"

namespace {

constexpr float deg_to_rad = 0.017453292f;
constexpr float half_view_at_10 = 1.4f;  // horizontal half-extent at distance 10
constexpr float near_z = 1.0f, far_z = 7.0f;
constexpr int band_deg = 20;

// The window pixel of panel point (x, y) under the current matrices.
void to_window(const double* mv, const double* pr, const GLint* vp, double x, double y, double& wx, double& wy)
{
  double e[4], c[4];
  // z is taken as 0, so the third matrix column drops out.
  for (int i = 0; i < 4; ++i) e[i] = mv[i] * x + mv[4 + i] * y + mv[12 + i];
  for (int i = 0; i < 4; ++i) c[i] = pr[i] * e[0] + pr[4 + i] * e[1] + pr[8 + i] * e[2] + pr[12 + i] * e[3];
  const double w = c[3] != 0.0 ? c[3] : 1.0;
  wx = vp[0] + (c[0] / w + 1.0) * 0.5 * vp[2];
  wy = vp[1] + (c[1] / w + 1.0) * 0.5 * vp[3];
}

float lat_rad(int deg) { return static_cast<float>(deg) * deg_to_rad; }

void unit_sphere()
{
  for (int lat = 0; lat < 180; lat += band_deg) {
    glBegin(GL_QUAD_STRIP);
    // Running to 360 inclusive closes the seam with u = 1 instead of jumping back to 0.
    for (int lon = 0; lon <= 360; lon += band_deg)
      for (int l : {lat + band_deg, lat}) {
        const float a = lat_rad(l), o = static_cast<float>(lon) * deg_to_rad;
        glTexCoord2f(ins_u(0, static_cast<float>(lon) / 360.0f), ins_v(0, static_cast<float>(l) / 180.0f));
        glVertex3f(std::sin(o) * std::sin(a), -std::cos(a), std::cos(o) * std::sin(a));
      }
    glEnd();
  }
}

}  // namespace

void draw_attitude_ball(attitude_ball kind, float hw, float hh, float roll, float pitch, float heading, float lat,
                        float lon)
{
  if (!ins_layer_visible(0) || !ins_bind_layer(0)) return;
  inst.set_color(0, 1.0f);
  double mv[16], pr[16];
  GLint vp[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  glGetIntegerv(GL_VIEWPORT, vp);
  const float s = inst.ins_size;
  double x0, y0, x1, y1;
  to_window(mv, pr, vp, wins.org_x - s * hw, wins.org_y - s * hh, x0, y0);
  to_window(mv, pr, vp, wins.org_x + s * hw, wins.org_y + s * hh, x1, y1);
  const double w = std::fabs(x1 - x0), h = std::fabs(y1 - y0);
  // Returning here needs no cleanup, and it keeps h / w below from dividing by zero.
  if (w < 1.0 || h < 1.0) return;

  glViewport(static_cast<GLint>(std::lround(std::fmin(x0, x1))), static_cast<GLint>(std::lround(std::fmin(y0, y1))),
             static_cast<GLsizei>(std::lround(w)), static_cast<GLsizei>(std::lround(h)));
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // At the near plane the half-width is 1.4 / 10 = 0.14; scaling the height by h / w keeps the
  // ball round.
  const double e = half_view_at_10 / 10.0 * near_z, eh = e * h / w;
  glFrustum(-e, e, -eh, eh, near_z, far_z);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // The centre lies on the far plane, so clipping removes the back half.
  glTranslatef(0.0f, 0.0f, -far_z);
  if (kind == attitude_ball::globe) {
    // Vertices turn in longitude first, then tilt: lon 90 brings the texture's u = 0.75 to the
    // front.
    glRotatef(lat, 1.0f, 0.0f, 0.0f);
    glRotatef(180.0f - lon, 0.0f, 1.0f, 0.0f);
  } else {
    glRotatef(roll, 0.0f, 0.0f, 1.0f);
    glRotatef(pitch, 1.0f, 0.0f, 0.0f);
    glRotatef(kind == attitude_ball::all_attitude ? 180.0f - heading : 180.0f, 0.0f, 1.0f, 0.0f);
  }
  OGL_set_two_sided(1);
  unit_sphere();
  OGL_set_two_sided(0);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glViewport(vp[0], vp[1], vp[2], vp[3]);
}

