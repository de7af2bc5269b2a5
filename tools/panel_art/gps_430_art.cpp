/*
 * Draws the pictures of a GPS unit, each function returning a new canvas: the bezel, a strip of
 * key frames, a strip of screen frames, a sheet of pages and a sheet of digits. All text except
 * the bezel's labels comes from one table of 3 x 5 pixel glyphs, drawn a rectangle per lit pixel.
 * Sheet rows count from the bottom while canvas rows run down, so positions are flipped before
 * drawing. Backgrounds go down first and marks on top, so the order of drawing within a picture
 * matters. The functions share constant tables only and can be called in any order.
 */
#include "gps_430_art.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dial_parts.h"

namespace panel_art {

namespace {

constexpr colour screen_black = rgb(0x05080a);
constexpr colour cyan = rgb(0x38d8f0);
constexpr colour dim_cyan = rgb(0x2a8090);
constexpr colour white = rgb(0xf0f0f0);
constexpr colour green = rgb(0x40f060);
constexpr colour magenta = rgb(0xf050e0);
constexpr colour bezel_grey = rgb(0x2b2d30);
constexpr colour key_grey = rgb(0x45494e);
constexpr colour key_pressed = rgb(0x26282b);

// Characters of the font in glyph order after blank: digits, letters, then
// the punctuation, each five rows of three pixels.
struct glyph_rows {
  // Blank has no entry; find_glyph returns null for it and the drawing code leaves the cell empty.
  char c;
  // Top row first. pixel_glyph reads exactly three characters from each of the five strings, so a
  // shorter string would be read past its end.
  const char* rows[5];
};
// The order matters to screen_extras, which puts entry g in font column g + 1. Moving or inserting
// an entry shifts the columns there, while lookups by character are not affected.
constexpr glyph_rows glyphs[] = {
    {'0', {"111", "101", "101", "101", "111"}}, {'1', {"010", "110", "010", "010", "111"}},
    {'2', {"111", "001", "111", "100", "111"}}, {'3', {"111", "001", "111", "001", "111"}},
    {'4', {"101", "101", "111", "001", "001"}}, {'5', {"111", "100", "111", "001", "111"}},
    {'6', {"111", "100", "111", "101", "111"}}, {'7', {"111", "001", "010", "010", "010"}},
    {'8', {"111", "101", "111", "101", "111"}}, {'9', {"111", "101", "111", "001", "111"}},
    {'A', {"010", "101", "111", "101", "101"}}, {'B', {"110", "101", "110", "101", "110"}},
    {'C', {"011", "100", "100", "100", "011"}}, {'D', {"110", "101", "101", "101", "110"}},
    {'E', {"111", "100", "110", "100", "111"}}, {'F', {"111", "100", "110", "100", "100"}},
    {'G', {"011", "100", "101", "101", "011"}}, {'H', {"101", "101", "111", "101", "101"}},
    {'I', {"111", "010", "010", "010", "111"}}, {'J', {"001", "001", "001", "101", "010"}},
    {'K', {"101", "101", "110", "101", "101"}}, {'L', {"100", "100", "100", "100", "111"}},
    {'M', {"101", "111", "101", "101", "101"}}, {'N', {"110", "101", "101", "101", "101"}},
    {'O', {"010", "101", "101", "101", "010"}}, {'P', {"110", "101", "110", "100", "100"}},
    {'Q', {"010", "101", "101", "110", "011"}}, {'R', {"110", "101", "110", "101", "101"}},
    {'S', {"011", "100", "010", "001", "110"}}, {'T', {"111", "010", "010", "010", "010"}},
    {'U', {"101", "101", "101", "101", "111"}}, {'V', {"101", "101", "101", "101", "010"}},
    {'W', {"101", "101", "101", "111", "101"}}, {'X', {"101", "101", "010", "101", "101"}},
    {'Y', {"101", "101", "010", "010", "010"}}, {'Z', {"111", "001", "010", "100", "111"}},
    {'%', {"101", "001", "010", "100", "101"}}, {'(', {"010", "100", "100", "100", "010"}},
    {')', {"010", "001", "001", "001", "010"}}, {'-', {"000", "000", "111", "000", "000"}},
    {'_', {"000", "000", "000", "000", "111"}}, {'+', {"000", "010", "111", "010", "000"}},
    {'=', {"000", "111", "000", "111", "000"}}, {'|', {"010", "010", "010", "010", "010"}},
    {':', {"000", "010", "000", "010", "000"}}, {'<', {"001", "010", "100", "010", "001"}},
    {'.', {"000", "000", "000", "000", "010"}}, {'>', {"100", "010", "001", "010", "100"}},
    {',', {"000", "000", "000", "010", "100"}}, {'/', {"001", "001", "010", "100", "100"}},
    {'`', {"100", "010", "000", "000", "000"}}, {'*', {"000", "101", "010", "101", "000"}},
};

// Linear search of the table. The result points into static data, so it stays valid and must not
// be freed; null means the character has no glyph.
const glyph_rows* find_glyph(char c)
{
  // The table holds capitals only, so small letters borrow them.
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const glyph_rows& g : glyphs)
    if (g.c == c) return &g;
  return nullptr;
}

// Only the "1" pixels are painted, so whatever is already on the canvas shows through the rest.
// The caller chooses the top left corner and fills the background first.
void pixel_glyph(canvas& c, float x, float y, const glyph_rows& g, colour col)
{
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 3; ++k)
      if (g.rows[r][k] == '1') c.rect(x + static_cast<float>(k), y + static_cast<float>(r), x + k + 1.0f, y + r + 1.0f, col);
}

