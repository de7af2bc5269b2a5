/*
 * Draws the pictures of the cabin pressure gauges, the square gauges, the lightning detector, the
 * thruster buttons and the weapon console. cabin_systems_picture() at the end is the only entry:
 * it picks a drawing function by the instrument's kind, then by layer and, for the dials, by type.
 * Layer -1 is the face or plate, and the other layers are needles, drums, buttons or covers. Faces
 * and needles take a look that switches between day and lit colours, while plates and covers are
 * drawn the same either way. The dial scales get their angles from small law functions, so ticks
 * and labels stay together.
 */
#include "cabin_systems_art.h"

#include <cmath>
#include <string>

#include "dial_parts.h"

namespace panel_art {

namespace {

// Plates and covers that have no lit version take their text colours from this look.
const look day{false};
constexpr colour black = rgb(0x101010);
constexpr colour drum_white = rgb(0xf0f0ea);
constexpr colour strike_green = rgb(0x60ff60);
constexpr colour selected_orange = rgb(0xf08a1c);

// Instrument point (x, y), y up from the centre, as a canvas pixel.
point unit(const canvas& c, float x, float y) { return {c.width() / 2.0f + x, c.height() / 2.0f - y}; }

// The day face goes into its case; the lit one glows on nothing.
canvas cased(const look& l, const canvas& face) { return l.lit ? face : with_case(face); }

// ---- square gauges: the needle turns about a pivot below the face ----

constexpr float sqr_pivot_y = -30.0f;  // the pointer pivot the gauges' instrument files give
// Degrees to each side of the middle, so the whole scale spans 54.
constexpr float sqr_sweep = 27.0f;
constexpr float sqr_arc = 40.0f;

canvas square_face(const instrument_image& e, const look& l, const font& f)
{
  canvas c(e.width, e.height);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  // The lit face leaves out the case and background, so only the arcs, marks and letters are
  // drawn.
  if (!l.lit) {
    c.rounded_rect(0, 0, w, h, 3.0f, case_colour);
    c.rect(3, 3, w - 3, h - 3, rgb(0x151515));
  }
  // The pivot is 30 below the centre and the arc has radius 40, so the scale peaks 10 above the
  // centre.
  const point pivot = unit(c, 0.0f, sqr_pivot_y);
  c.arc(pivot, sqr_arc - 3.0f, sqr_arc - 1.0f, -12.0f, 18.0f, green_arc);
  // Red takes over where green ends at 18 and runs to the end of the sweep at 27.
  c.arc(pivot, sqr_arc - 3.0f, sqr_arc - 1.0f, 18.0f, sqr_sweep, red_mark);
  for (int k = 0; k <= 4; ++k) {
    // Five ticks 13.5 degrees apart, from -27 to 27. The even ones, at the ends and in the middle,
    // are longer.
    const float a = -sqr_sweep + static_cast<float>(k) * sqr_sweep / 2.0f;
    c.tick(pivot, a, sqr_arc - (k % 2 == 0 ? 8.0f : 5.0f), sqr_arc, 1.2f, l.mark());
  }
  c.text(f, "L", polar(pivot, -sqr_sweep + 4.0f, sqr_arc - 13.0f), 4.5f, l.dim());
  c.text(f, "H", polar(pivot, sqr_sweep - 4.0f, sqr_arc - 13.0f), 4.5f, l.dim());
  return c;
}

canvas square_needle(const instrument_image& e, const look& l)
{
  // The length reaches from the pivot to 4 pixels below the top of the face: a height of 60 gives
  // 30 + 30 - 4 = 56. The canvas is about twice that high, with its lower half empty, so that the
  // pivot falls at its centre.
  const float len = static_cast<float>(e.height) / 2.0f - sqr_pivot_y - 4.0f;
  canvas c(6, static_cast<int>(2.0f * len + 4.0f));
  const point o = centre_of(c);
  c.line(o, {o.x, o.y - len}, 1.6f, l.lit ? l.mark() : needle_white);
  return c;
}

// The frame over the face, clear where the needle shows, with the name.
canvas square_cover(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.rounded_rect(0, 0, w, h, 3.0f, case_rim);
  c.clear_rect(3, 3, w - 3, h - 3);
  // The name strip must be drawn after the opening is cleared, as it lies inside it and would be
  // wiped out.
  c.rect(3, h - 13, w - 3, h - 3, case_colour);
  c.text(f, e.title, {w / 2.0f, h - 8.0f}, 5.0f, day.mark());
  return c;
}

// ---- pressurisation ----

// The selectors' plate: two drum windows (selected cabin altitude above,
// maximum aircraft altitude below) and the knob.
canvas selector_plate(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  c.rounded_rect(0, 0, static_cast<float>(e.width), static_cast<float>(e.height), 4.0f, case_colour);
  c.text(f, e.title, {c.width() / 2.0f, 7.0f}, 5.0f, day.mark());
  // The upper window is for the cabin altitude, marked C below, and the lower for the aircraft's,
  // marked A.
  for (const float y : {20.0f, 2.0f}) {
    const point m = unit(c, 4.0f, y);
    c.rect(m.x - 20.0f, m.y - 8.0f, m.x + 20.0f, m.y + 8.0f, black);
  }
  c.text(f, "C", unit(c, -22.0f, 20.0f), 5.0f, day.dim());
  c.text(f, "A", unit(c, -22.0f, 2.0f), 5.0f, day.dim());
  const point k = unit(c, 0.0f, -19.0f);
  c.disc(k, 13.0f, rgb(0x3a3c3e));
  for (int i = 0; i < 12; ++i) c.tick(k, static_cast<float>(i) * 30.0f, 10.0f, 13.0f, 1.5f, rgb(0x202224));
  c.disc(k, 8.0f, rgb(0x505356));
  c.text(f, "x100 FT", unit(c, 0.0f, -37.0f), 4.0f, day.dim());
  return c;
}

// Three drums of 14 cells of 12 texels, bottom cell 9, then 0 to 9, 0, 1, 2.
canvas drum_strip(const font& f)
{
  constexpr int cell = 12, cells = 14, drums = 3;
  canvas c(drums * cell, cells * cell);
  c.fill(black);
  for (int d = 0; d < drums; ++d)
    for (int k = 0; k < cells; ++k) {
      // Cell 0 is the bottom one: it holds 9 and is centred at y = 162, while cell 13 holds 2 at y
      // = 6. The digits repeated past each end keep the right neighbours beside 9 and 0 where the
      // drum wraps.
      const float y = static_cast<float>((cells - k) * cell) - cell / 2.0f;
      c.text(f, std::to_string((k + 9) % 10), {static_cast<float>(d * cell) + cell / 2.0f, y}, 7.0f, drum_white);
    }
  return c;
}

// The two window frames: white for the cabin, amber for the aircraft.
canvas drum_covers()
{
  constexpr int fw = 40, fh = 14;
  canvas c(2 * fw, fh);
  for (int k = 0; k < 2; ++k) {
    const float x0 = static_cast<float>(k * fw);
    c.rect(x0, 0, x0 + fw, fh, k == 0 ? rgb(0xd0d0d0) : rgb(0xe0a030));
    // Leaves a frame 2 pixels wide at the sides and 1 at the top and bottom.
    c.clear_rect(x0 + 2, 1, x0 + fw - 2, fh - 1);
  }
  return c;
}

// Draws a tick for each value at the angle the given law returns, with its label further in. An
// empty label leaves the tick bare. Both arrays need at least n entries.
template <class Angle>
void scale_marks(canvas& c, const font& f, const look& l, point o, float r, Angle angle, const float* values, int n,
                 const char* const* labels)
{
  for (int i = 0; i < n; ++i) {
    c.tick(o, angle(values[i]), r * 0.82f, r * 0.98f, r * 0.05f, l.mark());
    if (labels[i][0] != '\0') c.text(f, labels[i], polar(o, angle(values[i]), r * 0.62f), r * 0.18f, l.mark());
  }
}

canvas rate_face(const instrument_image& e, const look& l, const font& f)
{
  return cased(l, dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    // Spreads 250 to 2500 over 270 degrees: 250 falls at -135, 1375 at 0 and 2500 at 135.
    const auto angle = [](float fpm) { return (fpm - 250.0f) * 0.12f - 135.0f; };
    c.text(f, e.title, {o.x, o.y + r * 0.28f}, r * 0.12f, l.dim());
    // Steps of 250 are exact in a float, so the last tick at 2500 is not lost to rounding. The
    // marks at each 500 are drawn again, longer, by scale_marks().
    for (float v = 250.0f; v <= 2500.0f; v += 250.0f) c.tick(o, angle(v), r * 0.86f, r * 0.98f, r * 0.04f, l.mark());
    const float major[] = {500, 1000, 1500, 2000, 2500};
    const char* const labels[] = {"5", "10", "15", "20", "25"};
    scale_marks(c, f, l, o, r, angle, major, 5, labels);
    c.text(f, "DEC", {o.x - r * 0.45f, o.y + r * 0.72f}, r * 0.12f, l.dim());
    c.text(f, "INC", {o.x + r * 0.45f, o.y + r * 0.72f}, r * 0.12f, l.dim());
  }));
}

