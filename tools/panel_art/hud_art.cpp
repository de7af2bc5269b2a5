#include "hud_art.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "system_instrument_art.h"

namespace panel_art {

namespace {

constexpr colour hud_green = rgb(0x50ff70);
constexpr int rung_w = 220, rung_h = 24;  // a rung as the pilot sees it
constexpr int symbol_px = 40;

// The picture turned a quarter counter-clockwise.
canvas quarter_left(const canvas& c)
{
  canvas out(c.height(), c.width());
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const colour p = c.at(x, y);
      if (p.a > 0.0f) out.blend(y, c.width() - 1 - x, p, 1.0f);
    }
  return out;
}

// The rung for pitch p: a solid horizon, solid bars with their ends
// turned down towards the horizon above it, dashed bars with ends turned
// up below it.
canvas rung(int p, const font& f)
{
  canvas c(rung_w, rung_h);
  const float y = rung_h / 2.0f, cx = rung_w / 2.0f;
  if (p == 0) {
    c.line({0, y}, {static_cast<float>(rung_w), y}, 1.6f, hud_green);
    return c;
  }
  const float gap = 18, len = p % 10 == 0 ? 52 : 34, end = p > 0 ? 5.0f : -5.0f;
  for (const float side : {-1.0f, 1.0f}) {
    const float a = cx + side * gap, b = cx + side * (gap + len);
    if (p > 0) {
      c.line({a, y}, {b, y}, 1.4f, hud_green);
    } else {
      for (float t = 0; t < len; t += 9)
        c.line({a + side * t, y}, {a + side * std::min(t + 5, len), y}, 1.4f, hud_green);
    }
    c.line({b, y}, {b, y + end}, 1.4f, hud_green);
    if (p % 10 == 0) c.text(f, std::to_string(std::abs(p)), {b + side * 12, y}, 8, hud_green);
  }
  return c;
}

canvas ladder(const font& f)
{
  canvas c(hud_ladder_frames * rung_h, rung_w);
  for (int k = 0; k < hud_ladder_frames; ++k) c.paste(quarter_left(rung(85 - 5 * k, f)), k * rung_h, 0);
  return c;
}

canvas symbol(int k)
{
  canvas c(symbol_px, symbol_px);
  const point o{symbol_px / 2.0f, symbol_px / 2.0f};
  switch (k) {
    case 0:  // boresight: a flat W
      c.line({o.x - 14, o.y}, {o.x - 6, o.y}, 1.4f, hud_green);
      c.line({o.x - 6, o.y}, {o.x - 3, o.y + 4}, 1.4f, hud_green);
      c.line({o.x - 3, o.y + 4}, {o.x, o.y}, 1.4f, hud_green);
      c.line({o.x, o.y}, {o.x + 3, o.y + 4}, 1.4f, hud_green);
      c.line({o.x + 3, o.y + 4}, {o.x + 6, o.y}, 1.4f, hud_green);
      c.line({o.x + 6, o.y}, {o.x + 14, o.y}, 1.4f, hud_green);
      return quarter_left(c);
    case 1:  // flight-path marker: a ring with wings and a fin
      c.ring(o, 4, 5.5f, hud_green);
      c.line({o.x - 15, o.y}, {o.x - 5.5f, o.y}, 1.4f, hud_green);
      c.line({o.x + 5.5f, o.y}, {o.x + 15, o.y}, 1.4f, hud_green);
      c.line({o.x, o.y - 5.5f}, {o.x, o.y - 11}, 1.4f, hud_green);
      return quarter_left(c);
    case 3: c.line({o.x, o.y - 16}, {o.x, o.y + 16}, 1.6f, hud_green); return c;
    case 4:
      c.line({o.x - 16, o.y}, {o.x + 16, o.y}, 1.6f, hud_green);
      return quarter_left(c);
    case 5: c.polygon({{o.x, o.y - 6}, {o.x - 5, o.y + 3}, {o.x + 5, o.y + 3}}, hud_green); return c;
    case 6: c.rect(o.x - 5, o.y + 5, o.x + 5, o.y + 8, hud_green); return c;
    case 7:  // stall bracket
      c.line({o.x - 10, o.y}, {o.x + 10, o.y}, 1.4f, hud_green);
      c.line({o.x - 10, o.y}, {o.x - 10, o.y + 6}, 1.4f, hud_green);
      c.line({o.x + 10, o.y}, {o.x + 10, o.y + 6}, 1.4f, hud_green);
      return quarter_left(c);
    case 8:
      c.rect(o.x - 10, o.y - 10, o.x + 10, o.y + 10, hud_green);
      c.clear_rect(o.x - 8.5f, o.y - 8.5f, o.x + 8.5f, o.y + 8.5f);
      return c;
    case 9:
    case 10:
      c.polygon({{o.x, o.y - 12}, {o.x - 7, o.y}, {o.x + 7, o.y}}, hud_green);
      c.line({o.x, o.y}, {o.x, o.y + 10}, 1.6f, hud_green);
      if (k == 10) c.line({o.x - 7, o.y + 10}, {o.x + 7, o.y + 10}, 1.6f, hud_green);
      return c;
    default: return c;
  }
}

canvas symbols()
{
  canvas c(hud_symbol_frames * symbol_px, symbol_px);
  for (int k = 0; k < hud_symbol_frames; ++k) c.paste(symbol(k), k * symbol_px, 0);
  return c;
}

// The ladder's window: corner marks of the field the ladder is clipped to.
canvas window(int w, int h)
{
  canvas c(w, h);
  const float m = 10, l = 1.4f;
  for (const float x : {0.0f, static_cast<float>(w)})
    for (const float y : {0.0f, static_cast<float>(h)}) {
      const float sx = x == 0 ? 1.0f : -1.0f, sy = y == 0 ? 1.0f : -1.0f;
      c.line({x + sx, y + sy}, {x + sx * m, y + sy}, l, hud_green);
      c.line({x + sx, y + sy}, {x + sx, y + sy * m}, l, hud_green);
    }
  return c;
}

canvas tape_window()
{
  canvas c(56, 200);
  c.line({2, 2}, {54, 2}, 1.4f, hud_green);
  c.line({2, 198}, {54, 198}, 1.4f, hud_green);
  return c;
}

}  // namespace

std::optional<canvas> hud_horizon_layer(int layer, const font& f)
{
  switch (layer) {
    case -1: return canvas(8, 8);
    case 0: return ladder(f);
    case 1: return symbols();
    case 2: return window(300, 240);
    default: return std::nullopt;
  }
}

std::optional<canvas> hud_tape_layer(int layer, int rows, const font& f)
{
  switch (layer) {
    case -1: return canvas(8, 8);
    case 2: return tape_window();
    case 3: return digit_strip(rows, f, hud_green);
    default: return std::nullopt;
  }
}

}  // namespace panel_art
