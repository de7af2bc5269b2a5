/*
 * Builds widget frames of varying size from small texture elements, keeping the end caps at their
 * own size and repeating the middle. A style number selects a table row, three_part_cells cuts an
 * axis into cells, and each cell becomes one textured quad. Bars and the scroll track are cut
 * along one axis, boxes along both. An unknown style raises an alert and draws nothing. While the
 * interface texture is not loaded, bars and boxes take a separate flat path, whereas the track
 * relies on the flat fill inside BTN_texel_quad.
 */
#include "ui/btn_frame.h"

#include <cmath>
#include <vector>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "shell/alerts.h"
#include "ui/btn_app_hooks.h"
#include "ui/btn_boxes.h"
#include "ui/btn_element.h"
#include "ui/wins.h"

namespace {

constexpr float no_wrap = 9999.0f;
constexpr int alt_tex_slot = 1023;
constexpr float alt_tex_w = 1024.0f;
constexpr float alt_tex_h = 128.0f;
constexpr float sheet = interface_tex_size;

// The element starts at texel (s0, t0) of tex and is S long and H high, with a cap of C at both
// ends. E is added to the rounded width, so style 9 comes out 4 units wider than asked.
struct bar_style {
  int style;
  int tex;
  float s0, t0, S, C, H, E;
};
constexpr bar_style bar_styles[] = {
    {0, interface_tex_slot, 1, 487, 100, 10, 26, 0},   {1, interface_tex_slot, 102, 487, 100, 20, 26, 0},
    {2, interface_tex_slot, 304, 486, 52, 10, 26, 0},  {3, interface_tex_slot, 304, 459, 52, 10, 26, 0},
    {4, interface_tex_slot, 112, 161, 28, 10, 16, 0},  {5, interface_tex_slot, 83, 161, 28, 10, 16, 0},
    {7, interface_tex_slot, 240, 242, 65, 10, 24, 0},  {8, interface_tex_slot, 289, 219, 16, 7, 16, 0},
    {9, interface_tex_slot, 262, 133, 51, 10, 26, 4},  {10, interface_tex_slot, 357, 488, 68, 26, 24, 4},
    {11, alt_tex_slot, 926, 96, 48, 16, 31, 0},        {12, alt_tex_slot, 975, 96, 48, 16, 31, 0},
    {13, alt_tex_slot, 877, 96, 48, 16, 31, 0},
};
// Styles 4 and 7 are tracks: outlined rather than filled in the flat look.
bool flat_hollow(int style) { return style == 4 || style == 7; }

// The element is an S by S square from texel (s0, t0). A is the width of both side caps, Bb and Bt
// the heights of the bottom and top ones. ox, ob and ot are how far the frame reaches beyond the
// caller's rectangle at the sides, bottom and top.
struct box_style {
  int style;
  int tex;
  float s0, t0, S, A, Bb, Bt, ox, ob, ot;
  int title_col;
};
constexpr box_style box_styles[] = {
    {14, interface_tex_slot, 1, 358, 100, 35, 30, 30, 9, 14, 4, 49},
    {15, interface_tex_slot, 102, 358, 100, 35, 30, 30, 9, 14, 4, 52},
    {16, interface_tex_slot, 203, 358, 100, 35, 30, 30, 9, 14, 4, 52},
    {17, interface_tex_slot, 304, 358, 100, 35, 30, 30, 9, 14, 4, 52},
    {18, interface_tex_slot, 405, 358, 100, 35, 30, 30, 9, 14, 4, 56},
    {19, interface_tex_slot, 1, 289, 68, 23.8f, 20.4f, 20.4f, 2, 2, 2, 52},
    {20, interface_tex_slot, 70, 315, 42, 20, 26, 14, 8, 13, 15, 52},
    {21, interface_tex_slot, 113, 315, 42, 14.7f, 12.6f, 12.6f, 8, 13, 2, 52},
    {22, interface_tex_slot, 440, 12, 44, 15.4f, 13.2f, 13.2f, 6, 9, 4, 52},
    {23, alt_tex_slot, 982, 2, 41, 14.35f, 12.3f, 12.3f, 1, 1, 1, 52},
};
constexpr int window_style = 14;
constexpr int title_left_style = 23;
constexpr float title_left_inset = 10.0f;
constexpr float title_below_top = 16.0f;
constexpr float window_title_below_top = 13.0f;

constexpr float track_width = 20.0f;
constexpr float track_u0 = 102.0f;
constexpr float track_cap = 10.0f;
constexpr float track_mid = 20.0f;
constexpr float track_v0 = 248.0f;

// One run of cells along an axis: where the cell starts (from the frame's
// edge), how long it is, and its first texel (from the element's edge).
struct cell {
  float pos, len, tex;
};

// A cap of a units, middle tiles of S - a - b units following each other
// (the last cut where the far cap begins) and a far cap of b units.
std::vector<cell> three_part_cells(float total, float S, float a, float b)
{
  // With total 186, S 100 and caps of 10, the tiles are 80 long: they start at 10, 90 and 170, the
  // last cut to 6, and the far cap starts at 176.
  std::vector<cell> cells{{0.0f, a, 0.0f}};
  const float mid = S - a - b;
  // The caps are not shortened, so a total below a + b makes them overlap.
  const float far = total - b;
  // Without a positive middle p would not advance and the loop would not end.
  if (mid > 0.0f)
    for (float p = a; p < far; p += mid) cells.push_back({p, std::min(mid, far - p), a});
  cells.push_back({far, b, S - b});
  return cells;
}

const bar_style* find_bar(int style)
{
  for (const bar_style& s : bar_styles)
    if (s.style == style) return &s;
  return nullptr;
}

const box_style* find_box(int style)
{
  for (const box_style& s : box_styles)
    if (s.style == style) return &s;
  return nullptr;
}

float tex_w(int tex) { return tex == alt_tex_slot ? alt_tex_w : sheet; }
float tex_h(int tex) { return tex == alt_tex_slot ? alt_tex_h : sheet; }

}  // namespace

