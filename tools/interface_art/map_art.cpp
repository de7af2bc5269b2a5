/*
 * Paints each map symbol into its own box of the sheet. draw_map_symbols walks the layout table,
 * clips the canvas to the item's box and calls draw_one, which picks the shapes by look. The
 * shapes are placed from the centre of the clip or the lower edge of the box, so the clip must be
 * set before anything is drawn.
 */
#include "map_art.h"

#include <cmath>

#include "map_layout.h"
#include "sheet_palette.h"

namespace interface_sheet {

namespace {

// Degrees to radians, pi / 180.
constexpr float deg = 0.017453293f;

// The point r away from m, degrees clockwise from up.
point polar(point m, float r, float degrees)
{
  // Sine goes to u and cosine to v, so 0 is up and 90 is right: polar(m, 6, 90) is (m.u + 6, m.v).
  // The canvas's arc counts its angles differently, anticlockwise from the right.
  return {m.u + r * std::sin(degrees * deg), m.v + r * std::cos(degrees * deg)};
}

// A closed outline through the corners, a given number of them evenly around m.
void polygon(sheet_canvas& c, point m, float r, int corners, float first, float width)
{
  for (int i = 0; i < corners; ++i)
    c.line(polar(m, r, first + 360.0f * i / corners), polar(m, r, first + 360.0f * (i + 1) / corners), width,
           body_text);
}

void vor(sheet_canvas& c, point m)
{
  c.ring(m, 32.5f, 1.5f, body_text);
  // A tick each 30 degrees; the one at the top starts further in, at 22 instead of 27, to meet the
  // tip of the arrowhead.
  for (int a = 0; a < 360; a += 30) c.line(polar(m, a == 0 ? 22.0f : 27.0f, a), polar(m, 32, a), 1.5f, body_text);
  c.triangle(polar(m, 22, 0), polar(m, 17, -8), polar(m, 17, 8), body_text);
  // Starting at 30 degrees gives the hexagon a flat side at the top.
  polygon(c, m, 7, 6, 30, 1.5f);
  c.disc(m, 1.5f, body_text);
}

// A ship seen from above, bow up: a rounded body with a triangle on top. The canvas has to be
// clipped to r, as the middle comes from the clip.
void hull(sheet_canvas& c, const texel_rect& r, float width, float bow)
{
  const point m = c.centre();
  const float body_top = r.v + r.h - 1 - bow;
  // The body reaches one texel past body_top, so it overlaps the bow and leaves no gap. For the
  // box at v = 238, 51 high, with bow 8, the body spans 239 to 281 and the bow 280 to 288.
  c.rounded({static_cast<int>(m.u - width / 2), r.v + 1, static_cast<int>(width), static_cast<int>(body_top - r.v)},
            2, body_text);
  c.triangle({m.u - width / 2, body_top}, {m.u + width / 2, body_top}, {m.u, r.v + r.h - 1.0f}, body_text);
}

void draw_one(sheet_canvas& c, const map_item& item)
{
  const texel_rect& r = item.box;
  const point m = c.centre();
  switch (item.look) {
    case map_look::airport:
      c.ring(m, 6, 2, body_text);
      c.line({m.u, m.v - 4}, {m.u, m.v + 4}, 2, body_text);
      break;
    case map_look::ndb:
      c.disc(m, 2, body_text);
      for (int a = 0; a < 360; a += 30) c.disc(polar(m, 6, a), 1, body_text);
      break;
    case map_look::vor: vor(c, m); break;
    case map_look::glide_slope: c.triangle({m.u - 6, m.v - 5}, {m.u + 6, m.v - 5}, {m.u, m.v + 6}, body_text); break;
    case map_look::marker:
      c.rounded({r.u + 1, r.v + 2, r.w - 2, r.h - 4}, 5.5f, body_text);
      // The canvas replaces texels instead of blending, so painting with transparent hollows out
      // the shape. The dot must come after this.
      c.rounded({r.u + 3, r.v + 4, r.w - 6, r.h - 8}, 3.5f, transparent);
      c.disc(m, 1.5f, body_text);
      break;
    case map_look::fix:
      c.triangle({m.u - 6.5f, m.v - 5}, {m.u + 6.5f, m.v - 5}, {m.u, m.v + 6}, body_text);
      c.triangle({m.u - 3.2f, m.v - 3.3f}, {m.u + 3.2f, m.v - 3.3f}, {m.u, m.v + 2.2f}, transparent);
      break;
    case map_look::dme:
      c.fill({r.u + 2, r.v + 2, r.w - 4, r.h - 4}, body_text);
      c.fill({r.u + 4, r.v + 4, r.w - 8, r.h - 8}, transparent);
      c.disc(m, 1.5f, body_text);
      break;
    // Four corners starting at the top make a diamond.
    case map_look::navaid_15: polygon(c, m, 7, 4, 0, 2); break;
    case map_look::ship_long: hull(c, r, 9, 8); break;
    case map_look::ship_small: hull(c, r, 7, 4); break;
    case map_look::boat:
      c.rounded({r.u + 3, r.v + 1, r.w - 6, 3}, 1.5f, body_text);
      c.triangle({m.u - 4, m.v - 2.5f}, {m.u + 0.5f, m.v - 2.5f}, {m.u + 0.5f, m.v + 6}, body_text);
      c.line({m.u + 1.5f, m.v - 3}, {m.u + 1.5f, m.v + 6.5f}, 1, body_text);
      break;
    case map_look::fire:
      c.disc({m.u, m.v - 2}, 4.5f, body_text);
      c.triangle({m.u - 4.3f, m.v - 1}, {m.u + 4.3f, m.v - 1}, {m.u + 1, m.v + 7}, body_text);
      break;
    case map_look::tower:
      c.line({m.u - 5, r.v + 1.5f}, {m.u, r.v + 13.5f}, 1.5f, body_text);
      c.line({m.u + 5, r.v + 1.5f}, {m.u, r.v + 13.5f}, 1.5f, body_text);
      c.line({m.u - 6, r.v + 10.0f}, {m.u + 6, r.v + 10.0f}, 1.5f, body_text);
      break;
    case map_look::obstacle:
      c.triangle({m.u - 3.5f, r.v + 1.0f}, {m.u + 3.5f, r.v + 1.0f}, {m.u, r.v + 12.0f}, body_text);
      c.disc({m.u, r.v + 13.0f}, 1.5f, body_text);
      break;
    case map_look::missile:
      // The arrow is 12 long, from 14 down to 2 above the lower edge; the triangle below adds the
      // tail.
      c.arrow({m.u, r.v + 14.0f}, {0, 1}, 12, 4, 2.5f, 2, body_text);
      c.triangle({m.u - 3.5f, r.v + 1.0f}, {m.u + 3.5f, r.v + 1.0f}, {m.u, r.v + 5.0f}, body_text);
      break;
  }
}

}  // namespace

void draw_map_symbols(sheet_canvas& canvas)
{
  for (const map_item& item : map_items) {
    canvas.clip(item.box);
    draw_one(canvas, item);
  }
}

}  // namespace interface_sheet
