/*
 * Scrolls a child widget inside a viewport and draws the scrollbars that control it. The scroller
 * holds the offsets and the last rectangle it was given; a scrollbar keeps no position of its own
 * but asks its source for range, page and value, and writes a new value back. The controller
 * creates one scroller and two bars and divides its area among them. Layout must reach the
 * scroller before the bars are used, because the page size comes from the stored rectangle.
 * Vertically, scroll_y counts down from the top of the content, while the bar's value counts up
 * from the bottom.
 */
#include "panel_editor/zav_panel_scrolling.h"

#include <algorithm>
#include <cmath>

#include "shell/shell_globals.h"

namespace {

constexpr float k_wheel_step = 10.0f;
// A fraction of the page, so an arrow click on a 200-pixel page moves 20 pixels.
constexpr float k_arrow_step = 0.1f;
constexpr float k_bar_min_length = 40.0f;

}  // namespace

// ---- scroller

pnl_scroller::pnl_scroller(const std::string& bg, bkgnd_mode_t mode, int zoom, pnl_widget* p)
    : pnl_widget(p), zoomable(zoom), bkgnd(bg), bkgnd_mode(mode)
{
}

// Remembers the viewport, since get_page, get_range and zoom_by are given no rectangle of their
// own.
void pnl_scroller::store(const float* b) { std::copy(b, b + 4, bounds); }

// Takes over the offsets of the linked scrollers; each axis may be linked to a different one, or
// to none.
void pnl_scroller::copy_in()
{
  if (slave_x != nullptr) scroll_x = slave_x->scroll_x;
  if (slave_y != nullptr) scroll_y = slave_y->scroll_y;
}

// Writes straight into the linked scrollers' fields, one step deep: scrollers linked to those are
// not told.
void pnl_scroller::copy_out()
{
  if (slave_x != nullptr) slave_x->scroll_x = scroll_x;
  if (slave_y != nullptr) slave_y->scroll_y = scroll_y;
}

void pnl_scroller::clamp_offsets()
{
  scroll_x = std::clamp(scroll_x, 0.0f, get_range(0));
  scroll_y = std::clamp(scroll_y, 0.0f, get_range(1));
}

// The link is a plain pointer that is not owned, so it must be reset with null before the other
// scroller is destroyed. The other's offset is adopted at once.
void pnl_scroller::slave_to_x(pnl_scroller* other)
{
  slave_x = other;
  if (other != nullptr) scroll_x = other->scroll_x;
}

void pnl_scroller::slave_to_y(pnl_scroller* other)
{
  slave_y = other;
  if (other != nullptr) scroll_y = other->scroll_y;
}

float pnl_scroller::get_page(int axis) { return axis == 0 ? bounds[2] - bounds[0] : bounds[3] - bounds[1]; }

// How far the content can move: its size beyond the viewport, or 0 when it fits. Being never
// negative, it is a valid upper limit for the clamps.
float pnl_scroller::get_range(int axis)
{
  float cw = 0.0f, ch = 0.0f;
  minimum_size(cw, ch);
  return std::max(0.0f, (axis == 0 ? cw : ch) - get_page(axis));
}

// Converts the vertical offset to the bar's direction: with a range of 400 and scroll_y = 100 the
// value is 300, and at the top of the content it is 400. The offset is clamped here too, as the
// content or viewport may have changed size.
float pnl_scroller::get_value(int axis)
{
  copy_in();
  const float r = get_range(axis);
  if (axis == 1) {
    scroll_y = std::clamp(scroll_y, 0.0f, r);
    return r - scroll_y;
  }
  scroll_x = std::clamp(scroll_x, 0.0f, r);
  return scroll_x;
}

// The value is stored without clamping, so callers limit it to the range first, as the scrollbar
// does.
void pnl_scroller::set_value(int axis, float v)
{
  if (axis == 1) v = get_range(1) - v;
  copy_in();
  (axis == 1 ? scroll_y : scroll_x) = v;
}