canvas cabin_alt_face(const instrument_image& e, const look& l, const font& f)
{
  return cased(l, dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    // Fifty ticks of 7.2 degrees fill the circle. Each fifth one is longer and lines up with a
    // digit, 36 degrees apart.
    for (int k = 0; k < 50; ++k) c.tick(o, k * 7.2f, r * (k % 5 == 0 ? 0.8f : 0.9f), r * 0.98f, r * 0.04f, l.mark());
    for (int k = 0; k < 10; ++k) c.text(f, std::to_string(k), polar(o, k * 36.0f, r * 0.66f), r * 0.17f, l.mark());
    c.text(f, e.title, {o.x, o.y + r * 0.3f}, r * 0.1f, l.dim());
    c.text(f, "x1000 FT", {o.x, o.y - r * 0.3f}, r * 0.1f, l.dim());
  }));
}

// The power of 0.6 gives small rates more room than a straight scale would. Zero lies at -90, 1000
// turns about 74 degrees on to -16, and -1000 goes as far the other way to -164. The sign is put
// back after the power, which is taken of the size alone.
float cabin_vvi_law(float fpm)
{
  const float a = fpm == 0.0f ? 0.0f : std::copysign(170.0f * std::pow(std::fabs(fpm) / 4000.0f, 0.6f), fpm);
  return a - 90.0f;
}

