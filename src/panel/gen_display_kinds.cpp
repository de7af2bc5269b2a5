/*
 * Draws the instruments that show a value and lets needles and pointers be dragged.
 * gen_display_kind chooses by the record's type and hands the key-framed v to the matching drawing
 * code; the raw u serves only the pie's colour. A drag runs the other way: the mouse position
 * becomes a value, limited by the key frames' ends, and goes out through gen_ins_store, while
 * gen_state holds the grab between frames. Text takes its own path, from a byte array through
 * gen_text_runs to coloured runs laid side by side.
 */
#include "panel/gen_display_kinds.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ogl/gl_state.h"
#include "panel/gen_ins_update.h"
#include "panel/gen_map.h"
#include "panel/gen_vnav.h"
#include "panel/glass_text.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/ins_prims_common.h"
#include "panel/inst_class.h"
#include "panel/key_frames.h"
#include "panel/num_plot.h"
#include "panel/tapes.h"
#include "panel/text_plot.h"
#include "plugins/zvpm_bridge.h"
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
  // Angles run clockwise from straight up, hence sine for x and cosine for y: at v = 90 the needle
  // lies offset to the right.
  const float x = r.offset * std::sin(a) + r.needle_offset_x, y = r.offset * std::cos(a) + r.needle_offset_y;
  plot_ins_overlay(x, y, v, 0.0f, 1.0f, 0, 1, 0);
  if (interactive == 0 || r.is_draggable == 0) return;
  int& state = press_state(index);
  if (mnw.mouse_is_down == 0 && mnw.mouse_went_down == 0) state = 0;
  float x1 = x - r.click_rad, x2 = x + r.click_rad, y1 = y - r.click_rad, y2 = y + r.click_rad;
  const float mx = mnw.mouse_x - wins.org_x, my = mnw.mouse_y - wins.org_y;
  // Once grabbed, the box is stretched toward the mouse, so that a quick movement between two
  // frames does not drop the needle.
  if (state != 0) {
    x1 = std::min(x1, mx);
    x2 = std::max(x2, mx);
    y1 = std::min(y1, my);
    y2 = std::max(y2, my);
  }
  if (!in_ins_box(x1, y1, x2, y2)) return;
  mnw.cursor_kind = ins_cursor_button;
  if (mnw.mouse_is_down == 0) return;
  // The difference is brought into -180 to 180 so the value goes on the short way round: from 350
  // with the mouse at 10, -340 becomes 20 and v + d is 370, before the range limits it.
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
  // A grabbed pointer can be picked up anywhere along its travel: with a range of 0 to 100 and
  // click_rad 8 the box runs from -8 to 108. Across the travel it stays narrow.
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
  // The value is itself the position along the axis, so the mouse offset is stored directly,
  // within the range.
  gen_ins_store(index, clamp_to(o, along));
  state = 1;
}

constexpr int text_bytes = 1023;
constexpr int32_t byte_array_type = 32;
constexpr int pie_step_deg = 2;

std::string text_of(int index)
{
  const data_ref& r = inst.ins_temp[static_cast<std::size_t>(index)].dref_use;
  // Without a readable byte array the result is an empty string: command must be -1, the handle
  // set, the type bit present and the bridge function available.
  if (r.command != -1 || r.handle == nullptr || (r.types & byte_array_type) == 0 || zvpmGetDatab == nullptr) return {};
  char buf[text_bytes + 1] = {};
  // The count is clamped before it becomes a length, so a negative or oversized result cannot run
  // outside buf.
  const int n = std::clamp(zvpmGetDatab(r.handle, buf, 0, text_bytes), 0, text_bytes);
  return std::string(buf, static_cast<std::size_t>(n));
}

void text(int index, const veh_panl_class& r)
{
  const std::string bytes = text_of(index);
  const float x = static_cast<float>(r.digits), y = r.offset;
  // The coloured path needs image 0 and at least one of images 1 and 2; otherwise the whole string
  // is drawn plainly, control bytes included.
  if (inst.tex_draw[0] == 0 || (inst.tex_draw[1] == 0 && inst.tex_draw[2] == 0)) {
    TEXT_plot_string(x, y, bytes, 0.0f, 1.0f, 1);
    return;
  }
  // Runs follow one another on whole pixels, each in the colour swatch its
  // style names (column, then row, of the 4 x 4 sheet).
  if (!ins_layer_visible(1)) return;
  const int f = inst.tex_draw[2] != 0 ? 2 : 1;
  // Rounding is done with ins_x added, so the sum lands on a whole pixel: 5.3 with ins_x 10.4
  // makes 15.7, rounded to 16, and leaves 5.6.
  float at = std::round(x * inst.ins_size + r.ins_x) - r.ins_x + wins.org_x;
  const float ys = std::round(y * inst.ins_size + r.ins_y) - r.ins_y + wins.org_y;
  inst.set_color(1, 1.0f);
  HS_plot_text_begin();
  for (const gen_text_run& run : gen_text_runs(index, bytes)) {
    // A negative style would give a negative column, so it becomes 0. With 4 cells a side, style 6
    // is column 2, row 1. The returned width moves the next run along.
    const int style = std::max(run.style, 0);
    at += HS_plot_text(run.text.c_str(), at, ys, style % glass_swatch_cells,
                       (style / glass_swatch_cells) % glass_swatch_cells, f);
  }
  HS_plot_text_end();
}

}  // namespace