// Pixel text centred across x.
void centred_text(canvas& c, float x, float y, const char* text, colour col)
{
  // Each character advances 4 pixels but its last column is blank, so n characters show 4n - 1
  // pixels; the half pixel makes up for that. "PWR" centred on 946.5 starts at 941 and its ink
  // ends at 952. pixel_text rounds a fractional start down.
  pixel_text(c, x - 2.0f * static_cast<float>(std::strlen(text)) + 0.5f, y, text, col);
}

// Key frames: the legend of each key, by its normal frame.
struct key_face {
  // The pressed picture goes in the next frame, so frame + 1 must be left free for it.
  int frame;
  const char* legend;
  // Half the cap's width in pixels. A half width of 7 gives a 14-pixel cap, room for three
  // characters at 11 pixels but not for four at 15.
  float half_width;  // the bottom row has room, the keys beside the screen do not
};
constexpr key_face key_faces[] = {{0, "CDI", 9},  {2, "OBS", 9},  {4, "MSG", 9},  {6, "FPL", 9},
                                  {8, "PROC", 9}, {10, "D>", 7},  {12, "MNU", 7}, {14, "CLR", 7},
                                  {16, "ENT", 7}, {21, "<>", 8},  {23, "<>", 8}};
constexpr int key_frame_w = 36, key_frame_h = 16, key_frames = 32;

// Draws one key cap about cx, the centre of its frame. A pressed key has a darker cap and its
// legend one pixel lower, so it seems to sink.
void key(canvas& c, float cx, const char* legend, float half, bool pressed)
{
  c.rounded_rect(cx - half, 2, cx + half, 14, 2, pressed ? key_pressed : key_grey);
  c.rect(cx - half + 1, 3, cx + half - 1, 4, rgb(0x6a6f75));
  centred_text(c, cx, pressed ? 6 : 5, legend, white);
}

// Screen frames and the fixed pixels behind them.
constexpr int screen_frame_w = 96, screen_h = 64, screen_frames = 6;
// Column 0 of the font is the blank at x 292, so "0" starts at 296 and the last of the 52 glyphs
// at 500. This lies to the right of the three drawn screen frames, which end at 288.
constexpr int font_x0 = 292, font_cell_w = 4, font_cell_h = 6;
// Symbol cells step 16 pixels across and 10 up, from 24 above the bottom. Column 8, row 0 has its
// top left corner at (423, 30).
constexpr int symbol_x0 = 295, symbol_step = 16, symbol_y0 = 24, symbol_rows = 10, symbol_size = 10;

// Canvas row of the top of a box whose bottom stands `bottom` pixels above
// the picture's bottom row.
float top_row(int height, float bottom, float size) { return static_cast<float>(height) - bottom - size; }

