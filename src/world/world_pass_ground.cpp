#include "world/world_pass_ground.h"

#include <GL/gl.h>

#include <cmath>

#include "ogl/gl_state.h"
#include "shaders/ogl_shader.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_setup.h"
#include "world/colr.h"
#include "world/yter_sphere.h"

namespace {

// Open sea seen from above on a clear day.
constexpr float sea_rgb[3] = {0.10f, 0.24f, 0.38f};
constexpr int sea_rings = 64;
constexpr int sea_segments = 72;
constexpr int terrain_tex_mode_plain = 12;  // the vertex colour, no texture

void sea_vertex(double cam_x, double cam_z, double r, double a)
{
  const double x = cam_x + r * std::sin(a);
  const double z = cam_z - r * std::cos(a);
  glVertex3d(x, yter_sphere_height(x, z), z);
}

// Into the G-buffer the sea goes through the terrain program as a plain
// surface, so that the deferred lighting finds its position and normal.
bool gbuffer_surface()
{
  if (g_shader_state.output_mode != shader_output_gbuffer) return false;
  OGL_terrain_shader plain{};
  plain.tex_mode = terrain_tex_mode_plain;
  return OGL_terrain_shader_setup(plain, nullptr);
}

}  // namespace

void world_pass_sea_sphere(double cam_x, double cam_z, float radius)
{
  if (!(radius > 0.0f)) return;
  const bool shaded = gbuffer_surface();
  if (!shaded) OGL_setstate(0, 0, 1, 0, 0, 0);
  // Seen from above only, whatever way the scene winds its front faces.
  OGL_set_two_sided(1);
  float rgb[3] = {sea_rgb[0], sea_rgb[1], sea_rgb[2]};
  colr.apply_night_vision(rgb);
  glColor3fv(rgb);
  glNormal3f(0.0f, 1.0f, 0.0f);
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
  if (shaded) OGL_shader::unbind_shaders();
}
