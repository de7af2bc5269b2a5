#include "world/cockpit_pass.h"

#include <GL/gl.h>

#include "fm/flt.h"
#include "ogl/ogl_camera.h"
#include "views/zoom.h"
#include "world/cockpit_pass_click.h"
#include "world/scene_content.h"
#include "world/scene_content_calls.h"

UTL_stat gKillClick("perf/kill_click_3d", stat_control, 0.0f);

namespace {
// Option bits of the aircraft drawer for the cockpit passes: the solid
// parts from inside (with the weapons' near switch) or, when the world
// passes drew the outside, only what they leave; the blended parts.
constexpr int cockpit_solid_inside = 141;
constexpr int cockpit_solid_outside = 136;
constexpr int cockpit_blend_inside = 130;

// View modes: 0 forward with panel, 1 to 11 inside views, 12 and 13
// forward with HUD or nothing, 14 and 15 the 3-D cockpit.
constexpr int view_3d_cockpit_first = 14;
constexpr int view_3d_cockpit_last = 15;
constexpr int view_forward_hud = 12;
constexpr int view_forward_nothing = 13;
constexpr int view_inside_last = 11;
}  // namespace

int veh_view_type(int view_mode)
{
  if (view_mode == 0)
    return 0;
  if (view_mode >= view_3d_cockpit_first && view_mode <= view_3d_cockpit_last)
    return 1;
  if (view_mode == view_forward_hud || view_mode == view_forward_nothing)
    return 2;
  if (view_mode >= 1 && view_mode <= view_inside_last)
    return 3;
  return 4;
}

void OGL_scenery_per_cockpit_solid(xcam_class* cam, rendering_pass pass)
{
  const flt_class& user = flt[0];
  glPushMatrix();
  glRotatef(user.phi, 0.0f, 0.0f, 1.0f);
  glRotatef(user.theta, -1.0f, 0.0f, 0.0f);
  glRotatef(user.psi, 0.0f, 1.0f, 0.0f);
  glTranslatef(static_cast<float>(-user.local_x), static_cast<float>(-user.local_y),
               static_cast<float>(-user.local_z));
  cam->modelview_stale = true;
  if (hack_we_drew_p0_in_dome == 0)
    scene_calls.plot_wpns(0, 1, cam);
  glPopMatrix();
  cam->modelview_stale = true;

  scene_calls.plot_plane_3D(0, pass, veh_view_type(zoom.view_type),
                            hack_we_drew_p0_in_dome == 0 ? cockpit_solid_inside : cockpit_solid_outside);

  if (pass == 0)
    cockpit_click_test();
}

void OGL_scenery_per_cockpit_blend(xcam_class* cam, rendering_pass pass)
{
  if (hack_we_drew_p0_in_dome != 0)
    return;
  cam->modelview_stale = true;
  scene_calls.plot_plane_3D(0, pass, veh_view_type(zoom.view_type), cockpit_blend_inside);
}
