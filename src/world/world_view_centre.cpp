#include "world/world_view_centre.h"

#include <algorithm>
#include <cmath>

#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

constexpr int last_panel_view = 11;
constexpr int first_3d_cockpit_view = 14, last_3d_cockpit_view = 15;

}  // namespace

float world_view_centre_y(float H)
{
  const int view = zoom.view_type;
  const bool panel_view = view >= 0 && view <= last_panel_view;
  const bool cockpit_3d = view == first_3d_cockpit_view || view == last_3d_cockpit_view;
  if ((!panel_view && !cockpit_3d) || veh.empty()) return H / 2.0f;

  const veh_class& v = veh[0];
  // Window pixels per panel pixel.
  const float scale = wins.ui_scale_computed > 0.0f ? wins.ui_scale_computed : 1.0f;
  // The 3-D cockpit's own panel (array 9) takes the HUD centre of array 0.
  int array = zoom.return_cockpit_array();
  if (array < 0 || array >= veh_view_slots) array = 0;
  if (panel_view) return (v.acf_cockpit_planned_vanish_y[array] - zoom.pan_y) * scale;

  // The 3-D cockpit keeps the scroll the 2-D panel would have by default:
  // as far down as the panel overflows the window, less the design's offset.
  const float overflow = std::floor(std::max(0.0f, static_cast<float>(mnw.cockpit_dy[array]) - H / scale));
  const float scroll = std::clamp(overflow - v.acf_scrolldef_y, 0.0f, overflow);
  return (v.acf_cockpit_planned_vanish_y[0] - scroll) * scale;
}
