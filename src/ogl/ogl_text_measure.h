#pragma once
// Widths of text in the proportional font, and the longest runs of whole
// characters that fit a width (for the text-edit engine and the widgets).
#include <string>

// Width in pixels up to the first zero byte.
float OGL_measure_string(const std::string& text);
float OGL_measure_range(const unsigned char* begin, const unsigned char* end);

// The end of the longest run of whole characters from begin whose width is
// at most width.
const unsigned char* OGL_fit_forward(const unsigned char* begin, const unsigned char* end, float width);
// The start of the longest run of whole characters ending at end whose
// width is at most width.
const unsigned char* OGL_fit_reverse(const unsigned char* begin, const unsigned char* end, float width);
