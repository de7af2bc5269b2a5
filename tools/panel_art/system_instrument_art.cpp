/*
 * Draws the fixed plates and the moving parts of engine gauges, radios, switches and levers as
 * separate canvases. Gauges come in pairs, engine_face for the scale and engine_needles for
 * upright needles, which agree through shared constants and the same radius fractions. Radio heads
 * leave their windows empty for the glyphs of digit_strip, and the transponder's mode knob is a
 * strip of its own. Moving parts with several states are laid out as equal frames side by side, so
 * the frame order is part of what callers rely on.
 */
#include "system_instrument_art.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace panel_art {

namespace {

void radio_box(canvas& c, const char* title, const font& f)
{
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.rounded_rect(0, 0, w, h, 3, rgb(0x232527));
  c.rect(1, 1, w - 1, 2, rgb(0x44474a));
  c.text(f, title, {w * 0.08f, h * 0.18f}, h * 0.1f, rgb(0xb0b4b8));
  for (const point s : {point{4, 4}, point{w - 4, 4}, point{4, h - 4}, point{w - 4, h - 4}}) c.disc(s, 2, screw);
}

// The twin fuel gauge's needle pivots, the left one (-30, -6) from the
// centre as its spec file says, the right one mirrored, and needle length.
constexpr float fuel_pivot_x = 30.0f;
// Positive is down here, since it is added to a canvas y; the -6 above is measured upwards.
constexpr float fuel_pivot_down = 6.0f;
// In pixels, not scaled by the face radius. Both engine_face and engine_needles use it: the ticks
// run from 0.82 to 1.08 of this length, so the needle's tip ends among them.
constexpr float fuel_needle_len = 22.0f;

void knob(canvas& c, point o, float r)
{
  c.disc(o, r, rgb(0x141414));
  c.ring(o, r * 0.7f, r, rgb(0x3a3a3a));
  c.disc(o, r * 0.45f, rgb(0x2a2a2a));
}

}  // namespace

