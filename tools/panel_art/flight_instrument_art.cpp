/*
 * Paints the faces, moving cards, covers and pointers of the airspeed, attitude, compass,
 * altimeter, turn and vertical speed instruments. A face function hands dial_face() a lambda that
 * adds its marks, given the centre and radius; most pointers and symbols go into strips, where
 * frame k holds one part drawn about the frame's centre, so the k cases fix the order of the
 * frames. Angles are degrees clockwise from twelve o'clock. The look chooses between full colours
 * and the lit version, which mostly draws in the mark colour and leaves out dark backgrounds.
 */
#include "flight_instrument_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace panel_art {

namespace {

// The printed knot scale of the 200-knot trainer dial, in three segments of
// different spread, as the dial's needle turns.
float printed_airspeed_angle(float v)
{
  // Each segment adds its own span to the angle reached so far: 30 degrees up to 40 knots, 176
  // more up to 120 and 114 more up to 200, 320 in all. At 100 knots the second segment is three
  // quarters done, so the result is 30 + 132 = 162 degrees. An exponent other than 1 bends the
  // spacing inside a segment without moving its ends.
  struct segment {
    float to, exponent, degrees_per_knot;
  };
  const segment segments[] = {{40, 1.2f, 0.75f}, {120, 1.0f, 2.2f}, {200, 0.85f, 1.425f}};
  float angle = 0.0f, from = 0.0f;
  for (const segment& s : segments) {
    if (v >= from) {
      // The clamp makes a finished segment count in full and holds speeds above 200 at 320
      // degrees.
      const float f = std::clamp((v - from) / (s.to - from), 0.0f, 1.0f);
      angle += std::pow(f, s.exponent) * (s.to - from) * s.degrees_per_knot;
    }
    from = s.to;
  }
  return std::clamp(angle, 0.0f, 360.0f);
}

// Turns feet per minute into a dial angle, equally far from level for climb and descent. With no
// knee the scale is linear: 1000 on the 2000 dial is 80 degrees from level, so -10 for a climb and
// -170 for a descent. With a knee, the first part is linear and the rest follows the power, and
// the two meet at the knee.
float vsi_angle(float fpm, float full, float knee_value, float knee_angle, float top_angle, float exponent)
{
  const float v = std::fabs(fpm);
  float a = 0.0f;
  // The linear branch must take values up to the knee first: below it the base of pow would be
  // negative, and a fractional power of that is not a number.
  if (knee_value > 0.0f && v <= knee_value) a = knee_angle * v / knee_value;
  else if (knee_value > 0.0f)
    a = knee_angle + (top_angle - knee_angle) * std::pow((v - knee_value) / (full - knee_value), exponent);
  else a = top_angle * v / full;
  // Level flight points to nine o'clock; climbs turn the needle up.
  return fpm >= 0.0f ? a - 90.0f : -90.0f - a;
}

}  // namespace

canvas airspeed_face(const instrument_image& e, const look& l, const font& f, bool printed)
{
  return dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    c.text(f, e.title, {o.x, o.y + (printed ? -r * 0.2f : r * 0.42f)}, r * 0.1f, l.dim());
    if (!printed) {
      // Without the printed scale the face ends here, with a title and a thin ring but no arcs or
      // numbers.
      c.ring(o, r * 0.95f, r * 0.97f, l.dim());
      return;
    }
    // The trainer's arcs: flap range 42-85, normal 49-127, caution to 158,
    // never-exceed line at 158 knots.
    c.arc(o, r * 0.70f, r * 0.76f, printed_airspeed_angle(42), printed_airspeed_angle(85),
          l.lit ? l.mark() : white_arc);
    // This band starts outside the flap arc's 0.76 r, so both stay visible where they overlap,
    // from 49 to 85 knots.
    c.arc(o, r * 0.78f, r * 0.88f, printed_airspeed_angle(49), printed_airspeed_angle(127),
          l.lit ? l.dim() : green_arc);
    c.arc(o, r * 0.78f, r * 0.88f, printed_airspeed_angle(127), printed_airspeed_angle(158),
          l.lit ? l.dim() : yellow_arc);
    c.tick(o, printed_airspeed_angle(158), r * 0.74f, r * 0.97f, r * 0.05f, l.lit ? l.mark() : red_mark);
    for (int v = 40; v <= 200; v += 10) {
      const bool big = v % 20 == 0;
      c.tick(o, printed_airspeed_angle(static_cast<float>(v)), big ? r * 0.76f : r * 0.86f, r * 0.97f,
             r * (big ? 0.05f : 0.03f), l.mark());
      if (big)
        c.text(f, std::to_string(v), polar(o, printed_airspeed_angle(static_cast<float>(v)), r * 0.58f), r * 0.15f,
               l.mark());
    }
  });
}

