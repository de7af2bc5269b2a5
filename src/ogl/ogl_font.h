#pragma once
// The two TrueType fonts of the interface. Each font record renders a
// character once with FreeType into its glyph texture (1024 texels wide,
// one coverage byte per texel, rows added in powers of two) and remembers
// where it put it; text drawing then costs one quad per character.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <unordered_map>

#include "utl/stats.h"
#include "utl/xmap.h"

enum tt_t {
  tt_sans = 0,  // the proportional font
  tt_mono = 1,  // the monospaced font
  tt_both = 2,  // both records, for TT_reset_font only
};

// The font and advance rule of a string: the proportional font with each
// glyph's own advance, or the monospaced font with a fixed pen step. Any
// other value behaves as charset_prop.
enum charset_t {
  charset_prop = 0,
  charset_mono6 = 1,
  charset_mono8 = 2,
  charset_mono10 = 3,
};

// Where x lies on each line. Any other value behaves as just_left.
enum just_t {
  just_left = 0,
  just_center = 1,
  just_right = 2,
};

inline constexpr int font_tex_width = 1024;
inline constexpr int font_record_count = 2;
inline constexpr int font_first_tex_slot = 1021;

struct OGL_char_info {
  int tex_left = 0;  // rectangle in the texture; right and bottom exclusive,
  int tex_top = 0;   // tex_top the row of the bitmap's first (top) row
  int tex_right = 0;
  int tex_bottom = 0;
  float offset_x = 0;  // pen to the glyph's left edge
  float offset_y = 0;  // baseline to the glyph's bottom edge
  float advance = 0;
  int load_error = 0;  // FreeType's error; a failed glyph is never retried
};

struct glyph_quad {
  float left = 0, bottom = 0, right = 0, top = 0;
  int tex_left = 0, tex_top = 0, tex_right = 0, tex_bottom = 0;
};

class TT_font_info {
 public:
  explicit TT_font_info(int tex_ref);
  ~TT_font_info();
  TT_font_info(const TT_font_info&) = delete;
  TT_font_info& operator=(const TT_font_info&) = delete;

  // Empties the record and loads the font file at a pixel size; a file
  // that cannot be read or used is a fatal alert.
  void clear(const std::string& path, float size);
  // Caches the glyph and puts it in the texture memory; its advance.
  float require_char(unsigned code);
  // Emits the glyph's quad into a quad batch begun by the caller; its
  // advance (0 for a tab, an uncached or a failed glyph).
  float draw_char(unsigned code, float x, float y);
  // Where draw_char puts the glyph: its screen rectangle and its texel
  // rectangle; false (and advance 0) where it draws nothing.
  bool place_char(unsigned code, float x, float y, struct glyph_quad& q, float& advance) const;
  // Emits a placed glyph's quad with the texture's present size.
  void emit_quad(const struct glyph_quad& q) const;
  // Uploads the texture memory when glyphs were added since the last time.
  void sync_tex();

  // Reserves a w x h rectangle on the shelves, growing the texture memory
  // when the shelf does not fit; returns its top-left texel.
  void place_bitmap(int w, int h, int& left, int& top);

  int tex_ref;
  int tex_rows = 0;
  int tex_dirty = 0;
  int pen_x = 0;
  int shelf_y = 0;
  int shelf_height = 0;
  std::unordered_map<unsigned, OGL_char_info> glyphs;
  unsigned char* pixels = nullptr;  // tex_rows x 1024 bytes, row 0 first
  FT_Face face = nullptr;
  xmap_class font_file;  // the face reads from these bytes

 private:
  void release();
};

extern std::string tt_names[font_record_count];
extern float tt_sizes[font_record_count];
extern TT_font_info* tt_font[font_record_count];
extern FT_Library sLibrary;
// Kilobytes of glyph texture memory: the row counts of all records.
extern UTL_stat g_font_tex_mem;

// The font record, created and loaded on first use.
TT_font_info& TT_get_font(int record);

// Reloads record 0 or 1, or both, from its path at its size; records not
// yet made are left alone.
void TT_reset_font(tt_t which);

// True while the interface language is Russian, whose glyphs are
// rendered and advanced 10 % narrower.
bool TT_language_is_russian();

// Byte i of the curve that every glyph bitmap passes through before it
// enters the texture: 255 x (i / 255)^0.6, truncated.
unsigned char TT_coverage_curve(int i);
