#pragma once
// Points the program at the built install folder (which holds the fonts)
// and measures glyphs with FreeType directly, to check the font layer
// against.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "shell/shell_globals.h"

inline void use_install_folder() { app_path = std::string(ZV_INSTALL_DIR) + "/"; }

// FreeType's own advance of a character in a font file of the install
// folder, at the interface size and with the interface's load flags.
class freetype_reference {
 public:
  explicit freetype_reference(const std::string& font_file)
  {
    FT_Init_FreeType(&lib_);
    const std::string path = std::string(ZV_INSTALL_DIR) + "/Resources/fonts/" + font_file;
    FT_New_Face(lib_, path.c_str(), 0, &face_);
    FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(10.5f * 64.0f), 72, 72);
  }
  ~freetype_reference()
  {
    if (face_ != nullptr) FT_Done_Face(face_);
    FT_Done_FreeType(lib_);
  }
  freetype_reference(const freetype_reference&) = delete;
  freetype_reference& operator=(const freetype_reference&) = delete;

  bool ok() const { return face_ != nullptr; }

  float advance(unsigned code)
  {
    FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
    return static_cast<float>(face_->glyph->metrics.horiAdvance) / 64.0f;
  }
  int rows(unsigned code)
  {
    FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
    return static_cast<int>(face_->glyph->bitmap.rows);
  }

 private:
  FT_Library lib_ = nullptr;
  FT_Face face_ = nullptr;
};
