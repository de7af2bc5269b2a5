/*
 * Draws the flat layer over the world in a fixed order, later items lying over earlier ones. The
 * dimming comes after the smoke, texts and boxes and so darkens them, while the data output, the
 * floating windows and the edge blend follow it and are not dimmed. Smoke and dimming levels
 * persist between frames in function statics, and the result of the box step decides whether the
 * data output may appear.
 */
#include "world/world_overlay.h"

#include <cmath>

#include "ogl/ogl_viewport.h"
#include "panel/phud.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "views/zoom.h"
#include "windows/fwin.h"
#include "world/world_overlay_boxes.h"
#include "world/world_overlay_dimming.h"
#include "world/world_overlay_edge_blend.h"
#include "world/world_overlay_mouse_flight.h"
#include "world/world_overlay_smoke.h"
#include "world/world_overlay_texts.h"
#include "world/world_overlay_view_indicator.h"
#include "world/world_view_centre.h"

namespace {

constexpr int view_forward_panel = 0, view_forward_hud = 12;
constexpr double hud_offset_limit_deg = 1.0;
constexpr float lesson_after_s = 45.0f;

// The HUD belongs to the forward views looking straight ahead.
void hud()
{
  OGL_pix_specs(1);
  const bool forward = zoom.view_type == view_forward_panel || zoom.view_type == view_forward_hud;
  // Each offset may be up to 1 degree either way: 0.8 keeps the HUD, while -1.2 on a single axis
  // hides it.
  if (forward && std::fabs(zoom.off_vrt_deg) <= hud_offset_limit_deg &&
      std::fabs(zoom.off_lat_deg) <= hud_offset_limit_deg && std::fabs(zoom.off_phi_deg) <= hud_offset_limit_deg) {
    phud.HUD_reg_plot(0);
    xtim.profile_chart("phud", 0);
  }
  OGL_pix_specs(0);
}

void first_run_lesson()
{
  static bool shown = false;
  if (shown || xtim.total_running_time <= lesson_after_s || mnw.prefs_found != 0) return;
  // Set before the alert is raised, so the lesson comes up at most once per run.
  shown = true;
  MACIBM_alert(0, "OK quick lesson!",
               "Hit 'b' to turn off the brakes, F1 and F2 for throttle, or drag them with the mouse.",
               "Click on the CENTER of the windshield with the mouse to fly with the mouse. Move the mouse to the "
               "TOP of the screen to see the menus!",
               "Have a joystick? OK. Go to the 'Joystick and Equipment' screen in the 'Settings' menu.", t_warn);
}

// Anything drawn here would otherwise land in every pass of the frame.
void once_per_frame()
{
  static bool called = false;
  static int last_frame = 0;
  // The called flag lets the first call through even when frame_count is still 0, the value
  // last_frame starts with.
  if (called && last_frame == xtim.frame_count)
    MACIBM_alert(0, "We do not want shadows, reflections, etc etc etc of this stuff!",
                 "Called vis effects twice in one frame!", "", "", t_crash);
  called = true;
  last_frame = xtim.frame_count;
}

}  // namespace

void OGL_scenery_per_frame_2d()
{
  static overlay_dimming dimming;
  static overlay_smoke smoke;
  // Comes first, so a repeated call is reported before the smoke and dimming are stepped a second
  // time.
  once_per_frame();
  hud();
  const float W = static_cast<float>(wins.draw_dx), H = static_cast<float>(wins.draw_dy);
  const float cx = W / 2.0f;
  const float left = wins.x_center_off, bottom = 0.0f;
  OVL_draw_smoke(smoke, W, H);
  OVL_draw_view_indicator(cx, H);
  OVL_draw_mouse_flight(cx, world_view_centre_y(H));
  OVL_draw_warnings(W, H);
  OVL_draw_status(cx, H);
  const bool box_drawn = OVL_draw_boxes(left, bottom);
  first_run_lesson();
  OVL_dim_view(dimming, W, H);
  OVL_data_output(box_drawn);
  if (wins.cur_win == 0) fwin.fwin_per_frame();
  OVL_projector_edge_blend(W, H);
}
