#include "views/zoom.h"

#include <algorithm>
#include <cmath>

#include "plugins/zvpm_bridge.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "shell/shell_records.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "utl/stats.h"
#include "veh/veh.h"
#include "views/view_tunables.h"
#include "world/world_scene.h"

zoom_class zoom;

UTL_stat g_cockpit_eye_extra("cockpit/wall_hit_extra", stat_control, 0.1f);
UTL_stat g_min_height_3d("cockpit/minimum_agl", stat_control, 0.5f);
UTL_stat g_acf_camera("cockpit/acf_to_watch", stat_control, 0.0f);

namespace {
constexpr int plugin_event_view_changed = 1;
constexpr int cockpit_array_lit = 8;
constexpr int cockpit_array_3d = 9;
constexpr double back_view_eye_shift = 0.2;  // metres left, so the seat back does not fill the view
// "_master_view_setting": 1 turns the panel view into the one without
// panel, 2 allows the panel view only.
constexpr int master_no_panel = 1;
constexpr int master_panel_only = 2;
}  // namespace

int manage_zoom(int mode)
{
  if (mode != view_keep) zoom.view_type = mode;
  return zoom.view_type;
}

int view_watched_slot()
{
  const int n = static_cast<int>(g_acf_camera.value);
  return std::clamp(n, 0, std::max(static_cast<int>(veh.size()) - 1, 0));
}

float view_watched_size()
{
  if (veh.empty()) return 0.0f;
  return veh[static_cast<std::size_t>(view_watched_slot())].acf_size_tot;
}

float view_default_scroll_y()
{
  if (veh.empty()) return 0.0f;
  int i = zoom.return_cockpit_array();
  if (i == cockpit_array_3d) i = 0;
  const float scale = wins.ui_scale > 0.0f ? wins.ui_scale : 1.0f;
  const float range = std::max(0.0f, static_cast<float>(mnw.cockpit_dy[i]) - static_cast<float>(wins.draw_dy) / scale);
  const float most = std::floor(range);
  return std::clamp(most - veh[static_cast<std::size_t>(view_watched_slot())].acf_scrolldef_y, 0.0f, most);
}

int zoom_class::set_view_type(int mode)
{
  if (reno.master_view_setting == master_no_panel && mode == view_forward_with_panel) mode = view_forward_with_nothing;
  if (reno.master_view_setting == master_panel_only) mode = view_forward_with_panel;
  const int now = manage_zoom(mode);

  orb_psi = orb_psi_now = orb_the = orb_the_now = 0.0;
  orb_dis = orb_dis_now = 2.0 * view_watched_size();
  zoom_rat = zoom_rat_now = 1.0;
  head_psi = head_psi_now = head_the = head_the_now = 0.0;
  pan_ix = pan_iy = 1;
  pan_x = 0.0f;
  pan_y = view_default_scroll_y();

  if (!view_is_3d_cockpit(now) && !view_is_external(now)) {
    if (!veh.empty()) {
      const veh_class& v = veh[static_cast<std::size_t>(view_watched_slot())];
      eye_x = eye_x_now = v.acf_pe_xyz[0];
      eye_y = eye_y_now = v.acf_pe_xyz[1];
      eye_z = eye_z_now = v.acf_pe_xyz[2];
    }
    if (now == view_back) eye_x -= back_view_eye_shift;
  }
  panel_need_refresh = 1;
  return ZVPEventHook(plugin_event_view_changed, xtim.network_time_sec, 0.0f, 0, 0);
}

void zoom_class::reset_view_per_acf_load()
{
  if (veh.empty()) return;
  const veh_class& v = veh[static_cast<std::size_t>(view_watched_slot())];
  eye_x = eye_x_now = v.acf_pe_xyz[0];
  eye_y = eye_y_now = v.acf_pe_xyz[1];
  eye_z = eye_z_now = v.acf_pe_xyz[2];
}

void zoom_class::reset_view_per_res_change()
{
  if (veh.empty()) return;
  pan_ix = pan_iy = 1;
  pan_x = 0.0f;
  pan_y = view_default_scroll_y();
}

void zoom_class::poke_3d_the_for_plugin(double the)
{
  if (!view_is_3d_cockpit(view_type)) poke_zoom(288, 0);
  head_the = head_the_now = the;
}

void zoom_class::poke_3d_psi_for_plugin(double psi)
{
  if (!view_is_3d_cockpit(view_type)) poke_zoom(288, 0);
  head_psi = head_psi_now = psi;
}

int zoom_class::return_cockpit_array() const
{
  if (veh.empty()) return 0;
  // The cockpit object's own panel, when the 3-D cockpit loader set one.
  if (cockpit_array_index != 0) return cockpit_array_index;
  switch (view_type) {
    case view_forward_with_panel: return 0;
    case view_left_45:
    case view_up_left: return 7;
    case view_right_45:
    case view_up_right: return 1;
    case view_left_90: return 6;
    case view_right_90: return 2;
    case view_left_135: return 5;
    case view_right_135: return 3;
    case view_back: return 4;
    default: return 0;
  }
}

int zoom_class::return_cockpit_array_2d() const
{
  const int i = return_cockpit_array();
  return i == cockpit_array_3d ? 0 : i;
}

int zoom_class::return_cockpit_array_3d() const
{
  return cockpit_array_index == cockpit_array_3d || cockpit_array_index == cockpit_array_lit ? cockpit_array_index : 0;
}