void pnl_scroller::minimum_size(float& w, float& h)
{
  w = h = 0.0f;
  if (!children.empty()) children[0]->minimum_size(w, h);
}

// Hangs the content from the top of the viewport. For a viewport from 0 to 100 high, content 300
// high and scroll_y = 50, the child spans -150 to 150. With fill_x or fill_y set, a smaller child
// is widened or heightened to the viewport.
void pnl_scroller::compute_child_area(const float* b, int, float* out)
{
  store(b);
  float cw = 0.0f, ch = 0.0f;
  minimum_size(cw, ch);
  const float vw = b[2] - b[0], vh = b[3] - b[1];
  if (fill_x) cw = std::max(cw, vw);
  if (fill_y) ch = std::max(ch, vh);
  scroll_y = std::clamp(scroll_y, 0.0f, std::max(0.0f, ch - vh));
  scroll_x = std::clamp(scroll_x, 0.0f, std::max(0.0f, cw - vw));
  copy_in();
  out[0] = b[0] - scroll_x;
  out[1] = b[3] - ch + scroll_y;
  out[2] = b[0] - scroll_x + cw;
  out[3] = b[3] + scroll_y;
}

void pnl_scroller::draw(const float* b, const float*)
{
  store(b);
  pnl_plot_bkgnd(bkgnd, bkgnd_mode, b[0], b[1], b[2], b[3]);
}

int pnl_scroller::click_down(const float* b, float, float, int)
{
  store(b);
  return 0;
}
void pnl_scroller::click_drag(const float* b, float, float, int) { store(b); }
void pnl_scroller::click_up(const float* b, float, float, int) { store(b); }

// Without zoom, each click moves the content 10 pixels. With zoom, the offsets are changed so that
// the content under the pointer stays there: 100 pixels into the view with scroll_x = 50, doubling
// the scale gives 150 * 2 - 100 = 200. At either end of the zoom table the ratio is 1 and nothing
// is rescaled.
int pnl_scroller::scroll_wheel(const float* b, float x, float y, int clicks)
{
  store(b);
  if (!zoomable) {
    scroll_y += clicks * -k_wheel_step;
  } else {
    const int old_index = zoom_index;
    const int new_index = std::clamp(zoom_index + clicks, 0, k_zoom_count - 1);
    const float ratio = k_zoom[new_index] / k_zoom[old_index];
    // Read before zoom_index changes, because the content's size may depend on it; the new range
    // is read afterwards to turn u, the offset from the bottom, back into scroll_y.
    const float r_old = get_range(1);
    zoom_index = new_index;
    float u = r_old - scroll_y;
    scroll_x = (x - bounds[0] + scroll_x) * ratio - (x - bounds[0]);
    u = (y - bounds[1] + u) * ratio - (y - bounds[1]);
    scroll_y = get_range(1) - u;
  }
  clamp_offsets();
  copy_out();
  return 1;
}

int pnl_scroller::zoom_by(int steps)
{
  // Without this test, scroll_wheel would scroll a scroller that cannot zoom.
  if (!zoomable) return 0;
  // A copy, because scroll_wheel stores its rectangle into bounds and would otherwise copy the
  // array onto itself.
  const float b[4] = {bounds[0], bounds[1], bounds[2], bounds[3]};
  return scroll_wheel(b, mnw.mouse_x, mnw.mouse_y, steps);
}

void pnl_scroller::scroll_by(float dx, float dy)
{
  scroll_x += dx;
  scroll_y -= dy;
  clamp_offsets();
  copy_out();
}

// ---- scrollbar

