#include "readout_art.h"

#include <string>

#include "dial_parts.h"

namespace panel_art {

namespace {

// The drum strip's geometry as the drum primitive samples it: 14 cells a
// drum, cell k from the bottom showing digit k - 1 (9 below the 0, then 0
// to 9, the upper 0, 1 and 2 for the roll past 9).
constexpr int drum_cells = 14;
constexpr int hobbs_drums = 4;
constexpr int drum_w = 11, cell_h = 14;

canvas clock_face(const instrument_image& e, const look& l, const font& f)
{
  return dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    for (int m = 0; m < 60; ++m) {
      const bool hour = m % 5 == 0;
      c.tick(o, static_cast<float>(m) * 6.0f, hour ? r * 0.8f : r * 0.9f, r * 0.97f, hour ? r * 0.05f : r * 0.025f,
             l.mark());
    }
    for (int h = 1; h <= 12; ++h)
      c.text(f, std::to_string(h), polar(o, static_cast<float>(h) * 30.0f, r * 0.64f), r * 0.15f, l.mark());
    c.text(f, e.title, {o.x, o.y + r * 0.35f}, r * 0.11f, l.dim());
  });
}

// Second, minute and hour hands, each upright in its own frame.
canvas clock_hands(const instrument_image& e, const look& l)
{
  const float r = static_cast<float>(e.width) * 0.44f;
  return strip(3, e.width, [&](canvas& c, point o, int k) {
    if (k == 0) {
      needle(c, o, r * 0.9f, 1.0f, l.lit ? rgb(0xffa040) : orange, false);
      c.disc(o, 2.5f, l.lit ? rgb(0xffa040) : orange);
    } else {
      needle(c, o, k == 1 ? r * 0.85f : r * 0.55f, k == 1 ? 2.5f : 4.0f, l.mark(), k == 2);
    }
  });
}

canvas hobbs_plate(const instrument_image& e, const font& f)
{
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  canvas c(e.width, e.height);
  c.rounded_rect(0, 0, w, h, 3, rgb(0x232527));
  const float ww = static_cast<float>(hobbs_drums * drum_w) / 2.0f + 2.0f;
  c.rect(w / 2 - ww, h / 2 - 8, w / 2 + ww, h / 2 + 8, rgb(0x0c0c0c));
  c.text(f, e.title, {w / 2, h - 5}, 6, rgb(0xb0b4b8));
  c.text(f, "1/10", {w / 2 + ww - 5, 5}, 5, rgb(0xb0b4b8));
  for (const point s : {point{4, 4}, point{w - 4, h - 4}}) c.disc(s, 1.5f, screw);
  return c;
}

// White digits on black, the tenths drum black on white.
canvas hobbs_drums_strip(const font& f)
{
  canvas c(hobbs_drums * drum_w, drum_cells * cell_h);
  for (int d = 0; d < hobbs_drums; ++d) {
    const bool tenths = d == hobbs_drums - 1;
    const float x0 = static_cast<float>(d * drum_w);
    c.rect(x0, 0, x0 + drum_w, static_cast<float>(c.height()), tenths ? rgb(0xf0f0ec) : rgb(0x141414));
    for (int k = 0; k < drum_cells; ++k) {
      const int digit = (k + 9) % 10;
      const float y = static_cast<float>(c.height() - (k + 1) * cell_h) + cell_h / 2.0f;
      c.text(f, std::to_string(digit), {x0 + drum_w / 2.0f, y}, 8, tenths ? rgb(0x141414) : rgb(0xf0f0ec));
    }
  }
  return c;
}

// A frame around the drums with a clear window and thin dividers; its
// height sets how much of each drum shows.
canvas hobbs_cover()
{
  const int w = hobbs_drums * drum_w + 4, h = cell_h + 2;
  canvas c(w, h);
  c.fill(rgb(0x303234));
  c.clear_rect(2, 2, static_cast<float>(w - 2), static_cast<float>(h - 2));
  for (int d = 1; d < hobbs_drums; ++d) {
    const float x = static_cast<float>(2 + d * drum_w);
    c.rect(x - 0.5f, 2, x + 0.5f, static_cast<float>(h - 2), rgb(0x303234));
  }
  return c;
}

// The altitude and vertical-speed selector's geometry in instrument units
// from its centre, as the selector reads its clicks and places its
// legends: two buttons on the left, the double knob on the right.
constexpr float sel_button_x = -40.0f, sel_button_half = 10.0f;
constexpr float sel_knob_x = 40.0f, sel_knob_y = -4.0f, sel_knob_outer = 13.0f, sel_knob_inner = 7.0f;
constexpr int sel_icon_w = 18, sel_icon_h = 7;
constexpr int sel_glyph_w = 5, sel_glyph_h = 9, sel_glyph_rows = 5;
constexpr colour sel_amber = rgb(0xffb030), sel_amber_day = rgb(0xe09820);

