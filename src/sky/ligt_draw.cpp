/*
 * Draws the current lightning bolt as glowing lines. It reads the flash level and the points left
 * by the frame's build and changes neither. A dark flash or a bolt whose top is far outside the
 * view ends the call before any GL state is touched.
 */
#include <GL/gl.h>

#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "sky/dome.h"
#include "sky/ligt.h"

namespace {

constexpr float cull_margin = 10000.0f;
constexpr float bolt_rgb[3] = {1.0f, 1.0f, 0.9f};

// Whether the bolt's top lies within the view volume widened by the margin.
bool bolt_in_view(const float p[3])
{
  const float* m = xcam.modelview;
  const float ex = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12];
  const float ey = m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13];
  const float ez = m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14];
  if (xcam.ortho)
    return ex > xcam.ortho_left - cull_margin && ex < xcam.ortho_right + cull_margin &&
           ey > xcam.ortho_bottom - cull_margin && ey < xcam.ortho_top + cull_margin;
  // Eye space looks down negative z, so points farther away have smaller ez.
  if (ez > xcam.near_z + cull_margin || ez < xcam.far_z - cull_margin) return false;
  for (const float* n : {xcam.bottom_plane, xcam.left_plane, xcam.right_plane, xcam.top_plane})
    if (-(n[0] * ex + n[1] * ey + n[2] * ez) >= cull_margin) return false;
  return true;
}

}  // namespace

void ligt_class::ligt_plot()
{
  if (flash_level <= 0.0f) return;
  if (!bolt_in_view(bolt[0][0])) return;
  OGL_setstate(1, 0, 1, 1, 1, 1);
  float rgb[3] = {bolt_rgb[0], bolt_rgb[1], bolt_rgb[2]};
  sky_night_colour(rgb);
  static constexpr struct {
    float width, alpha;
  } passes[] = {{12.0f, 0.05f}, {6.0f, 0.15f}, {3.0f, 0.3f}, {1.0f, 0.6f}};
  // From wide and faint to thin and strong, so the blended lines form a bright core inside a soft
  // halo.
  for (const auto& p : passes) {
    glLineWidth(p.width);
    const float a = flash_level * p.alpha;
    glColor4f(rgb[0], rgb[1], rgb[2], a > 0.99f ? 1.0f : a);
    glBegin(GL_LINES);
    // Separate line pairs repeat the shared points, 199 segments per branch, which lets all
    // branches go into one batch without being joined.
    for (const auto& branch : bolt)
      for (int i = 0; i + 1 < ligt_branch_points; ++i) {
        glVertex3fv(branch[i]);
        glVertex3fv(branch[i + 1]);
      }
    glEnd();
  }
  glLineWidth(1.0f);
}