canvas cabin_vvi_face(const instrument_image& e, const look& l, const font& f)
{
  return cased(l, dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    const float marks[] = {-3000, -2000, -1000, -500, 0, 500, 1000, 2000, 3000};
    // The ticks at 500 up and down carry no label.
    const char* const labels[] = {"3", "2", "1", "", "0", "", "1", "2", "3"};
    scale_marks(c, f, l, o, r, cabin_vvi_law, marks, 9, labels);
    c.text(f, "UP", polar(o, -30.0f, r * 0.35f), r * 0.12f, l.dim());
    c.text(f, "DN", polar(o, -150.0f, r * 0.35f), r * 0.12f, l.dim());
    c.text(f, "CABIN", {o.x + r * 0.42f, o.y - r * 0.08f}, r * 0.1f, l.dim());
    c.text(f, "CLIMB", {o.x + r * 0.42f, o.y + r * 0.08f}, r * 0.1f, l.dim());
    c.text(f, "x1000 FPM", {o.x + r * 0.42f, o.y + r * 0.24f}, r * 0.08f, l.dim());
  }));
}

// Nearly 10 degrees per thousand feet, with an exponent that shrinks with height: 10 gives about
// 115 degrees and 30 about 280. Zero and below return 0, as a negative base with a fractional
// power would give no number.
float combo_law(float kft)
{
  const float e = 1.1f - 0.004f * kft;
  return kft > 0.0f ? 10.0f * std::pow(kft, e) : 0.0f;
}