point at_unit(const canvas& c, float x, float y)
{
  return {static_cast<float>(c.width()) / 2 + x, static_cast<float>(c.height()) / 2 - y};
}

canvas selector_plate(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.rounded_rect(0, 0, w, h, 3, rgb(0x1e2022));
  c.rect(1, 1, w - 1, 2, rgb(0x44474a));
  const colour label = rgb(0xb0b4b8);
  // The window for the digits and legends.
  const point a = at_unit(c, -31, 14), b = at_unit(c, 27, -14);
  c.rect(a.x, a.y, b.x, b.y, rgb(0x050605));
  // The two push buttons.
  for (const float y : {sel_button_half, -sel_button_half}) {
    const point o = at_unit(c, sel_button_x, y);
    c.rounded_rect(o.x - 8, o.y - 7, o.x + 8, o.y + 7, 2, rgb(0x34363a));
    c.text(f, y > 0 ? "VS" : "ARM", o, 5, rgb(0xe8e8e8));
  }
  // The double knob: outer ring for the altitude, inner for the speed.
  const point k = at_unit(c, sel_knob_x, sel_knob_y);
  c.disc(k, sel_knob_outer, rgb(0x141414));
  for (int i = 0; i < 16; ++i)
    c.tick(k, 22.5f * static_cast<float>(i), sel_knob_outer - 2, sel_knob_outer, 1.2f, rgb(0x2c2c2c));
  c.ring(k, sel_knob_inner, sel_knob_inner + 1.5f, rgb(0x3a3a3a));
  c.disc(k, sel_knob_inner, rgb(0x262626));
  c.text(f, e.title, at_unit(c, sel_knob_x, 17), 4, label);
  return c;
}

// Eight legends, each centred in its own frame: ALT shown, ARM, the
// holding legend, the altitude alert, FPM shown, descent and climb arrows,
// VS engaged.
canvas selector_icons(const font& f, bool lit)
{
  const colour col = lit ? sel_amber : sel_amber_day;
  constexpr const char* words[8] = {"ALT", "ARM", "HLD", "ALERT", "FPM", "", "", "VS"};
  canvas c(8 * sel_icon_w, sel_icon_h);
  for (int k = 0; k < 8; ++k) {
    const point o{static_cast<float>(k * sel_icon_w) + sel_icon_w / 2.0f, sel_icon_h / 2.0f};
    if (k == 5) c.polygon({{o.x - 3, o.y - 2}, {o.x + 3, o.y - 2}, {o.x, o.y + 2.5f}}, col);
    else if (k == 6) c.polygon({{o.x - 3, o.y + 2}, {o.x + 3, o.y + 2}, {o.x, o.y - 2.5f}}, col);
    else c.text(f, words[k], o, 4, col);
  }
  return c;
}

// The digit glyphs of the selector window, narrow enough that five places
// fit between the window's left edge and the knob.
canvas selector_digits(const font& f, bool lit)
{
  const colour col = lit ? sel_amber : sel_amber_day;
  canvas c(16 * sel_glyph_w, sel_glyph_rows * sel_glyph_h);
  for (int row = 0; row < sel_glyph_rows; ++row)
    for (int g = 0; g < 16; ++g) {
      const point o{static_cast<float>(g * sel_glyph_w) + sel_glyph_w / 2.0f,
                    static_cast<float>(row * sel_glyph_h) + sel_glyph_h / 2.0f};
      if (g <= 9) c.text(f, std::to_string(g), o, 6, col);
      else if (g == 10) c.disc({o.x, o.y + 3}, 0.8f, col);
      else if (g == 12) c.rect(o.x - 2, o.y - 0.5f, o.x + 2, o.y + 0.5f, col);
    }
  return c;
}

}  // namespace

std::optional<canvas> readout_picture(const instrument_image& e, int layer, bool lit, const font& f)
{
  const look l{lit};
  if (e.kind == art_kind::clock_face) {
    if (layer == -1) return lit ? clock_face(e, l, f) : with_case(clock_face(e, l, f));
    return clock_hands(e, l);
  }
  if (e.kind == art_kind::altitude_selector) {
    if (layer == -1) return selector_plate(e, f);
    if (layer == 0) return selector_icons(f, lit);
    return selector_digits(f, lit);
  }
  if (layer == -1) return hobbs_plate(e, f);
  if (layer == 0) return hobbs_drums_strip(f);
  return hobbs_cover();
}

}  // namespace panel_art
