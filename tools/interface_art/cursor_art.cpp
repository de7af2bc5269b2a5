/*
 * Paints each picture of cursor_items at its box on the shared canvas. draw_cursors clips the
 * canvas to one box at a time and draw_one picks the shape by look, mostly offsets from the canvas
 * centre with v upwards. Shapes are filled in body_text first and rimmed with dark_edge last, so
 * the rim follows the finished silhouette.
 */
#include "cursor_art.h"

#include <algorithm>
#include <cmath>

#include "cursor_layout.h"
#include "sheet_palette.h"

namespace interface_sheet {

namespace {

constexpr point up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
// Radians per degree: std::cos and std::sin need radians, while the arc angles are given in
// degrees.
constexpr float deg = 0.017453293f;

// An arc over the picture's lower middle with a head at each end: the left
// half shows the anticlockwise (turn down) head and a minus, the right half
// the clockwise (turn up) head and a plus.
void knob_turn(sheet_canvas& c, const texel_rect& r)
{
  // The tighter side sets the radius: a 62 by 29 box gives min(24, 20) = 20, a 64 by 47 box
  // min(25, 38) = 25. The margins leave room for stroke, heads and rim.
  const float radius = std::min(r.w / 2.0f - 7, r.h - 9.0f);
  const point m{r.u + r.w / 2.0f, r.v + 4.0f};
  c.arc(m, radius, 3, 28, 152, body_text);
  for (float a : {152.0f, 28.0f}) {
    const point end{m.u + radius * std::cos(a * deg), m.v + radius * std::sin(a * deg)};
    // Both heads point down, which is anticlockwise at the left end (152 degrees) and clockwise at
    // the right end (28 degrees).
    c.triangle({end.u - 4.5f, end.v + 1}, {end.u + 4.5f, end.v + 1}, {end.u, end.v - 6}, body_text);
  }
  const float sign_v = r.v + 6.0f, sign_du = radius * 0.45f;
  c.line({m.u - sign_du - 3, sign_v}, {m.u - sign_du + 3, sign_v}, 2, highlight);
  c.line({m.u + sign_du - 3, sign_v}, {m.u + sign_du + 3, sign_v}, 2, highlight);
  c.line({m.u + sign_du, sign_v - 3}, {m.u + sign_du, sign_v + 3}, 2, highlight);
}

// Two arrows pointing apart, one in each half of the picture.
void two_arrows(sheet_canvas& c, const texel_rect& r, bool vertical)
{
  const point m = c.centre();
  if (vertical) {
    // For a 48-high box reach is 22 and each arrow 19 long, so the tails stop 3 texels either side
    // of the centre and the halves stay separate.
    const float reach = r.h / 2.0f - 2;
    c.arrow({m.u, m.v + reach}, up, reach - 3, 8, 6.5f, 3, body_text);
    c.arrow({m.u, m.v - reach}, down, reach - 3, 8, 6.5f, 3, body_text);
  } else {
    const float reach = r.w / 2.0f - 2;
    c.arrow({m.u + reach, m.v}, right, reach - 3, 8, 6.5f, 3, body_text);
    c.arrow({m.u - reach, m.v}, left, reach - 3, 8, 6.5f, 3, body_text);
  }
}

// A hand seen from the back: a palm with fingers above it.
void hand(sheet_canvas& c, const texel_rect& r, int finger_long, bool pointing, bool pressed)
{
  const int u = r.u, v = r.v;
  c.rounded({u + 8, v + 3, 15, 13}, 4, body_text);
  c.line({u + 9.0f, v + 10.0f}, {u + 4.0f, v + 15.0f}, 3.5f, body_text);  // thumb
  if (pointing) {
    c.rounded({u + 11, v + 12, 5, finger_long}, 2.5f, body_text);
    // Steps of 2 with a width of 3 make the folded fingers overlap into one mass; the open hand's
    // step of 4 leaves gaps of one texel.
    for (int i = 0; i < 3; ++i) c.rounded({u + 16 + 2 * i, v + 12, 3, 5}, 1.5f, body_text);
  } else {
    for (int i = 0; i < 4; ++i) c.rounded({u + 8 + 4 * i, v + 12, 3, finger_long}, 1.5f, body_text);
  }
  // Rimmed here, before the press marks, so the marks stay without a rim; draw_one therefore
  // returns after a hand instead of reaching its own outline call.
  c.outline(dark_edge);
  if (pressed) {
    const point tip{u + 13.5f, v + 12.0f + finger_long};
    c.line({tip.u - 6, tip.v + 1}, {tip.u - 3, tip.v + 1}, 1.5f, highlight);
    c.line({tip.u + 3, tip.v + 1}, {tip.u + 6, tip.v + 1}, 1.5f, highlight);
  }
}

void four_way(sheet_canvas& c)
{
  const point m = c.centre();
  for (point dir : {up, down, left, right})
    c.arrow({m.u + dir.u * 17, m.v + dir.v * 17}, dir, 17, 7, 5.5f, 3, body_text);
}

void rotate(sheet_canvas& c)
{
  const point m = c.centre();
  // 420 is 60 degrees a turn later: a sweep of 300 degrees with the gap at the top.
  c.arc(m, 9, 3, 120, 420, body_text);
  const point end{m.u + 9 * std::cos(120 * deg), m.v + 9 * std::sin(120 * deg)};
  c.arrow({end.u - 5.5f, end.v - 3.2f}, {-0.866f, -0.5f}, 7, 7, 5, 0, body_text);
}

void crosshair(sheet_canvas& c)
{
  const point m = c.centre();
  c.ring(m, 8, 2, body_text);
  for (point dir : {up, down, left, right})
    c.line({m.u + dir.u * 4, m.v + dir.v * 4}, {m.u + dir.u * 13, m.v + dir.v * 13}, 2, body_text);
}

void draw_one(sheet_canvas& c, const cursor_item& item)
{
  const texel_rect& r = item.box;
  const point m = c.centre();
  switch (item.look) {
    case cursor_look::knob_turn: knob_turn(c, r); break;
    case cursor_look::up_down: two_arrows(c, r, true); break;
    case cursor_look::left_right: two_arrows(c, r, false); break;
    case cursor_look::finger: hand(c, r, 12, true, false); return;
    case cursor_look::finger_pressed: hand(c, r, 9, true, true); return;
    case cursor_look::hand_open: hand(c, r, 10, false, false); return;
    case cursor_look::hand_closed: hand(c, r, 4, false, false); return;
    case cursor_look::arrow_up: c.arrow({m.u, m.v + 12}, up, 24, 11, 9, 5, body_text); break;
    case cursor_look::arrow_down: c.arrow({m.u, m.v - 12}, down, 24, 11, 9, 5, body_text); break;
    case cursor_look::four_way: four_way(c); break;
    case cursor_look::rotate: rotate(c); break;
    case cursor_look::crosshair: crosshair(c); break;
  }
  c.outline(dark_edge);
}

}  // namespace

void draw_cursors(sheet_canvas& canvas)
{
  for (const cursor_item& item : cursor_items) {
    // Must precede draw_one, whose centre() and outline() calls name no box.
    canvas.clip(item.box);
    draw_one(canvas, item);
  }
}

}  // namespace interface_sheet