bool BTN_frame1_box(int style, float x, float y, float width, float box[4])
{
  const bar_style* s = find_bar(style);
  // box stays unwritten here, so callers must test the result before reading it.
  if (s == nullptr) return false;
  constexpr int lowered_styles = 1;  // styles 0 and 1 sit 3 units lower
  if (style <= lowered_styles) y -= 3.0f;
  const float cx = std::round(x);
  // Rounding the half width makes the width even, so both ends land on whole units around the
  // rounded centre: 51 gives 2 * 26 = 52, plus E.
  const float w = 2.0f * std::round(width * 0.5f) + s->E;
  box[0] = cx - w * 0.5f;
  box[1] = y - s->H * 0.5f;
  box[2] = cx + w * 0.5f;
  box[3] = y + s->H * 0.5f;
  return true;
}

void BTN_frame1(int style, float x, float y, float width, int col)
{
  float b[4];
  if (!BTN_frame1_box(style, x, y, width, b)) {
    MACIBM_alert(0, "Bad BTN_frame1 call!", "", "", "", t_crash);
    return;
  }
  // The lookup cannot give null here, since BTN_frame1_box has just found the same style.
  const bar_style& s = *find_bar(style);
  if (!BTN_interface_ready()) {
    if (flat_hollow(style))
      OGL_framerect(col, 1.0f, b[0], b[1], b[2] - b[0] - 1.0f, b[3] - b[1] - 1.0f);
    else
      OGL_fillrect(col, 1.0f, b[0], b[1], b[2] - b[0], b[3] - b[1]);
    return;
  }
  for (const cell& c : three_part_cells(b[2] - b[0], s.S, s.C, s.C))
    BTN_texel_quad(s.tex, tex_w(s.tex), tex_h(s.tex), col, 1.0f, b[0] + c.pos, b[1], c.len, s.H, s.s0 + c.tex, s.t0,
                   c.len, s.H);
}

void BTN_frame2(int style, float x, float y, float width, float height, const std::string& title, float alpha)
{
  const box_style* s = find_box(style);
  if (s == nullptr) {
    MACIBM_alert(0, "Bad BTN_frame2 call!", "", "", title, t_crash);
    return;
  }
  const float l = x - s->ox, b = y - s->ob;
  const float r = x + width + s->ox, t = y + height + s->ot;
  if (!BTN_interface_ready()) {
    // This call takes the four edges, while the outline after it takes a corner and a size.
    OGL_grayrect(l, b, r, t, alpha);
    OGL_framerect(col_element, alpha, l, b, r - l - 1.0f, t - b - 1.0f);
  } else {
    const std::vector<cell> cols = three_part_cells(r - l, s->S, s->A, s->A);
    const std::vector<cell> rows = three_part_cells(t - b, s->S, s->Bb, s->Bt);
    // Crossing the rows with the columns yields corners, edges and centre alike; corners keep
    // their size because both their cells are caps.
    for (const cell& row : rows)
      for (const cell& c : cols)
        BTN_texel_quad(s->tex, tex_w(s->tex), tex_h(s->tex), col_element, alpha, l + c.pos, b + row.pos, c.len,
                       row.len, s->s0 + c.tex, s->t0 + row.tex, c.len, row.len);
  }
  if (!title.empty()) {
    const float tx = style == title_left_style ? x + title_left_inset
                                               : x + width * 0.5f - OGL_measure_string(title) * 0.5f;
    const float ty = y + height - (style == window_style ? window_title_below_top : title_below_top);
    OGL_string(s->title_col, tx, ty, title, no_wrap, charset_prop, just_left);
  }
  // Drawn after the frame so the boxes lie on top of it. They are placed from the size held in
  // wins, not from this call's rectangle.
  if (style == window_style && APP_window_has_close_boxes(wins.cur_win)) BTN_zap_boxes(0);
}

void BTN_frame0(int style, float x, float y, float height)
{
  if (style != 6) {
    MACIBM_alert(0, "Bad BTN_frame0 call!", "", "", "", t_crash);
    return;
  }
  // With a whole centre, a width of 20 and an even height, the edges of the track fall on whole
  // units.
  if (x != std::floor(x)) {
    MACIBM_alert(0, "BTN_frame0 non-int x_center!", "", "", "", t_crash);
    return;
  }
  if (y != std::floor(y)) {
    MACIBM_alert(0, "BTN_frame0 non-int y_center!", "", "", "", t_crash);
    return;
  }
  const float h = 2.0f * std::round(height * 0.5f) + 8.0f;
  const float bottom = y - h * 0.5f;
  // A height of 100 gives h = 108: a cap, tiles at 10, 30, 50 and 70, one cut to 8 units at 90,
  // and the far cap at 98.
  for (const cell& c : three_part_cells(h, track_mid + 2.0f * track_cap, track_cap, track_cap))
    BTN_texel_quad(interface_tex_slot, sheet, sheet, col_element, 1.0f, x - track_width * 0.5f, bottom + c.pos,
                   track_width, c.len, track_u0, track_v0 + c.tex, track_width, c.len);
}