// Speed needle, the never-exceed pointer (red and white) and the speed bug.
canvas airspeed_needles(int size, const look& l)
{
  const float r = static_cast<float>(size) * 0.44f;
  return strip(3, size, [&](canvas& c, point o, int k) {
    if (k == 0) needle(c, o, r * 0.9f, r * 0.09f, l.lit ? l.mark() : needle_white);
    if (k == 1) {
      // Six blocks of 0.1 r from 0.95 r down to 0.35 r, red at the tip and then alternating; both
      // this pointer and the bug keep their colours when lit.
      for (int i = 0; i < 6; ++i)
        c.rect(o.x - r * 0.03f, o.y - r * (0.95f - 0.1f * static_cast<float>(i)), o.x + r * 0.03f,
               o.y - r * (0.85f - 0.1f * static_cast<float>(i)), i % 2 ? needle_white : red_mark);
    }
    if (k == 2)
      c.polygon({{o.x - r * 0.08f, o.y - r}, {o.x + r * 0.08f, o.y - r}, {o.x, o.y - r * 0.88f}}, orange);
  });
}

// The horizon card: sky over ground with pitch marks every 5 degrees, tall
// enough to move 45 degrees either way.
canvas attitude_card(int size, const font& f)
{
  // Scale of the card: at size 100 this is 1.8 pixels per degree, and code that slides the card
  // needs the same factor.
  const float px_per_degree = static_cast<float>(size) * 0.018f;
  // The extra 0.8 of size is one window height. At size 100 the card is about 242 pixels high, and
  // moved 45 degrees (81 pixels) it still reaches the edge of an 80-pixel window: 121 - 81 = 40.
  const int w = size * 8 / 10, h = static_cast<int>(px_per_degree * 45 * 2) + size * 8 / 10;
  canvas c(w, h);
  const float mid = static_cast<float>(h) / 2.0f, fw = static_cast<float>(w);
  c.rect(0, 0, fw, mid, sky);
  c.rect(0, mid, fw, static_cast<float>(h), ground);
  c.rect(0, mid - 1, fw, mid + 1, needle_white);
  for (int deg = -40; deg <= 40; deg += 5) {
    if (deg == 0) continue;
    const float y = mid - static_cast<float>(deg) * px_per_degree;
    const float half = fw * (deg % 10 == 0 ? 0.16f : 0.08f);
    c.line({fw / 2 - half, y}, {fw / 2 + half, y}, 1.2f, needle_white);
    if (deg % 10 == 0) {
      const std::string n = std::to_string(std::abs(deg));
      c.text(f, n, {fw / 2 - half - fw * 0.07f, y}, fw * 0.06f, needle_white);
      c.text(f, n, {fw / 2 + half + fw * 0.07f, y}, fw * 0.06f, needle_white);
    }
  }
  return c;
}