// Frame 0 is the self-test screen. Frames 1 and 2 are the working screen and differ only in which
// frequency is boxed.
void screen_frame(canvas& c, int k)
{
  const float x0 = static_cast<float>(k * screen_frame_w);
  c.rect(x0, 0, x0 + screen_frame_w, screen_h, screen_black);
  c.rect(x0, 0, x0 + screen_frame_w, 1, rgb(0x30363a));
  // The self test fills the whole screen, so it returns before the radio column is drawn.
  if (k == 0) {
    centred_text(c, x0 + 48, 20, "GPS NAV COM", cyan);
    centred_text(c, x0 + 48, 30, "SELF TEST", white);
    centred_text(c, x0 + 48, 40, "PLEASE WAIT", dim_cyan);
    return;
  }
  // The radio column left of the page area: 24 pixels wide.
  c.rect(x0 + 24, 1, x0 + 25, screen_h - 1, dim_cyan);
  // The heights are measured from the bottom: 64 - 55 - 5 puts COM at canvas row 4, and NAV falls
  // at row 25.
  pixel_text(c, x0 + 1, top_row(screen_h, 55, 5), "COM", dim_cyan);
  pixel_text(c, x0 + 1, top_row(screen_h, 34, 5), "NAV", dim_cyan);
  // The standby frequency the left knob tunes is boxed.
  const float bottom = k == 1 ? 39.0f : 18.0f;
  // The box is 9 pixels high with only its top and bottom edges drawn. Frame 1 has them at rows 16
  // and 24, below COM; frame 2 at rows 37 and 45, below NAV.
  const float top = top_row(screen_h, bottom, 9);
  c.rect(x0, top, x0 + 24, top + 1, cyan);
  c.rect(x0, top + 8, x0 + 24, top + 9, cyan);
}

// The cell's column and row also choose the shape. Columns 6 and 8 give theirs in whatever row,
// and a cell that matches no case gets the triangle, so moving a symbol can change its picture.
void symbol(canvas& c, int column, int row, colour col)
{
  const float x = static_cast<float>(symbol_x0 + symbol_step * column);
  const float y = top_row(screen_h, static_cast<float>(symbol_y0 + symbol_rows * row), symbol_size);
  const point m{x + 5, y + 5};
  if (column == 0 && row == 2) {  // own aircraft, nose up
    // The third corner, at y + 7, lies above the two wing tips at y + 9.5 and cuts the notch in
    // the tail.
    c.polygon({{m.x, y + 0.5f}, {x + 9, y + 9.5f}, {m.x, y + 7}, {x + 1, y + 9.5f}}, col);
  } else if (column == 1 && row == 2) {  // airport: a ring crossed by a runway
    c.ring(m, 2.5f, 3.8f, col);
    c.line({m.x, y + 0.5f}, {m.x, y + 9.5f}, 1.2f, col);
  } else if (column == 6) {  // VOR: hexagon with its centre
    c.line({x + 2, m.y}, {x + 3.5f, y + 2}, 1.0f, col);
    c.line({x + 3.5f, y + 2}, {x + 6.5f, y + 2}, 1.0f, col);
    c.line({x + 6.5f, y + 2}, {x + 8, m.y}, 1.0f, col);
    c.line({x + 8, m.y}, {x + 6.5f, y + 8}, 1.0f, col);
    c.line({x + 6.5f, y + 8}, {x + 3.5f, y + 8}, 1.0f, col);
    c.line({x + 3.5f, y + 8}, {x + 2, m.y}, 1.0f, col);
    c.disc(m, 1.0f, col);
  } else if (column == 8) {  // NDB: dotted rings
    c.disc(m, 1.2f, col);
    // Steps of 45 degrees give eight dots round the centre one.
    for (int a = 0; a < 360; a += 45) c.disc(polar(m, static_cast<float>(a), 3.8f), 0.7f, col);
  } else {  // fix: a small triangle
    c.polygon({{m.x, y + 2}, {x + 8.5f, y + 8}, {x + 1.5f, y + 8}}, col);
  }
}

