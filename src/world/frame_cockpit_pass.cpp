/*
 * Draws the user's aircraft from the pilot's eye by one of two paths. WORLD_cockpit_pass_per_frame
 * derives the clip distances from the aircraft's size and picks the path. Both place xcam first,
 * since the shadow step reads it, then set the shader state and draw the solid parts. The forward
 * path goes on to draw its blended parts and lights itself, while the deferred one fills the
 * G-buffer and leaves the rest, including emptying the light lists, to deferred_stuff_per_render.
 */
#include "world/frame_cockpit_pass.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "obj/obj_lights.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_render_switches.h"
#include "ogl/ogl_viewport.h"
#include "plugins/zvpm_render_phase.h"
#include "render/ren_pass_targets.h"
#include "render/ren_switches.h"
#include "shaders/ogl_deferred.h"
#include "shaders/ogl_deferred_view.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/shader_state.h"
#include "sky/sky_colors.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/cockpit_pass.h"
#include "world/deferred_pass.h"
#include "world/frame_shadows.h"

UTL_stat gCockpitNearClipRatio("cockpit/near_clip_ratio", stat_control, 0.001f);
UTL_stat gCockpitFarClipRatio("cockpit/far_clip_ratio", stat_control, 2.0f);

namespace {

constexpr int shadow_phase = 3;

// The camera at the pilot's eye in the aircraft's own axes: the cockpit is
// drawn in body coordinates.
void place_cockpit_camera(float near_d, float far_d)
{
  OGL_viewport(3, wins.frustum_left, wins.log_l, wins.frustum_bottom, wins.log_b, wins.frustum_right, wins.log_r,
               near_d, wins.frustum_top, wins.log_t, far_d, static_cast<float>(zoom.zoom_rat_now), 0, 1);
  xcam.Rotate(static_cast<float>(zoom.cock_psi), 0.0f, 0.0f, 1.0f);
  xcam.Rotate(static_cast<float>(zoom.cock_the), -1.0f, 0.0f, 0.0f);
  xcam.Rotate(static_cast<float>(zoom.cock_phi), 0.0f, 1.0f, 0.0f);
  xcam.Translate(static_cast<float>(-zoom.eye_x), static_cast<float>(-zoom.eye_y),
                 static_cast<float>(-zoom.eye_z));
  // The matrix is loaded by hand, so the stale flag is cleared to record that OpenGL and xcam
  // agree.
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(xcam.modelview);
  xcam.modelview_stale = false;
}

void cockpit_shadows(bool deferred)
{
  if (REN_csm_layers(0, deferred, true) > 0) {
    ZVSetRenderPhase(shadow_phase);
    csm_shadows_per_render(0, 1, deferred ? fbuf_gbuf : nullptr);
  } else {
    OGL_SetShadowCount(0, 0.0f, 1.0f, 0);
  }
}

void cockpit_shader_state(bool deferred)
{
  OGL_shader_state& s = g_shader_state;
  s.fog_mode = 0;
  s.use_shad = 0;
  s.use_lite = 0;
  // Deferred drawing only stores surfaces, so shadow level and lighting mode are 0 here and the
  // light is added later. Forward drawing lights at once, with mode 2 per pixel or 1 otherwise.
  s.shadow_level = deferred ? 0.0f : skyc.shadow_ratio;
  s.night_scale = skyc.light_attenuation;
  s.output_mode = shader_output_for_target(OGL_framebuffer::mTypeNow);
  s.num_lites = 1;
  s.lighting_mode = deferred ? 0 : REN_use_per_pixel_lighting(0) ? 2 : 1;
}

void forward_cockpit(float near_d, float far_d)
{
  OGL_setstate(1, 0, 1, 0, 1, 0);
  // The world's depths belong to another camera range and would hide parts of the cockpit, so they
  // are dropped first.
  glClear(GL_DEPTH_BUFFER_BIT);
  OBJ_lights_begin_spill();
  OBJ_lights_begin_billboards();
  place_cockpit_camera(near_d, far_d);
  cockpit_shadows(false);
  // cockpit_shadows may leave the render phase at the shadow value, so it is set back before the
  // cockpit is drawn.
  ZVSetRenderPhase(0);
  cockpit_shader_state(false);
  OGL_scenery_per_cockpit_solid(&xcam, 0);
  OGL_scenery_per_cockpit_blend(&xcam, 0);
  OBJ_lights_draw_billboards(static_cast<int>(skyc.light_billboard_level), skyc.light_attenuation);
  OBJ_lights_kill_billboards();
  OBJ_lights_kill_spill();
}

void deferred_cockpit(float near_d, float far_d)
{
  fbuf_gbuf->begin_render(1);
  OGL_screensize(3, wins.log_l, wins.log_b, wins.log_r, wins.log_t);
  OGL_gbuffer_clear();
  OGL_gbuffer_default_outputs();
  place_cockpit_camera(near_d, far_d);
  cockpit_shadows(true);
  cockpit_shader_state(true);
  ZVSetRenderPhase(0);
  OBJ_lights_begin_spill();
  OBJ_lights_begin_billboards();
  OGL_scenery_per_cockpit_solid(&xcam, 0);
  // The G-buffer must be closed before the lighting reads it.
  fbuf_gbuf->end_render();
  OGL_gbuffer_default_outputs();
  // The zeros switch debug marks off and fill in a camera position and angles that only the world
  // branch uses.
  deferred_stuff_per_render(0, 1, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace

float cockpit_pass_reach()
{
  if (veh.empty()) return 0.0f;
  const veh_class& v = veh[0];
  const float* s = v.bound_sphere;
  const float centre = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
  // A negative radius means no usable sphere and counts as 0. A centre 3 metres out with radius 10
  // reaches 13, which wins over a size of 12 but not over 15.
  const float sphere_reach = s[3] >= 0.0f ? centre + s[3] : 0.0f;
  return std::max(v.acf_size_tot, sphere_reach);
}

void WORLD_cockpit_pass_per_frame()
{
  const float reach = cockpit_pass_reach();
  const float near_d = reach * gCockpitNearClipRatio.value;
  // The tests below are negated so that a NaN distance also ends the pass, as does the zero reach
  // of an empty veh.
  const float far_d = reach * gCockpitFarClipRatio.value;
  // Without a size nothing can be drawn from inside.
  if (!(near_d > 0.0f) || !(far_d > near_d)) return;
  if (REN_use_HDR(0) && fbuf_gbuf)
    deferred_cockpit(near_d, far_d);
  else
    forward_cockpit(near_d, far_d);
}
