/*
 * Works out how an image's rows lie in memory and obtains the buffer. TEX_layout_buffer checks the
 * size and sets row_pad before it allocates; TEX_row_bytes reads that row_pad, so a reader asks
 * for the stride after the layout. An unknown format arrives as pixel_bytes 0 and is refused.
 */
#include "tex/pixel_buffer.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

namespace {

// Larger than any texture the card takes; a header claiming more is damaged.
constexpr int max_image_side = 32768;
constexpr size_t max_image_bytes = size_t{1} << 30;

}  // namespace

int TEX_reader_pixel_bytes(unsigned format)
{
  switch (format) {
    case GL_ALPHA: return 1;
    case GL_RGB: return 3;
    case GL_RGBA: return 4;
    default: return 0;
  }
}

size_t TEX_row_bytes(const TEX_image_desc& desc, int pixel_bytes)
{
  return static_cast<size_t>(desc.width) * static_cast<size_t>(pixel_bytes) + static_cast<size_t>(desc.row_pad);
}

int TEX_next_pow2(int v)
{
  int p = 1;
  while (p < v) p *= 2;
  return p;
}

bool TEX_layout_buffer(TEX_image_desc& desc, unsigned char*& pixels, int stride, int pow2, int pixel_bytes)
{
  if (desc.width <= 0 || desc.height <= 0 || pixel_bytes <= 0) return false;
  if (desc.width > max_image_side || desc.height > max_image_side) return false;
  if (!pow2 && stride != 0 && (stride < desc.width || stride > max_image_side)) return false;
  int rows = desc.height;
  if (pow2) {
    // Width 100 at 3 bytes a pixel rounds up to 128, so row_pad becomes 28 * 3 = 84 bytes.
    desc.row_pad = (TEX_next_pow2(desc.width) - desc.width) * pixel_bytes;
    rows = TEX_next_pow2(desc.height);
  } else {
    desc.row_pad = stride != 0 ? (stride - desc.width) * pixel_bytes : 0;
  }
  const size_t bytes = TEX_row_bytes(desc, pixel_bytes) * static_cast<size_t>(rows);
  if (bytes > max_image_bytes) return false;
  // A buffer brought by the caller must already hold this many bytes, rounded-up rows included.
  if (!pixels) pixels = static_cast<unsigned char*>(std::malloc(bytes));
  if (!pixels) return false;
  if (pow2 && (desc.row_pad > 0 || rows > desc.height)) std::memset(pixels, 0, bytes);
  return true;
}
