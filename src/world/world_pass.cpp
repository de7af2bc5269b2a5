#include "world/world_pass.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_render_switches.h"
#include "ogl/ogl_viewport.h"
#include "plugins/zvpm_draw_hook.h"
#include "plugins/zvpm_render_phase.h"
#include "render/ren_settings.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_shader.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_switch.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "ui/wins.h"
#include "utl/stats.h"
#include "veh/veh_euler.h"
#include "views/zoom.h"
#include "world/colr.h"
#include "world/deferred_pass_hooks.h"
#include "world/world_pass_ground.h"
#include "world/world_pass_sky.h"

UTL_stat gFarClipLim("terrain/far_clip_lim", stat_control, 0.0f);

namespace {

constexpr double deg_to_rad = 0.017453294;
constexpr int colr_world_default = 61;  // the current colour scenery drawing starts from

// The modelview of xcam into OpenGL, which then matches it.
void load_camera()
{
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(xcam.modelview);
  xcam.modelview_stale = false;
}

void place_camera(const world_pass_angles& a)
{
  OGL_viewport(3, wins.frustum_left, wins.log_l, wins.frustum_bottom, wins.log_b, wins.frustum_right, wins.log_r,
               skyc.near_clip, wins.frustum_top, wins.log_t, skyc.far_clip, static_cast<float>(zoom.zoom_factor), 0,
               1);
  const float fake_far = gFarClipLim.value != 0.0f
                             ? gFarClipLim.value
                             : std::min(std::max(skyc.fog_end, skyc.fog_dist2), skyc.scenery_vis_limit);
  xcam.SetFakeFarClippingPlane(fake_far);
  xcam.Rotate(a.phi, 0.0f, 0.0f, 1.0f);
  xcam.Rotate(a.the, -1.0f, 0.0f, 0.0f);
  xcam.Rotate(a.psi, 0.0f, 1.0f, 0.0f);
  load_camera();
}

// The sun as GL light 0, the GL fog of the sky, and the colour scenery
// drawing starts from.
void set_lights_and_fog()
{
  glEnable(GL_LIGHT1);
  const double h = skyc.sun_heading_degrees * deg_to_rad;
  const double p = skyc.sun_pitch_degrees * deg_to_rad;
  const float toward_sun[4] = {static_cast<float>(std::sin(h) * std::cos(p)), static_cast<float>(std::sin(p)),
                               static_cast<float>(-std::cos(h) * std::cos(p)), 0.0f};
  const float ambient[4] = {skyc.sun_ambient_rgb[0], skyc.sun_ambient_rgb[1], skyc.sun_ambient_rgb[2], 1.0f};
  const float diffuse[4] = {skyc.sun_diffuse_rgb[0], skyc.sun_diffuse_rgb[1], skyc.sun_diffuse_rgb[2], 1.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, diffuse);
  glLightfv(GL_LIGHT0, GL_POSITION, toward_sun);

  const float fog[4] = {skyc.fog_rgb[0], skyc.fog_rgb[1], skyc.fog_rgb[2], 1.0f};
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogfv(GL_FOG_COLOR, fog);
  glFogf(GL_FOG_START, skyc.fog_start);
  glFogf(GL_FOG_END, skyc.fog_end);

  float rgb[3] = {colr.slots[colr_world_default][0], colr.slots[colr_world_default][1],
                  colr.slots[colr_world_default][2]};
  colr.apply_night_vision(rgb);
  glColor3fv(rgb);
}

// The forward pass's shader state: GL fog, the sun's shadow strength, no
// landing light until the aircraft's lights are searched.
void set_forward_shader_state(int pass)
{
  OGL_shader_state& s = g_shader_state;
  s.output_mode = OGL_framebuffer::mTypeNow == 2 ? 2 : OGL_framebuffer::mTypeNow == 1 ? 3 : 0;
  s.num_lites = 1;
  s.night_scale = skyc.light_attenuation;
  s.fog_mode = 1;
  s.lighting_mode = REN_use_per_pixel_lighting(pass) ? 2 : 1;
  s.shadow_level = skyc.shadow_ratio;
  s.use_lite = ren.landing_light_on;
  s.use_shad = ren.cloud_shadow_tex != 0 && s.shadow_level > 0.0f;
}

void draw_pass(int pass, const world_pass_angles& a)
{
  // Whatever the 2-D drawing left bound would colour the fixed-function sky.
  OGL_shader::unbind_shaders();
  place_camera(a);
  // The sky goes around the camera before it moves, depth untouched.
  OGL_setstate(1, 0, 1, 0, 1, 0);
  glClear(GL_DEPTH_BUFFER_BIT);
  world_pass_sky_backdrop();

  xcam.Translate(static_cast<float>(-zoom.view_x), static_cast<float>(-zoom.view_y),
                 static_cast<float>(-zoom.view_z));
  load_camera();
  OGL_SetShadowCount(0, 0.0f, 1.0f, 0);
  ren.landing_light_on = 0;
  set_lights_and_fog();
  set_forward_shader_state(pass);

  if (ZVPDoDrawingHook(2)) {
    OGL_terrain_grid(pass, 0, 0, 0, 0);
    // No scenery tile is loaded yet anywhere: the sea-level sphere stands
    // in for the ground out to the farthest scenery.
    world_pass_sea_sphere(zoom.view_x, zoom.view_z, skyc.scenery_vis_limit);
  }
  ZVPDoDrawingHook(3);
  OGL_scenery_per_dome_3d_solid(&xcam, pass);
  glDisable(GL_LIGHT1);
  OGL_scenery_per_dome_3d_blend(&xcam, static_cast<float>(zoom.view_x), static_cast<float>(zoom.view_y),
                                static_cast<float>(zoom.view_z), a.psi, a.the, a.phi, pass);
  if (pass == 0) OGL_debug_plot();
  OGL_plot_lights(pass, 1);
}

}  // namespace

world_pass_angles world_pass_angles_for(float view_psi, float view_the, float view_phi, float heading_off,
                                        float pitch_off)
{
  world_pass_angles a{};
  back_euler_with_eulers(heading_off, view_psi, 0.0f, &a.psi, pitch_off, view_the, 0.0f, &a.the, 0.0f, view_phi,
                         0.0f, &a.phi);
  return a;
}

void WORLD_scene_per_render(int pass, float heading_off, float pitch_off)
{
  ZVSetRenderPhase(pass);
  OGL_push_terrain_shader_state();
  const world_pass_angles a =
      world_pass_angles_for(static_cast<float>(zoom.view_psi), static_cast<float>(zoom.view_the),
                            static_cast<float>(zoom.view_phi), heading_off, pitch_off);
  const float far_was = skyc.far_clip;

  if (ZVPDoDrawingHook(1)) draw_pass(pass, a);

  OGL_shader::unbind_shaders();
  OGL_SetShadowCount(0, 0.0f, 1.0f, 0);
  ZVPDoDrawingHook(12);
  if (mnw.dump_timer_data) xtim.profile_chart("EndScene", 0);
  OGL_pop_terrain_shader_state();
  ZVSetRenderPhase(-1);
  skyc.far_clip = far_was;
}
