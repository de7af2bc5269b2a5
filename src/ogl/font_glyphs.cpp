// Rendering glyphs into a font record's texture memory: shelf packing,
// growth in powers of two and the coverage curve.
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ogl/ogl_font.h"

namespace {

// A tab gets no glyph: require_char returns an advance of 0 for it before FreeType is asked, and
// place_char rejects it too.
constexpr unsigned code_tab = 9;
constexpr FT_Int32 glyph_load_flags = FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT;  // 0x10004
// Narrowing of Russian glyph metrics; the bitmap is narrowed by the face
// transform already.
constexpr float russian_narrowing = 0.9f;

// The exponent below 1 lifts partial coverage while both ends keep their values: 0 stays 0, 64
// becomes 111, 128 becomes 168 and 255 stays 255. The cast truncates.
std::array<unsigned char, 256> build_curve()
{
  std::array<unsigned char, 256> curve{};
  for (int i = 0; i < 256; ++i) {
    const float f = static_cast<float>(i) / 255.0f;
    curve[i] = static_cast<unsigned char>(255.0 * std::pow(static_cast<double>(f), 0.6));
  }
  return curve;
}

const std::array<unsigned char, 256>& curve_table()
{
  static const std::array<unsigned char, 256> curve = build_curve();
  return curve;
}

int next_power_of_two_at_least(int n)
{
  int rows = 1;
  while (rows < n) rows *= 2;
  return rows;
}

}  // namespace

// The mask keeps the index inside the 256 entries: 256 reads entry 0 and -1 reads entry 255.
unsigned char TT_coverage_curve(int i) { return curve_table()[i & 0xFF]; }

// The caller must pass w no greater than font_tex_width, since the width is not tested again after
// a new shelf is started.
void TT_font_info::place_bitmap(int w, int h, int& left, int& top)
{
  if (pen_x + w > font_tex_width) {
    shelf_y += shelf_height;
    pen_x = 0;
    shelf_height = 0;
  }
  if (h > shelf_height) shelf_height = h;

  if (shelf_y + shelf_height > tex_rows) {
    // Adding shelf_height to tex_rows is enough because shelf_y does not exceed tex_rows. With 64
    // rows, shelf_y 60 and shelf_height 20, 80 rows are needed and 84 rounds up to 128.
    const int rows = next_power_of_two_at_least(tex_rows + shelf_height);
    const size_t old_bytes = static_cast<size_t>(tex_rows) * font_tex_width;
    const size_t new_bytes = static_cast<size_t>(rows) * font_tex_width;
    // The width is fixed, so old rows keep their offsets and one block copy preserves the placed
    // glyphs; calloc leaves the new texels at zero coverage.
    auto* grown = static_cast<unsigned char*>(std::calloc(new_bytes, 1));
    if (pixels != nullptr) std::memcpy(grown, pixels, old_bytes);
    std::free(pixels);
    pixels = grown;
    g_font_tex_mem.value += static_cast<float>(rows - tex_rows);
    tex_rows = rows;
  }
  left = pen_x;
  top = shelf_y;
  pen_x += w;
}

float TT_font_info::require_char(unsigned code)
{
  if (code == code_tab) return 0.0f;
  // Failed codes have an entry as well, so a bad code is not loaded again.
  if (const auto it = glyphs.find(code); it != glyphs.end()) return it->second.advance;

  OGL_char_info info;
  const FT_Error err = face == nullptr ? FT_Err_Invalid_Face_Handle : FT_Load_Char(face, code, glyph_load_flags);
  const FT_Bitmap* bitmap = err == 0 ? &face->glyph->bitmap : nullptr;
  if (err != 0 || bitmap->width > static_cast<unsigned>(font_tex_width)) {
    // A bitmap wider than the texture could never be placed: failed too.
    info.load_error = err != 0 ? err : FT_Err_Invalid_Glyph_Format;
    glyphs.emplace(code, info);
    return 0.0f;
  }

  const int w = static_cast<int>(bitmap->width);
  const int h = static_cast<int>(bitmap->rows);
  int left = 0;
  int top = 0;
  place_bitmap(w, h, left, top);

  const FT_Glyph_Metrics& m = face->glyph->metrics;
  info.tex_left = left;
  info.tex_top = top;
  info.tex_right = left + w;
  info.tex_bottom = top + h;
  // FreeType metrics are in 1/64 pixel. offset_y is the glyph's bottom edge relative to the
  // baseline: bearing 576 and height 704 give -2 pixels.
  info.offset_x = static_cast<float>(m.horiBearingX) / 64.0f;
  info.offset_y = static_cast<float>(m.horiBearingY - m.height) / 64.0f;
  info.advance = static_cast<float>(m.horiAdvance) / 64.0f;
  if (TT_language_is_russian()) {
    info.offset_x *= russian_narrowing;
    info.advance *= russian_narrowing;
  }
  glyphs.emplace(code, info);

  // Rows follow FreeType's pitch, which may pad a row beyond its width.
  const auto& curve = curve_table();
  // Uses pixels only after place_bitmap, which may have replaced the block. A blank glyph has no
  // rows, so pixels may still be null here.
  for (int r = 0; r < h; ++r) {
    const unsigned char* src = bitmap->buffer + static_cast<long>(r) * bitmap->pitch;
    unsigned char* dst = pixels + static_cast<size_t>(top + r) * font_tex_width + left;
    for (int c = 0; c < w; ++c) dst[c] = curve[src[c]];
  }
  tex_dirty = 1;
  return info.advance;
}
