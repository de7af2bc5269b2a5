/*
 * Lays out, draws and hit-tests three kinds of panel container. Bounds are arrays of left, bottom,
 * right and top, with y growing upward. Sizes flow up through minimum_size, which asks the
 * children, and rectangles flow down through compute_child_area, which works them out afresh from
 * the container's bounds on every call, so no child rectangle is stored. The splitter and the
 * disclosure keep their divider position and open state behind pointers, so a change made
 * elsewhere shows at the next layout.
 */
#include "panel_editor/zav_panel_containers.h"

#include <algorithm>
#include <cmath>

#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"

namespace {

constexpr float k_band_margin = 3.0f;
constexpr float k_disclosure_strip = 17.0f;
constexpr int k_cursor_side_by_side = 24;
constexpr int k_cursor_stacked = 23;

void set_rect(float* r, float l, float b, float rt, float t)
{
  r[0] = l;
  r[1] = b;
  r[2] = rt;
  r[3] = t;
}

}  // namespace

// ---- packer

pnl_packer::pnl_packer(const std::string& bg, bkgnd_mode_t mode, pnl_widget* p)
    : pnl_widget(p), bkgnd(bg), bkgnd_mode(mode)
{
}

// Both vectors grow together, since sides[i] belongs to children[i]. A new child counts as
// side_fill until set_pack_position changes it.
void pnl_packer::accept_child(pnl_widget* child)
{
  children.push_back(child);
  sides.push_back(side_fill);
}

// index must name a child already accepted, or the write falls outside sides.
void pnl_packer::set_pack_position(int index, side_t side) { sides[index] = side; }

void pnl_packer::draw(const float* b, const float*) { pnl_plot_bkgnd(bkgnd, bkgnd_mode, b[0], b[1], b[2], b[3]); }

// Left and right children add their widths and share the largest height; top and bottom children
// do the reverse. Two left children of 50 by 100 and 30 by 120 need 80 by 120.
void pnl_packer::minimum_size(float& w, float& h)
{
  w = h = 0.0f;
  for (size_t i = 0; i < children.size(); ++i) {
    float cw = 0.0f, ch = 0.0f;
    children[i]->minimum_size(cw, ch);
    switch (sides[i]) {
      case side_left:
      case side_right:
        w += cw;
        h = std::max(h, ch);
        break;
      case side_bottom:
      case side_top:
        h += ch;
        w = std::max(w, cw);
        break;
      case side_center:
        w = std::max(w, cw);
        h = std::max(h, ch);
        break;
      case side_fill:
        w += cw;
        h += ch;
        break;
    }
  }
  // In these three modes the picture's own size is a lower limit too; in the others it does not
  // affect the result.
  if (!bkgnd.empty() && (bkgnd_mode == bkgnd_horizontal || bkgnd_mode == bkgnd_vertical || bkgnd_mode == bkgnd_frame)) {
    w = std::max(w, pnl_resource_x(bkgnd));
    h = std::max(h, pnl_resource_y(bkgnd));
  }
}

// Each earlier side child cuts its minimum size off the cavity, so the order of children decides
// the layout. In bounds 0, 0, 200, 100, a top child 20 high and then a left child 50 wide leave
// 50, 0, 200, 80 for a third child that fills.
void pnl_packer::compute_child_area(const float* b, int index, float* out)
{
  float c[4] = {b[0], b[1], b[2], b[3]};
  for (int i = 0; i < index; ++i) {
    float w = 0.0f, h = 0.0f;
    children[i]->minimum_size(w, h);
    switch (sides[i]) {
      case side_left: c[0] += w; break;
      case side_bottom: c[1] += h; break;
      case side_right: c[2] -= w; break;
      case side_top: c[3] -= h; break;
      // Centre and fill children take nothing from the cavity, so a child after them is laid out
      // in the same space.
      default: break;
    }
  }
  float w = 0.0f, h = 0.0f;
  children[index]->minimum_size(w, h);
  std::copy(c, c + 4, out);
  switch (sides[index]) {
    case side_left: out[2] = c[0] + w; break;
    case side_bottom: out[3] = c[1] + h; break;
    case side_right: out[0] = c[2] - w; break;
    case side_top: out[1] = c[3] - h; break;
    case side_center:
      out[0] = std::floor((c[0] + c[2] - w) * 0.5f);
      out[1] = std::floor((c[1] + c[3] - h) * 0.5f);
      out[2] = out[0] + w;
      out[3] = out[1] + h;
      break;
    default: break;
  }
}

// ---- splitter

pnl_splitter_widget::pnl_splitter_widget(int orient, int* s1, int* s2, float* sp, pnl_widget* p)
    : pnl_widget(p), show_c1(s1), show_c2(s2), orientation(orient), split(sp)
{
  // The thickness is measured once, here, so the divider pictures must be available before a
  // splitter is built.
  divider = orientation == 0 ? pnl_resource_x("splitter_v.png") : pnl_resource_y("splitter_h.png");
}

