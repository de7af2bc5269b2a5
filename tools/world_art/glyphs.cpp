/*
 * Draws short texts of digits and the letters L, C and R as blocks of filled cells, centred in a
 * rectangle of the canvas. Each character is looked up in a small bitmap table, and one
 * whole-number cell size serves the whole text.
 */
#include "glyphs.h"

#include <algorithm>
#include <array>

namespace world_art {

namespace {

constexpr int glyph_w = 5;
constexpr int glyph_h = 7;

struct glyph {
  char c;
  std::array<const char*, glyph_h> rows;  // top row first, '#' filled
};

constexpr std::array<glyph, 13> face = {{
    {'0', {"#####", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#####"}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {"#####", "....#", "....#", "#####", "#....", "#....", "#####"}},
    {'3', {"#####", "....#", "....#", ".####", "....#", "....#", "#####"}},
    {'4', {"#...#", "#...#", "#...#", "#####", "....#", "....#", "....#"}},
    {'5', {"#####", "#....", "#....", "#####", "....#", "....#", "#####"}},
    {'6', {"#####", "#....", "#....", "#####", "#...#", "#...#", "#####"}},
    {'7', {"#####", "....#", "...#.", "..#..", "..#..", "..#..", "..#.."}},
    {'8', {"#####", "#...#", "#...#", "#####", "#...#", "#...#", "#####"}},
    {'9', {"#####", "#...#", "#...#", "#####", "....#", "....#", "#####"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'C', {"#####", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
}};

const glyph* find(char c)
{
  for (const glyph& g : face)
    if (g.c == c) return &g;
  return nullptr;
}

}  // namespace

void draw_designator(interface_sheet::sheet_canvas& canvas, const interface_sheet::texel_rect& box,
                     const std::string& text, std::uint32_t rgba)
{
  if (text.empty()) return;
  const int n = static_cast<int>(text.size());
  // One blank cell column between characters.
  const int cells_w = n * glyph_w + (n - 1);
  // The tighter of width and height sets the cell. Three characters need 17 columns, so a 64 by 64
  // box gives min(3, 9) = 3 texels, with margins of 6 across and 21 up. The floor of 1 keeps text
  // visible in a tiny box, where it may spill over the edges.
  const int cell = std::max(1, std::min(box.w / cells_w, box.h / glyph_h));
  const int u0 = box.u + (box.w - cells_w * cell) / 2;
  const int v0 = box.v + (box.h - glyph_h * cell) / 2;
  for (int i = 0; i < n; ++i) {
    const glyph* g = find(text[static_cast<size_t>(i)]);
    // A character without a glyph still takes up its column, leaving a gap.
    if (!g) continue;
    // Rows are stored top first, so row 0 is given the largest v.
    for (int row = 0; row < glyph_h; ++row)
      for (int col = 0; col < glyph_w; ++col)
        if (g->rows[static_cast<size_t>(row)][col] == '#')
          canvas.fill({u0 + (i * (glyph_w + 1) + col) * cell, v0 + (glyph_h - 1 - row) * cell, cell, cell}, rgba);
  }
}

}  // namespace world_art
