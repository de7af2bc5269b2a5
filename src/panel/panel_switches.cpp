/*
 * Turns a drawn panel switch or a command action into one switch_call and offers it to the switch
 * families in turn until one claims it. While the panel is drawn, the mouse tests look at the
 * pointer; for a command, click and press answer yes without it, and the knob and vertical steps
 * give 0. A type that no family claims raises an alert unless panel_dispatch_is_switch accepts it.
 */
#include "panel/panel_switches.h"

#include <cstddef>
#include <string>

#include "acdraw/panel_paths.h"
#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/panel_dispatch.h"
#include "panel/switch_call.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr int cursor_turn_left = 7;
constexpr int cursor_turn_right = 8;
constexpr int cursor_down = 13;
constexpr int cursor_up = 14;
constexpr int bad_type_line = 558;

// The pointer's offset from the instrument's centre, window pixels.
float mouse_dx() { return mnw.mouse_x - wins.org_x; }
float mouse_dy() { return mnw.mouse_y - wins.org_y; }

void bad_type(int type)
{
  const std::string image = type >= 0 && type < ins_enum_count ? ins_path[static_cast<std::size_t>(type)] : "";
  const std::string acf = veh.empty() ? std::string() : veh[0].acf_path_rel;
  __MACIBM_alert(0, "Bad update_dashbool type!", image, acf, "", t_crash, "Panel/p_update", bad_type_line);
}

}  // namespace

bool switch_call::hover(float hw, float hh, float x, float y) const
{
  if (!panel) return false;
  if (!in_ins_box(x - hw, y - hh, x + hw, y + hh)) return false;
  mnw.cursor_kind = ins_shows_hand(type) ? ins_cursor_hand : ins_cursor_button;
  return true;
}

bool switch_call::click(float hw, float hh, float x, float y) const
{
  if (!panel) return true;
  return hover(hw, hh, x, y) && mnw.mouse_went_down != 0;
}

// click alone is true for a command, so the panel test is what limits this one to a real pointer.
bool switch_call::click_panel_only(float hw, float hh) const { return panel && click(hw, hh); }

bool switch_call::press(float hw, float hh, float x, float y) const
{
  if (!panel) return true;
  return hover(hw, hh, x, y) && mnw.mouse_is_down != 0;
}

// The summed offsets split the box along a diagonal: an offset of (-6, 2) sums to -4 and gives -1.
// The turning cursor shows on hover, but a step comes only in a frame where the button went down.
int switch_call::knob_step(float r) const
{
  if (!hover(r, r)) return 0;
  const float d = mouse_dx() + mouse_dy();
  if (d == 0.0f) return 0;
  mnw.cursor_kind = d < 0.0f ? cursor_turn_left : cursor_turn_right;
  if (mnw.mouse_went_down == 0) return 0;
  return d < 0.0f ? -1 : 1;
}

int switch_call::vertical_step(float r) const
{
  if (!hover(r, r)) return 0;
  const float d = mouse_dy();
  if (d == 0.0f) return 0;
  mnw.cursor_kind = d < 0.0f ? cursor_down : cursor_up;
  if (mnw.mouse_went_down == 0) return 0;
  return d < 0.0f ? -1 : 1;
}

flt_class* sw_user() { return flt.empty() ? nullptr : &flt[0]; }

void update_dashbool(int type, int element)
{
  switch_call c;
  c.panel = type == -1;
  // With -1 the type already in inst is used; any other type stays in inst after the call.
  if (!c.panel) inst.ins_type = type;
  c.type = inst.ins_type;
  c.index = element;
  // Without a user aircraft there is nothing to operate or show.
  if (sw_user() == nullptr || veh.empty()) return;
  if (!switch_toggles(c) && !switch_engines(c) && !switch_gear(c) && !switch_autopilot(c) && !switch_weapons(c)) {
    // Switches whose behaviour is not built yet show nothing; a type that
    // is no switch at all is a programming error.
    if (!panel_dispatch_is_switch(c.type)) bad_type(c.type);
    return;
  }
  // top is the highest frame number, so a top of 2 means three frames.
  if (c.panel && c.frame >= 0 && c.top >= 0)
    plot_ins_overlay(0.0f, 0.0f, 0.0f, static_cast<float>(c.frame), static_cast<float>(c.top + 1), 0, 0, 0);
}

