/*
 * Switches drawing to a light's view and back. Both begin calls follow one path: start the target,
 * push viewport and matrix stacks, save xcam, give it the light's view, then let load_light_camera
 * copy its matrices to OpenGL and to shadow_pr and shadow_mv. Those two copies outlive the pass,
 * so the matrices can still be read after an end call has restored xcam.
 */
#include "shaders/ogl_shadow.h"

#include <GL/gl.h>

#include <algorithm>

#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"
#include "ogl/ogl_viewport.h"
#include "shaders/ogl_framebuffer.h"

UTL_stat gShadowExtraFar("shadow/adhoc/extra_far", stat_control, 0.0f);
UTL_stat gShadowDebugUsingColor("shadow/debug_using_color", stat_control, 0.0f);

namespace {

xcam_class old_camera;
float shadow_pr[16] = {};
float shadow_mv[16] = {};

constexpr int viewport_whole_surface = 2;
// The light box starts this fraction of the radius in front of the eye.
constexpr float near_ratio = 0.1f;

void push_view_and_matrices()
{
  glPushAttrib(GL_VIEWPORT_BIT);
  OGL_screensize(viewport_whole_surface, 0.0f, 0.0f, 0.0f, 0.0f);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

// GL_VIEWPORT_BIT does not cover the matrix mode, so the modelview stack is left selected,
// whichever was current before the pass.
void pop_view_and_matrices()
{
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
}

// Makes xcam's matrices the light's and OpenGL's, and sets the state casters
// are drawn with: no fog, texture, lighting, blending or depth test, depth
// writes on.
void load_light_camera()
{
  std::copy_n(xcam.modelview, 16, shadow_mv);
  std::copy_n(xcam.projection, 16, shadow_pr);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(xcam.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(xcam.modelview);
  // xcam's modelview now equals the one just loaded, so it need not be read back from OpenGL.
  xcam.modelview_stale = false;
  xcam.ResetFakeFarClippingPlane();
  OGL_setstate(1, 0, 1, 0, 1, 0);
}

}  // namespace

void OGL_shadow_prep_begin_with_camera(const xcam_class* light_camera, OGL_framebuffer* target)
{
  if (target) target->begin_render(1);
  push_view_and_matrices();
  old_camera = xcam;
  xcam = *light_camera;
  load_light_camera();
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  if (target) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void OGL_shadow_prep_end(OGL_framebuffer* target)
{
  if (target) target->end_render();
  pop_view_and_matrices();
  xcam = old_camera;
}

void OGL_get_shadow_matrices(float projection[16], float modelview[16])
{
  std::copy_n(shadow_pr, 16, projection);
  std::copy_n(shadow_mv, 16, modelview);
}

void OGL_shadow_render_begin(const float sphere[4], const float light_dir[3], OGL_framebuffer* target)
{
  if (target) target->begin_render(1);
  push_view_and_matrices();

  const float r = sphere[3];
  const float near_d = r * near_ratio;
  // The eye stands r before the centre. For r = 10 and no extra, depths run from 1 to 21, so the
  // box is 20 units on each axis; this cube is what lets OGL_shadow_get_quad carry a normal
  // through the matrix.
  const float far_d = (2.0f * r + near_ratio * r) + gShadowExtraFar.value;
  old_camera = xcam;
  xcam.SetupOrtho(-r, r, -r, r, near_d, far_d);
  // Straight down or up the usual up vector would be parallel to the view.
  const bool vertical = light_dir[0] == 0.0f && light_dir[2] == 0.0f;
  const float up[3] = {0.0f, vertical ? 0.0f : 1.0f, vertical ? -1.0f : 0.0f};
  xcam.LookAtPtFromPt(sphere[0] - r * light_dir[0], sphere[1] - r * light_dir[1], sphere[2] - r * light_dir[2],
                      sphere[0], sphere[1], sphere[2], up[0], up[1], up[2]);
  load_light_camera();

  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  if (target) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (gShadowDebugUsingColor.value == 0.0f) {
    static const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (GLenum light : {GL_LIGHT0, GL_LIGHT1})
      for (GLenum part : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR}) glLightfv(light, part, black);
  }
}

void OGL_shadow_render_end(OGL_framebuffer* target, float* shadow_matrix)
{
  if (target) target->end_render();
  pop_view_and_matrices();
  xcam = old_camera;
  if (!shadow_matrix) return;
  // Points are multiplied on the right, so SMatrix is applied last: x = -1 becomes 0.5 * -1 + 0.5
  // = 0 and x = 1 becomes 1. The second call reads and writes shadow_matrix, so multMatrixf has to
  // accept an output that is also an operand.
  multMatrixf(shadow_matrix, shadow_pr, shadow_mv);
  multMatrixf(shadow_matrix, SMatrix, shadow_matrix);
}
