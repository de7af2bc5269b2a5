#include "panel/gen_display_kinds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "panel/gen_ins_update.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/num_plot.h"
#include "panel/tapes.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr float deg_to_rad = 0.017453294f;
constexpr float rad_to_deg = 57.295776f;
constexpr int default_led_rows = 6;

struct output_range {
  bool known;
  float lo, hi;
};

// [min, max] of the first and the last key frame's output.
output_range range_of(const veh_panl_class& r)
{
  if (r.kf_count < 1) return {false, 0, 0};
  const int last = std::min(r.kf_count, panl_key_frames) - 1;
  return {true, std::min(r.kf_output[0], r.kf_output[last]), std::max(r.kf_output[0], r.kf_output[last])};
}

// Without key frames a dragged value is not limited.
float clamp_to(const output_range& o, float v) { return o.known ? std::clamp(v, o.lo, o.hi) : v; }

int& press_state(int index) { return inst.ins_temp[static_cast<std::size_t>(index)].gen_state; }

void needle(int index, veh_panl_class& r, float v, int interactive)
{
  const float a = v * deg_to_rad;
  const float x = r.offset * std::sin(a) + r.needle_offset_x, y = r.offset * std::cos(a) + r.needle_offset_y;
  plot_ins_overlay(x, y, v, 0.0f, 1.0f, 0, 1, 0);
  if (interactive == 0 || r.is_draggable == 0) return;
  int& state = press_state(index);
  if (mnw.mouse_is_down == 0 && mnw.mouse_went_down == 0) state = 0;
  float x1 = x - r.click_rad, x2 = x + r.click_rad, y1 = y - r.click_rad, y2 = y + r.click_rad;
  const float mx = mnw.mouse_x - wins.org_x, my = mnw.mouse_y - wins.org_y;
  if (state != 0) {
    x1 = std::min(x1, mx);
    x2 = std::max(x2, mx);
    y1 = std::min(y1, my);
    y2 = std::max(y2, my);
  }
  if (!in_ins_box(x1, y1, x2, y2)) return;
  mnw.cursor_kind = ins_cursor_button;
  if (mnw.mouse_is_down == 0) return;
  float d = std::atan2(mx - r.needle_offset_x, my - r.needle_offset_y) * rad_to_deg - v;
  while (d > 180.0f) d -= 360.0f;
  while (d < -180.0f) d += 360.0f;
  gen_ins_store(index, clamp_to(range_of(r), v + d));
  state = 1;
}

void pointer(int index, veh_panl_class& r, float v, int interactive)
{
  const bool vertical = r.is_vertical != 0;
  if (vertical)
    plot_ins_overlay(r.offset, v, 0.0f, 0.0f, 1.0f, 0, 1, 0);
  else
    plot_ins_overlay(v, r.offset, 0.0f, 0.0f, 1.0f, 0, 1, 0);
  if (inst.tex_draw[2] != 0) plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 1, 2);
  if (interactive == 0 || r.is_draggable == 0) return;
  int& state = press_state(index);
  if (mnw.mouse_is_down == 0 && mnw.mouse_went_down == 0) state = 0;
  const output_range o = range_of(r);
  float a1 = v - r.click_rad, a2 = v + r.click_rad;
  if (state != 0 && o.known) {
    a1 = o.lo - r.click_rad;
    a2 = o.hi + r.click_rad;
  }
  const float c1 = r.offset - r.click_rad, c2 = r.offset + r.click_rad;
  const bool hover = vertical ? in_ins_box(c1, a1, c2, a2) : in_ins_box(a1, c1, a2, c2);
  if (!hover) return;
  mnw.cursor_kind = ins_cursor_button;
  if (mnw.mouse_is_down == 0) return;
  const float along = vertical ? mnw.mouse_y - wins.org_y : mnw.mouse_x - wins.org_x;
  gen_ins_store(index, clamp_to(o, along));
  state = 1;
}

}  // namespace

bool gen_display_kind(int index, veh_panl_class& r, float, float v, int lit, int interactive, bool shown)
{
  switch (r.ins_type) {
    case inst_gen_annun:
      plot_ins_overlay(0.0f, 0.0f, 0.0f, shown ? 1.0f : 0.0f, 2.0f, lit, 0, 0);
      return true;
    case inst_gen_LED: {
      const float rows = static_cast<float>(r.led_rows == 0 ? default_led_rows : r.led_rows);
      const float x = -(inst.slot_w[3] * 0.0625f * inst.ins_size) * static_cast<float>(r.digits) * 0.5f;
      NUM_plot_number(x, 0.0f, v, r.digits, r.decimals, 0, rows, lit, static_cast<float>(r.period_width));
      return true;
    }
    case inst_gen_rolling:
      if (inst.tex_draw[1] != 0) plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, lit, 0, 1);
      plot_solid_0_10_vert(0.0f, 0.0f, v, r.digits, 0, 1, lit);
      return true;
    case inst_gen_needle:
      needle(index, r, v, interactive);
      return true;
    case inst_gen_tape: {
      if (lit != 0 && inst.pass == panel_pass_day_tex) return true;
      const float w = inst.slot_w[0];
      const float y0 = r.kf_count > 0 ? r.kf_output[0] : 0.0f;
      ins_quad(0, 1.0f, -w / 2.0f, y0, 0.0f, 0.0f, w / 2.0f, v, 1.0f, 1.0f, lit);
      plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, lit, 0, 1);
      return true;
    }
    case inst_gen_pointer:
      pointer(index, r, v, interactive);
      return true;
    default:
      return false;
  }
}