// Miniature airplane, airplane for the single-cue director, the single-cue
// command bars, the roll and pitch bars of the double-cue director and the
// failure flag.
canvas attitude_symbols(int size, const look& l)
{
  const int s = size * 8 / 10;
  // The parts scale with the full size although the frame is 0.8 of it: the widest reach, 0.6 r,
  // is 0.264 of size and fits the half frame of 0.4.
  const float r = static_cast<float>(size) * 0.44f;
  return strip(6, s, [&](canvas& c, point o, int k) {
    const colour fig = l.lit ? l.mark() : orange;
    switch (k) {
      case 0:
        c.line({o.x - r * 0.6f, o.y}, {o.x - r * 0.2f, o.y}, r * 0.07f, fig);
        c.line({o.x + r * 0.2f, o.y}, {o.x + r * 0.6f, o.y}, r * 0.07f, fig);
        c.line({o.x - r * 0.2f, o.y}, {o.x, o.y + r * 0.12f}, r * 0.07f, fig);
        c.line({o.x, o.y + r * 0.12f}, {o.x + r * 0.2f, o.y}, r * 0.07f, fig);
        c.disc(o, r * 0.05f, fig);
        break;
      case 1:
        c.polygon({{o.x, o.y}, {o.x - r * 0.55f, o.y + r * 0.2f}, {o.x - r * 0.4f, o.y + r * 0.2f}}, fig);
        c.polygon({{o.x, o.y}, {o.x + r * 0.55f, o.y + r * 0.2f}, {o.x + r * 0.4f, o.y + r * 0.2f}}, fig);
        break;
      case 2:
        // The bars lie just above the wedge of frame 1 when both share a centre: at 0.55 r to the
        // side their lower edge is at 0.145 r and the wedge's outer corner at 0.2 r.
        c.polygon({{o.x, o.y - r * 0.02f}, {o.x - r * 0.6f, o.y + r * 0.16f}, {o.x - r * 0.6f, o.y + r * 0.08f}},
                  l.lit ? l.mark() : magenta);
        c.polygon({{o.x, o.y - r * 0.02f}, {o.x + r * 0.6f, o.y + r * 0.16f}, {o.x + r * 0.6f, o.y + r * 0.08f}},
                  l.lit ? l.mark() : magenta);
        break;
      case 3:
        c.line({o.x, o.y - r * 0.6f}, {o.x, o.y + r * 0.6f}, r * 0.05f, l.lit ? l.mark() : magenta);
        break;
      case 4:
        c.line({o.x - r * 0.6f, o.y}, {o.x + r * 0.6f, o.y}, r * 0.05f, l.lit ? l.mark() : magenta);
        break;
      default:
        c.rect(o.x - r * 0.3f, o.y - r * 0.12f, o.x + r * 0.3f, o.y + r * 0.12f, red_mark);
        for (int i = 0; i < 3; ++i)
          c.line({o.x - r * 0.3f + r * 0.2f * static_cast<float>(i), o.y + r * 0.12f},
                 {o.x - r * 0.2f + r * 0.2f * static_cast<float>(i), o.y - r * 0.12f}, r * 0.05f, needle_white);
        break;
    }
  });
}

// The bank scale around the card: marks at 10, 20, 30, 60 and 90 degrees
// and a pointer at the top.
canvas bank_ring(int size, const look& l)
{
  canvas c(size, size);
  const point o = centre_of(c);
  const float r = face_radius(c);
  // Only a ring is filled, which leaves the middle open for the card.
  if (!l.lit) c.ring(o, r * 0.8f, r, rgb(0x1c1c1c));
  for (int a : {-90, -60, -30, -20, -10, 10, 20, 30, 60, 90})
    c.tick(o, static_cast<float>(a), r * 0.82f, r * 0.97f, std::abs(a) % 30 == 0 ? r * 0.05f : r * 0.03f, l.mark());
  c.polygon({polar(o, -4, r * 0.96f), polar(o, 4, r * 0.96f), polar(o, 0, r * 0.82f)}, l.mark());
  return c;
}

// radius_share shrinks the card within its frame, so the same drawing can serve at different
// radii. Lit, the dark disc is left out and just the marks and letters remain.
canvas compass_card(int size, const look& l, const font& f, float radius_share)
{
  canvas c(size, size);
  const point o = centre_of(c);
  const float r = face_radius(c) * radius_share;
  if (!l.lit) c.disc(o, r, rgb(0x181818));
  for (int a = 0; a < 360; a += 5)
    c.tick(o, static_cast<float>(a), a % 10 == 0 ? r * 0.84f : r * 0.9f, r * 0.98f, r * 0.03f, l.mark());
  // Entry i belongs at i * 30 degrees, so the order is fixed: 12 at index 4 stands at 120. Each
  // third entry is a cardinal letter and is drawn larger.
  const char* names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
  for (int i = 0; i < 12; ++i)
    c.text(f, names[i], polar(o, static_cast<float>(i * 30), r * 0.68f), r * (i % 3 == 0 ? 0.17f : 0.13f), l.mark());
  return c;
}

// The cover over a turning card: the case, the lubber line and the fixed
// airplane.
canvas compass_cover(int size, const look& l)
{
  canvas c = l.lit ? canvas(size, size) : bezel(size, size);
  const point o = centre_of(c);
  const float r = face_radius(c);
  const colour fig = l.lit ? l.mark() : orange;
  c.polygon({polar(o, -5, r * 1.02f), polar(o, 5, r * 1.02f), polar(o, 0, r * 0.86f)}, fig);
  c.line({o.x, o.y - r * 0.3f}, {o.x, o.y + r * 0.3f}, r * 0.06f, fig);
  c.line({o.x - r * 0.3f, o.y - r * 0.05f}, {o.x + r * 0.3f, o.y - r * 0.05f}, r * 0.06f, fig);
  c.line({o.x - r * 0.12f, o.y + r * 0.26f}, {o.x + r * 0.12f, o.y + r * 0.26f}, r * 0.05f, fig);
  return c;
}

