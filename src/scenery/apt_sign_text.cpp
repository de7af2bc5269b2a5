#include "scenery/apt_sign_text.h"

#include <array>
#include <cctype>
#include <cstring>

#include "shell/shell_globals.h"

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
  return glyph_none;
}

constexpr int style_y = 1, style_r = 2, style_l = 3, style_b = 4;

// The atlas: "@R" and "@Y" glyphs in two rows along the top, "@L" cells
// with their borders, "@B" digits and the pictograms along the bottom,
// and the stretchable frame ends at the right.
std::array<glyph_tile_t, glyph_tile_count + 1> make_tiles()
{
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
  for (int k = 0; k < 36; ++k) {
    const int code = k < 26 ? glyph_A + k : glyph_0 + (k - 26);
    const float s0 = static_cast<float>((32 * k) % 1024);
    const float t1 = k < 32 ? 32.0f : 0.0f, t2 = t1 + 32.0f;
    add({code, s0, t1, s0 + 32, t2, 0, 0, 1, 1, 0, 32, style_l});
    add({code, s0, t1, s0 + 26, t2, 0, 0, 1, 0, 0, 36, style_l});
    add({code, s0 + 6, t1, s0 + 32, t2, 0, 0, 0, 1, 0, 36, style_l});
    add({code, s0 + 6, t1, s0 + 26, t2, 0, 0, 0, 0, 0, 20, style_l});
  }
  static const float black_digits[10] = {576, 128, 160, 192, 224, 864, 896, 928, 960, 992};
  for (int d = 0; d < 10; ++d) {
    const float s0 = black_digits[d];
    for (int b = 0; b < 4; ++b)
      add({glyph_0 + d, s0, 0, s0 + 32, 32, 0, 0, b < 2, b == 0 || b == 2, 0, 32, style_b});
  }
  struct picto {
    int code;
    float s1, s2, stretch;
  };
  static const picto pictos[4] = {{glyph_safety, 320, 384, 64}, {glyph_hazard, 256, 320, 64},
                                  {glyph_critical, 384, 448, 64}, {glyph_no_entry, 448, 480, 32}};
  for (const picto& p : pictos)
    for (int b = 0; b < 4; ++b) add({p.code, p.s1, 0, p.s2, 32, 0, 0, b < 2, b == 0 || b == 2, 0, p.stretch, 0});
  add({glyph_close_frame, 1016, 96, 1024, 128, 1, 0, 0, 0, 1, 28, style_y});
  add({glyph_open_frame, 960, 96, 968, 128, 0, 1, 0, 0, 1, 28, style_y});
  add({glyph_close_frame, 1016, 64, 1024, 96, 1, 0, 0, 0, 1, 28, style_r});
  add({glyph_open_frame, 960, 64, 968, 96, 0, 1, 0, 0, 1, 28, style_r});
  return t;
}

const std::array<glyph_tile_t, glyph_tile_count + 1> tile_table = make_tiles();

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// First glyph whose name starts with [first, last); none: -1.
int glyph_by_prefix(const char* first, const char* last)
{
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

const glyph_tile_t* const kGlyphs = tile_table.data();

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
    p = *end == ',' ? end + 1 : end;
  }
  if (braces) {
    xer << "Parse error: no closing brace.\n";
    error = true;
  }
  return error;
}

glyph_scanner::glyph_scanner(const std::vector<glyph_t>& glyphs)
{
  int open = 0, pending = 0;
  for (const glyph_t g : glyphs) {
    if (g == glyph_divider) {
      stream.push_back(glyph_close_frame);
      stream.push_back(glyph_open_frame);
    } else if (is_pictogram(g)) {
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

namespace {

// The gap checks of the face layout (without a sink or padding, only they
// can warn): a tile beside a gap must allow a gap on that side.
bool face_gap_warnings(const std::vector<int>& tiles)
{
  bool warn = false;
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    if (tiles[k] < 0) continue;
    const glyph_tile_t& t = kGlyphs[tiles[k]];
    if (k > 0 && tiles[k - 1] == -1 && !t.gap_before) {
      xer << "Warning: illegal space found before glyph " << t.glyph << " name = " << kGlyphNames[t.glyph] << "\n";
      warn = true;
    }
    if (k + 1 < tiles.size() && tiles[k + 1] == -1 && !t.gap_after) {
      xer << "Warning: illegal space found after glyph " << t.glyph << " name = " << kGlyphNames[t.glyph] << "\n";
      warn = true;
    }
  }
  return warn;
}

}  // namespace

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
  const bool a = face_gap_warnings(front);
  const bool b = face_gap_warnings(back);
  if (a || b) context();
}
