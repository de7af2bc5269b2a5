#include "hud_art.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "glass_display_art.h"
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

// The drums of a tape's readout: one column of 14 cells per drum, the
// bottom cell 9, then 0 to 9, 0, 1, 2 upwards, as the drum primitive rolls
// them. The columns and heights match the tapes' instrument specs.
canvas tape_drums(int drums, const font& f)
{
  canvas c(drums * hud_drum_cell, hud_drum_cells * hud_drum_cell);
  for (int d = 0; d < drums; ++d)
    for (int k = 0; k < hud_drum_cells; ++k) {
      const float y = static_cast<float>((hud_drum_cells - k) * hud_drum_cell) - hud_drum_cell / 2.0f;
      c.text(f, std::to_string((k + 9) % 10), {(static_cast<float>(d) + 0.5f) * hud_drum_cell, y}, 10.0f, hud_green);
    }
  return c;
}

// The tape's marker sheet, one 16-texel frame each; its height is also the
// drum readout's window. Airspeed: 2 the selected-speed bug, 3 the limit
// bar (drawn above the limit), 4 the stall bar (below the stall speed).
// Altitude: 2 the selected-altitude bug, 3 the ground.
canvas tape_markers(bool airspeed)
{
  const int frames = airspeed ? 5 : 6;
  canvas c(frames * hud_marker_px, hud_marker_px);
  const float m = hud_marker_px / 2.0f;
  const auto at = [&](int k) { return static_cast<float>(k * hud_marker_px); };
  // The bug: two short bars either side of the value line.
  c.line({at(2) + 2, m - 3}, {at(2) + 14, m - 3}, 1.6f, hud_green);
  c.line({at(2) + 2, m + 3}, {at(2) + 14, m + 3}, 1.6f, hud_green);
  if (airspeed) {
    for (const int k : {3, 4}) {
      c.line({at(k) + 3, 1}, {at(k) + 3, 15}, 1.6f, hud_green);
      for (float y = 2; y < 15; y += 4) c.line({at(k) + 3, y}, {at(k) + 9, y + 3}, 1.2f, hud_green);
    }
  } else {
    c.line({at(3) + 1, m}, {at(3) + 15, m}, 1.6f, hud_green);
    for (float x = 2; x < 15; x += 4) c.line({at(3) + x, m}, {at(3) + x + 3, m + 5}, 1.2f, hud_green);
  }
  return c;
}

// The tape's fixed window: its top and bottom edges, and the box of the
// drum readout centred at drum_x beside it.
canvas tape_window(float drum_x, int drums, const font& f, bool units_zero)
{
  const float half_box = drums * hud_drum_cell / 2.0f + 3.0f;
  const int w = 2 * static_cast<int>(std::ceil(std::fabs(drum_x) + half_box + 12.0f));
  canvas c(w, 200);
  const float cx = w / 2.0f;
  c.line({cx - 26, 2}, {cx + 26, 2}, 1.4f, hud_green);
  c.line({cx - 26, 198}, {cx + 26, 198}, 1.4f, hud_green);
  // The altitude's drums count tens of feet: its units digit stands fixed
  // inside the box, right of the drums.
  const float units = units_zero ? static_cast<float>(hud_drum_cell) : 0.0f;
  const float x0 = cx + drum_x - half_box, x1 = cx + drum_x + half_box + units, y0 = 100 - 10, y1 = 100 + 10;
  c.line({x0, y0}, {x1, y0}, 1.4f, hud_green);
  c.line({x0, y1}, {x1, y1}, 1.4f, hud_green);
  c.line({x0, y0}, {x0, y1}, 1.4f, hud_green);
  c.line({x1, y0}, {x1, y1}, 1.4f, hud_green);
  if (units_zero) c.text(f, "0", {x1 - 3 - hud_drum_cell / 2.0f, 100}, 10.0f, hud_green);
  return c;
}

constexpr int radar_px = 140, radar_symbol_px = 20, radar_frames = 6;