canvas altimeter_face(const instrument_image& e, const look& l, const font& f)
{
  return dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    // One turn is ten units of 100 feet, 36 degrees each. The scale stops at 9.8 because 10 would
    // fall on 360 degrees, over the 0.
    const auto angle = [](float v) { return v * 36.0f; };
    scale(c, f, l, angle, 0, 9.8f, 0.2f, 1.0f, 1.0f, 1.0f, r);
    // The pressure window at three o'clock.
    if (!l.lit) c.rect(o.x + r * 0.36f, o.y - r * 0.1f, o.x + r * 0.7f, o.y + r * 0.1f, rgb(0x050505));
    c.text(f, "ALT", {o.x, o.y - r * 0.32f}, r * 0.12f, l.dim());
    c.text(f, "100 FT", {o.x, o.y + r * 0.36f}, r * 0.1f, l.dim());
  });
}

// 100-foot, 1000-foot and 10,000-foot needles and an unused fourth frame.
canvas altimeter_needles(int size, const look& l)
{
  const float r = static_cast<float>(size) * 0.44f;
  const colour col = l.lit ? l.mark() : needle_white;
  // The fourth frame matches no case, so nothing is drawn in it, but it still counts in the strip.
  return strip(4, size, [&](canvas& c, point o, int k) {
    if (k == 0) needle(c, o, r * 0.9f, r * 0.08f, col);
    if (k == 1) needle(c, o, r * 0.58f, r * 0.14f, col);
    if (k == 2) {
      c.line(o, {o.x, o.y - r * 0.9f}, r * 0.03f, col);
      c.polygon({{o.x - r * 0.07f, o.y - r * 0.8f}, {o.x + r * 0.07f, o.y - r * 0.8f}, {o.x, o.y - r * 0.98f}}, col);
    }
  });
}

// Two drum tapes of pressure numbers: hectopascals and inches of mercury.
canvas pressure_tapes(int size, const font& f)
{
  const int fw = size / 5, h = size * 4;
  canvas c(2 * fw, h);
  c.rect(0, 0, static_cast<float>(2 * fw), static_cast<float>(h), rgb(0x101010));
  const float row = static_cast<float>(size) * 0.12f;
  for (int i = 0; i * row < static_cast<float>(h); ++i) {
    // Row 0 is at the bottom and values rise upwards. Row 12 reads 1010 and 29.2: the columns step
    // by 5 hectopascals and 0.1 inch on their own, so two numbers side by side are not the same
    // pressure.
    const float y = static_cast<float>(h) - (static_cast<float>(i) + 0.5f) * row;
    c.text(f, std::to_string(950 + i * 5), {static_cast<float>(fw) / 2, y}, row * 0.45f, needle_white);
    char inches[8];
    std::snprintf(inches, sizeof inches, "%.1f", 28.0 + 0.1 * i);
    c.text(f, inches, {static_cast<float>(fw) * 1.5f, y}, row * 0.45f, needle_white);
  }
  return c;
}

// Frames laid over the drum windows.
canvas window_covers(int size, int frames)
{
  const int fw = size / 5, fh = size / 5;
  canvas c(frames * fw, fh);
  for (int k = 0; k < frames; ++k) {
    const float x0 = static_cast<float>(k * fw);
    // The order counts: the frame is filled whole, then the opening is cut out of it, and the red
    // index is drawn last because it reaches 2 pixels into the opening and would be cut away with
    // it.
    c.rect(x0, 0, x0 + static_cast<float>(fw), static_cast<float>(fh), case_rim);
    c.clear_rect(x0 + 2, 3, x0 + static_cast<float>(fw) - 2, static_cast<float>(fh) - 3);
    c.line({x0 + 1, static_cast<float>(fh) / 2}, {x0 + 4, static_cast<float>(fh) / 2}, 1.0f, red_mark);
  }
  return c;
}

