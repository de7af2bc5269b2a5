/*
 * Tests whether the mouse is on a box of the current instrument and, for buttons, whether it is
 * pressed there. Boxes are scaled by inst.ins_size and compared with the mouse position relative
 * to wins.org_x and wins.org_y, so the right instrument must be current before a call. Both public
 * tests draw the optional outline first, so it appears without hovering.
 */
#include "panel/ins_click.h"

#include <algorithm>

#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "panel/ins_enum.h"
#include "panel/inst_class.h"
#include "shell/shell_globals.h"
#include "ui/mbar.h"
#include "ui/wins.h"

namespace {

constexpr int click_spot_col = 70;
constexpr float click_spot_alpha = 0.5f;
constexpr float menu_strip_height = 18.0f;

void outline_click_spot(float x1, float y1, float x2, float y2)
{
  if (stg.show_hotspots == 0) return;
  const float s = inst.ins_size;
  OGL_framerect(click_spot_col, click_spot_alpha, s * x1, s * y1, s * (x2 - x1), s * (y2 - y1));
  // Puts the drawing state back to a fixed setting after the outline; this is skipped when no
  // outline is drawn.
  OGL_setstate(1, 1, 1, 1, 1, 1);
}

bool mouse_in(float x1, float y1, float x2, float y2)
{
  if (mbar.open_menu >= 0) return false;
  // The strip is measured from the top edge in unscaled units.
  if (mnw.mouse_y > static_cast<float>(wins.draw_dy) - menu_strip_height) return false;
  const float s = inst.ins_size;
  const float mx = mnw.mouse_x - wins.org_x, my = mnw.mouse_y - wins.org_y;
  return s * x1 <= mx && mx <= s * x2 && s * y1 <= my && my <= s * y2;
}

}  // namespace

bool ins_shows_hand(int type)
{
  // The range test depends on the lever types staying together in the enumeration.
  return (type >= inst_han_thrott_vern && type <= inst_han_flap_act_HM) || type == inst_ins_suction_lo;
}

bool in_ins_box(float x1, float y1, float x2, float y2)
{
  outline_click_spot(x1, y1, x2, y2);
  return mouse_in(x1, y1, x2, y2);
}

int but_bool(float x, float y, float r, int held)
{
  const float y1 = std::min(y - r, y + r), y2 = std::max(y - r, y + r);
  outline_click_spot(x - r, y1, x + r, y2);
  if (!mouse_in(x - r, y1, x + r, y2)) return 0;
  mnw.cursor_kind = ins_shows_hand(inst.ins_type) ? ins_cursor_hand : ins_cursor_button;
  const int pressed = held != 0 ? mnw.mouse_is_down : mnw.mouse_went_down;
  return pressed != 0 ? 1 : 0;
}