// The fixed pixels behind the screen frames: font rows 0 (map labels) and
// 1 (page texts), the symbols and the CDI source labels.
void screen_extras(canvas& c)
{
  // Row 0 is the lowest, at canvas rows 58 to 63, and row 1 stands on it from 52. A glyph is 5
  // pixels high in a 6-pixel cell, which leaves a blank line below it.
  for (int row = 0; row < 2; ++row) {
    const colour col = row == 0 ? white : rgb(0x9ef0ff);
    const float top = top_row(screen_h, static_cast<float>(row * font_cell_h), font_cell_h);
    for (std::size_t g = 0; g < std::size(glyphs); ++g)
      pixel_glyph(c, static_cast<float>(font_x0 + font_cell_w * (static_cast<int>(g) + 1)), top, glyphs[g], col);
  }
  symbol(c, 0, 2, white);
  symbol(c, 1, 2, cyan);
  symbol(c, 6, 0, rgb(0x50a0ff));
  symbol(c, 8, 0, rgb(0xd09040));
  symbol(c, 3, 1, rgb(0xc0c0c0));
  // The backing has to come before the VLOC text it lies behind.
  c.rect(515, top_row(screen_h, 22, 8), 537, top_row(screen_h, 22, 8) + 8, screen_black);
  centred_text(c, 526, top_row(screen_h, 23, 5), "VLOC", green);
  centred_text(c, 550, top_row(screen_h, 23, 5), "GPS", magenta);
}

// One page picture: its title bar and labels, in instrument units of the
// page (x from -23 to 49, y from -27 to 35).
struct page_text {
  // The left edge and the bottom of the text's 6-pixel cell, with y running up.
  float x, y;
  const char* text;
};
struct page_face {
  // Place on the page sheet, row 0 being the bottom one.
  int row, column;
  // Null for a page without a title bar.
  const char* title;
  std::vector<page_text> texts;
};
// 72 by 62 is what the working screen leaves to the right of its 24-pixel radio column and between
// its first and last pixel rows.
constexpr int page_w = 72, page_h = 62, page_columns = 10, page_rows = 6;

void page(canvas& c, const page_face& p)
{
  const float x0 = static_cast<float>(p.column * page_w);
  // Row 5 comes out at the top of the 372-pixel sheet and row 4 at 62.
  const float y0 = static_cast<float>(c.height() - (p.row + 1) * page_h);
  c.rect(x0, y0, x0 + page_w, y0 + page_h, screen_black);
  // Moves page units to sheet pixels: 23 and 27 shift the origin to the page's lower left corner,
  // then y is turned over. The title at (-21, 29) lands 2 pixels in and on the page's top row,
  // inside the 7-pixel bar. Nothing here clips, so a text too long for its page runs into the next
  // one.
  auto put = [&](float ux, float uy, const char* text, colour col) {
    pixel_text(c, x0 + ux + 23.0f, y0 + static_cast<float>(page_h) - (uy + 27.0f) - 6.0f, text, col);
  };
  if (p.title != nullptr) {
    c.rect(x0, y0, x0 + page_w, y0 + 7, rgb(0x10303a));
    put(-21, 29, p.title, cyan);
  }
  for (const page_text& t : p.texts) put(t.x, t.y, t.text, dim_cyan);
}

}  // namespace

void pixel_text(canvas& c, float x, float y, const char* text, colour col)
{
  // Whole pixels keep the glyphs sharp.
  x = std::floor(x);
  y = std::floor(y);
  // The position advances for unknown characters too, which is how a space leaves its gap. The
  // text must not be null.
  for (const char* t = text; *t != '\0'; ++t, x += 4.0f)
    if (const glyph_rows* g = find_glyph(*t)) pixel_glyph(c, x, y, *g, col);
}