canvas turn_face(const instrument_image& e, const look& l, const font& f)
{
  return dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    for (float a : {-90.0f, -70.0f, 70.0f, 90.0f}) c.tick(o, a, r * 0.74f, r * 0.95f, r * 0.06f, l.mark());
    c.text(f, "L", polar(o, -110, r * 0.7f), r * 0.16f, l.mark());
    c.text(f, "R", polar(o, 110, r * 0.7f), r * 0.16f, l.mark());
    c.text(f, "2 MIN", {o.x, o.y + r * 0.72f}, r * 0.11f, l.dim());
    c.text(f, "TURN COORDINATOR", {o.x, o.y - r * 0.55f}, r * 0.09f, l.dim());
    c.text(f, "D.C. ELEC", {o.x, o.y - r * 0.38f}, r * 0.08f, l.dim());
  });
}

canvas turn_symbols(int size, const look& l)
{
  const float r = static_cast<float>(size) * 0.44f;
  return strip(2, size, [&](canvas& c, point o, int k) {
    const colour col = l.lit ? l.mark() : needle_white;
    // The airplane lies a quarter turn anticlockwise: the panel turns it
    // by the turn rate plus 90 degrees, so wings level is no turn.
    if (k == 0) {
      // Turned 90 degrees clockwise, the vertical line becomes level wings, the left stub points
      // up and the short bar on the right comes to lie below the body.
      c.line({o.x, o.y - r * 0.7f}, {o.x, o.y + r * 0.7f}, r * 0.07f, col);
      c.line({o.x - r * 0.08f, o.y}, {o.x - r * 0.22f, o.y}, r * 0.06f, col);
      c.disc(o, r * 0.11f, col);
      c.line({o.x + r * 0.22f, o.y - r * 0.15f}, {o.x + r * 0.22f, o.y + r * 0.15f}, r * 0.05f, col);
    } else {
      // The ball is placed on its arc by the panel, so it sits at the frame's centre.
      c.disc(o, r * 0.08f, l.lit ? l.mark() : rgb(0x0a0a0a));
    }
  });
}

// The inclinometer tube over the ball.
canvas turn_cover(int size, const look& l)
{
  canvas c = l.lit ? canvas(size, size) : bezel(size, size);
  const point o = centre_of(c);
  const float r = face_radius(c);
  // The two lines leave a gap of 0.16 r, twice the 0.08 r radius of the ball in turn_symbols(), so
  // a change to one calls for a change to the other.
  c.line({o.x - r * 0.4f, o.y + r * 0.42f}, {o.x + r * 0.4f, o.y + r * 0.42f}, 1.0f, rgb(0x9ab0b0, 0.8f));
  c.line({o.x - r * 0.4f, o.y + r * 0.58f}, {o.x + r * 0.4f, o.y + r * 0.58f}, 1.0f, rgb(0x9ab0b0, 0.8f));
  for (float x : {-0.11f, 0.11f}) c.line({o.x + r * x, o.y + r * 0.4f}, {o.x + r * x, o.y + r * 0.6f}, 1.2f, l.mark());
  return c;
}

