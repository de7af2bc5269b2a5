#pragma once
// Text on a background: centred on a half-transparent gray plate.
#include <string>

// The text centred on x over a gray plate 2 pixels wider on each side,
// from 1 pixel below the baseline to 9 above it.
void OGL_gray_string(int col, float x, float y, std::string text);
