/*
 * Paints every widget picture onto the sheet with shape calls instead of loaded images. The entry
 * point walks the layout table, clips the canvas to an item's box and passes the item to one
 * switch, which draws it or hands it to a helper; looks without a case there go on to the icon
 * switch. Several helpers take no rectangle and read the canvas's clip box or centre, so the clip
 * must be set first. Raised and sunken shapes are the same bevel with the two rim colours swapped.
 */
#include "widget_art.h"

#include <cmath>

#include "sheet_palette.h"
#include "widget_layout.h"

namespace interface_sheet {

namespace {

constexpr point up{0, 1}, down{0, -1}, right{1, 0};

// Takes the margin off both opposite sides, so 18 by 18 shrunk by 1 and 1 becomes 16 by 16. A
// margin must stay under half the size, or the result is empty or negative.
texel_rect shrink(const texel_rect& r, int du, int dv) { return {r.u + du, r.v + dv, r.w - 2 * du, r.h - 2 * dv}; }

void raised(sheet_canvas& c, const texel_rect& r, float radius, std::uint32_t fill = raised_fill)
{
  c.bevel(r, radius, fill, light_edge, dark_edge);
}

void sunken(sheet_canvas& c, const texel_rect& r, float radius, std::uint32_t fill = deep_fill)
{
  c.bevel(r, radius, fill, dark_edge, light_edge);
}

// Window frames: the title sits 16 units under the rectangle's top, which
// the frame overhangs by 4, so the title band takes the top 24 rows.
void window_frame(sheet_canvas& c, const texel_rect& r)
{
  raised(c, r, 4, window_fill);
  // In a 100-row frame the band covers rows 76 to 96 from the bottom and the dark line row 75.
  // Each keeps one colour along its length, so stretching the middle columns does not change them.
  c.fill({r.u + 2, r.v + r.h - 24, r.w - 4, 21}, inset_fill);
  c.fill({r.u + 2, r.v + r.h - 25, r.w - 4, 1}, dark_edge);
}

// Rows of the slider groove inside a 24-row track, and of the fill inside
// its 16-row element; the fill is drawn 4 units above the track's centre.
void slider_track(sheet_canvas& c, const texel_rect& r)
{
  // In a 24-row track this is rows 12 to 19, centred 4 above the track's middle. Rows 5 to 10 of
  // the 16-row fill then land on rows 13 to 18, one row inside the groove above and below.
  sunken(c, {r.u + 2, r.v + r.h / 2, r.w - 4, 8}, 3);
}

void slider_fill(sheet_canvas& c, const texel_rect& r) { c.rounded({r.u + 1, r.v + 5, r.w - 2, 6}, 3, highlight); }

// Starting 6 rows low hides a corner radius of 5 and the bottom rim as well. In a 26-row box the
// chosen tab reaches row 24 and the plain one row 22, so the chosen tab stands taller.
void tab(sheet_canvas& c, const texel_rect& r, bool chosen)
{
  // Drawn taller than the element so the clip cuts off the lower corners.
  if (chosen) c.bevel({r.u + 1, r.v - 6, r.w - 2, r.h + 5}, 5, inset_fill, highlight, dark_edge);
  else raised(c, {r.u + 1, r.v - 6, r.w - 2, r.h + 3}, 5, window_fill);
  if (chosen) c.fill({r.u + 6, r.v + r.h - 3, r.w - 12, 1}, selected);
}

// Paints from the centre upwards, leaving the lower half clear except for the disc. The tip stops
// one texel short of the top to leave room for the outline, which comes last because it rings what
// is already painted.
void needle(sheet_canvas& c, std::uint32_t colour)
{
  const point m = c.centre();
  const texel_rect& r = c.box();
  c.triangle({m.u - 3, m.v}, {m.u + 3, m.v}, {m.u, r.v + r.h - 1.0f}, colour);
  c.disc(m, 3, colour);
  c.outline(dark_edge);
}

void dial_face(sheet_canvas& c)
{
  const point m = c.centre();
  c.disc(m, 26, window_fill);
  c.ring(m, 25.5f, 2, light_edge);
  // Angles run clockwise from straight up, hence sine for u and cosine for v: 90 degrees gives (1,
  // 0), to the right. Ticks at multiples of 90 start further in, so they are longer.
  for (int deg = 0; deg < 360; deg += 30) {
    const float a = deg * 0.017453293f, inner = deg % 90 == 0 ? 17.0f : 20.0f;
    const point dir{std::sin(a), std::cos(a)};
    c.line({m.u + dir.u * inner, m.v + dir.v * inner}, {m.u + dir.u * 23, m.v + dir.v * 23}, 1.5f, body_text);
  }
  c.triangle({m.u - 3, m.v + 17}, {m.u + 3, m.v + 17}, {m.u, m.v + 23}, highlight);
}

void close_box(sheet_canvas& c, const texel_rect& r, bool lit)
{
  raised(c, shrink(r, 1, 1), 3, lit ? inset_fill : raised_fill);
  const std::uint32_t mark = lit ? selected : body_text;
  // The offsets assume an 18 by 18 box: 5.5 and 12.5 are equally far from its centre at 9.
  c.line({r.u + 5.5f, r.v + 5.5f}, {r.u + 12.5f, r.v + 12.5f}, 2, mark);
  c.line({r.u + 5.5f, r.v + 12.5f}, {r.u + 12.5f, r.v + 5.5f}, 2, mark);
}

void check_box(sheet_canvas& c, const texel_rect& r, bool ticked)
{
  sunken(c, shrink(r, 2, 2), 2);
  if (!ticked) return;
  c.line({r.u + 5.0f, r.v + 9.5f}, {r.u + 8.0f, r.v + 6.0f}, 2.2f, selected);
  c.line({r.u + 8.0f, r.v + 6.0f}, {r.u + 13.5f, r.v + 13.0f}, 2.2f, selected);
}

void radio(sheet_canvas& c, bool set)
{
  const point m = c.centre();
  c.disc(m, 7.5f, deep_fill);
  // An arc's start must be below its end, so the half that crosses 0 degrees ends at 405, which is
  // 45 plus a full turn. It passes through the bottom and right; the next arc closes the circle.
  c.arc(m, 7, 1.2f, 225, 405, light_edge);  // lit from below right, like the sunken boxes
  c.arc(m, 7, 1.2f, 45, 225, dark_edge);
  if (set) c.disc(m, 3.5f, selected);
}

void scroll_arrow(sheet_canvas& c, const texel_rect& r, point dir)
{
  raised(c, shrink(r, 1, 1), 3);
  const point m = c.centre();
  // The tip lies 4 past the centre and the arrow is 8 long, so it is centred in either direction.
  // The head takes the whole length, which is why the shaft can be 0.
  c.arrow({m.u + dir.u * 4, m.v + dir.v * 4}, dir, 8, 8, 5, 0, body_text);
}

void scroll_thumb(sheet_canvas& c, const texel_rect& r)
{
  raised(c, shrink(r, 1, 1), 4);
  for (int i = -1; i <= 1; ++i) c.fill({r.u + 5, r.v + r.h / 2 + 3 * i, r.w - 10, 1}, light_edge);
}

void slider_knob(sheet_canvas& c, const texel_rect& r)
{
  raised(c, shrink(r, 2, 1), 4);
  c.fill({r.u + r.w / 2 - 1, r.v + 5, 2, r.h - 10}, highlight);
}

void digit_arrow(sheet_canvas& c, point dir)
{
  const point m = c.centre();
  c.arrow({m.u + dir.u * 4, m.v + dir.v * 4}, dir, 8, 8, 5, 0, body_text);
  c.outline(dark_edge);
}

void dropdown(sheet_canvas& c, const texel_rect& r)
{
  raised(c, r, 4);
  constexpr int cap = 26;  // the right cap the bar keeps whole
  c.fill({r.u + r.w - cap, r.v + 3, 1, r.h - 6}, dark_edge);
  // In a 68-wide box the dividing line is column 42 and the arrow centres on 55. Both must stay
  // inside the cap, because the bar's middle columns are repeated.
  const point m{r.u + r.w - cap / 2.0f, r.v + r.h / 2.0f};
  c.arrow({m.u, m.v - 3}, down, 6, 6, 5, 0, body_text);
}

void folder(sheet_canvas& c, int u, int v, int size)
{
  // Integer division: 12 gives 1 texel per unit, 24 gives 2, and a size under 12 gives 0, so the
  // rectangles come out empty.
  const int unit = size / 12;
  c.fill({u + 1 * unit, v + 8 * unit, 5 * unit, 2 * unit}, selected);
  c.fill({u + 1 * unit, v + 2 * unit, 10 * unit, 7 * unit}, selected);
  c.fill({u + 1 * unit, v + 8 * unit, 10 * unit, unit}, 0xC89A20FF);
}

void icon(sheet_canvas& c, const texel_rect& r, widget_look look)
{
  const float u = static_cast<float>(r.u), v = static_cast<float>(r.v);
  switch (look) {
    case widget_look::icon_folder: folder(c, r.u, r.v, 12); break;
    case widget_look::icon_aircraft:
      c.line({u + 6, v + 1.5f}, {u + 6, v + 10.5f}, 2, body_text);
      c.line({u + 1.5f, v + 7}, {u + 10.5f, v + 7}, 2, body_text);
      c.line({u + 3.5f, v + 2}, {u + 8.5f, v + 2}, 1.5f, body_text);
      break;
    case widget_look::icon_airfoil:
      c.disc({u + 4, v + 6}, 2.5f, body_text);
      c.triangle({u + 4, v + 8.5f}, {u + 4, v + 3.5f}, {u + 11.5f, v + 6}, body_text);
      break;
    case widget_look::icon_weapon:
      c.arrow({u + 10.5f, v + 10.5f}, {0.7071f, 0.7071f}, 9, 3.5f, 2.5f, 2, body_text);
      c.triangle({u + 1, v + 1}, {u + 5, v + 2}, {u + 2, v + 5}, selected);
      break;
    case widget_look::icon_object:
      c.bevel({r.u + 2, r.v + 2, 8, 8}, 0, raised_fill, body_text, dark_edge);
      break;
    case widget_look::icon_situation:
      c.disc({u + 6, v + 8}, 3, highlight);
      c.triangle({u + 3.3f, v + 7}, {u + 8.7f, v + 7}, {u + 6, v + 1}, highlight);
      c.disc({u + 6, v + 8}, 1.2f, dark_edge);
      break;
    case widget_look::icon_replay:
      c.triangle({u + 3, v + 1.5f}, {u + 3, v + 10.5f}, {u + 10.5f, v + 6}, highlight);
      break;
    case widget_look::icon_flight_plan:
      c.line({u + 1.5f, v + 2}, {u + 5, v + 9}, 1.3f, body_text);
      c.line({u + 5, v + 9}, {u + 8, v + 4}, 1.3f, body_text);
      c.line({u + 8, v + 4}, {u + 10.5f, v + 10}, 1.3f, body_text);
      // These points repeat the line ends above, so change them together. The discs come last to
      // cover the joints.
      for (point p : {point{u + 1.5f, v + 2}, point{u + 5, v + 9}, point{u + 8, v + 4}, point{u + 10.5f, v + 10}})
        c.disc(p, 1.3f, selected);
      break;
    // A look with no case in either switch ends here and leaves its box unpainted without a
    // message.
    default: break;
  }
}

void draw_one(sheet_canvas& c, const widget_item& item)
{
  const texel_rect& r = item.box;
  switch (item.look) {
    case widget_look::frame_window: window_frame(c, r); break;
    case widget_look::frame_groove:
      sunken(c, r, 4, inset_fill);
      c.bevel(shrink(r, 1, 1), 3, inset_fill, light_edge, dark_edge);
      break;
    case widget_look::frame_help: c.bevel(r, 4, window_fill, highlight, highlight); break;
    case widget_look::frame_dialog: raised(c, r, 4, inset_fill); break;
    case widget_look::frame_well: sunken(c, r, 2); break;
    case widget_look::frame_menu: raised(c, r, 3, window_fill); break;
    case widget_look::bar_strip:
      c.fill(r, window_fill);
      c.fill({r.u, r.v + r.h - 1, r.w, 1}, light_edge);
      c.fill({r.u, r.v, r.w, 1}, dark_edge);
      break;
    case widget_look::bar_button: raised(c, shrink(r, 0, 1), 5); break;
    case widget_look::bar_button_down: c.bevel(shrink(r, 0, 1), 5, deep_fill, dark_edge, highlight); break;
    case widget_look::bar_track: sunken(c, shrink(r, 0, 1), 4); break;
    case widget_look::bar_slider_track: slider_track(c, r); break;
    case widget_look::bar_fill: c.rounded(shrink(r, 2, 3), 4, highlight); break;
    case widget_look::bar_slider_fill: slider_fill(c, r); break;
    case widget_look::bar_field: sunken(c, shrink(r, 0, 2), 3); break;
    case widget_look::bar_dropdown: dropdown(c, r); break;
    case widget_look::track_vertical: sunken(c, shrink(r, 3, 1), 3); break;
    case widget_look::close_box: close_box(c, r, false); break;
    case widget_look::close_box_lit: close_box(c, r, true); break;
    case widget_look::tab: tab(c, r, false); break;
    case widget_look::tab_selected: tab(c, r, true); break;
    case widget_look::needle: needle(c, body_text); break;
    case widget_look::needle_lit: needle(c, selected); break;
    case widget_look::dial_face: dial_face(c); break;
    case widget_look::check_box: check_box(c, r, false); break;
    case widget_look::check_box_ticked: check_box(c, r, true); break;
    case widget_look::radio: radio(c, false); break;
    case widget_look::radio_set: radio(c, true); break;
    case widget_look::scroll_up: scroll_arrow(c, r, up); break;
    case widget_look::scroll_thumb: scroll_thumb(c, r); break;
    case widget_look::scroll_down: scroll_arrow(c, r, down); break;
    case widget_look::slider_knob: slider_knob(c, r); break;
    case widget_look::digit_up: digit_arrow(c, up); break;
    case widget_look::digit_down: digit_arrow(c, down); break;
    case widget_look::submenu_mark:
      c.arrow({c.centre().u + 4, c.centre().v}, right, 8, 8, 5, 0, body_text);
      break;
    case widget_look::browse_button:
      raised(c, shrink(r, 1, 1), 4);
      folder(c, r.u + 7, r.v + 6, 12);
      break;
    case widget_look::zoom_out_button:
    case widget_look::zoom_in_button: {
      raised(c, shrink(r, 1, 1), 4);
      const point m = c.centre();
      c.line({m.u - 6, m.v}, {m.u + 6, m.v}, 2, body_text);
      if (item.look == widget_look::zoom_in_button) c.line({m.u, m.v - 6}, {m.u, m.v + 6}, 2, body_text);
      break;
    }
    default: icon(c, r, item.look); break;
  }
}

}  // namespace

void draw_widgets(sheet_canvas& canvas)
{
  for (const widget_item& item : widget_items) {
    // Must precede the drawing, since helpers take their centre and box from it and tabs need it
    // to cut their lower part. The last item's clip is still set on return, so a caller that draws
    // more must set its own.
    canvas.clip(item.box);
    draw_one(canvas, item);
  }
}

}  // namespace interface_sheet
