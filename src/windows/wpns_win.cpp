// The guided-weapon readout (floating window 5).
#include <algorithm>
#include <cstddef>
#include <string>

#include "fm/flt.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "windows/fwin.h"

namespace {

constexpr int col_text = 61, col_target = 63;
constexpr int panel_style = 18;
// Caps the search at the first 24 slots, even when the aircraft has more.
constexpr int searched_slots = 24;
constexpr int guided_types[] = {8, 9, 10, 15, 19, 20};
constexpr float nm_per_m = 0.0005399568f;
constexpr float lb_per_n = 0.2250009f;

bool guided(int type) { return std::find(std::begin(guided_types), std::end(guided_types), type) != std::end(guided_types); }

// The last guided weapon fired that is still flying, or -1.
int followed_slot(const veh_class& v)
{
  // The search runs from the highest slot down, so with slots 3 and 7 both in flight, slot 7 is
  // followed: the slot number decides, not the firing time.
  const int n = std::min<int>(searched_slots, static_cast<int>(v.wpn.size()));
  for (int s = n - 1; s >= 0; --s) {
    const wpn_class& w = v.wpn[static_cast<std::size_t>(s)];
    if (w.exists && w.free_flyer && w.fired && guided(w.type)) return s;
  }
  return -1;
}

// Allows 6 units for each character of the label and 6 more as a gap, so the number after "mach:"
// starts 36 units to the right of x.
void readout(float x, float y, const std::string& label, float value)
{
  OGL_string(col_text, x, y, label, 0.0f, charset_prop, just_left);
  OGL_number(col_text, x + 6.0f + 6.0f * static_cast<float>(label.size()), y, value, 5, 1, charset_prop, sf_plain,
             just_left);
}

}  // namespace

void fwin_class::wpns_win()
{
  const float W = wins.box_dx, H = wins.box_dy;
  BTN_subwin(0.0f, panel_style, 5.0f, 5.0f, W - 10.0f, H - 30.0f, "", nullptr, nullptr);
  OGL_line(col_text, 1.0f, W / 2.0f, 10.0f, W / 2.0f, H - 30.0f);
  // Halfway between the lower edge at 10 and the upper edge at H - 30, so the two lines cross
  // where zero errors put the target.
  OGL_line(col_text, 1.0f, 10.0f, (H - 20.0f) / 2.0f, W - 10.0f, (H - 20.0f) / 2.0f);

  // Checked before the first elements of both lists are used below; the empty frame and its cross
  // have been drawn by then.
  if (veh.empty() || flt.empty()) return;
  const veh_class& v = veh[0];
  const int s = followed_slot(v);
  if (s < 0) {
    OGL_string(col_text, 10.0f, 10.0f, "NO GUIDED WEAPONS BURNING", 0.0f, charset_prop, just_left);
    return;
  }
  const wpn_class& w = v.wpn[static_cast<std::size_t>(s)];
  // Markers stop at the edge when a value exceeds its range. The window must be at least 20 wide
  // and 40 high for the bounds to stay in order.
  const auto in_x = [&](float x) { return std::clamp(x, 10.0f, W - 10.0f); };
  const auto in_y = [&](float y) { return std::clamp(y, 10.0f, H - 30.0f); };

  // An error of -10 degrees puts the target at the right or top edge.
  const float tx = in_x((W - 10.0f) + (w.del_psi + 10.0f) * (20.0f - W) / 20.0f);
  // An error of 0 gives (H - 20) / 2, the middle line, and +10 degrees gives the bottom edge at
  // 10.
  const float ty = in_y((H - 30.0f) + (w.del_the + 10.0f) * (40.0f - H) / 20.0f);
  OGL_fillrect(col_target, 1.0f, tx - 3.5f, ty - 3.5f, 7.0f, 7.0f);
  // Control ratios from -1 to 1 span the panel: -1 is the left edge, 0 the middle and 1 the right.
  const float sx = in_x(10.0f + (W - 20.0f) * (w.rudd_rat + 1.0f) / 2.0f);
  const float sy = in_y(10.0f + (H - 40.0f) * (w.elev_rat + 1.0f) / 2.0f);
  OGL_framerect(col_text, 1.0f, sx - 4.0f, sy - 4.0f, 8.0f, 8.0f);

  if (static_cast<std::size_t>(s) < v.wpna.size())
    OGL_string(col_text, 10.0f, H - 40.0f, v.wpna[static_cast<std::size_t>(s)].v10_att_file_stl, 0.0f, charset_prop,
               just_left);
  const float sound = flt[0].speed_sound_ms;
  readout(10.0f, H - 50.0f, "range (nm):", w.range_wpn(0, s) * nm_per_m);
  readout(10.0f, 30.0f, "thrust:", w.thrust_now * lb_per_n);
  // A speed of sound that is not positive shows Mach 0 instead of being divided by.
  readout(10.0f, 20.0f, "mach:", sound > 0.0f ? w.V_msc / sound : 0.0f);
  readout(10.0f, 10.0f, "km to target:", w.dist_point / 1000.0f);
  readout(200.0f, 20.0f, "psi:", w.psi);
  readout(200.0f, 10.0f, "the:", w.the);
}
