#pragma once
// An image's pixel format and geometry beside a plain byte buffer. Rows are
// stored bottom row first, each followed by row_pad bytes.
#include <cstdint>

struct TEX_image_desc {
  uint32_t format = 0;  // OpenGL pixel format enumerant
  int32_t width = 0;
  int32_t height = 0;
  int32_t row_pad = 0;
  int32_t mipmapped = 0;
};