float gen_pie_shade(const veh_panl_class& r, float u)
{
  // Red is tested first and wins where the bands overlap. A value exactly on a red limit is not
  // red, but one on a yellow limit is yellow.
  if (u < r.lo_red_val || u > r.hi_red_val) return 0.8f;
  if (r.lo_yel_val <= u && u <= r.hi_yel_val) return 0.2f;
  return 0.5f;
}

std::vector<gen_text_run> gen_text_runs(int index, const std::string& bytes)
{
  std::vector<gen_text_run> runs;
  int style = 0;
  std::string cur;
  for (const char ch : bytes) {
    // As signed, bytes from 128 up are negative and fall in with the control bytes; adding 256
    // below brings them back, so -56 becomes 200.
    const auto c = static_cast<signed char>(ch);
    if (c > 31) {
      cur += ch;
      continue;
    }
    if (!cur.empty()) runs.push_back({style, std::move(cur)});
    cur.clear();
    const int b = static_cast<int>(c) < 0 ? static_cast<int>(c) + 256 : static_cast<int>(c);
    // A zero byte ends the run but keeps the style. Of several control bytes in a row the last
    // nonzero one counts, as empty runs are not added.
    if (b == 0) continue;
    style = static_cast<int>(panl_kf_forward(index, static_cast<float>(b - 1)));
  }
  if (!cur.empty()) runs.push_back({style, std::move(cur)});
  return runs;
}

void ins_pie(int image, float shade, float from, float to, float radius, float inner, int lit)
{
  if (ins_needs_two_pass()) {
    // The inner call relies on ins_needs_two_pass being false while the passes run, or the
    // recursion would not end.
    ins_draw_two_pass([&] { ins_pie(image, shade, from, to, radius, inner, 0); });
    return;
  }
  if (!ins_layer_visible(lit) || !ins_bind_layer(image)) return;
  inst.set_color(lit, 1.0f);
  const float u = ins_u(image, 0.5f), v = ins_v(image, shade);
  // Set once before glBegin, the texture coordinate stays current for all the vertices, which
  // gives the shape its single colour.
  glMultiTexCoord2f(GL_TEXTURE0, u, v);
  if (num_units > 1) glMultiTexCoord2f(GL_TEXTURE1, u, v);
  const auto point = [](float a_deg, float r) {
    // The tables are read by whole degree, and % keeps the sign in C++, so -30 must be lifted to
    // 330.
    int a = static_cast<int>(a_deg) % 360;
    if (a < 0) a += 360;
    glVertex2f(wins.org_x + r * lookup_sin[a], wins.org_y + r * lookup_cos[a]);
  };
  if (inner != 0.0f) {
    glBegin(GL_QUAD_STRIP);
    // Each step adds an inner and an outer point, so the strip closes into a ring. from must not
    // exceed to, or nothing is drawn.
    for (float a = from; a <= to; a += pie_step_deg) {
      point(a, inner);
      point(a, inner + radius);
    }
  } else {
    glBegin(GL_TRIANGLE_FAN);
    glVertex2f(wins.org_x, wins.org_y);
    for (float a = from; a <= to; a += pie_step_deg) point(a, radius);
  }
  glEnd();
}

bool gen_display_kind(int index, veh_panl_class& r, float u, float v, int lit, int interactive, bool shown)
{
  switch (r.ins_type) {
    case inst_gen_annun:
      plot_ins_overlay(0.0f, 0.0f, 0.0f, shown ? 1.0f : 0.0f, 2.0f, lit, 0, 0);
      return true;
    case inst_gen_LED: {
      const float rows = static_cast<float>(r.led_rows == 0 ? default_led_rows : r.led_rows);
      // Moves the start left by half the readout's width to centre it: slot_w[3] of 160 at size 1
      // gives 10 per digit, so 4 digits start at -20.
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
      // The strip reaches from the first key frame's output to v. Image 1 is drawn afterwards and
      // so lies over it.
      ins_quad(0, 1.0f, -w / 2.0f, y0, 0.0f, 0.0f, w / 2.0f, v, 1.0f, 1.0f, lit);
      plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, lit, 0, 1);
      return true;
    }
    case inst_gen_pointer:
      pointer(index, r, v, interactive);
      return true;
    case inst_gen_pie: {
      const float first = r.kf_count > 0 ? r.kf_output[0] : 0.0f;
      // v may lie on either side of the first output, and ins_pie counts upward, so the two are
      // put in order.
      ins_pie(1, gen_pie_shade(r, u), std::min(first, v), std::max(first, v), r.click_rad, r.offset, lit);
      return true;
    }
    case inst_gen_text:
      text(index, r);
      return true;
    case inst_gen_map_nav:
    case inst_gen_map_tcas:
      update_gen_map(v);
      return true;
    case inst_gen_map_vnav:
      update_gen_vnav(v);
      return true;
    default:
      return false;
  }
}