// The kind picks the face. Fuel, dual, rotor and flap gauges draw their own title and return
// early; the remaining kinds fall through to the printed scale, if they have one, and the shared
// rim ring and title.
canvas engine_face(const instrument_image& e, const look& l, const font& f)
{
  return dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    if (e.kind == art_kind::fuel_twin) {
      // Each side's needle turns about its own pivot near the rim, from
      // empty low to full high, so the two scales are arcs about the pivots.
      for (int side = -1; side <= 1; side += 2) {
        const point p{o.x + static_cast<float>(side) * fuel_pivot_x, o.y + fuel_pivot_down};
        // Angles run clockwise from straight up, so positive ones lie to the right of a pivot. The
        // left side's ticks go from 45 (full) through 90 to 135 (empty); the right side's are the
        // same angles negated.
        const float sign = -static_cast<float>(side);  // the left scale faces right
        for (int i = 0; i <= 4; ++i) {
          const float a = sign * (45.0f + 22.5f * static_cast<float>(i));
          c.tick(p, a, fuel_needle_len * 0.82f, fuel_needle_len * 1.08f, r * 0.04f, l.mark());
        }
        // The red arc covers the lowest quarter. Negating the right side's angles swaps their
        // order, so min and max put the smaller first: -135 to -112.5.
        if (!l.lit) c.arc(p, fuel_needle_len * 0.9f, fuel_needle_len * 1.08f, std::min(sign * 112.5f, sign * 135.0f),
                          std::max(sign * 112.5f, sign * 135.0f), red_mark);
        c.text(f, "F", polar(p, sign * 45.0f, fuel_needle_len * 1.3f), r * 0.14f, l.mark());
        c.text(f, "E", polar(p, sign * 135.0f, fuel_needle_len * 1.3f), r * 0.14f, l.mark());
      }
      c.text(f, "L", {o.x - r * 0.55f, o.y - r * 0.5f}, r * 0.12f, l.dim());
      c.text(f, "R", {o.x + r * 0.55f, o.y - r * 0.5f}, r * 0.12f, l.dim());
      c.text(f, e.title, {o.x, o.y - r * 0.62f}, r * 0.13f, l.dim());
      return;
    }
    if (e.kind == art_kind::engine_dual) {
      // Oil temperature sweeps the left half from 200 to 320 degrees, oil
      // pressure the right half from 160 up to 40, as the gauge draws them.
      for (int side = -1; side <= 1; side += 2) {
        // The right half runs backwards, from 160 down to 40, so that both scales rise from bottom
        // to top. Five ticks on each side fall 30 degrees apart.
        const float lo = side < 0 ? 200.0f : 160.0f, hi = side < 0 ? 320.0f : 40.0f;
        for (int i = 0; i <= 4; ++i)
          c.tick(o, lo + (hi - lo) * static_cast<float>(i) / 4.0f, r * 0.78f, r * 0.97f, r * 0.04f, l.mark());
        // The two green arcs mirror each other, 360 - 245 = 115 and 360 - 290 = 70, and so cover
        // the same stretch of both scales, from 0.375 to 0.75.
        if (!l.lit) c.arc(o, r * 0.86f, r * 0.96f, side < 0 ? 245.0f : 70.0f, side < 0 ? 290.0f : 115.0f, green_arc);
        c.text(f, side < 0 ? "C" : "0", polar(o, lo, r * 0.58f), r * 0.14f, l.mark());
        c.text(f, side < 0 ? "H" : "P", polar(o, hi, r * 0.58f), r * 0.14f, l.mark());
      }
      c.text(f, "TEMP", {o.x - r * 0.42f, o.y}, r * 0.11f, l.dim());
      c.text(f, "PRESS", {o.x + r * 0.42f, o.y}, r * 0.11f, l.dim());
      c.text(f, e.title, {o.x, o.y - r * 0.45f}, r * 0.13f, l.dim());
      return;
    }
    if (e.kind == art_kind::rotor_engine_rpm) {
      // One unit is 2.25 degrees with 60 straight up, so the limits 95 and 104 land at 78.75 and
      // 99 degrees.
      const auto angle = [](float v) { return -135.0f + 270.0f * v / 120.0f; };
      if (!l.lit) {
        c.arc(o, r * 0.86f, r * 0.96f, angle(95), angle(104), green_arc);
        c.tick(o, angle(104), r * 0.76f, r * 0.97f, r * 0.05f, red_mark);
        c.tick(o, angle(95), r * 0.76f, r * 0.97f, r * 0.05f, red_mark);
      }
      scale(c, f, l, angle, 0, 120, 5, 20, 20, 10, r);
      c.text(f, "ROTOR", {o.x, o.y + r * 0.25f}, r * 0.09f, l.dim());
      c.text(f, "ENGINE", {o.x, o.y + r * 0.4f}, r * 0.09f, l.dim());
      c.text(f, e.title, {o.x, o.y - r * 0.35f}, r * 0.11f, l.dim());
      return;
    }
    if (e.kind == art_kind::flap_indicator) {
      // Spreads 0 to 30 over 240 degrees, 40 for each tick. The ticks at 15 and 25 get no number.
      const auto angle = [](float v) { return -120.0f + 240.0f * v / 30.0f; };
      for (int v = 0; v <= 30; v += 5) {
        c.tick(o, angle(static_cast<float>(v)), r * 0.76f, r * 0.97f, r * 0.05f, l.mark());
        if (v % 10 == 0 || v == 5)
          c.text(f, v == 0 ? "UP" : std::to_string(v), polar(o, angle(static_cast<float>(v)), r * 0.56f), r * 0.15f,
                 l.mark());
      }
      c.text(f, e.title, {o.x, o.y + r * 0.45f}, r * 0.12f, l.dim());
      return;
    }
    // The test also keeps hi - lo above zero, which the angle mapping divides by.
    if (e.printed_hi > e.printed_lo) {
      // A gauge on a panel background shows the scale printed on its face:
      // its range over -135 to +135 degrees, as the gauge maps its needle.
      const float lo = e.printed_lo, hi = e.printed_hi;
      // The middle of the range points straight up: with 50 to 250, a value of 150 gives 0
      // degrees. The marks stop at printed_top, but the angles still follow printed_hi.
      const auto angle = [lo, hi](float v) { return -135.0f + 270.0f * (v - lo) / (hi - lo); };
      if (!l.lit && e.printed_green_hi > e.printed_green_lo)
        c.arc(o, r * 0.86f, r * 0.96f, angle(e.printed_green_lo), angle(e.printed_green_hi), green_arc);
      // Zero or less means no red line, so a limit at 0 can't be shown this way.
      if (!l.lit && e.printed_red > 0.0f) c.tick(o, angle(e.printed_red), r * 0.74f, r * 0.97f, r * 0.05f, red_mark);
      scale(c, f, l, angle, lo, e.printed_top, e.printed_minor, e.printed_label, e.printed_label,
            e.printed_divisor, r);
    }
    c.ring(o, r * 0.95f, r * 0.97f, l.dim());
    // Clear of the lowest label on a printed scale.
    const float title_y = e.printed_hi > e.printed_lo ? 0.28f : 0.45f;
    c.text(f, e.title, {o.x, o.y + r * title_y}, r * 0.12f, l.dim());
  });
}

