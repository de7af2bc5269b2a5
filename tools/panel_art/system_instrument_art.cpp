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
constexpr float fuel_pivot_down = 6.0f;
constexpr float fuel_needle_len = 22.0f;

void knob(canvas& c, point o, float r)
{
  c.disc(o, r, rgb(0x141414));
  c.ring(o, r * 0.7f, r, rgb(0x3a3a3a));
  c.disc(o, r * 0.45f, rgb(0x2a2a2a));
}

}  // namespace

canvas engine_face(const instrument_image& e, const look& l, const font& f)
{
  return dial_face(e.width, e.height, l, f, "", [&](canvas& c, point o, float r) {
    if (e.kind == art_kind::fuel_twin) {
      // Each side's needle turns about its own pivot near the rim, from
      // empty low to full high, so the two scales are arcs about the pivots.
      for (int side = -1; side <= 1; side += 2) {
        const point p{o.x + static_cast<float>(side) * fuel_pivot_x, o.y + fuel_pivot_down};
        const float sign = -static_cast<float>(side);  // the left scale faces right
        for (int i = 0; i <= 4; ++i) {
          const float a = sign * (45.0f + 22.5f * static_cast<float>(i));
          c.tick(p, a, fuel_needle_len * 0.82f, fuel_needle_len * 1.08f, r * 0.04f, l.mark());
        }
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
      // Two half-scales, one each side.
      for (int side = -1; side <= 1; side += 2) {
        const float a0 = side < 0 ? -135.0f : 45.0f;
        for (int i = 0; i <= 4; ++i) c.tick(o, a0 + 22.5f * static_cast<float>(i), r * 0.78f, r * 0.97f, r * 0.04f, l.mark());
        if (!l.lit) c.arc(o, r * 0.86f, r * 0.96f, side < 0 ? -112.5f : 67.5f, side < 0 ? -67.5f : 112.5f, green_arc);
        c.text(f, side < 0 ? "H" : "0", polar(o, side < 0 ? -135 : 45, r * 0.58f), r * 0.14f, l.mark());
        c.text(f, side < 0 ? "C" : "P", polar(o, side < 0 ? -45 : 135, r * 0.58f), r * 0.14f, l.mark());
      }
      c.text(f, "TEMP", {o.x - r * 0.42f, o.y}, r * 0.11f, l.dim());
      c.text(f, "PRESS", {o.x + r * 0.42f, o.y}, r * 0.11f, l.dim());
      c.text(f, e.title, {o.x, o.y - r * 0.45f}, r * 0.13f, l.dim());
      return;
    }
    if (e.kind == art_kind::rotor_engine_rpm) {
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
    // The scale of a single engine gauge is drawn live from the engine's
    // limits; the face carries only the ring and its name.
    c.ring(o, r * 0.95f, r * 0.97f, l.dim());
    c.text(f, e.title, {o.x, o.y + r * 0.45f}, r * 0.14f, l.dim());
  });
}

canvas engine_needles(const instrument_image& e, const look& l, const font& f)
{
  const int n = e.kind == art_kind::engine_round || e.kind == art_kind::flap_indicator ? 1 : 2;
  const float r = static_cast<float>(e.width) * 0.44f;
  return strip(n, e.width, [&](canvas& c, point o, int k) {
    const colour col = l.lit ? l.mark() : needle_white;
    if (e.kind == art_kind::rotor_engine_rpm) {
      needle(c, o, r * (k == 0 ? 0.92f : 0.75f), r * 0.09f, col);
      c.text(f, k == 0 ? "R" : "E", {o.x, o.y - r * (k == 0 ? 0.6f : 0.45f)}, r * 0.1f, rgb(0x101010));
      return;
    }
    if (e.kind == art_kind::fuel_twin) {
      c.line(o, {o.x, o.y - fuel_needle_len}, r * 0.07f, col);
      c.disc(o, r * 0.08f, rgb(0x303030));
      return;
    }
    if (n == 2) {
      // The two half-scale needles pivot off-centre toward their scales.
      c.line(o, {o.x, o.y - r * 0.8f}, r * 0.07f, col);
      c.disc(o, r * 0.07f, rgb(0x303030));
      return;
    }
    needle(c, o, r * 0.88f, r * 0.1f, col);
  });
}

canvas nav_com_head(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  radio_box(c, "", f);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  for (int side = 0; side < 2; ++side) {
    const float x0 = side == 0 ? w * 0.06f : w * 0.53f;
    c.rect(x0, h * 0.14f, x0 + w * 0.41f, h * 0.5f, rgb(0x050806));
    c.text(f, side == 0 ? "COM" : "NAV", {x0 + w * 0.2f, h * 0.6f}, h * 0.09f, rgb(0xb0b4b8));
    knob(c, {x0 + w * 0.33f, h * 0.8f}, h * 0.14f);
    c.rect(x0 + w * 0.03f, h * 0.72f, x0 + w * 0.13f, h * 0.86f, rgb(0x3a3c3e));
  }
  return c;
}

// The digits 0 to 9 side by side, one such row per row asked for.
canvas digit_strip(int cell_w, int cell_h, int rows, const font& f, colour col)
{
  canvas c(cell_w * 10, cell_h * rows);
  for (int row = 0; row < rows; ++row)
    for (int d = 0; d < 10; ++d)
      c.text(f, std::to_string(d),
             {static_cast<float>(d * cell_w) + static_cast<float>(cell_w) / 2,
              static_cast<float>(row * cell_h) + static_cast<float>(cell_h) / 2},
             static_cast<float>(cell_h) * 0.7f, col);
  return c;
}

canvas transponder_head(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  radio_box(c, "", f);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.rect(w * 0.3f, h * 0.14f, w * 0.7f, h * 0.5f, rgb(0x050806));
  c.text(f, "XPDR", {w * 0.1f, h * 0.16f}, h * 0.1f, rgb(0xb0b4b8));
  for (int i = 0; i < 4; ++i) knob(c, {w * (0.36f + 0.093f * static_cast<float>(i)), h * 0.75f}, h * 0.12f);
  c.text(f, "IDT", {w * 0.85f, h * 0.3f}, h * 0.11f, rgb(0xb0b4b8));
  return c;
}

// The mode knob at OFF, SBY, ON, ALT and TST.
canvas transponder_modes(int size, const font& f)
{
  const char* names[] = {"OFF", "SBY", "ON", "ALT", "TST"};
  return strip(5, size, [&](canvas& c, point o, int k) {
    const float r = static_cast<float>(size) * 0.3f;
    knob(c, o, r);
    const float a = -60.0f + 30.0f * static_cast<float>(k);
    c.tick(o, a, 0, r * 0.95f, 2.0f, needle_white);
    c.text(f, names[k], {o.x, o.y + r * 1.35f}, r * 0.35f, needle_white);
  });
}

canvas switch_plate(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.text(f, e.title, {w / 2, h * 0.12f}, h * 0.11f, rgb(0xf0f0ea));
  c.rounded_rect(w * 0.28f, h * 0.3f, w * 0.72f, h * 0.92f, 3, rgb(0x101010));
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
