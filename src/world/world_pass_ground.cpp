#include "world/world_pass_ground.h"

#include <GL/gl.h>

#include <cmath>

#include "ogl/gl_state.h"
#include "world/colr.h"
#include "world/yter_sphere.h"

namespace {

// Open sea seen from above on a clear day.
constexpr float sea_rgb[3] = {0.10f, 0.24f, 0.38f};
constexpr int sea_rings = 64;
constexpr int sea_segments = 72;

void sea_vertex(double cam_x, double cam_z, double r, double a)
{
  const double x = cam_x + r * std::sin(a);
  const double z = cam_z - r * std::cos(a);
  glVertex3d(x, yter_sphere_height(x, z), z);
}

}  // namespace

void world_pass_sea_sphere(double cam_x, double cam_z, float radius)
{
  if (!(radius > 0.0f)) return;
  OGL_setstate(0, 0, 1, 0, 0, 0);
  // Seen from above only, whatever way the scene winds its front faces.
  OGL_set_two_sided(1);
  float rgb[3] = {sea_rgb[0], sea_rgb[1], sea_rgb[2]};
  colr.apply_night_vision(rgb);
  glColor3fv(rgb);
  // Rings closer together near the camera, where the sphere is seen at the
  // shallowest angles and the fog changes fastest.
  for (int ring = 0; ring < sea_rings; ++ring) {
    const double t0 = static_cast<double>(ring) / sea_rings;
    const double t1 = static_cast<double>(ring + 1) / sea_rings;
    glBegin(GL_TRIANGLE_STRIP);
    for (int s = 0; s <= sea_segments; ++s) {
      const double a = -2.0 * 3.14159265358979 * s / sea_segments;
      sea_vertex(cam_x, cam_z, radius * t0 * t0, a);
      sea_vertex(cam_x, cam_z, radius * t1 * t1, a);
    }
    glEnd();
  }
  OGL_set_two_sided(0);
}