// Minimums round up and maximums round down, so the whole-number limits stay inside the fractional
// ones.
void pnl_splitter_widget::set_limits(float a, float b, float c, float d)
{
  min_c1 = std::ceil(a);
  max_c1 = std::floor(b);
  min_c2 = std::ceil(c);
  max_c2 = std::floor(d);
}

// Turns the second pane's limits into limits on the first. With 400 available, min_c1 100, min_c2
// 150 and both maximums left large, the split is held between 100 and 250. When the space is too
// small for both panes, hi is raised to lo and the first pane's lower limit wins.
void pnl_splitter_widget::sanitize(const float* b)
{
  const float avail = (orientation == 0 ? b[2] - b[0] : b[3] - b[1]) - divider;
  const float lo = std::max(min_c1, std::ceil(avail - max_c2));
  const float hi = std::max(lo, std::min(max_c1, std::floor(avail - min_c2)));
  if (*split < lo)
    *split = lo;
  else if (*split > hi)
    *split = hi;
}

// A pane is absent when its child does not exist, its flag is 0, or its child asks for no size at
// all. A null flag hides nothing.
bool pnl_splitter_widget::pane_present(int index, const int* show)
{
  if (static_cast<int>(children.size()) <= index) return false;
  if (show != nullptr && *show == 0) return false;
  float w = 0.0f, h = 0.0f;
  children[index]->minimum_size(w, h);
  return !(w == 0.0f && h == 0.0f);
}

int pnl_splitter_widget::has_c1() { return pane_present(0, show_c1) ? 1 : 0; }
int pnl_splitter_widget::has_c2() { return pane_present(1, show_c2) ? 1 : 0; }

bool pnl_splitter_widget::in_band(const float* b, float x, float y) const
{
  if (orientation == 0) {
    const float pos = b[0] + *split;
    return x >= pos - k_band_margin && x < pos + divider + k_band_margin && y >= b[1] && y < b[3];
  }
  const float pos = b[1] + *split;
  return y >= pos - k_band_margin && y < pos + divider + k_band_margin && x >= b[0] && x < b[2];
}

// With both panes present the divider's thickness lies between them; a lone pane gets the whole
// bounds and an absent one an empty rectangle. Children past the second share the second pane's
// area.
void pnl_splitter_widget::compute_child_area(const float* b, int index, float* out)
{
  sanitize(b);
  const bool c1 = has_c1(), c2 = has_c2();
  const float s = *split;
  const bool both = index > 1 || (c1 && c2);
  if (both) {
    const int pane = std::min(index, 1);
    if (orientation == 0) {
      if (pane == 0)
        set_rect(out, b[0], b[1], b[0] + s, b[3]);
      else
        set_rect(out, b[0] + s + divider, b[1], b[2], b[3]);
    } else {
      if (pane == 0)
        set_rect(out, b[0], b[1], b[2], b[1] + s);
      else
        set_rect(out, b[0], b[1] + s + divider, b[2], b[3]);
    }
    return;
  }
  const bool present = index == 0 ? c1 : c2;
  if (present)
    std::copy(b, b + 4, out);
  else
    set_rect(out, b[0], b[1], b[0], b[1]);
}

void pnl_splitter_widget::minimum_size(float& w, float& h)
{
  w = h = 0.0f;
  const bool c1 = has_c1(), c2 = has_c2();
  for (int i = 0; i < 2; ++i) {
    if (!(i == 0 ? c1 : c2)) continue;
    float cw = 0.0f, ch = 0.0f;
    children[i]->minimum_size(cw, ch);
    if (orientation == 0) {
      w += cw;
      h = std::max(h, ch);
    } else {
      h += ch;
      w = std::max(w, cw);
    }
  }
  // Room for the divider is added along the split axis, and only when there are two panes to
  // divide.
  if (c1 && c2) (orientation == 0 ? w : h) += divider;
}

int pnl_splitter_widget::click_down(const float* b, float x, float y, int)
{
  sanitize(b);
  if (!has_c1() || !has_c2()) return 0;
  dragging = 1;
  anchor_x = x;
  anchor_y = y;
  const float pos = (orientation == 0 ? b[0] : b[1]) + *split;
  const float m = orientation == 0 ? x : y;
  if (m < pos - k_band_margin || m >= pos + divider + k_band_margin) {
    dragging = 0;
    return 0;
  }
  if (mnw.mouse_double_click) {
    // A double click trades the current split with the saved one, so another double click brings
    // the old position back. No drag follows it.
    std::swap(*split, saved_split);
    dragging = 0;
    return 1;
  }
  return 1;
}