canvas engine_needles(const instrument_image& e, const look& l, const font& f)
{
  // The dual gauge gets one frame because the same pointer serves both halves. Fuel and rotor
  // gauges get two.
  const int n = e.kind == art_kind::fuel_twin || e.kind == art_kind::rotor_engine_rpm ? 2 : 1;
  const float r = static_cast<float>(e.width) * 0.44f;
  return strip(n, e.width, [&](canvas& c, point o, int k) {
    const colour col = l.lit ? l.mark() : needle_white;
    if (e.kind == art_kind::rotor_engine_rpm) {
      // The different lengths and the letters tell the two needles apart when they overlap.
      needle(c, o, r * (k == 0 ? 0.92f : 0.75f), r * 0.09f, col);
      c.text(f, k == 0 ? "R" : "E", {o.x, o.y - r * (k == 0 ? 0.6f : 0.45f)}, r * 0.1f, rgb(0x101010));
      return;
    }
    if (e.kind == art_kind::fuel_twin) {
      c.line(o, {o.x, o.y - fuel_needle_len}, r * 0.07f, col);
      c.disc(o, r * 0.08f, rgb(0x303030));
      return;
    }
    if (e.kind == art_kind::engine_dual) {
      // The half-scale needles: one short pointer each call turns.
      c.line(o, {o.x, o.y - r * 0.8f}, r * 0.07f, col);
      c.disc(o, r * 0.07f, rgb(0x303030));
      return;
    }
    needle(c, o, r * 0.88f, r * 0.1f, col);
  });
}

namespace {

// Instrument point (x, y), y up from the centre, as a canvas pixel.
point at_unit(const canvas& c, float x, float y)
{
  return {static_cast<float>(c.width()) / 2 + x, static_cast<float>(c.height()) / 2 - y};
}

// A dark frequency window holding `cells` glyph cells from x, centred on y.
void window(canvas& c, float x, float y, int cells)
{
  // x is the left edge of the first cell, not the window's middle, while y is the centre line. The
  // dark border adds 3 pixels at each end and 2 above and below.
  const point p = at_unit(c, x, y);
  c.rect(p.x - 3, p.y - radio_cell_h / 2 - 2, p.x + static_cast<float>(cells * radio_cell_w) + 3,
         p.y + radio_cell_h / 2 + 2, rgb(0x050806));
}

// The dual concentric knob: a ring of radius 16 round an inner knob of 8.
void dual_knob(canvas& c, float x, float y)
{
  const point o = at_unit(c, x, y);
  c.disc(o, 16, rgb(0x141414));
  c.ring(o, 12, 16, rgb(0x3a3a3a));
  for (int k = 0; k < 12; ++k) c.tick(o, 30.0f * static_cast<float>(k), 13, 16, 1.2f, rgb(0x1c1c1c));
  knob(c, o, 8);
}

}  // namespace

canvas nav_com_head(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  radio_box(c, "", f);
  const colour label = rgb(0xb0b4b8);
  // The NAV window, label and knob repeat the COM ones 79 units to the right, so a change to one
  // side needs the same shift on the other.
  window(c, -52, 14, 6);
  window(c, 27, 14, 6);
  c.text(f, "COM", at_unit(c, -22, 27), 5, label);
  c.text(f, "NAV", at_unit(c, 57, 27), 5, label);
  dual_knob(c, -30, -14);
  dual_knob(c, 49, -14);
  c.text(f, "MHz  kHz", at_unit(c, -72, -22), 5, label);
  c.text(f, "MHz  kHz", at_unit(c, 84, -22), 5, label);
  c.text(f, e.title, at_unit(c, 10, -24), 6, label);
  return c;
}