canvas hsi_symbols(int size, const look& l, const font& f)
{
  const float r = static_cast<float>(size) * 0.44f;
  const int s = size;
  // Laid out by hand instead of through strip(), because the first symbol is two frames wide.
  canvas c(12 * s, s);
  const colour col = l.lit ? l.mark() : rgb(0xf0e040);
  // The course arrow spans the first two frames.
  {
    // The centre is on the border between frames 0 and 1, so the two frames must be shown
    // together. The arrow leaves its middle open from -0.55 r to 0.55 r, room for the 1.0 r long
    // bar of frame 2.
    const point o{static_cast<float>(s), static_cast<float>(s) / 2};
    c.line({o.x, o.y - r * 0.55f}, {o.x, o.y - r * 0.8f}, r * 0.06f, col);
    c.polygon({{o.x - r * 0.1f, o.y - r * 0.75f}, {o.x + r * 0.1f, o.y - r * 0.75f}, {o.x, o.y - r * 0.92f}}, col);
    c.line({o.x, o.y + r * 0.55f}, {o.x, o.y + r * 0.85f}, r * 0.06f, col);
  }
  for (int k = 2; k < 12; ++k) {
    const point o{static_cast<float>(k * s) + static_cast<float>(s) / 2, static_cast<float>(s) / 2};
    switch (k) {
      case 2: c.line({o.x, o.y - r * 0.5f}, {o.x, o.y + r * 0.5f}, r * 0.06f, col); break;
      case 3: c.polygon({{o.x - r * 0.1f, o.y - r * 0.2f}, {o.x + r * 0.1f, o.y - r * 0.2f}, {o.x, o.y - r * 0.35f}}, needle_white); break;
      case 4: c.polygon({{o.x - r * 0.1f, o.y + r * 0.2f}, {o.x + r * 0.1f, o.y + r * 0.2f}, {o.x, o.y + r * 0.35f}}, needle_white); break;
      case 5:
        c.rect(o.x - r * 0.12f, o.y - r, o.x - r * 0.04f, o.y - r * 0.88f, orange);
        c.rect(o.x + r * 0.04f, o.y - r, o.x + r * 0.12f, o.y - r * 0.88f, orange);
        break;
      case 6: c.text(f, "NAV1", o, r * 0.14f, l.lit ? l.mark() : rgb(0x30e040)); break;
      case 7: c.text(f, "NAV2", o, r * 0.14f, l.lit ? l.mark() : rgb(0x30e040)); break;
      case 8: c.polygon({{o.x - r * 0.08f, o.y}, {o.x + r * 0.08f, o.y - r * 0.08f}, {o.x + r * 0.08f, o.y + r * 0.08f}}, col); break;
      case 9: c.rect(o.x - r * 0.1f, o.y - r * 0.15f, o.x + r * 0.1f, o.y + r * 0.15f, red_mark); c.text(f, "GS", o, r * 0.1f, needle_white); break;
      case 10: c.rect(o.x - r * 0.2f, o.y - r * 0.08f, o.x + r * 0.2f, o.y + r * 0.08f, red_mark); c.text(f, "NAV", o, r * 0.1f, needle_white); break;
      default: c.rect(o.x - r * 0.2f, o.y - r * 0.08f, o.x + r * 0.2f, o.y + r * 0.08f, red_mark); c.text(f, "HDG", o, r * 0.1f, needle_white); break;
    }
  }
  return c;
}

canvas vsi_face(const instrument_image& e, const look& l, const font& f)
{
  const bool big = e.kind == art_kind::vertical_speed_6k;
  return dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    // The marks take their places from this mapping. On the 6000 dial 1000 is at -30 degrees, 2000
    // at about 9 and 6000 at 80; on the 2000 dial the climb end is at 70.
    const auto angle = [&](float v) {
      return big ? vsi_angle(v, 6000, 1000, 60, 170, 0.65f) : vsi_angle(v, 2000, 0, 0, 160, 1.0f);
    };
    if (big) {
      scale(c, f, l, angle, -1000, 1000, 100, 500, 1000, 1000, r);
      // Beyond the knee the marks are 2000 apart and set one by one, at angles that are no longer
      // even: 2000 to 4000 takes about 40 degrees, 4000 to 6000 about 31.
      for (float v : {2000.0f, 4000.0f, 6000.0f, -2000.0f, -4000.0f, -6000.0f}) {
        c.tick(o, angle(v), r * 0.78f, r * 0.97f, r * 0.05f, l.mark());
        c.text(f, std::to_string(static_cast<int>(std::fabs(v) / 1000)), polar(o, angle(v), r * 0.6f), r * 0.16f,
               l.mark());
      }
      c.text(f, "x1000 FT/MIN", {o.x + r * 0.12f, o.y}, r * 0.08f, l.dim());
    } else {
      scale(c, f, l, angle, -2000, 2000, 100, 500, 500, 100, r);
      c.text(f, "100 FT/MIN", {o.x + r * 0.15f, o.y}, r * 0.09f, l.dim());
    }
    c.text(f, "UP", {o.x - r * 0.12f, o.y - r * 0.3f}, r * 0.1f, l.dim());
    c.text(f, "DN", {o.x - r * 0.12f, o.y + r * 0.3f}, r * 0.1f, l.dim());
  });
}

// Needle, centre cap and autopilot bug.
canvas vsi_needles(int size, const look& l)
{
  const float r = static_cast<float>(size) * 0.44f;
  // The cap and the bug keep their colours when lit; just the needle changes.
  return strip(3, size, [&](canvas& c, point o, int k) {
    if (k == 0) needle(c, o, r * 0.9f, r * 0.08f, l.lit ? l.mark() : needle_white, false);
    if (k == 1) c.disc(o, r * 0.1f, rgb(0x303030));
    if (k == 2) c.polygon({{o.x - r * 0.07f, o.y - r}, {o.x + r * 0.07f, o.y - r}, {o.x, o.y - r * 0.88f}}, orange);
  });
}

}  // namespace panel_art
