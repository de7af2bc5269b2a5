#pragma once
// The parts every dial is drawn from: the case, bezel, face, scale, needle
// and frame strip, in a day look and a lit look.
#include <cmath>
#include <string>

#include "canvas.h"

namespace panel_art {

// Day art: white markings on a black face in a dark case. Lit art: the
// same markings glowing, on nothing.
struct look {
  bool lit;
  colour mark() const { return lit ? rgb(0xffd49a) : rgb(0xf2f2ee); }
  colour dim() const { return lit ? rgb(0xffd49a, 0.8f) : rgb(0xc8c8c4); }
  colour face() const { return lit ? rgb(0, 0.0f) : rgb(0x151515); }
};

inline constexpr colour case_colour = rgb(0x2a2c2e);
inline constexpr colour case_rim = rgb(0x4a4d50);
inline constexpr colour screw = rgb(0x6e7174);
inline constexpr colour green_arc = rgb(0x20b040);
inline constexpr colour yellow_arc = rgb(0xf0c020);
inline constexpr colour red_mark = rgb(0xe02020);
inline constexpr colour white_arc = rgb(0xf0f0f0);
inline constexpr colour needle_white = rgb(0xf4f4f0);
inline constexpr colour orange = rgb(0xf08a1c);
inline constexpr colour magenta = rgb(0xe040e0);
inline constexpr colour sky = rgb(0x2f7fd0);
inline constexpr colour ground = rgb(0x7a4a22);

point polar(point c, float angle, float r);
point centre_of(const canvas& c);
// A square instrument case with a rim and four screws; the round face
// opening has radius r.
void instrument_case(canvas& c, float r);
float face_radius(const canvas& c);
// The case with its face opening filled black: what the panel shows behind
// a card or drum that the instrument draws itself.
canvas dark_case(int w, int h);
// The case with a clear opening, laid over a turning card.
canvas bezel(int w, int h);
// A needle drawn upright from the frame's centre: pointer to length, a
// short tail and a hub.
void needle(canvas& c, point o, float length, float width, colour col, bool hub = true);
// The day background of a dial: the case with its face.
canvas with_case(const canvas& face);

// The label sheet of a dial whose scale is drawn live: 16 cells of 8 by 12
// pixels across and 4 rows, rows counted from the bottom; the top row holds
// the digits, row 0 the decimal point (column 10), the gear-extension
// marker (11) and the labelled tick (15), row 1 the other tick (15).
canvas label_sheet(const look& l, const font& f);

template <class Map>
void scale(canvas& c, const font& f, const look& l, Map angle_of, float from, float to, float minor, float major,
           float label_step, float label_divisor, float r)
{
  const point o = centre_of(c);
  const int steps = static_cast<int>(std::lround((to - from) / minor));
  for (int i = 0; i <= steps; ++i) {
    const float v = from + static_cast<float>(i) * minor;
    const bool big = std::fabs(std::remainder(v - from, major)) < minor * 0.01f;
    c.tick(o, angle_of(v), big ? r * 0.78f : r * 0.87f, r * 0.97f, big ? r * 0.05f : r * 0.03f, l.mark());
  }
  if (label_step <= 0.0f) return;
  const int labels = static_cast<int>(std::floor((to - from) / label_step + 0.001f));
  for (int i = 0; i <= labels; ++i) {
    const float v = from + static_cast<float>(i) * label_step;
    const int shown = static_cast<int>(std::lround(std::fabs(v) / label_divisor));
    c.text(f, std::to_string(shown), polar(o, angle_of(v), r * 0.6f), r * 0.16f, l.mark());
  }
}

// A needle drawn upright from the frame's centre: pointer to length, a
// short tail and a hub.
template <class Draw>
canvas strip(int n, int s, Draw draw)
{
  canvas c(n * s, s);
  for (int k = 0; k < n; ++k)
    draw(c, point{static_cast<float>(k * s) + static_cast<float>(s) / 2.0f, static_cast<float>(s) / 2.0f}, k);
  return c;
}

// The round face of a dial type: its title, then what draw_marks adds.
template <class Marks>
canvas dial_face(int w, int h, const look& l, const font& f, const char* title, Marks draw_marks)
{
  canvas c(w, h);
  const point o = centre_of(c);
  const float r = face_radius(c);
  c.disc(o, r, l.face());
  draw_marks(c, o, r);
  if (title && *title) c.text(f, title, {o.x, o.y + r * 0.42f}, r * 0.13f, l.dim());
  return c;
}

// The day background of a dial: the case with its face.

}  // namespace panel_art