// The glyph sheet of the digit windows: 0 to 9, point, underscore, minus,
// colon, blank and bar, one row per digit position.
canvas digit_strip(int rows, const font& f, colour col)
{
  // A glyph's index is its column in the sheet, so reordering this list changes which character a
  // given column shows.
  constexpr const char* glyphs[16] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                      "8", "9", ".", "_", "-", ":", "", "|"};
  canvas c(radio_cell_w * 16, radio_cell_h * rows);
  for (int row = 0; row < rows; ++row)
    for (int g = 0; g < 16; ++g) {
      const point o{static_cast<float>(g * radio_cell_w) + radio_cell_w / 2.0f,
                    static_cast<float>(row * radio_cell_h) + radio_cell_h / 2.0f};
      // Underscore and point are drawn as shapes, which fixes their height near the bottom of the
      // cell whatever the font does.
      if (g == 11) {
        c.rect(o.x - 3.5f, o.y + 5, o.x + 3.5f, o.y + 6.5f, col);
      } else if (g == 10) {
        c.disc({o.x, o.y + 4.5f}, 1.3f, col);
      } else if (*glyphs[g] != '\0') {
        c.text(f, glyphs[g], o, radio_cell_h * 0.7f, col);
      }
    }
  return c;
}

canvas transponder_head(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  radio_box(c, "", f);
  const colour label = rgb(0xb0b4b8);
  window(c, -38, 10, 7);
  constexpr float knob_x[4] = {-37, -14, 9, 32};
  for (const float x : knob_x) knob(c, at_unit(c, x, -11), 9);
  // at_unit flips y, so the point with the larger y is the upper left corner.
  c.rounded_rect(at_unit(c, -76, 16).x, at_unit(c, -76, 16).y, at_unit(c, -60, 0).x, at_unit(c, -60, 0).y, 2,
                 rgb(0x3a3c3e));
  c.text(f, "IDT", at_unit(c, -68, 8), 5, label);
  c.ring(at_unit(c, -66, -6), 4, 5, rgb(0x3a3c3e));
  c.text(f, "REPLY", at_unit(c, -86, -16), 4, label);
  constexpr const char* modes[4] = {"OFF", "SBY", "ON", "ALT"};
  for (int k = 0; k < 4; ++k) {
    // Legends sit at -60, -20, 20 and 60 degrees clockwise from up, hence sine for x and cosine
    // for y. OFF lands near (46.4, 6.5). transponder_modes repeats these angles for its pointer,
    // so the two must change together.
    const float a = (-60.0f + 40.0f * static_cast<float>(k)) * 0.017453292f;
    c.text(f, modes[k], at_unit(c, 62 + 18 * std::sin(a), -2 + 17 * std::cos(a)), 4, label);
  }
  c.text(f, e.title, at_unit(c, 86, -18), 5, label);
  return c;
}

// The mode knob pointing at OFF, SBY, ON and ALT; test shows ALT's picture.
canvas transponder_modes(const font& f)
{
  (void)f;
  return strip(4, transponder_mode_frame, [&](canvas& c, point o, int k) {
    knob(c, o, 10);
    c.tick(o, -60.0f + 40.0f * static_cast<float>(k), 2, 9.5f, 2.0f, needle_white);
  });
}

canvas switch_plate(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.text(f, e.title, {w / 2, h * 0.12f}, h * 0.11f, rgb(0xf0f0ea));
  c.rounded_rect(w * 0.28f, h * 0.3f, w * 0.72f, h * 0.92f, 3, rgb(0x101010));
  // Centred at 0.61 of the height, the same point the lever turns about in switch_frames.
  c.ring({w / 2, h * 0.61f}, w * 0.16f, w * 0.2f, rgb(0x6a6d70));
  return c;
}