canvas combo_face(const instrument_image& e, const look& l, const font& f)
{
  return cased(l, dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    for (int k = 0; k <= 30; ++k)
      c.tick(o, combo_law(static_cast<float>(k)), r * (k % 5 == 0 ? 0.8f : 0.9f), r * 0.98f, r * 0.04f, l.mark());
    // Labels use the same law as the ticks, so they stay beside the long ones even though the
    // spacing is uneven.
    for (int k = 0; k <= 30; k += 5)
      c.text(f, std::to_string(k), polar(o, combo_law(static_cast<float>(k)), r * 0.66f), r * 0.14f, l.mark());
    c.text(f, e.title, {o.x - r * 0.32f, o.y - r * 0.42f}, r * 0.1f, l.dim());
    c.text(f, "x1000 FT", {o.x - r * 0.32f, o.y - r * 0.26f}, r * 0.09f, l.dim());
  }));
}

// Needle strips: frame 0 the long pointer, frame 1 the short one (or the
// selected-altitude pointer in orange).
canvas dial_needles(const instrument_image& e, const look& l, int frames, bool second_orange)
{
  // All needle sizes are shares of this radius, so they grow with the instrument's width.
  const float r = static_cast<float>(e.width) * 0.44f;
  const colour white = l.lit ? l.mark() : needle_white;
  return strip(frames, e.width, [&](canvas& c, point o, int k) {
    if (k == 0) {
      needle(c, o, r * 0.88f, r * 0.07f, white);
    } else if (second_orange) {
      c.polygon({{o.x - r * 0.06f, o.y - r * 0.7f}, {o.x + r * 0.06f, o.y - r * 0.7f}, {o.x, o.y - r * 0.95f}},
                selected_orange);
      // The stem runs to 0.72 of the radius, just past the arrowhead's base at 0.7, so no gap
      // shows between them.
      c.line(o, {o.x, o.y - r * 0.72f}, r * 0.04f, selected_orange);
    } else {
      needle(c, o, r * 0.55f, r * 0.13f, white);
    }
  });
}

canvas hub_bezel(const instrument_image& e)
{
  canvas c = bezel(e.width, e.height);
  // The small disc covers the centre, where the needles turn.
  c.disc(centre_of(c), static_cast<float>(e.width) * 0.05f, rgb(0x303030));
  return c;
}

// ---- the lightning detector ----

canvas storm_screen(const instrument_image& e, const font& f)
{
  canvas c = dark_case(e.width, e.height);
  c.text(f, e.title, unit(c, 0.0f, -47.5f), 4.0f, day.dim());
  return c;
}

// Laid over the dots: range rings at 25 and 50 km, the aircraft and the
// heading mark.
canvas storm_cover(const instrument_image& e, const font& f)
{
  canvas c = bezel(e.width, e.height);
  const point o = centre_of(c);
  const colour ring = rgb(0x40a0a0, 0.7f);
  // The rings are centred on radii 22 and 44, so 22 pixels stand for 25 km. A change of scale must
  // move both rings and the label.
  c.ring(o, 21.5f, 22.5f, ring);
  c.ring(o, 43.5f, 44.5f, ring);
  for (int a = 0; a < 360; a += 30) c.tick(o, static_cast<float>(a), 40.0f, 44.0f, 1.0f, ring);
  c.text(f, "25", polar(o, 45.0f, 27.0f), 4.0f, ring);
  // An arrowhead with a notched tail, its nose 5 pixels above the centre.
  c.polygon({{o.x, o.y - 5.0f}, {o.x + 4.0f, o.y + 3.0f}, {o.x, o.y + 1.5f}, {o.x - 4.0f, o.y + 3.0f}}, needle_white);
  c.polygon({{o.x, o.y - 46.0f}, {o.x + 2.5f, o.y - 41.0f}, {o.x - 2.5f, o.y - 41.0f}}, needle_white);
  return c;
}