canvas gps_430_bezel(const instrument_image& e, const font& f)
{
  canvas c(e.width, e.height);
  const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
  c.rounded_rect(0, 0, w, h, 5, bezel_grey);
  c.rect(2, 1, w - 2, 2, rgb(0x484b50));
  // Offsets from here on are in picture rows, which run down, so 4 units up becomes -4. The black
  // rectangle is 98 x 68 and leaves a margin of 1 pixel at the sides and 2 above and below the
  // screen.
  const point centre{w / 2.0f, h / 2.0f};
  // The screen: 96 x 64 around (1, 4) from the centre.
  c.rounded_rect(centre.x - 48, centre.y - 38, centre.x + 50, centre.y + 30, 2, rgb(0x000000));
  c.text(f, "GPS", {centre.x + 66, centre.y - 42}, 5, rgb(0xb0b4b8));
  c.text(f, "C/V", {centre.x - 71, centre.y + 9}, 5, rgb(0xb0b4b8));
  // Both knobs are built from the outside in: dark disc, rim, twelve grip marks over the rim, then
  // the inner knob on top.
  for (const float side : {-1.0f, 1.0f}) {
    const point k{centre.x + side * 71.0f, centre.y + 29.0f};
    c.disc(k, 16, rgb(0x141414));
    c.ring(k, 11, 16, rgb(0x3a3a3a));
    for (int a = 0; a < 360; a += 30) c.tick(k, static_cast<float>(a), 13, 16, 1.2f, rgb(0x202020));
    c.disc(k, 8, rgb(0x262626));
    c.ring(k, 6.5f, 8, rgb(0x4a4a4a));
    c.disc(k, 2, rgb(0x555555));
  }
  c.text(f, "PUSH CRSR", {centre.x + 71, centre.y + 10}, 5, rgb(0xb0b4b8));
  return c;
}

canvas gps_430_keys()
{
  canvas c(key_frame_w * key_frames, key_frame_h);
  auto centre = [](int frame) { return static_cast<float>(frame * key_frame_w) + key_frame_w / 2.0f; };
  // Frames that neither this table nor the code below fills get nothing drawn in them.
  for (const key_face& k : key_faces) {
    key(c, centre(k.frame), k.legend, k.half_width, false);
    key(c, centre(k.frame + 1), k.legend, k.half_width, true);
  }
  // The rocker needs three frames, not two: 18 has both halves up, 19 has minus pressed and 20 has
  // plus pressed. Each half is 16 pixels wide, with a 2-pixel gap between them.
  for (int frame = 18; frame <= 20; ++frame) {
    const float x = static_cast<float>(frame * key_frame_w);
    c.rounded_rect(x + 1, 1, x + 17, 15, 2, frame == 19 ? key_pressed : key_grey);
    c.rounded_rect(x + 19, 1, x + 35, 15, 2, frame == 20 ? key_pressed : key_grey);
    centred_text(c, x + 9, frame == 19 ? 6 : 5, "-", white);
    centred_text(c, x + 27, frame == 20 ? 6 : 5, "+", white);
  }
  // The powered mark: a lit annunciator over the COM key.
  const float p = centre(26);
  c.rounded_rect(p - 16, 4, p + 1, 12, 1, rgb(0x0c1a0e));
  centred_text(c, p - 7.5f, 6, "PWR", green);
  return c;
}

canvas gps_430_screen()
{
  canvas c(screen_frame_w * screen_frames, screen_h);
  // The canvas is six frames wide but only the first three are screens; the width from 288 on
  // holds what screen_extras draws.
  for (int k = 0; k < 3; ++k) screen_frame(c, k);
  screen_extras(c);
  return c;
}

