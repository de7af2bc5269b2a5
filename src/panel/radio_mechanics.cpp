/*
 * Turns the pointer's place over the current instrument into knob steps and button presses, and
 * draws frequencies from the digit image. radio_knob is the base: radio_dual_knob runs it once for
 * each ring and merges the results. The pointer comes from mnw, the origin and scale from wins and
 * inst, so these must be set for the instrument before a call.
 */
#include "panel/radio_mechanics.h"

#include "panel/ins_click.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"

namespace {

constexpr int mhz_digits = 5, mhz_decimals = 2, mhz_rows = 5;

}  // namespace

int radio_knob(float cx, float cy, radio_box b, int n, int cursor_down, int cursor_up, bool* in)
{
  const bool inside = in_ins_box(b.x1, b.y1, b.x2, b.y2);
  if (in != nullptr) *in = inside;
  if (!inside) return 0;
  const float s = inst.ins_size;
  const float dx = mnw.mouse_x - wins.org_x - s * cx, dy = mnw.mouse_y - wins.org_y - s * cy;
  if (dx + dy == 0.0f) return 0;
  // 3 right and 1 below the centre gives 2, so up.
  const bool up = dx + dy > 0.0f;
  mnw.cursor_kind = up ? cursor_up : cursor_down;
  if (mnw.mouse_went_down == 0) return 0;
  return up ? n : -n;
}

int radio_dual_knob(float cx, float cy, radio_box ring, radio_box inner)
{
  const int outer = radio_knob(cx, cy, ring, 1, radio_cursor_ring_down, radio_cursor_ring_up);
  bool in_inner = false;
  // Runs second so that its cursor replaces the ring's; there both calls report the press.
  const int fine = radio_knob(cx, cy, inner, 2, radio_cursor_inner_down, radio_cursor_inner_up, &in_inner);
  return in_inner ? fine : outer;
}

bool radio_button(radio_box b)
{
  if (!in_ins_box(b.x1, b.y1, b.x2, b.y2)) return false;
  mnw.cursor_kind = ins_cursor_button;
  return mnw.mouse_went_down != 0;
}

bool radio_held(radio_box b) { return mnw.mouse_is_down != 0 && in_ins_box(b.x1, b.y1, b.x2, b.y2); }

radio_box radio_square(float x, float y, float r) { return {x - r, y - r, x + r, y + r}; }

void radio_plot_mhz(float x, float y, int freq)
{
  NUM_plot_number(x, y, static_cast<float>(freq) / 100.0f, mhz_digits, mhz_decimals, 0, mhz_rows, 1, 0.0f);
}

void radio_plot_khz(float x, float y, int freq, int digits)
{
  NUM_plot_number(x, y, static_cast<float>(freq), digits, 0, 0, static_cast<float>(digits), 1, 0.0f);
}