// The scope: its edge, a half-range ring, and a tick ahead.
canvas radar_scope()
{
  canvas c(radar_px, radar_px);
  const point o{radar_px / 2.0f, radar_px / 2.0f};
  c.ring(o, radar_px / 2.0f - 2.0f, radar_px / 2.0f - 0.6f, hud_green);
  for (int k = 0; k < 24; ++k) {
    const float a = static_cast<float>(k) * 15.0f * 0.017453292f;
    const float r = radar_px / 4.0f;
    c.disc({o.x + r * std::sin(a), o.y - r * std::cos(a)}, 0.8f, hud_green);
  }
  c.line({o.x, 2}, {o.x, 10}, 1.4f, hud_green);
  return c;
}

// Own aircraft: a small plan view; others: a chevron pointing along their
// track; a marked one: the chevron in a box.
canvas radar_symbols()
{
  canvas c(radar_frames * radar_symbol_px, radar_symbol_px);
  const float m = radar_symbol_px / 2.0f;
  const auto chevron = [&](float x0) {
    c.line({x0 + m - 5, m + 5}, {x0 + m, m - 5}, 1.4f, hud_green);
    c.line({x0 + m, m - 5}, {x0 + m + 5, m + 5}, 1.4f, hud_green);
  };
  c.line({m, m - 6}, {m, m + 6}, 1.6f, hud_green);
  c.line({m - 6, m - 1}, {m + 6, m - 1}, 1.6f, hud_green);
  c.line({m - 3, m + 5}, {m + 3, m + 5}, 1.4f, hud_green);
  chevron(3 * radar_symbol_px);
  const float x4 = 4.0f * radar_symbol_px;
  chevron(x4);
  c.rect(x4 + 1, 1, x4 + radar_symbol_px - 1, 2.4f, hud_green);
  c.rect(x4 + 1, radar_symbol_px - 2.4f, x4 + radar_symbol_px - 1, radar_symbol_px - 1, hud_green);
  c.rect(x4 + 1, 1, x4 + 2.4f, radar_symbol_px - 1, hud_green);
  c.rect(x4 + radar_symbol_px - 2.4f, 1, x4 + radar_symbol_px - 1, radar_symbol_px - 1, hud_green);
  return c;
}

canvas hud_font(const font& f)
{
  const colour rows[3] = {hud_green, hud_green, hud_green};
  return glass_font(f, rows, 3);
}

}  // namespace

std::optional<canvas> hud_radar_layer(int layer, const font& f)
{
  switch (layer) {
    case -1: return canvas(8, 8);
    case 0: return radar_scope();
    case 1: return radar_symbols();
    case 3: return hud_font(f);
    default: return std::nullopt;
  }
}

std::optional<canvas> hud_weapons_layer(int layer, const font& f)
{
  switch (layer) {
    case -1: return canvas(8, 8);
    case 0: {
      // A frame round the two lines of the readout.
      canvas c(120, 48);
      c.line({2, 2}, {118, 2}, 1.4f, hud_green);
      c.line({2, 46}, {118, 46}, 1.4f, hud_green);
      c.line({2, 2}, {2, 46}, 1.4f, hud_green);
      c.line({118, 2}, {118, 46}, 1.4f, hud_green);
      return c;
    }
    case 3: return hud_font(f);
    default: return std::nullopt;
  }
}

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

std::optional<canvas> hud_tape_layer(int layer, bool airspeed, const font& f)
{
  // The readouts sit where the HUD draws their drums: the airspeed's four
  // to the right of its tape, the altitude's five to the left.
  const int drums = airspeed ? 4 : 5;
  const float drum_x = airspeed ? 30.0f : -40.0f;
  switch (layer) {
    case -1: return canvas(8, 8);
    case 0: return tape_drums(drums, f);
    case 1: return tape_markers(airspeed);
    case 2: return tape_window(drum_x, drums, f, !airspeed);
    case 3: return digit_strip(airspeed ? 4 : 6, f, hud_green);
    default: return std::nullopt;
  }
}

}  // namespace panel_art