canvas gps_430_pages()
{
  const page_face faces[] = {
      {5, 0, "MESSAGES", {{-17, 4, "NO MESSAGES"}}},
      {5, 1, "PROCEDURES", {{-19, 14, "SELECT APPROACH"}, {-19, 4, "SELECT ARRIVAL"}, {-19, -6, "SELECT DEPART"}}},
      {5, 2, "DIRECT TO", {{-20, 3, "FIND THE WPT"}, {-20, -7, "ON THE KNOB"}}},
      {4, 0, nullptr, {{-18, 1, "DIS"}, {-18, -21, "GS"}, {7, 1, "BRG"}, {7, -21, "TRK"}, {29, 1, "ETE"}, {29, -21, "MIN"}}},
      {4, 2, nullptr, {{44, 28, "N"}}},
      {4, 5, "FREQ", {}},
      {4, 7, "POSITION", {{-15, 18, "TRK"}, {6, 18, "GS"}, {27, 18, "ALT"}, {-16, 4, "LAT LON"}, {-20, -17, "WP"}}},
      {4, 8, "SATELLITES", {}},
      {4, 9, "VNAV", {{17, -22, "FPM"}}},
      {3, 0, "APT", {{-16, 2, "POSITION"}, {23, -1, "ELEV"}}},
      {3, 1, "APT", {{-20, 12, "RWY"}, {-20, -6, "LENGTH"}, {-20, -12, "WIDTH"}}},
      {3, 2, "APT", {}},
      {3, 3, "APT", {{-20, 4, "APPROACHES"}}},
      {3, 4, "APT", {{-20, 4, "ARRIVALS"}}},
      {3, 5, "APT", {{-20, 4, "DEPARTURES"}}},
      {2, 1, "NEAREST APT", {{-20, 23, "IDENT"}, {7, 23, "BRG"}, {27, 23, "DIS"}}},
      {2, 2, "NEAREST INT", {{-20, 23, "IDENT"}, {7, 23, "BRG"}, {27, 23, "DIS"}}},
      {2, 3, "NEAREST NDB", {{-20, 23, "IDENT"}, {7, 23, "BRG"}, {27, 23, "DIS"}}},
      {2, 4, "NEAREST VOR", {{-20, 23, "IDENT"}, {7, 23, "BRG"}, {27, 23, "DIS"}}},
  };
  canvas c(page_w * page_columns, page_h * page_rows);
  // The pages must be finished before the marks below, because each page starts by filling its
  // cell with black.
  for (const page_face& p : faces) page(c, p);
  // The course scale of the navigation page: five dots around the needle.
  const float x0 = 0, y0 = static_cast<float>(c.height() - 5 * page_h);
  // The dots stand 13 pixels apart on the navigation page, row 4 and column 0. The middle one is
  // centred at 36, half the page's width, and is white to stand out.
  for (int k = -2; k <= 2; ++k)
    c.rect(x0 + 23 + 12.5f + 13.0f * k, y0 + page_h - (27 + 27) - 1, x0 + 23 + 13.5f + 13.0f * k, y0 + page_h - (27 + 27),
           k == 0 ? white : dim_cyan);
  // The map page's frame and satellite bars.
  const float mx = static_cast<float>(2 * page_w), my = y0;
  // This page has column 2 of the same sheet row; the rule runs 8 pixels above its bottom edge.
  c.rect(mx, my + page_h - 8, mx + page_w, my + page_h - 7, rgb(0x1a3a44));
  const float sx = static_cast<float>(8 * page_w), sy = y0;
  for (int k = 0; k < 6; ++k) {
    // The remainder gives uneven but fixed heights: 6, 13, 9, 16, 12 and 8 pixels. The tallest, k
    // = 3, is the one in the dimmer colour.
    const float bar = 6.0f + static_cast<float>((k * 7) % 11);
    c.rect(sx + 6 + 10.0f * k, sy + page_h - 6 - bar, sx + 12 + 10.0f * k, sy + page_h - 6, k == 3 ? dim_cyan : cyan);
  }
  return c;
}

canvas gps_430_digits()
{
  // Every character here and the minus below must have an entry in the glyph table, since the
  // result of find_glyph is used without a null test.
  constexpr const char* digit_chars = "0123456789.";
  constexpr int cell_w = 4, cell_h = 6, rows = 8;
  canvas c(cell_w * 16, cell_h * rows);
  for (int row = 0; row < rows; ++row) {
    // Rows 1, 2, 4 and 6 fall through to white, the same as row 7.
    const colour col = row == 7 ? white : row == 5 ? cyan : row == 3 ? dim_cyan : row == 0 ? green : white;
    const float top = top_row(c.height(), static_cast<float>(row * cell_h), cell_h);
    for (int g = 0; g < 11; ++g)
      pixel_glyph(c, static_cast<float>(g * cell_w), top, *find_glyph(digit_chars[g]), col);
    // The minus sits in column 12. Column 11 and columns 13 to 15 stay blank.
    pixel_glyph(c, static_cast<float>(12 * cell_w), top, *find_glyph('-'), col);
  }
  return c;
}

}  // namespace panel_art
