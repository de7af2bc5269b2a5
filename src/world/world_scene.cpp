#include "world/world_scene.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>

#include "ogl/gl_state.h"
#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_render_switches.h"
#include "ogl/ogl_viewport.h"
#include "panel/panel_draw.h"
#include "plugins/zvpm_draw_hook.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/ligt.h"
#include "sky/sky_colors.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "utl/dev_console.h"
#include "views/zoom.h"
#include "weapons/anim.h"
#include "world/async_panel_update.h"
#include "world/colour_calibration.h"
#include "world/cockpit_pass.h"
#include "world/colr.h"
#include "world/frame_cockpit_pass.h"
#include "world/projector_warp.h"
#include "world/tex_browser.h"
#include "world/world_overlay.h"
#include "world/world_pass.h"
#include "world/world_reflection.h"
#include "world/world_scene_frustum.h"

int panel_need_refresh = 0;

namespace {

constexpr int first_external_view = 16;
constexpr int last_external_view = 24;
constexpr int last_glance_view = 7;  // views 1 to 7 show the panel's lit background
constexpr int colr_sunglasses = 12;
constexpr float sunglasses_alpha = 0.3f;
constexpr int static_tex_slot = 1058;  // "world/overlays/static.png"
constexpr int colr_night_vision = 62;
constexpr float static_alpha = 0.1f;

void mark(const char* stage)
{
  if (mnw.dump_timer_data) xtim.profile_chart(stage, 0);
}

bool external_view(int view) { return view >= first_external_view && view <= last_external_view; }

// Fixes the vertical field of view (unless the preferences keep it apart)
// and the frame's frustum extents in wins.
void set_frustum()
{
  const int width = wins.draw_dx;
  const int height = wins.draw_dy;
  if (!reno.diff_FOV) zoom.FOVy = world_vertical_fov(zoom.FOVx, width, height);
  // The view centre is the window's until the panel's HUD rows are there.
  const world_frustum_extents e = world_frustum_for(zoom.FOVx, zoom.FOVy, 0.5 * height, height);
  wins.frustum_left = e.left;
  wins.frustum_right = e.right;
  wins.frustum_bottom = e.bottom;
  wins.frustum_top = e.top;
}

// The panel's lit background follows a change of cockpit array (or a
// request from elsewhere); the rebuild runs on the main thread or as the
// one pool task.
void refresh_panel_lighting()
{
  static int old_cockpit_array = -1;
  const int ca = zoom.return_cockpit_array();
  if (ca != old_cockpit_array) panel_need_refresh = 1;
  if (!panel_need_refresh) return;
  old_cockpit_array = ca;
  GOL_set_back_tex_lighting();
  WORLD_rebuild_panel_back(0);
  panel_need_refresh = 0;
}

// The current view shows the user aircraft's 3-D cockpit object.
bool view_shows_cockpit_object()
{
  if (veh.empty() || plg.disable_cockpit_object != 0) return false;
  const veh_class& v = veh[0];
  const int kind = veh_view_type(zoom.view_type);
  if (kind < 0 || kind >= veh_view_kinds || v.acf_new_plot_ZV3D_cock[kind] == 0) return false;
  return kind == 4 ? v.cockpit_obj_out.get() != nullptr : v.cockpit_obj_inn.get() != nullptr;
}

// The 2-D cockpit of this frame draws the panel's picture over the world.
bool panel_picture_over_world()
{
  const int view = zoom.view_type;
  if (external_view(view) || view_shows_cockpit_object()) return false;
  if (view == 0) return panel_draws_background_picture();
  return view >= 1 && view <= last_glance_view;
}

// The world is drawn only where the panel's picture will leave it to be
// seen: most of a panel is opaque, and software renderers pay for every
// pixel drawn beneath it.
void world_views()
{
  const bool clipped = panel_picture_over_world();
  if (clipped) {
    const ogl_scissor_box b = OGL_back_tex_see_through(OGL_sim_pix_layout(1));
    glScissor(b.left, b.bottom, b.width, b.height);
    glEnable(GL_SCISSOR_TEST);
  }
  const int views = std::min(reno.dome_number_of_passes, reno_class::max_views);
  for (int i = 0; i < views; ++i) WORLD_scene_per_render(0, reno.dome_offset_heading[i], reno.dome_offset_pitch[i]);
  if (clipped) glDisable(GL_SCISSOR_TEST);
}

// The 2-D panel in panel pixels, with the pointer in the same units.
void cockpit_2d()
{
  if (ZVPDoDrawingHook(13)) {
    colr.set_lites_for_cockpit();
    OGL_pix_specs(1);
    const float scale = wins.ui_scale > 0.0f ? wins.ui_scale : 1.0f;
    mnw.mouse_x /= scale;
    mnw.mouse_y /= scale;
    if (!view_shows_cockpit_object()) {
      if (zoom.view_type == 0)
        APP_update_panel(panel_pass_panel, 0);
      else if (zoom.view_type >= 1 && zoom.view_type <= last_glance_view)
        OGL_plot_back_tex(0);
    }
    mnw.mouse_x *= scale;
    mnw.mouse_y *= scale;
    OGL_pix_specs(0);
  }
  ZVPDoDrawingHook(18);
}

void sunglasses()
{
  OGL_setstate(1, 0, 1, 1, 1, 1);
  float rgb[3];
  for (int c = 0; c < 3; ++c) rgb[c] = colr.slots[colr_sunglasses][c] * colr.cockpit_light_level[c];
  colr.apply_night_vision(rgb);
  glColor4f(rgb[0], rgb[1], rgb[2], sunglasses_alpha);
  glBegin(GL_QUADS);
  glVertex2f(wins.log_l, wins.log_b);
  glVertex2f(wins.log_r, wins.log_b);
  glVertex2f(wins.log_r, wins.log_t);
  glVertex2f(wins.log_l, wins.log_t);
  glEnd();
}

// A random fraction in [0, 1).
float rand_fraction() { return static_cast<float>(std::rand()) * (1.0f / 2147483648.0f); }

// The night-vision goggles' static: a noise texture at a new random offset
// and scale every frame, so it flickers.
void night_vision_static()
{
  const float r1 = rand_fraction(), r2 = rand_fraction(), r3 = rand_fraction(), r4 = rand_fraction();
  const float s0 = r1, s1 = r1 + 2.0f + 2.0f * r2;
  const float t0 = r3, t1 = r3 + 2.0f + 2.0f * r4;
  OGL_2dquad(static_tex_slot, colr_night_vision, static_alpha, wins.log_l, wins.log_b, s0, t0, wins.log_r, wins.log_b,
             s1, t0, wins.log_r, wins.log_t, s1, t1, wins.log_l, wins.log_t, s0, t1, 1, 1, 0);
}

void overlays_2d()
{
  if (ZVPDoDrawingHook(19)) {
    OGL_scenery_per_frame_2d();
    mark("dome2");
    if (colr.night_vision_on) night_vision_static();
    if (colr.sunglasses_on) sunglasses();
    if (gShowDevCon) DrawDebugConsole();
    WORLD_texture_browser();
    WORLD_colour_calibration();
  }
  ZVPDoDrawingHook(20);
  mark("wrl2d");
}

}  // namespace

void WORLD_scene_per_frame()
{
  plot_init_lights = 0;
  set_frustum();
  zoom.update_per_frame();
  mark("perdome1");
  skyc.conditions_update_per_frame();
  mark("perdome2");
  refresh_panel_lighting();
  mark("pantex");
  WORLD_water_reflection_per_frame();
  world_views();
  if (!external_view(zoom.view_type)) WORLD_cockpit_pass_per_frame();
  OGL_SetShadowCount(0, 0.0f, 1.0f, 0);
  mark("wrl3d");
  OGL_viewport(2, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 1);
  ligt.wind_plot();
  anim.strike_plot();
  if (!external_view(zoom.view_type)) cockpit_2d();
  overlays_2d();
  WORLD_projector_warp();
}
