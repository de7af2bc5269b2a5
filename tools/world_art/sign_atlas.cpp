/*
 * Paints the airport sign texture by walking the table kGlyphs and drawing tiles at the texel
 * rectangles it gives. draw_sign_atlas lays the coloured backgrounds first, then picks ink and
 * shape by each tile's material: letters from a built-in 5 x 7 face, arrows, frame ends or
 * pictograms. The helpers share one sheet_canvas over the picture, and later fills cover earlier
 * ones, so background before rim and glyph is an order to keep. The day and night sheets differ in
 * colour alone, so the same texture coordinates fit both.
 */
#include "sign_atlas.h"

#include <array>
#include <cmath>
#include <cstring>

#include "scenery/apt_sign_text.h"
#include "sheet_canvas.h"

namespace world_art {

namespace {

using interface_sheet::point;
using interface_sheet::sheet_canvas;
using interface_sheet::texel_rect;

// Red sits in the top byte, then green, blue and alpha, so a trailing FF is opaque: 0xC8191EFF is
// red 200, green 25, blue 30.
constexpr std::uint32_t sign_yellow = 0xF2C81EFF;
constexpr std::uint32_t sign_red = 0xC8191EFF;
constexpr std::uint32_t sign_black = 0x141414FF;
constexpr std::uint32_t sign_white = 0xF5F5F5FF;
constexpr std::uint32_t sign_body = 0x3C3C40FF;
constexpr std::uint32_t sign_pole = 0xB4B4B4FF;

// A 5 x 7 face, top row first, '#' filled.
struct glyph5x7 {
  // Compared whole with the strings in kGlyphNames, so the spelling must agree with that table;
  // the comma goes by its word, not its sign.
  const char* name;
  // letter() reads columns 0 to 4 of every row, so each string needs five characters; whatever is
  // not '#' leaves the background showing.
  std::array<const char*, 7> rows;
};

constexpr glyph5x7 font[] = {
    {"A", {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {"B", {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {"C", {".####", "#....", "#....", "#....", "#....", "#....", ".####"}},
    {"D", {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {"E", {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {"F", {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {"G", {".####", "#....", "#....", "#.###", "#...#", "#...#", ".###."}},
    {"H", {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {"I", {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {"J", {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {"K", {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {"L", {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {"M", {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {"N", {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {"O", {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {"P", {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {"Q", {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {"R", {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {"S", {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {"T", {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {"U", {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {"V", {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {"W", {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {"X", {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {"Y", {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {"Z", {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {"0", {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {"1", {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {"2", {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {"3", {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {"4", {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {"5", {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {"6", {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {"7", {"#####", "....#", "...#.", "..#..", "..#..", "..#..", "..#.."}},
    {"8", {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {"9", {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {"-", {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {"*", {".....", "#.#.#", ".###.", "#####", ".###.", "#.#.#", "....."}},
    {".", {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {"comma", {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {"/", {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
};

// Searches the face by name. The code indexes kGlyphNames directly and must be valid there; null
// means the face has no such glyph, and draw_tile_glyph then leaves the tile's background as it
// is.
const glyph5x7* font_glyph(int code)
{
  for (const glyph5x7& g : font)
    if (std::strcmp(g.name, kGlyphNames[code]) == 0) return &g;
  return nullptr;
}

// The glyph centred in the tile, 22 texels high; rows drawn top down.
void letter(sheet_canvas& c, const glyph_tile_t& t, const glyph5x7& g, std::uint32_t ink)
{
  const float w = t.s2 - t.s1, h = t.t2 - t.t1;
  // Whole-texel cells keep strokes even and without gaps. A tile 32 high gives 32 * 0.7 / 7 = 3.2,
  // floored to 3, so the seven rows span 21 texels.
  const float cell_h = std::floor(h * 0.7f / 7.0f);
  // Cells are square unless the tile is too narrow. With cell_h 3, a width of 20 allows 18 / 5 =
  // 3.6 and keeps 3, while a width of 10 allows 1.6 and drops to 1, the least that still shows a
  // stroke.
  const float cell_w = std::max(1.0f, std::floor(std::min(cell_h, (w - 2) / 5.0f)));
  const float gw = cell_w * 5, gh = cell_h * 7;
  const float u0 = std::floor(t.s1 + (w - gw) / 2), v0 = std::floor(t.t1 + (h - gh) / 2);
  // v grows upward but row 0 of the face is its top, hence 6 - r: row 0 lands six cells above v0.
  for (int r = 0; r < 7; ++r)
    for (int k = 0; k < 5; ++k)
      if (g.rows[static_cast<std::size_t>(r)][k] == '#')
        c.fill({static_cast<int>(u0 + k * cell_w), static_cast<int>(v0 + (6 - r) * cell_h),
                static_cast<int>(cell_w), static_cast<int>(cell_h)},
               ink);
}

void arrow(sheet_canvas& c, const glyph_tile_t& t, int code, std::uint32_t ink)
{
  // Indexed by distance from glyph_arrow_l, so the order here must follow the arrow codes. The
  // diagonals use 0.707 to stay near unit length, which keeps them as long as the straight arrows.
  static const float dirs[8][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-0.707f, 0.707f}, {0.707f, 0.707f},
                                   {-0.707f, -0.707f}, {0.707f, -0.707f}};
  const float* d = dirs[code - glyph_arrow_l];
  // A tile 32 wide gives half = 13.44 and an arrow 26.88 long, placed from half beyond the centre
  // so that it sits in the middle.
  const float cu = (t.s1 + t.s2) / 2, cv = (t.t1 + t.t2) / 2, half = (t.s2 - t.s1) * 0.42f;
  c.arrow({cu + d[0] * half, cv + d[1] * half}, {d[0], d[1]}, 2 * half, half * 0.9f, half * 0.7f, 2.2f, ink);
}

texel_rect rect(float s1, float t1, float s2, float t2)
{
  // Turns two corners into a corner and a size, the form sheet_canvas::fill takes;
  // rgba_picture::fill takes two corners instead.
  return {static_cast<int>(s1), static_cast<int>(t1), static_cast<int>(s2 - s1), static_cast<int>(t2 - t1)};
}

void draw_tile_glyph(sheet_canvas& c, const glyph_tile_t& t, std::uint32_t ink)
{
  // Arrow codes are caught as a range first, which also keeps the index into dirs within its eight
  // entries.
  if (t.glyph >= glyph_arrow_l && t.glyph <= glyph_arrow_rd) {
    arrow(c, t, t.glyph, ink);
  } else if (const glyph5x7* g = font_glyph(t.glyph)) {
    letter(c, t, *g, ink);
  }
}

void pictogram(sheet_canvas& c, const glyph_tile_t& t)
{
  const texel_rect r = rect(t.s1, t.t1, t.s2, t.t2);
  const point mid{(t.s1 + t.s2) / 2, (t.t1 + t.t2) / 2};
  switch (t.glyph) {
    case glyph_no_entry:
      c.fill(r, sign_red);
      c.disc(mid, 12, sign_white);
      // Centred in a 32 x 32 tile: 8 + 16 + 8 across and 13 + 6 + 13 up.
      c.fill({r.u + 8, r.v + 13, 16, 6}, sign_red);
      break;
    case glyph_hazard:
    case glyph_safety:
    case glyph_critical: {
      // Holding-position stripes: two solid and two dashed yellow bars.
      c.fill(r, t.glyph == glyph_safety ? sign_red : sign_black);
      for (int k = 0; k < 4; ++k) {
        // The bars start 8, 21, 34 and 47 texels in, so the last ends at 52 on a tile 64 wide.
        const int u = r.u + 8 + 13 * k;
        // The two bars at lower u are solid. The others are four dashes starting 3, 10, 17 and 24
        // up, each 4 high with a gap of 3.
        if (k < 2)
          c.fill({u, r.v + 3, 5, 26}, sign_yellow);
        else
          for (int j = 0; j < 4; ++j) c.fill({u, r.v + 3 + 7 * j, 5, 4}, sign_yellow);
      }
      // Comes after the bars so that the white strip runs across them unbroken.
      if (t.glyph == glyph_critical) c.fill({r.u, r.v + 14, 64, 4}, sign_white);
      break;
    }
    default:
      break;
  }
}

}  // namespace

rgba_picture draw_sign_atlas(bool lit)
{
  rgba_picture p(static_cast<int>(sign_atlas_width), static_cast<int>(sign_atlas_height));
  sheet_canvas c(p);
  if (lit) {
    // At night the faces glow: the panels' colours dimmed, the body dark.
    p.fill(0, 0, p.width, p.height, 0x101010FF);
  }
  const std::uint32_t body = lit ? 0x101010FF : sign_body;
  // Backgrounds: the "@Y" row, the "@R" row, the "@L" cells.
  c.fill({0, 96, 1024, 32}, lit ? 0x8C7412FF : sign_yellow);
  c.fill({0, 64, 1024, 32}, lit ? 0x780F12FF : sign_red);
  // Counted from the bottom, black fills rows 0 to 63, red 64 to 95 and yellow 96 to 127. The body
  // strip and pole lie inside the black area and would vanish if it were filled after them.
  c.fill({0, 0, 1024, 64}, lit ? 0x0A0A0AFF : sign_black);
  // The body strips, end caps and poles.
  c.fill({608, 0, 96, 32}, body);
  c.fill({704, 0, 32, 32}, lit ? 0x303030FF : sign_pole);
  // Black ink stays black at night, when only the panel behind it glows; the light inks are dimmed
  // along with their panels.
  const std::uint32_t y_ink = sign_black, r_ink = lit ? 0xDCDCDCFF : sign_white;
  const std::uint32_t l_ink = lit ? 0xC8A419FF : sign_yellow, b_ink = lit ? 0xDCDCDCFF : sign_white;
  for (int i = 0; i < glyph_tile_count; ++i) {
    const glyph_tile_t& t = kGlyphs[i];
    switch (t.material) {
      case 1:
      case 2: {
        const std::uint32_t ink = t.material == 1 ? y_ink : r_ink;
        if (t.glyph == glyph_open_frame || t.glyph == glyph_close_frame) {
          // The frame end: a border on the outer side, top and bottom;
          // the rest absorbs padding.
          const int outer = t.glyph == glyph_open_frame ? static_cast<int>(t.s1) : static_cast<int>(t.s2) - 2;
          // A closing frame is measured back from s2: with s2 = 140 the upright starts at 138 and
          // the edges at 104, all ending flush at 140.
          const int span0 = t.glyph == glyph_open_frame ? static_cast<int>(t.s1) : static_cast<int>(t.s2) - 36;
          c.fill({outer, static_cast<int>(t.t1), 2, 32}, sign_black);
          c.fill({span0, static_cast<int>(t.t1), 36, 2}, sign_black);
          c.fill({span0, static_cast<int>(t.t2) - 2, 36, 2}, sign_black);
        } else {
          draw_tile_glyph(c, t, ink);
        }
        break;
      }
      case 3:
        // An entry lacking either border flag paints nothing; the same test guards material 4 and
        // the pictograms.
        if (t.left_border && t.right_border) {
          // A location cell: yellow rim, yellow glyph on black.
          const texel_rect r = rect(t.s1, t.t1, t.s2, t.t2);
          c.fill({r.u, r.v, 32, 2}, l_ink);
          c.fill({r.u, r.v + 30, 32, 2}, l_ink);
          // The uprights stand one texel in, at columns 1 to 2 and 29 to 30 of 32.
          c.fill({r.u + 1, r.v, 2, 32}, l_ink);
          c.fill({r.u + 29, r.v, 2, 32}, l_ink);
          // A copy, so the shared table stays untouched. Narrowing a 32 wide cell to 20 puts an
          // arrow's tip 8.4 from the centre, at 24.4; at full width it would reach 29.44 and touch
          // the rim at 29. Letters keep 3-texel cells either way.
          glyph_tile_t inner = t;
          inner.s1 += 6, inner.s2 -= 6;
          draw_tile_glyph(c, inner, l_ink);
        }
        break;
      case 4:
        if (t.left_border && t.right_border) draw_tile_glyph(c, t, b_ink);
        break;
      default:
        if (t.left_border && t.right_border) pictogram(c, t);
        break;
    }
  }
  return p;
}

}  // namespace world_art