pnl_scrollbar::pnl_scrollbar(int vert, scrollbar_src* s, int ax, pnl_widget* p)
    : pnl_child_widget(p), src(s), axis(ax), vertical(vert)
{
  if (vertical) {
    // The bar images hold two cells side by side, track and thumb, so the thickness is half the
    // image; the arrow images are a two by two grid.
    thickness = pnl_resource_x("scrollbar_v.png") / 2.0f;
    arrow_len = pnl_resource_y("scroll_btn_v.png") / 2.0f;
    thumb_min = static_cast<int>(pnl_resource_y("scrollbar_v.png"));
  } else {
    thickness = pnl_resource_y("scrollbar_h.png") / 2.0f;
    arrow_len = pnl_resource_x("scroll_btn_h.png") / 2.0f;
    thumb_min = static_cast<int>(pnl_resource_x("scrollbar_h.png"));
  }
  // An image under three pixels long would give no step; whole pixels then.
  thumb_step = std::max(1, thumb_min / 3);
}

// Finds the ends of the track (s[0], s[3]) and of the thumb (s[1], s[2]), and returns 0 when there
// is nothing to scroll. The thumb grows from thumb_min in steps of thumb_step, to suit the whole
// tiles it is drawn with. With a track of 300, page 200, range 400, value 100, thumb_min 32 and
// step 10, the proportional length 100 becomes 92 and the thumb starts 52 into the track.
int pnl_scrollbar::get_splits(const float* b, float* s)
{
  const float start = vertical ? b[1] : b[0], end = vertical ? b[3] : b[2];
  s[0] = start + arrow_len;
  s[3] = end - arrow_len;
  s[1] = s[0];
  s[2] = s[3];
  const float track = s[3] - s[0];
  const float range = src->get_range(axis);
  if (range == 0.0f) return 0;
  const float page = src->get_page(axis), value = src->get_value(axis);
  const int prop = static_cast<int>(track * page / (range + page));
  const int n = std::max(prop, thumb_min);
  const int len = thumb_min + ((n - thumb_min) / thumb_step) * thumb_step;
  s[1] = s[0] + (value / range) * (track - len);
  s[2] = s[1] + len;
  return 1;
}

// Sorts the click into part 0 to 4: low arrow, track before the thumb, thumb, track after it, high
// arrow. Arrows move a tenth of a page and the track a whole page; a click on the thumb only sets
// the anchor for click_drag.
int pnl_scrollbar::click_down(const float* b, float x, float y, int)
{
  part = 0;
  float s[4];
  const int thumb = get_splits(b, s);
  const float m = vertical ? y : x;
  if (m > s[0]) {
    part = 1;
    if (m > s[1]) {
      part = 2;
      if (m > s[2]) {
        part = 3;
        if (m > s[3]) part = 4;
      }
    }
  }
  anchor = m;
  const float page = src->get_page(axis), range = src->get_range(axis), value = src->get_value(axis);
  const float step = k_arrow_step * page;
  if (!thumb && part > 0 && part < 4) {
    src->set_value(axis, 0.0f);
    return 1;
  }
  float v = value;
  switch (part) {
    case 0: v = value - step; break;
    case 1: v = value - page; break;
    case 3: v = value + page; break;
    case 4: v = value + step; break;
    default: return 1;
  }
  src->set_value(axis, std::clamp(v, 0.0f, range));
  return 1;
}

void pnl_scrollbar::click_drag(const float* b, float x, float y, int)
{
  if (part != 2) return;
  const float m = vertical ? y : x;
  const float d = m - anchor;
  anchor = m;
  float s[4];
  get_splits(b, s);
  // The pixels the thumb can travel correspond to the whole range: with 208 free and a range of
  // 400, a 10-pixel drag changes the value by about 19. A thumb that fills the track leaves
  // nothing to divide by.
  const float free = (s[3] - s[0]) - (s[2] - s[1]);
  if (free <= 0.0f) return;
  const float range = src->get_range(axis);
  src->set_value(axis, std::clamp(src->get_value(axis) + d * range / free, 0.0f, range));
}

void pnl_scrollbar::minimum_size(float& w, float& h)
{
  w = vertical ? thickness : k_bar_min_length;
  h = vertical ? k_bar_min_length : thickness;
}

