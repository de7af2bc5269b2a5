#include "glass_pfd_art.h"

#include <cmath>
#include <string>

#include "dial_parts.h"

namespace panel_art {

namespace {

constexpr float U = static_cast<float>(pfd_face_width) / 314.0f;
constexpr int sheet_frames = 32;
// Every symbol turns about its frame's centre, so a frame reaches 32 pixels
// (45 units) from it; the sheet stays within the largest picture, 2048 wide.
constexpr int frame_px = 64;
constexpr int font_cells = 53, font_rows = 6, cell_w = 4, cell_h = 6;
constexpr colour white = rgb(0xf4f4f4), cyan = rgb(0x30e0f0), green = rgb(0x40e060), grey = rgb(0x9a9a9a);
constexpr colour screen = rgb(0x050608);

// The instrument's point (x, y) in units from its centre, in bezel pixels.
point at(float x, float y) { return {pfd_width / 2.0f + x, pfd_height / 2.0f - y}; }

canvas bezel(const font& f)
{
  canvas c(pfd_width, pfd_height);
  c.rounded_rect(0, 0, pfd_width, pfd_height, 10, case_colour);
  c.rect(at(-157 * U, 0).x, at(0, 116 * U).y, at(157 * U, 0).x, at(0, -125 * U).y, screen);
  constexpr float keys[4] = {-17, -43, -69, -95};
  for (const float side : {-1.0f, 1.0f})
    for (const float y : keys) {
      const point k = at(side * 180 * U, y * U);
      c.rounded_rect(k.x - 6, k.y - 5, k.x + 6, k.y + 5, 2, case_rim);
    }
  for (const float side : {-1.0f, 1.0f}) {
    c.disc(at(side * 140 * U, -142 * U), 11, case_rim);
    c.disc(at(side * 140 * U, -142 * U), 8, rgb(0x202224));
  }
  c.disc(at(180 * U, 112 * U), 7, case_rim);
  c.text(f, "BRT", at(180 * U, 100 * U), 5, grey);
  // The vertical-speed scale: linear to 1000 ft/min, then 40 % of that.
  const point pivot = at(190 * U, 56 * U);
  for (int v = -2000; v <= 2000; v += 500) {
    const float fv = static_cast<float>(v);
    const float a = std::abs(v) <= 1000 ? 0.0252f * fv
                                        : (v > 0 ? 25.2f + 0.01008f * (fv - 1000) : -25.2f + 0.01008f * (fv + 1000));
    c.tick(pivot, 270 + a, 46 * U, (v % 1000 == 0 ? 53 : 50) * U, 1.2f, white);
    if (v != 0 && v % 1000 == 0) c.text(f, std::to_string(std::abs(v) / 1000), polar(pivot, 270 + a, 58 * U), 6, white);
  }
  return c;
}

// Sky over ground with pitch marks every 5 degrees, 2 units a degree.
canvas attitude_picture(const font& f)
{
  const int w = 420, h = 420;
  canvas c(w, h);
  c.rect(0, 0, w, h / 2.0f, sky);
  c.rect(0, h / 2.0f, w, h, ground);
  c.line({0, h / 2.0f}, {static_cast<float>(w), h / 2.0f}, 1.5f, white);
  for (int p = -60; p <= 60; p += 5) {
    if (p == 0) continue;
    const float y = h / 2.0f - 2 * U * p, half = (p % 10 == 0 ? 22 : 11) * U;
    c.line({w / 2.0f - half, y}, {w / 2.0f + half, y}, 1.0f, white);
    if (p % 10 == 0) {
      c.text(f, std::to_string(std::abs(p)), {w / 2.0f - half - 8, y}, 6, white);
      c.text(f, std::to_string(std::abs(p)), {w / 2.0f + half + 8, y}, 6, white);
    }
  }
  return c;
}

// Frame k's centre on the sheet and a point r units straight up from it.
point centre(int k) { return {k * frame_px + frame_px / 2.0f, frame_px / 2.0f}; }
point up(int k, float r) { return {centre(k).x, centre(k).y - r * U}; }

void upward_tick(canvas& c, int k, float r0, float r1, float width, colour col)
{
  c.line(up(k, r0), up(k, r1), width, col);
}

void triangle(canvas& c, point tip, float w, float h, colour col)
{
  c.polygon({tip, {tip.x - w / 2, tip.y + h}, {tip.x + w / 2, tip.y + h}}, col);
}

canvas symbol_sheet()
{
  canvas c(sheet_frames * frame_px, frame_px);
  constexpr float roll_r = 38;
  upward_tick(c, 0, roll_r, roll_r + 4, 1.0f, white);       // 10 and 20 degree marks
  upward_tick(c, 1, roll_r, roll_r + 7, 1.4f, white);       // 30 and 60
  triangle(c, up(2, roll_r), 6, 5, white);                  // 0 and 45
  triangle(c, up(3, roll_r - 1), 7, -6, rgb(0xf0d020));     // roll pointer, tip up to the scale
  c.rect(up(4, roll_r - 9).x - 4, up(4, roll_r - 9).y, up(4, roll_r - 9).x + 4, up(4, roll_r - 9).y + 3, white);
  for (int d : {-2, -1, 1, 2}) c.ring({centre(5).x, centre(5).y - d * 11.5f * U}, 1.2f, 2.2f, white);  // dots
  c.polygon({{centre(6).x, centre(6).y - 5}, {centre(6).x + 4, centre(6).y}, {centre(6).x, centre(6).y + 5},
             {centre(6).x - 4, centre(6).y}},
            magenta);
  c.line({centre(7).x - 4, centre(7).y - 4}, {centre(7).x + 4, centre(7).y + 4}, 1.2f, rgb(0xe03030));
  c.line({centre(7).x - 4, centre(7).y + 4}, {centre(7).x + 4, centre(7).y - 4}, 1.2f, rgb(0xe03030));
  upward_tick(c, 8, 0, 42, 1.6f, white);                    // vertical-speed needle
  c.rect(up(9, 44).x - 3, up(9, 44).y - 2, up(9, 44).x + 3, up(9, 44).y + 2, cyan);
  c.rect(up(10, 44).x - 4, up(10, 44).y - 3, up(10, 44).x + 4, up(10, 44).y + 3, cyan);
  upward_tick(c, 11, -6, 6, 1.2f, white);                   // wind arrow
  triangle(c, up(11, 8), 5, 4, white);
  upward_tick(c, 12, 40, 43, 1.0f, white);                  // rose: 5 and 10 degrees
  upward_tick(c, 13, 37, 43, 1.2f, white);
  upward_tick(c, 14, 40, 43, 1.0f, white);                  // arc: 5 and 10 degrees, inside its labels
  upward_tick(c, 15, 37, 43, 1.2f, white);
  for (int d : {-2, -1, 1, 2}) c.ring({centre(16).x, centre(16).y - d * 11.5f * U}, 1.2f, 2.2f, white);
  triangle(c, up(17, 24), 6, 5, magenta);                   // to / from
  upward_tick(c, 18, 14, 32, 1.6f, magenta);                // course arrow, head and tail
  triangle(c, up(18, 38), 6, 7, magenta);
  upward_tick(c, 18, -32, -14, 1.6f, magenta);
  upward_tick(c, 19, -12, 12, 1.6f, magenta);               // deviation bar
  upward_tick(c, 20, -36, 36, 1.0f, cyan);                  // bearing pointer
  triangle(c, up(20, 40), 5, 6, cyan);
  c.polygon({up(21, 44), {up(21, 41).x + 2.5f, up(21, 41).y}, up(21, 38), {up(21, 41).x - 2.5f, up(21, 41).y}}, white);
  for (const int k : {22, 23, 27, 28}) {
    const float r = 44;
    const bool filled = k == 23 || k == 28;
    const point p = up(k, r);
    c.rect(p.x - 4, p.y - 3, p.x + 4, p.y, cyan);
    if (!filled) c.clear_rect(p.x - 2, p.y - 2, p.x + 2, p.y);
  }
  // The aircraft symbol, nose up.
  const point a = centre(24);
  c.line({a.x, a.y - 7}, {a.x, a.y + 7}, 1.6f, white);
  c.line({a.x - 7, a.y}, {a.x + 7, a.y}, 1.6f, white);
  c.line({a.x - 3, a.y + 6}, {a.x + 3, a.y + 6}, 1.4f, white);
  for (const int k : {25, 26}) {  // readout boxes, drawn turned a quarter
    const point p = centre(k);
    c.rect(p.x - 6, p.y - 24, p.x + 6, p.y + 24, cyan);
    c.clear_rect(p.x - 5, p.y - 23, p.x + 5, p.y + 23);
  }
  // The soft-key highlight: the last two frames as one, turned a quarter.
  const point h{31.0f * frame_px, frame_px / 2.0f};
  c.rect(h.x - 9, h.y - 1.5f, h.x + 9, h.y + 1.5f, cyan);
  return c;
}

canvas face()
{
  const int h = static_cast<int>(243.0f * U);
  canvas c(pfd_face_width, h);
  c.rect(0, 0, pfd_face_width, 1, grey);
  c.rect(0, static_cast<float>(h - 1), pfd_face_width, static_cast<float>(h), grey);
  return c;
}

// The display's pixel font: 3 x 5 glyphs, one string per glyph of five
// rows of three columns, "#" lit, in the order of the font's cells (blank,
// digits, letters, then % ( ) - _ + = | : < . > , / and the degree sign
// and star).
constexpr const char* pixel_glyphs[font_cells] = {
    "...............", "####.##.##.####", ".#.##..#..#.###", "###..#####..###", "###..#.##..####",
    "#.##.####..#..#", "####..###..####", "####..####.####", "###..#..#.#..#.", "####.#####.####",
    "####.####..####", ".#.#.#####.##.#", "##.#.###.#.###.", ".###..#..#...##", "##.#.##.##.###.",
    "####..##.#..###", "####..##.#..#..", ".###..#.##.#.##", "#.##.#####.##.#", "###.#..#..#.###",
    "..#..#..##.#.#.", "#.##.###.#.##.#", "#..#..#..#..###", "#.########.##.#", "##.#.##.##.##.#",
    ".#.#.##.##.#.#.", "##.#.###.#..#..", ".#.#.##.###..##", "##.#.###.#.##.#", ".###...#...###.",
    "###.#..#..#..#.", "#.##.##.##.####", "#.##.##.##.#.#.", "#.##.########.#", "#.##.#.#.#.##.#",
    "#.##.#.#..#..#.", "###..#.#.#..###", "#.#..#.#.#..#.#", "..#.#..#..#...#", "#...#..#..#.#..",
    "......###......", "............###", "....#.###.#....", "...###...###...", ".#..#..#..#..#.",
    "....#.....#....", "..#.#.#...#...#", ".............#.", "#...#...#.#.#..", "..........#.#..",
    "..#..#.#.#..#..", ".#.#.#.#.......", "...#.#.#.#.#...",
};

// Row 0 white, 1 magenta, 2 cyan, 3 white, 4 cyan, 5 green; the file's top
// row is the font's last. Each glyph sits at its cell's top left, a column
// and a row of the cell left blank between neighbours.
canvas glyphs()
{
  constexpr colour rows[font_rows] = {white, magenta, cyan, white, cyan, green};
  canvas c(font_cells * cell_w, font_rows * cell_h);
  for (int r = 0; r < font_rows; ++r)
    for (int k = 1; k < font_cells; ++k) {
      const std::string g = pixel_glyphs[k];
      const float x0 = static_cast<float>(k * cell_w), y0 = static_cast<float>((font_rows - 1 - r) * cell_h);
      for (int i = 0; i < static_cast<int>(g.size()); ++i)
        if (g[static_cast<std::size_t>(i)] == '#')
          c.rect(x0 + static_cast<float>(i % 3), y0 + static_cast<float>(i / 3), x0 + static_cast<float>(i % 3) + 1,
                 y0 + static_cast<float>(i / 3) + 1, rows[r]);
    }
  return c;
}

}  // namespace

std::optional<canvas> glass_pfd_layer(int layer, const font& f)
{
  switch (layer) {
    case -1: return bezel(f);
    case 0: return attitude_picture(f);
    case 1: return symbol_sheet();
    case 2: return face();
    case 3: return glyphs();
    default: return std::nullopt;
  }
}

}  // namespace panel_art
