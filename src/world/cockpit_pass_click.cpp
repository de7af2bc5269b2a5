#include "world/cockpit_pass_click.h"

#include <algorithm>

#include "panel/panel_click_3d.h"
#include "shaders/ogl_framebuffer.h"
#include "shell/shell_globals.h"
#include "ui/btn_mouse.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/cockpit_pass.h"
#include "world/scene_content_calls.h"
#include "world/terrain_grid.h"

namespace {
// The menu strip along the top of the window takes its own clicks.
constexpr float menu_strip_height = 18.0f;
// A panel click region of the whole panel maps onto at least this many pixels.
constexpr int least_panel_pixels = 1024;
// The G-buffer's render-target kind, drawn at the anti-alias ratio.
constexpr int target_kind_gbuffer = 2;

// The cockpit object the current view shows, or null.
const obj_ref* shown_cockpit_object(const veh_class& design, int view_kind)
{
  if (!design.acf_new_plot_ZV3D_cock[view_kind])
    return nullptr;
  // Designs carry only their own cockpit objects (none is built in), so the
  // inside views 0, 2 and 3 test the inside object like the 3-D cockpit.
  const obj_ref& obj = view_kind == 4 ? design.cockpit_obj_out : design.cockpit_obj_inn;
  if (!obj || plg.disable_cockpit_object != 0)
    return nullptr;
  return &obj;
}

int pixel_in_region(int lo, int hi, float ratio)
{
  const float p = static_cast<float>(lo) + static_cast<float>(hi - lo) * ratio;
  return static_cast<int>(std::clamp(p, static_cast<float>(std::min(lo, hi)), static_cast<float>(std::max(lo, hi))));
}
}  // namespace

void cockpit_click_test()
{
  if (veh.empty())
    return;
  const veh_class& design = veh[0];
  const obj_ref* obj = shown_cockpit_object(design, veh_view_type(zoom.view_type));
  if (!obj)
    return;

  float mouse_x = mnw.mouse_x;
  float mouse_y = mnw.mouse_y;
  if (OGL_framebuffer::mTypeNow == target_kind_gbuffer) {
    mouse_x *= world_fsaa_ratio;
    mouse_y *= world_fsaa_ratio;
  }
  mnw.click_3d_x_pixels = -1;
  mnw.click_3d_y_pixels = -1;

  const float window_height = static_cast<float>(wins.draw_dy) / wins.ui_scale;
  if (BTN_menu_open() || mouse_y > window_height - menu_strip_height || gKillClick.value != 0.0f)
    return;

  float u = 0.0f, v = 0.0f;
  int region = -1;
  int rect[4] = {};
  if (!scene_calls.obj_cockpit_click(*obj, design.acf_cockpit_xyz[0], design.acf_cockpit_xyz[1],
                                     design.acf_cockpit_xyz[2], 0.0f, 0.0f, 0.0f, mouse_x, mouse_y, &u, &v, &region,
                                     rect))
    return;

  plg.click_3d_x = u;
  plg.click_3d_y = v;
  if (region < 0) {
    const int array = zoom.return_cockpit_array();
    mnw.click_3d_x_pixels = static_cast<int>(static_cast<float>(std::max(least_panel_pixels, mnw.cockpit_dx[array])) * u);
    mnw.click_3d_y_pixels = static_cast<int>(static_cast<float>(std::max(least_panel_pixels, mnw.cockpit_dy[array])) * v);
  } else {
    mnw.click_3d_x_pixels = pixel_in_region(rect[0], rect[2], u);
    mnw.click_3d_y_pixels = pixel_in_region(rect[1], rect[3], v);
  }
  panel_click_3d.went_down = mnw.mouse_went_down;
  panel_click_3d.went_up = mnw.mouse_went_up;
  panel_click_3d.is_down = mnw.mouse_is_down;
}
