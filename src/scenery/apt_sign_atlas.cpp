// The sign atlas: where each glyph of each style sits in the 1024 x 128
// sign texture, shared by the sign builder and the tool that draws it.
#include <array>
#include <cstring>

#include "scenery/apt_sign_text.h"

// Indexed by glyph_t, so the order has to follow the enum. It also decides what an abbreviated
// name means, because the sign parser takes the first entry that begins with the typed text: "c"
// gives "comma", "cl" gives "close-frame".
const char* const kGlyphNames[glyph_count] = {
    "____none____", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "*", "comma",
    ".", "/", "r1", "r2", "r3", "_", "|", "open-frame", "close-frame", "^l", "^r", "^u", "^d", "^lu", "^ru", "^ld",
    "^rd", "no-entry", "safety", "hazard", "critical", "@Y", "@R", "@L", "@B", "@@"};

const char* const kMaterialNames[5] = {"Any", "@Y", "@R", "@L", "@B"};

namespace {

glyph_t glyph_named(const char* name)
{
  for (int g = 0; g < glyph_count; ++g)
    if (std::strcmp(kGlyphNames[g], name) == 0) return static_cast<glyph_t>(g);
  // glyph_none is 0, the value that also ends the tile table, so a misspelt name in the lists
  // below would make find_tile stop early and miss every tile after it.
  return glyph_none;
}

constexpr int style_y = 1, style_r = 2, style_l = 3, style_b = 4;

// The atlas: "@R" and "@Y" glyphs in two rows along the top, "@L" cells
// with their borders, "@B" digits and the pictograms along the bottom,
// and the stretchable frame ends at the right.
std::array<glyph_tile_t, glyph_tile_count + 1> make_tiles()
{
  // The extra zeroed element is the terminator. add does not check its index, so the records have
  // to number exactly glyph_tile_count: 100 + 144 + 40 + 16 + 4 = 304.
  std::array<glyph_tile_t, glyph_tile_count + 1> t{};
  std::size_t n = 0;
  auto add = [&](glyph_tile_t r) { t[n++] = r; };
  struct span {
    const char* name;
    float s1, s2;
  };
  static const span yr[50] = {
      {"0", 4, 19}, {"1", 23, 35}, {"2", 39, 54}, {"3", 58, 73}, {"4", 77, 92}, {"5", 96, 111},
      {"6", 115, 130}, {"7", 134, 149}, {"8", 153, 168}, {"9", 172, 187}, {"A", 191, 208}, {"B", 212, 227},
      {"C", 231, 246}, {"D", 250, 265}, {"E", 269, 284}, {"F", 288, 303}, {"G", 307, 322}, {"H", 326, 341},
      {"I", 345, 354}, {"J", 358, 373}, {"K", 377, 392}, {"L", 396, 411}, {"M", 415, 433}, {"N", 437, 455},
      {"O", 459, 477}, {"P", 481, 496}, {"Q", 500, 518}, {"R", 522, 537}, {"S", 541, 556}, {"T", 560, 575},
      {"U", 579, 596}, {"V", 600, 615}, {"W", 619, 637}, {"X", 641, 656}, {"Y", 660, 675}, {"Z", 679, 694},
      {"-", 698, 708}, {"*", 712, 722}, {"^l", 726, 741}, {"^r", 745, 760}, {"^u", 764, 779}, {"^d", 783, 798},
      {"^ld", 802, 817}, {"^rd", 821, 836}, {"^lu", 840, 855}, {"^ru", 859, 874}, {".", 878, 885},
      {"comma", 889, 896}, {"/", 900, 915}, {"r1", 919, 930}};
  for (const span& g : yr) {
    const int code = glyph_named(g.name);
    add({code, g.s1, 64, g.s2, 96, 1, 1, 0, 0, 0, g.s2 - g.s1, style_r});
    add({code, g.s1, 96, g.s2, 128, 1, 1, 0, 0, 0, g.s2 - g.s1, style_y});
  }
  // Letters are k 0 to 25, digits 26 to 35. A row holds 32 cells, so k = 31 ("5") sits at s 992, t
  // 32, and k = 32 ("6") wraps to s 0, t 0.
  for (int k = 0; k < 36; ++k) {
    const int code = k < 26 ? glyph_A + k : glyph_0 + (k - 26);
    const float s0 = static_cast<float>((32 * k) % 1024);
    const float t1 = k < 32 ? 32.0f : 0.0f, t2 = t1 + 32.0f;
    add({code, s0, t1, s0 + 32, t2, 0, 0, 1, 1, 0, 32, style_l});
    // Leaving out a border crops 6 pixels on that side, so three joined glyphs measure 26 + 20 +
    // 26 = 72 pixels.
    add({code, s0, t1, s0 + 26, t2, 0, 0, 1, 0, 0, 36, style_l});
    add({code, s0 + 6, t1, s0 + 32, t2, 0, 0, 0, 1, 0, 36, style_l});
    add({code, s0 + 6, t1, s0 + 26, t2, 0, 0, 0, 0, 0, 20, style_l});
  }
  static const float black_digits[10] = {576, 128, 160, 192, 224, 864, 896, 928, 960, 992};
  for (int d = 0; d < 10; ++d) {
    const float s0 = black_digits[d];
    // The four records share one picture; they are needed because find_tile compares both border
    // flags exactly.
    for (int b = 0; b < 4; ++b)
      add({glyph_0 + d, s0, 0, s0 + 32, 32, 0, 0, b < 2, b == 0 || b == 2, 0, 32, style_b});
  }
  struct picto {
    int code;
    float s1, s2, stretch;
  };
  static const picto pictos[4] = {{glyph_safety, 320, 384, 64}, {glyph_hazard, 256, 320, 64},
                                  {glyph_critical, 384, 448, 64}, {glyph_no_entry, 448, 480, 32}};
  // Material 0 lets find_tile return these in whichever style is current.
  for (const picto& p : pictos)
    for (int b = 0; b < 4; ++b) add({p.code, p.s1, 0, p.s2, 32, 0, 0, b < 2, b == 0 || b == 2, 0, p.stretch, 0});
  // A frame end accepts a gap on its inner side only, and can grow by up to 28 pixels to pad a
  // face.
  add({glyph_close_frame, 1016, 96, 1024, 128, 1, 0, 0, 0, 1, 28, style_y});
  add({glyph_open_frame, 960, 96, 968, 128, 0, 1, 0, 0, 1, 28, style_y});
  add({glyph_close_frame, 1016, 64, 1024, 96, 1, 0, 0, 0, 1, 28, style_r});
  add({glyph_open_frame, 960, 64, 968, 96, 0, 1, 0, 0, 1, 28, style_r});
  return t;
}

const std::array<glyph_tile_t, glyph_tile_count + 1> tile_table = make_tiles();

}  // namespace

const glyph_tile_t* const kGlyphs = tile_table.data();
