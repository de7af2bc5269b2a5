#include "dial_parts.h"

#include <cmath>
#include <string>

namespace panel_art {

namespace {
constexpr float pi = 3.14159265358979f;
}  // namespace

point polar(point c, float angle, float r)
{
  return {c.x + r * std::sin(angle * pi / 180.0f), c.y - r * std::cos(angle * pi / 180.0f)};
}

point centre_of(const canvas& c)
{
  return {static_cast<float>(c.width()) / 2.0f, static_cast<float>(c.height()) / 2.0f};
}

// A square instrument case with a rim and four screws; the round face
// opening has radius r.
void instrument_case(canvas& c, float r)
{
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.rounded_rect(0, 0, w, h, w * 0.08f, case_colour);
  const point o = centre_of(c);
  c.ring(o, r, r + w * 0.035f, case_rim);
  for (const point s : {point{w * 0.1f, h * 0.1f}, point{w * 0.9f, h * 0.1f}, point{w * 0.1f, h * 0.9f},
                        point{w * 0.9f, h * 0.9f}}) {
    c.disc(s, w * 0.035f, screw);
    c.line({s.x - w * 0.025f, s.y}, {s.x + w * 0.025f, s.y}, 1.0f, case_colour);
  }
}

float face_radius(const canvas& c)
{
  return static_cast<float>(c.width()) * 0.44f;
}

// The case with its face opening filled black: what the panel shows behind
// a card or drum that the instrument draws itself.
canvas dark_case(int w, int h)
{
  canvas c(w, h);
  instrument_case(c, face_radius(c));
  c.disc(centre_of(c), face_radius(c), rgb(0x101010));
  return c;
}

// The case with a clear opening, laid over a turning card.
canvas bezel(int w, int h)
{
  canvas c(w, h);
  instrument_case(c, face_radius(c));
  c.clear_disc(centre_of(c), face_radius(c));
  return c;
}

// Ticks and numbers of a round scale: angle_of maps a value to a dial angle.
void needle(canvas& c, point o, float length, float width, colour col, bool hub)
{
  c.polygon({{o.x - width / 2, o.y + length * 0.2f},
             {o.x - width / 2, o.y - length * 0.8f},
             {o.x, o.y - length},
             {o.x + width / 2, o.y - length * 0.8f},
             {o.x + width / 2, o.y + length * 0.2f}},
            col);
  if (hub) c.disc(o, width * 1.1f, rgb(0x303030));
}

// A strip of n square frames of side s, each drawn by draw(canvas, centre, k).
canvas with_case(const canvas& face)
{
  canvas c(face.width(), face.height());
  instrument_case(c, face_radius(c));
  c.paste(face, 0, 0);
  return c;
}

canvas label_sheet(const look& l, const font& f)
{
  constexpr int cw = 8, ch = 12, rows = 4;
  canvas c(16 * cw, rows * ch);
  const colour col = l.mark();
  // Canvas rows run downward, sheet rows upward.
  const auto cell = [&](int column, int row) {
    return point{static_cast<float>(column * cw) + cw / 2.0f, static_cast<float>((rows - 1 - row) * ch) + ch / 2.0f};
  };
  for (int d = 0; d < 10; ++d) c.text(f, std::to_string(d), cell(d, rows - 1), ch * 0.62f, col);
  const point dot = cell(10, 0);
  c.disc({dot.x, dot.y + 3.5f}, 1.2f, col);
  const point gear = cell(11, 0);
  c.polygon({{gear.x - 3, gear.y - 3}, {gear.x + 3, gear.y - 3}, {gear.x, gear.y + 3}}, col);
  const point big = cell(15, 0), small = cell(15, 1);
  c.line({big.x, big.y - ch / 2.0f + 1}, {big.x, big.y + ch / 2.0f - 1}, 1.6f, col);
  c.line({small.x, small.y - ch / 2.0f + 1}, {small.x, small.y}, 1.2f, col);
  return c;
}

}  // namespace panel_art
