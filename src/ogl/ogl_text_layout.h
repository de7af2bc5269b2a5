#pragma once
// Splitting a text into the lines that OGL_string draws.

class TT_font_info;

struct text_line {
  const unsigned char* start;  // first byte of the line
  const unsigned char* brk;    // the line is drawn up to here
  float brk_width;             // width up to brk, in whole-pixel advances
  const unsigned char* next;   // where the next line starts (end: no more)
};

// Measures the line starting at start. A nonzero fixed_advance replaces
// every glyph's own advance. With wrap_width above 0 the line ends at its
// last space once the width reaches wrap_width (at the character that
// reached it when there is no space); a CR or LF always ends it.
text_line TEXT_next_line(TT_font_info& font, float fixed_advance, const unsigned char* begin,
                         const unsigned char* start, const unsigned char* end, float wrap_width);
