#include "tex/pixel_buffer.h"

#include <GL/gl.h>

#include <cstdlib>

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

bool TEX_layout_buffer(TEX_image_desc& desc, unsigned char*& pixels, int stride, int pixel_bytes)
{
  if (desc.width <= 0 || desc.height <= 0 || pixel_bytes <= 0) return false;
  if (stride != 0 && stride < desc.width) return false;
  desc.row_pad = stride != 0 ? (stride - desc.width) * pixel_bytes : 0;
  if (pixels) return true;
  pixels = static_cast<unsigned char*>(std::malloc(TEX_row_bytes(desc, pixel_bytes) * static_cast<size_t>(desc.height)));
  return pixels != nullptr;
}