void pnl_scrollbar::draw(const float* b, const float*)
{
  float s[4];
  const int thumb = get_splits(b, s);
  if (vertical) {
    // In the vertical arrow image the column selects the pressed look and the row the end of the
    // bar; the horizontal image swaps the two.
    pnl_plot_resource("scroll_btn_v.png", b[0], b[1], b[2], s[0], part == 0 ? 1 : 0, 0, 2, 2, pos_center, pos_center);
    pnl_plot_resource("scrollbar_v.png", b[0], s[0], b[2], s[3], 0, 0, 2, 1, pos_center, pos_fill);
    pnl_plot_resource("scroll_btn_v.png", b[0], s[3], b[2], b[3], part == 4 ? 1 : 0, 1, 2, 2, pos_center, pos_center);
    if (thumb) pnl_vertical_tile("scrollbar_v.png", b[0], s[1], b[2], s[2], 1, 0, 2, 1);
  } else {
    pnl_plot_resource("scroll_btn_h.png", b[0], b[1], s[0], b[3], 0, part == 0 ? 1 : 0, 2, 2, pos_center, pos_center);
    pnl_plot_resource("scrollbar_h.png", s[0], b[1], s[3], b[3], 0, 0, 1, 2, pos_fill, pos_center);
    pnl_plot_resource("scroll_btn_h.png", s[3], b[1], b[2], b[3], 1, part == 4 ? 1 : 0, 2, 2, pos_center, pos_center);
    if (thumb) pnl_horizontal_tile("scrollbar_h.png", s[1], b[1], s[2], b[3], 0, 1, 1, 2);
  }
}

// ---- scroll controller

pnl_scroll_controller::pnl_scroll_controller(int sh, int sv, int zoom, const std::string& bg, pnl_widget* p)
    : pnl_widget(p), show_h(sh), show_v(sv)
{
  content = new pnl_scroller(bg, bkgnd_frame, zoom, this);
  hbar = new pnl_scrollbar(0, content, 0, this);
  vbar = new pnl_scrollbar(1, content, 1, this);
}

pnl_scroll_controller::~pnl_scroll_controller()
{
  // Reverse order of creation, so neither bar outlives the scroller it points to.
  delete vbar;
  delete hbar;
  delete content;
}

// A hidden bar counts as zero thick, which gives its space to the content.
void pnl_scroll_controller::bar_sizes(float& hh, float& vw)
{
  float w = 0.0f, h = 0.0f;
  hh = 0.0f;
  vw = 0.0f;
  if (show_h) {
    hbar->minimum_size(w, h);
    hh = h;
  }
  if (show_v) {
    vbar->minimum_size(w, h);
    vw = w;
  }
}

// Indices 0, 1 and 2 are the areas for content, horizontal bar and vertical bar, in the order the
// constructor creates them. In a 200 by 100 area with both bars 16 thick, the content gets 0, 16,
// 184, 100, and the 16 by 16 square at the lower right belongs to none of them.
void pnl_scroll_controller::compute_child_area(const float* b, int index, float* out)
{
  float hh, vw;
  bar_sizes(hh, vw);
  const float l = b[0], bo = b[1], r = b[2], t = b[3];
  float res[4] = {l, bo, r, t};
  switch (index) {
    case 0: res[2] = r - vw; res[1] = bo + hh; break;
    case 1: res[2] = r - vw; res[3] = bo + hh; break;
    case 2: res[0] = r - vw; res[1] = bo + hh; break;
    default: break;
  }
  std::copy(res, res + 4, out);
}

// The size at which the whole content would show without scrolling.
void pnl_scroll_controller::minimum_size(float& w, float& h)
{
  content->minimum_size(w, h);
  float hh, vw;
  bar_sizes(hh, vw);
  w += vw;
  h += hh;
}

void pnl_scroll_controller::draw(const float* b, const float*)
{
  // Fills the square that the two bars leave free, which exists only when both are shown.
  if (show_h && show_v) pnl_plot_resource("scrollbar_corner.png", b[0], b[1], b[2], b[3], 0, 0, 1, 1, pos_max, pos_min);
}
