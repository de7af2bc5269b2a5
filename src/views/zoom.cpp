#include "views/zoom.h"

#include "plugins/zvpm_bridge.h"
#include "sim/xtim.h"

zoom_class zoom;

namespace {
// The view commands the least view manager tells apart, and the view
// types they set.
constexpr int cmnd_forward_with_panel = 276;
constexpr int cmnd_forward_with_hud = 277;
constexpr int cmnd_forward_with_nothing = 278;
constexpr int cmnd_chase = 286;
constexpr int plugin_event_view_changed = 1;
}  // namespace

// No view depends on the drawable size yet.
void zoom_class::reset_view_per_res_change() {}

void zoom_class::poke_zoom(int cmnd_index, float)
{
  view_cmnd_index = cmnd_index;
  const int was = view_type;
  if (cmnd_index == cmnd_forward_with_panel) view_type = view_type_forward_panel;
  // The panel-less forward view is the HUD's full-screen view.
  if (cmnd_index == cmnd_forward_with_hud) view_type = view_type_forward_nothing;
  if (cmnd_index == cmnd_forward_with_nothing) view_type = view_type_forward_nothing;
  if (cmnd_index == cmnd_chase) view_type = view_type_chase;
  if (view_type != was) ZVPEventHook(plugin_event_view_changed, xtim.real_elapsed_time, 0.0f, 0, 0);
}