// Off (lever down) and on (lever up).
canvas switch_frames(const instrument_image& e)
{
  const int w = e.width, h = e.height;
  canvas c(2 * w, h);
  for (int k = 0; k < 2; ++k) {
    const point o{static_cast<float>(k * w) + static_cast<float>(w) / 2, static_cast<float>(h) * 0.61f};
    // The tip lies at 0.33 of the height when on and 0.89 when off, both within the slot that
    // switch_plate draws from 0.3 to 0.92.
    const float tip = k == 1 ? o.y - static_cast<float>(h) * 0.28f : o.y + static_cast<float>(h) * 0.28f;
    c.line(o, {o.x, tip}, static_cast<float>(w) * 0.16f, rgb(0xb8bcc0));
    c.disc({o.x, tip}, static_cast<float>(w) * 0.12f, rgb(0xe0e2e4));
    c.disc(o, static_cast<float>(w) * 0.13f, rgb(0x8a8d90));
  }
  return c;
}

canvas lever_plate(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.rounded_rect(0, 0, w, h, 4, rgb(0x26282a));
  c.rounded_rect(w * 0.42f, h * 0.12f, w * 0.58f, h * 0.9f, 3, rgb(0x050505));
  c.text(f, e.title, {w / 2, h * 0.06f}, h * 0.055f, rgb(0xf0f0ea));
  if (e.kind == art_kind::gear_lever) {
    c.text(f, "UP", {w * 0.2f, h * 0.2f}, h * 0.06f, rgb(0xf0f0ea));
    c.text(f, "DN", {w * 0.2f, h * 0.82f}, h * 0.06f, rgb(0xf0f0ea));
  } else {
    const char* marks[] = {"UP", "10", "20", "30"};
    for (int i = 0; i < 4; ++i) {
      // Puts the marks at 0.18, 0.40, 0.62 and 0.84 of the height, inside the slot.
      const float y = h * (0.18f + 0.22f * static_cast<float>(i));
      c.line({w * 0.6f, y}, {w * 0.72f, y}, 1.5f, rgb(0xf0f0ea));
      c.text(f, marks[i], {w * 0.2f, y}, h * 0.05f, rgb(0xf0f0ea));
    }
  }
  return c;
}

// The gear lever in its slot, up, down and between, each frame the size of
// the plate.
canvas gear_lever_frames(const instrument_image& e)
{
  const int w = e.width, h = e.height;
  canvas c(3 * w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // Frames are in the order up, down, between, not in the order of travel. The last value equals
  // the pivot's height, so in that frame the rod has no length and only the knob shows.
  const float at[] = {0.22f, 0.8f, 0.51f};
  for (int k = 0; k < 3; ++k) {
    const point knob_at{static_cast<float>(k * w) + fw / 2, fh * at[k]};
    const float pivot = fh * 0.51f;
    c.line({knob_at.x, pivot}, knob_at, fw * 0.1f, rgb(0xa8acb0));
    c.disc(knob_at, fw * 0.2f, rgb(0xf2f2f2));
    c.ring(knob_at, fw * 0.09f, fw * 0.14f, rgb(0x505050));
  }
  return c;
}

// The flap lever's handle, in two frames: the knob, and the rod stretched
// behind it.
canvas lever_handle(const instrument_image& e)
{
  // The gear lever has a different sheet: three frames as large as the plate, against two frames
  // here that are half as high as they are wide. The height comes from e.width and ignores
  // e.height.
  if (e.kind == art_kind::gear_lever) return gear_lever_frames(e);
  const int w = e.width, h = e.width / 2;
  canvas c(2 * w, h);
  for (int k = 0; k < 2; ++k) {
    const float x0 = static_cast<float>(k * w);
    c.rounded_rect(x0 + static_cast<float>(w) * 0.15f, static_cast<float>(h) * 0.25f, x0 + static_cast<float>(w) * 0.85f,
                   static_cast<float>(h) * 0.75f, 3, rgb(0xe8e8e4));
    c.rect(x0 + static_cast<float>(w) * 0.15f, static_cast<float>(h) * 0.46f, x0 + static_cast<float>(w) * 0.85f,
           static_cast<float>(h) * 0.54f, rgb(0x707070));
  }
  return c;
}

}  // namespace panel_art
