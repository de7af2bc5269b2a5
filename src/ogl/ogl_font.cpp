/*
 * Loads the interface fonts into FreeType faces and hands them out as shared records. TT_get_font
 * makes a record on first request and fills it through clear; TT_reset_font runs clear again on
 * the same object, so references already given out stay valid. The faces share one library handle,
 * opened by the first clear.
 */
#include "ogl/ogl_font.h"

#include <cstdlib>

#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"

namespace {

constexpr int lang_russian = 3;  // language number of the translation layer

}  // namespace

std::string tt_names[font_record_count] = {rsrc_path + "fonts/DejaVuSans.ttf",
                                           rsrc_path + "fonts/DejaVuSansMono.ttf"};
float tt_sizes[font_record_count] = {10.5f, 10.5f};
TT_font_info* tt_font[font_record_count] = {nullptr, nullptr};
FT_Library sLibrary = nullptr;
UTL_stat g_font_tex_mem("font/tex_mem", stat_total, 0.0f);

bool TT_language_is_russian() { return mnw.language == lang_russian; }

TT_font_info::TT_font_info(int in_tex_ref) : tex_ref(in_tex_ref) {}

TT_font_info::~TT_font_info() { release(); }

void TT_font_info::release()
{
  // A row is 1024 bytes, so rows count as kilobytes; subtract them before tex_rows is zeroed.
  g_font_tex_mem.value -= static_cast<float>(tex_rows);
  tex_dirty = 0;
  tex_rows = 0;
  glyphs.clear();
  std::free(pixels);
  pixels = nullptr;
  if (face != nullptr) FT_Done_Face(face);
  face = nullptr;
  pen_x = shelf_y = shelf_height = 0;
}

void TT_font_info::clear(const std::string& path, float size)
{
  if (sLibrary == nullptr && FT_Init_FreeType(&sLibrary) != 0) {
    sLibrary = nullptr;
    MACIBM_alert(0, "Unable to initialize freetype.", "", "", "", t_crash);
    return;
  }
  // The texture slot keeps its last upload until the next one.
  release();

  if (font_file.retry(path) == nullptr) {
    MACIBM_alert(0, "Error: unable to make font from file", path,
                 "(We could not open the file and read its contents.)", "", t_exit);
    return;
  }
  const auto* bytes = reinterpret_cast<const FT_Byte*>(font_file.begin);
  // FreeType does not copy these bytes, so they must outlive the face; hence release comes before
  // font_file is loaded again.
  if (FT_New_Memory_Face(sLibrary, bytes, font_file.end - font_file.begin, 0, &face) != 0) {
    face = nullptr;
    MACIBM_alert(0, "Error: unable to make font from file", path, "(Free-type could not process the .ttf file.)",
                 "", t_exit);
    return;
  }
  // The size is 26.6 fixed point: 10.5 becomes 672, and at 72 dpi a point is a pixel.
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size * 64.0f), 72, 72) != 0) {
    MACIBM_alert(0, "Error: unable to set char size for font", path, "", "", t_exit);
    return;
  }
  // Cyrillic text runs long: the Russian interface narrows every glyph.
  FT_Matrix narrow{TT_language_is_russian() ? 58982 : 65536, 0, 0, 65536};
  // In 16.16 fixed point 58982 is 0.9. The language is read only at loading, so changing it takes
  // a TT_reset_font.
  FT_Set_Transform(face, &narrow, nullptr);
}

TT_font_info& TT_get_font(int record)
{
  if (tt_font[record] == nullptr) {
    // Stored before loading: if clear returns early, later calls hand out the empty record without
    // retrying.
    tt_font[record] = new TT_font_info(font_first_tex_slot + record);
    tt_font[record]->clear(tt_names[record], tt_sizes[record]);
  }
  return *tt_font[record];
}

void TT_reset_font(tt_t which)
{
  for (int record = 0; record < font_record_count; ++record) {
    if (which != tt_both && which != record) continue;
    if (tt_font[record] != nullptr) tt_font[record]->clear(tt_names[record], tt_sizes[record]);
  }
}
