/*
 * Turns a sign's text into two lists of atlas tile indexes, and checks texts for errors.
 * string_to_glyphs parses the characters, glyph_scanner adds frame marks around the styled runs,
 * and build_tiles walks that stream, choosing tiles with find_tile and changing from front to back
 * at "@@". Errors go to xer and most of them do not stop the work, so one run can report several.
 * The style is tracked twice, by the scanner to place frames and by build_tiles to match the
 * material, and both carry it over to the back.
 */
#include "scenery/apt_sign_text.h"

#include <array>
#include <cctype>
#include <cstring>

#include "scenery/apt_signs.h"
#include "shell/shell_globals.h"

namespace {

constexpr int style_y = 1, style_r = 2, style_l = 3, style_b = 4;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// First glyph whose name starts with [first, last); none: -1.
int glyph_by_prefix(const char* first, const char* last)
{
  // The range must hold at least one character, since an empty one would match the first entry.
  const std::size_t n = static_cast<std::size_t>(last - first);
  for (int g = 0; g < glyph_count; ++g)
    if (std::strlen(kGlyphNames[g]) >= n && std::strncmp(kGlyphNames[g], first, n) == 0) return g;
  return -1;
}

int style_of(glyph_t g)
{
  switch (g) {
    case glyph_style_y: return style_y;
    case glyph_style_r: return style_r;
    case glyph_style_l: return style_l;
    case glyph_style_b: return style_b;
    default: return 0;
  }
}

bool is_pictogram(glyph_t g) { return g >= glyph_no_entry && g <= glyph_critical; }

}  // namespace

bool string_to_glyphs(const char* first, const char* last, std::vector<glyph_t>& out)
{
  bool error = false;
  const char* p = first;
  bool braces = false;
  while (p < last) {
    if (!braces) {
      if (*p == '{') {
        braces = true;
        ++p;
        continue;
      }
      // Only names of one character work outside braces, so a comma has to be written as
      // "{comma}".
      int found = -1;
      for (int g = 0; g < glyph_count && found < 0; ++g)
        if (kGlyphNames[g][0] == *p && kGlyphNames[g][1] == 0) found = g;
      if (found < 0) {
        xer << "Syntax error - unknown glyph " << *p << "\n";
        error = true;
      } else {
        out.push_back(static_cast<glyph_t>(found));
      }
      ++p;
      continue;
    }
    while (p < last && is_space(*p)) ++p;
    if (p == last) {
      xer << "Syntax error - empty glyph name.\n";
      error = true;
      break;
    }
    if (*p == '}') {
      braces = false;
      ++p;
      continue;
    }
    if (*p == ',') {
      xer << "Syntax error - empty glyph name.\n";
      error = true;
      ++p;
      continue;
    }
    const char* end = p;
    while (end < last && *end != ',' && *end != '}') ++end;
    if (end == last) {
      xer << "Syntax error - missing closing brace.\n";
      return true;
    }
    const int g = glyph_by_prefix(p, end);
    if (g < 0) {
      xer << "Syntax error - unknown glyph at " << std::string(p, last) << "\n";
      error = true;
      p = end + 1;
      continue;
    }
    out.push_back(static_cast<glyph_t>(g));
    // A closing brace stays unread here, so that the next turn sees it and leaves brace mode.
    p = *end == ',' ? end + 1 : end;
  }
  // Catches a text that stops after an opening brace, a comma or blanks; a name cut off by the end
  // has already returned above.
  if (braces) {
    xer << "Parse error: no closing brace.\n";
    error = true;
  }
  return error;
}