// Adds the movement since the last call and then moves the anchor, so each movement counts once.
// The second sanitize brings the result back within the limits.
void pnl_splitter_widget::click_drag(const float* b, float x, float y, int)
{
  sanitize(b);
  *split += std::round(orientation == 0 ? x - anchor_x : y - anchor_y);
  anchor_x = x;
  anchor_y = y;
  sanitize(b);
}

void pnl_splitter_widget::click_up(const float* b, float x, float y, int button)
{
  click_drag(b, x, y, button);
  dragging = 0;
}

pnl_widget* pnl_splitter_widget::try_click_recursive(const float* b)
{
  const float x = mnw.mouse_x, y = mnw.mouse_y;
  if (!pnl_point_in(b, x, y)) return nullptr;
  // The divider is tried before the children, because its band reaches 3 units into both panes and
  // a child there would otherwise take the click.
  if (has_c1() && has_c2() && (dragging || in_band(b, x, y)) && click_down(b, x, y, 0)) return this;
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    float r[4];
    compute_child_area(b, i, r);
    if (pnl_widget* hit = children[i]->try_click_recursive(r)) return hit;
  }
  return click_down(b, x, y, 0) ? this : nullptr;
}

void pnl_splitter_widget::draw(const float* b, const float*)
{
  sanitize(b);
  if (!has_c1() || !has_c2()) return;
  if (dragging || in_band(b, mnw.mouse_x, mnw.mouse_y))
    mnw.cursor_kind = orientation == 0 ? k_cursor_side_by_side : k_cursor_stacked;
  if (orientation == 0) {
    const float pos = b[0] + *split;
    pnl_plot_resource("splitter_v.png", pos, b[1], pos, b[3], 0, 0, 1, 1, pos_min, pos_fill);
  } else {
    const float pos = b[1] + *split;
    pnl_plot_resource("splitter_h.png", b[0], pos, b[2], pos, 0, 0, 1, 1, pos_fill, pos_min);
  }
}

// ---- disclosure

pnl_disclosure::pnl_disclosure(const std::string& t, const std::string& bg, bkgnd_mode_t mode, int* o, pnl_widget* p)
    : pnl_widget(p), title(t), bkgnd(bg), bkgnd_mode(mode), open(o)
{
}

// Children stack upward from the bottom edge in index order, at full width and minimum height.
// Heights of 20 and 30 in bounds that start at y 100 give 100 to 120 and 120 to 150.
void pnl_disclosure::compute_child_area(const float* b, int index, float* out)
{
  const float region_top = b[3] - k_disclosure_strip;
  if (*open == 0) {
    set_rect(out, b[0], region_top, b[2], region_top);
    return;
  }
  float y = b[1];
  for (int i = 0; i < index; ++i) {
    float w = 0.0f, h = 0.0f;
    children[i]->minimum_size(w, h);
    y += h;
  }
  float w = 0.0f, h = 0.0f;
  children[index]->minimum_size(w, h);
  set_rect(out, b[0], y, b[2], y + h);
}

void pnl_disclosure::minimum_size(float& w, float& h)
{
  w = h = 0.0f;
  if (*open != 0) {
    for (pnl_widget* c : children) {
      float cw = 0.0f, ch = 0.0f;
      c->minimum_size(cw, ch);
      w = std::max(w, cw);
      h += ch;
    }
  }
  // The header counts in both states, so a closed section asks for the header height alone and no
  // width.
  h += header_height();
}

int pnl_disclosure::click_down(const float* b, float x, float y, int)
{
  const float tri = pnl_resource_x("section_disclosure.png");
  if (x > b[0] + 5 && x < b[0] + 5 + tri && y > b[3] - header_height() && y < b[3]) {
    pressed = 1;
    *open = *open != 0 ? 0 : 1;
    return 1;
  }
  pressed = 0;
  return 0;
}

void pnl_disclosure::draw(const float* b, const float*)
{
  const float hb = header_height();
  pnl_plot_bkgnd(bkgnd, bkgnd_mode, b[0], b[3] - hb, b[2], b[3]);
  // The picture holds four rows: open, open pressed, closed, closed pressed. A closed section
  // being pressed takes row 2 + 1 = 3.
  const int row = (*open != 0 ? 0 : 2) + (pressed ? 1 : 0);
  pnl_plot_resource("section_disclosure.png", b[0] + 5, b[3] - hb, b[2], b[3], 0, row, 1, 4, pos_min, pos_center);
  pnl_set_color(pnl_col_text);
  if (!title.empty())
    OGL_string(pnl_text_slot, b[0] + 10 + pnl_resource_x("section_disclosure.png"), b[3] - 12, title,
               b[2] - b[0] - 3, charset_prop, just_left);
}