// A plus sign of 5 by 5 pixels with arms one pixel wide that cross in the middle pixel; the
// corners are not drawn.
canvas strike_dot()
{
  canvas c(5, 5);
  c.rect(2, 0, 3, 5, strike_green);
  c.rect(0, 2, 5, 3, strike_green);
  return c;
}

// ---- thruster buttons and the weapon console ----

canvas thruster_plate(const instrument_image& e)
{
  canvas c(e.width, e.height);
  c.rounded_rect(0, 0, static_cast<float>(e.width), static_cast<float>(e.height), 4.0f, case_colour);
  // The ring starts at radius 12, just outside the 11.5 of the button frames.
  c.ring(centre_of(c), 12.0f, 13.5f, case_rim);
  return c;
}

// Up (frame 0) and pushed in (frame 1), with the thrust direction.
canvas thruster_frames(const instrument_image& e, const font& f)
{
  // The pushed frame is darker and its title sits half a pixel lower, which makes the button seem
  // to sink.
  return strip(2, 24, [&](canvas& c, point o, int k) {
    c.disc(o, 11.5f, k == 0 ? rgb(0xd8d8d0) : rgb(0x8a8a84));
    c.ring(o, 10.0f, 11.5f, k == 0 ? rgb(0xf4f4f0) : rgb(0x5a5a56));
    c.text(f, e.title, {o.x, o.y + (k == 0 ? 0.0f : 0.5f)}, 6.0f, black);
  });
}

canvas console_plate(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  c.rounded_rect(0, 0, static_cast<float>(e.width), static_cast<float>(e.height), 4.0f, case_colour);
  // y points up here, so a is the top left corner and b the bottom right of a screen 242 by 82
  // with a rim of one pixel.
  const point a = unit(c, -121.0f, 41.0f), b = unit(c, 121.0f, -41.0f);
  c.rect(a.x, a.y, b.x, b.y, case_rim);
  c.rect(a.x + 1, a.y + 1, b.x - 1, b.y - 1, rgb(0x0a1a0a));
  c.text(f, e.title, unit(c, 0.0f, -46.0f), 4.0f, day.dim());
  return c;
}

}  // namespace

// Returns no picture for a kind that is not handled here. Within a kind, a layer that is not
// tested for falls through to the last return.
std::optional<canvas> cabin_systems_picture(const instrument_image& e, int layer, bool lit, const font& f)
{
  const std::string type = e.type;
  const look l{lit};
  switch (e.kind) {
    case art_kind::square_gauge:
      if (layer == -1) return square_face(e, l, f);
      if (layer == 1) return square_needle(e, l);
      return square_cover(e, f);
    case art_kind::cabin_selector:
      if (layer == -1) return selector_plate(e, f);
      if (layer == 0) return drum_strip(f);
      return drum_covers();
    case art_kind::cabin_dial:
      if (type == "press_cabin_vvi_set") return layer == -1 ? rate_face(e, l, f) : dial_needles(e, l, 1, false);
      if (type == "press_combo") return layer == -1 ? combo_face(e, l, f) : dial_needles(e, l, 2, true);
      // This test must stay below the two types above: they return before it, so their layer 2 is
      // a needle strip and not the hub bezel.
      if (layer == 2) return hub_bezel(e);
      if (type == "press_cabin_vvi") return layer == -1 ? cabin_vvi_face(e, l, f) : dial_needles(e, l, 1, false);
      // Any other cabin dial type is drawn as the cabin altimeter with two white pointers.
      return layer == -1 ? cabin_alt_face(e, l, f) : dial_needles(e, l, 2, false);
    case art_kind::stormscope:
      if (layer == -1) return storm_screen(e, f);
      if (layer == 0) return strike_dot();
      return storm_cover(e, f);
    case art_kind::thruster_button:
      if (layer == -1) return thruster_plate(e);
      return thruster_frames(e, f);
    // The console has a single picture, so the layer is ignored.
    case art_kind::weapon_console: return console_plate(e, f);
    default: return std::nullopt;
  }
}

}  // namespace panel_art