glyph_scanner::glyph_scanner(const std::vector<glyph_t>& glyphs)
{
  // open is the style whose frame is open, 0 for none; pending is a style waiting for its first
  // ordinary glyph before its frame opens. "{@Y}A|B" becomes @Y, open, A, close, open, B, close.
  int open = 0, pending = 0;
  for (const glyph_t g : glyphs) {
    if (g == glyph_divider) {
      stream.push_back(glyph_close_frame);
      stream.push_back(glyph_open_frame);
    } else if (is_pictogram(g)) {
      // A pictogram gets a frame of its own. The interrupted style moves to pending, so the next
      // ordinary glyph opens a new frame in it.
      if (open != 0) {
        stream.push_back(glyph_close_frame);
        pending = open;
      }
      stream.insert(stream.end(), {glyph_open_frame, g, glyph_close_frame});
      open = 0;
    } else if (g == glyph_style_y || g == glyph_style_r || g == glyph_style_l) {
      const int s = style_of(g);
      if (open == s) continue;
      if (open != 0) stream.push_back(glyph_close_frame);
      stream.push_back(g);
      pending = s;
      open = 0;
    } else if (g == glyph_style_b) {
      if (open == style_b) continue;
      if (open != 0) stream.push_back(glyph_close_frame);
      stream.push_back(g);
      // This style counts as open at once, without an open-frame mark, so the glyph right after it
      // is looked up with no left border.
      pending = open = style_b;
    } else if (g == glyph_back) {
      if (open != 0) {
        stream.push_back(glyph_close_frame);
        pending = open;
      }
      stream.push_back(g);
      open = 0;
    } else {
      if (open == 0 && pending != 0) {
        stream.push_back(glyph_open_frame);
        open = pending;
        pending = 0;
      }
      // The atlas has a tile for r1 but none for r2 or r3, so those become two or three r1 glyphs.
      const int copies = g == glyph_r3 ? 3 : g == glyph_r2 ? 2 : 1;
      for (int i = 0; i < copies; ++i) stream.push_back(copies > 1 ? glyph_r1 : g);
    }
  }
  if (open != 0) stream.push_back(glyph_close_frame);
}

int find_tile(glyph_t glyph, int left_border, int right_border, int style)
{
  for (int i = 0; kGlyphs[i].glyph != 0; ++i) {
    const glyph_tile_t& t = kGlyphs[i];
    if (t.glyph == glyph && t.left_border == left_border && t.right_border == right_border &&
        (t.material == 0 || t.material == style))
      return i;
  }
  return -1;
}

bool build_tiles(glyph_scanner& scanner, std::vector<int>& front, std::vector<int>& back)
{
  front.clear();
  back.clear();
  bool error = false;
  int style = style_y;
  std::vector<int>* out = &front;
  const std::vector<glyph_t>& s = scanner.stream;
  const int n = static_cast<int>(s.size());
  // Being a reference, this advances the scanner itself; a second call would find the stream used
  // up.
  int& p = scanner.pos;
  while (p < n) {
    const glyph_t g = s[static_cast<std::size_t>(p)];
    if (g == glyph_gap) {
      out->push_back(-1);
      ++p;
      continue;
    }
    if (const int st = style_of(g); st != 0) {
      style = st;
      ++p;
      continue;
    }
    if (g == glyph_back) {
      out = &back;
      ++p;
      continue;
    }
    // Tiles with borders drawn in cover the frame mark and the glyph together. "@Y" and "@R"
    // letters have none, so control falls through and the mark gets its own tile: open, A, close
    // gives three tiles in "@Y" but one in "@L".
    if (g == glyph_open_frame) {
      int tile;
      int used;
      if (p + 2 < n && s[static_cast<std::size_t>(p + 2)] == glyph_close_frame) {
        tile = find_tile(s[static_cast<std::size_t>(p + 1)], 1, 1, style);
        used = 3;
      } else {
        tile = find_tile(p + 1 < n ? s[static_cast<std::size_t>(p + 1)] : glyph_none, 1, 0, style);
        used = 2;
      }
      if (tile >= 0) {
        out->push_back(tile);
        p += used;
        continue;
      }
    }
    int tile = -1;
    if (p + 1 < n && s[static_cast<std::size_t>(p + 1)] == glyph_close_frame) {
      tile = find_tile(g, 0, 1, style);
      if (tile >= 0) {
        out->push_back(tile);
        p += 2;
        continue;
      }
    }
    tile = find_tile(g, 0, 0, style);
    if (tile >= 0) {
      out->push_back(tile);
    } else {
      xer << "Could not find tile " << static_cast<int>(g) << " name is " << kGlyphNames[g] << "\n";
      error = true;
    }
    ++p;
  }
  return error;
}

void REN_check_sign_syntax(const char* text, const char* airport)
{
  auto context = [&] { xer << " (in sign '" << text << "' from airport " << airport << ")\n"; };
  std::vector<glyph_t> glyphs;
  if (string_to_glyphs(text, text + std::strlen(text), glyphs)) context();
  if (glyphs.empty()) return;
  glyph_scanner scanner(glyphs);
  std::vector<int> front, back;
  if (build_tiles(scanner, front, back)) {
    context();
    return;
  }
  bool warned = false;
  // Without a sink this only measures, which is enough to raise the warnings about misplaced gaps.
  for (const std::vector<int>* face : {&front, &back})
    splat_tiles(*face, 0, 0, 0, 0, 0, 0, 0, 0, sign_check_face_height, 0, 0, 1, 0, nullptr, nullptr, warned);
  if (warned) context();
}
