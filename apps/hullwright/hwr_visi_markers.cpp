// The wire-frame view's reference-point markers: discs at the pilot's eye,
// the centre of gravity, the refuelling port, the slung load, the engines,
// the filled tanks and the hooks, and the interior spot lights with their
// beams. They are drawn straight to OpenGL, never into an export, in the
// design's own feet inside the aircraft's placement.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "fm/flt.h"
#include "hwr_visi_markers.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_draw_3d.h"
#include "veh/veh.h"

namespace {

constexpr int marker_colour = 85;
constexpr float marker_per_distance = 0.005f;
constexpr int cone_spokes = 12;
constexpr int sphere_slices = 10, sphere_stacks = 10;
constexpr float deg_to_rad = 0.017453293f;

void disc(const float p[3], float size) { OGL_disc(p[0], p[1], p[2], size); }

}  // namespace

void draw_cone(const float* pos, float psi, float the, float angle, float length)
{
  glPushMatrix();
  glTranslatef(pos[0], pos[1], pos[2]);
  glRotatef(psi, 0.0f, -1.0f, 0.0f);
  glRotatef(the, 1.0f, 0.0f, 0.0f);
  const float r = std::tan(angle * deg_to_rad) * length;
  glBegin(GL_LINES);
  for (int k = 0; k < cone_spokes; ++k) {
    const float a = static_cast<float>(k) * static_cast<float>(M_PI) / 6.0f;
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(std::sin(a) * r, std::cos(a) * r, -length);
  }
  glEnd();
  glPopMatrix();
}

void draw_sphere(const float* pos, float radius)
{
  glPushMatrix();
  glTranslatef(pos[0], pos[1], pos[2]);
  if (GLUquadric* q = gluNewQuadric()) {
    gluQuadricDrawStyle(q, GLU_LINE);
    gluSphere(q, radius, sphere_slices, sphere_stacks);
    gluDeleteQuadric(q);
  }
  glPopMatrix();
}

void veh_class::plot_plane_3D_visi_HWR()
{
  OGL_setstate(1, 0, 0, 0, 0, 0);
  float rgb[3];
  OGL_index_rgb(marker_colour, rgb);
  glColor3f(rgb[0], rgb[1], rgb[2]);

  // Sized by the view's distance, so they look the same at any zoom.
  float s = 0.0f;
  if (flt_link) {
    const double x = flt_link->local_x, y = flt_link->local_y, z = flt_link->local_z;
    s = marker_per_distance * static_cast<float>(std::sqrt(x * x + y * y + z * z));
  }
  auto at = [&](float x, float y, float z) { OGL_disc(x, y, z, s); };

  disc(acf_pe_xyz, s);
  at(0.0f, acf_cgY, acf_cgZ);
  if (acf_has_refuel) disc(acf_refuel_xyz, s);
  if (acf_jett_is_slung) disc(acf_jett_xyz, s);
  if (acf_jett_is_acft) disc(acf_jett_xyz, s);
  for (int i = 0; i < acf_num_engn && i < veh_engines && static_cast<std::size_t>(i) < part.size(); ++i) {
    const veh_part_class& p = part[static_cast<std::size_t>(i)];
    at(p.part_x, p.part_y, p.part_z);
  }
  for (int t = 0; t < veh_tanks; ++t)
    if (acf_tank_rat[t] > 0.0f) disc(acf_tank_xyz[t], s);
  at(0.0f, acf_tow_hook_Y, acf_tow_hook_Z);
  at(0.0f, acf_win_hook_Y, acf_win_hook_Z);

  const float* spot_rgb[veh_spotlights] = {acf_spot1_3d_rgb, acf_spot2_3d_rgb, acf_spot3_3d_rgb};
  const float* spot_xyz[veh_spotlights] = {acf_spot1_3d_xyz, acf_spot2_3d_xyz, acf_spot3_3d_xyz};
  for (int n = 0; n < veh_spotlights; ++n) {
    const float* c = spot_rgb[n];
    if (!(c[0] > 0.0f || c[1] > 0.0f || c[2] > 0.0f)) continue;
    glColor3f(c[0], c[1], c[2]);
    disc(spot_xyz[n], s);
    if (acf_spot_angle[n] <= 0.0f)
      draw_sphere(spot_xyz[n], acf_spot_size[n]);
    else
      draw_cone(spot_xyz[n], acf_spot_psi[n], acf_spot_the[n], acf_spot_angle[n], acf_spot_size[n]);
  }
}
