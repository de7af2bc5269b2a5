#pragma once
// Airport sign texts: their syntax (letters, digits and a few marks
// outside braces, glyph names and style switches inside), the framed glyph
// stream, and the choice of sign-atlas tiles for a sign's front and back.
// The atlas is 1024 x 128 pixels; tiles are named by their index in
// kGlyphs and -1 stands for a gap.
#include <string>
#include <vector>

enum glyph_t : int {
  glyph_none = 0,
  glyph_A = 1,  // to glyph_Z = 26
  glyph_0 = 27,  // to 36
  glyph_dash = 37, glyph_star, glyph_comma, glyph_dot, glyph_slash,
  glyph_r1 = 42, glyph_r2, glyph_r3,
  glyph_gap = 45, glyph_divider = 46,
  glyph_open_frame = 47, glyph_close_frame = 48,
  glyph_arrow_l = 49, glyph_arrow_r, glyph_arrow_u, glyph_arrow_d, glyph_arrow_lu, glyph_arrow_ru,
  glyph_arrow_ld, glyph_arrow_rd,
  glyph_no_entry = 57, glyph_safety, glyph_hazard, glyph_critical,
  glyph_style_y = 61, glyph_style_r, glyph_style_l, glyph_style_b,
  glyph_back = 65,
  glyph_count = 66
};

extern const char* const kGlyphNames[glyph_count];
extern const char* const kMaterialNames[5];

inline constexpr float sign_atlas_width = 1024.0f;
inline constexpr float sign_atlas_height = 128.0f;

struct glyph_tile_t {
  int glyph;
  float s1, t1, s2, t2;  // atlas pixels
  int gap_before, gap_after;
  int left_border, right_border;
  int stretchable;
  float max_stretch;
  int material;  // 0 any style, else 1 "@Y", 2 "@R", 3 "@L", 4 "@B"
};

inline constexpr int glyph_tile_count = 304;
// glyph_tile_count records and a terminator whose glyph is 0.
extern const glyph_tile_t* const kGlyphs;

// Appends the glyphs of [first, last) to out; true when an error was found
// (and logged). Glyphs around an error stay.
bool string_to_glyphs(const char* first, const char* last, std::vector<glyph_t>& out);

// The parsed glyphs with frames inserted around each styled run.
struct glyph_scanner {
  explicit glyph_scanner(const std::vector<glyph_t>& glyphs);
  std::vector<glyph_t> stream;
  int pos = 0;
};

// Fills the front and back tile lists from the scanner's position on; true
// when a glyph had no tile (logged).
bool build_tiles(glyph_scanner& scanner, std::vector<int>& front, std::vector<int>& back);

// First tile of glyph with those borders in style (or usable in any); -1.
int find_tile(glyph_t glyph, int left_border, int right_border, int style);

// Checks one sign text of airport id and logs what is wrong with it.
void REN_check_sign_syntax(const char* text, const char* airport);
