#pragma once
// The 430-class unit's own drawing helpers on the current instrument
// (inst): keys, page pictures, its small bitmap font (slot 1) and number
// font (slot 3). Positions are instrument units from the centre unless
// said otherwise; texts and numbers stand on whole screen pixels.
#include "panel/ins_prims_common.h"

// Image slots of the unit.
inline constexpr int g430_slot_keys = 0;    // 32-frame key strip
inline constexpr int g430_slot_screen = 1;  // 6-frame screen strip, small font, map symbols
inline constexpr int g430_slot_pages = 2;   // page pictures, 72 x 62 cells
inline constexpr int g430_slot_digits = 3;  // 16 x 8 digit sheet
inline constexpr int g430_key_frames = 32;
inline constexpr int g430_screen_frames = 6;
inline constexpr int g430_digit_rows = 8;
// The small font: 4-pixel cells from this pixel column of slot 1, rows of
// 6 pixels of the 64-pixel high picture.
inline constexpr float g430_font_x0 = 292.0f;
inline constexpr float g430_font_cell_w = 4.0f;
inline constexpr float g430_font_cell_h = 6.0f;
inline constexpr float g430_screen_pic_h = 64.0f;
inline constexpr float g430_page_cell_w = 72.0f;
inline constexpr float g430_page_cell_h = 62.0f;
// Digit-sheet columns besides 0 to 9.
inline constexpr int g430_dig_point = 10;
inline constexpr int g430_dig_minus = 12;
inline constexpr int g430_dig_blank = 14;

// The small-font glyph of a character (0 the empty glyph).
int g430_glyph(char c);

// The cells g_number draws, left to right (digit-sheet columns), and
// whether a minus goes one cell before them; returns the cell count.
int g430_number_cells(float value, int digits, int decimals, int cells[10], bool* minus);

// A key: 1 when key is its own command index, or in the panel pass (key 0)
// when the mouse went down in its 16 x 16 box; the panel pass draws it,
// pressed while the mouse is held there.
int g_but(float x, float y, int frame, int key, int own_key);
// Page picture (row, column) of slot 2 over the screen.
void g_layer(float row, float column);
// Glyph quads of text at screen pixel (x, y) in font row `row`, into a
// batch of quads the caller opened with slot 1 bound.
void hs_g_str(float x, float y, const char* text, float row);
void g_str(float x, float y, const char* text, float row);
void g_number(float x, float y, float value, int digits, int decimals, int row);
// One cell of a 16-column sheet of `rows` rows in slot `slot`, its lower
// edge 3 units below screen pixel y; into an open batch of quads.
void g_dig(float x, float y, float glyph, int row, int slot, float rows);

// The window position of instrument point (x, y) on whole screen pixels,
// the record's sub-pixel offset taken into account.
void g430_snap(float x, float y, float* X, float* Y);
// The same for a point already in screen pixels from the instrument centre.
void g430_snap_pixels(float px, float py, float* X, float* Y);

// Runs draw(lit) once per layer the lit screen shows in: twice for a
// back-lit instrument (day then lit layer), else once.
template <class Draw>
void g430_lit_draw(Draw draw)
{
  if (ins_needs_two_pass()) {
    ins_draw_two_pass([&] { draw(0); });
    return;
  }
  if (ins_layer_visible(1)) draw(1);
}
