#pragma once
// Drawing UTF-8 text in the interface fonts, in an indexed colour. x and y
// are interface points relative to the drawing origin; y is the baseline of
// the first line.
#include <string>

#include "ogl/ogl_font.h"

// Wrapping is in force for 0 < wrap_width < 9999: lines break at spaces and
// each further line is 10 pixels lower. Without it, a CR or LF starts the
// next line at x on the same baseline. Returns the baseline for a line
// below the last one drawn (y when not wrapping).
float OGL_string(int col, float x, float y, const std::string& text, float wrap_width, charset_t cs,
                 just_t just);

// The single byte ch in the 10-pixel monospaced cells; 0 draws nothing.
void OGL_char(int col, float x, float y, int ch);

// Many strings in few draws. While a batch is open OGL_string queues its
// glyphs, and OGL_fillrect, OGL_framerect and OGL_line their shapes; they
// are drawn, with the same pixels as one draw each, when the batch is
// flushed: at its end, or as soon as other drawing sets the GL state, so
// what is drawn between them still lies over the earlier ones, and when
// the scissor box changes. The matrices must not change meanwhile.
void OGL_text_batch_begin();
void OGL_text_batch_end();
void OGL_text_batch_flush();
