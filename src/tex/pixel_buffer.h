#pragma once
// Buffer layout shared by the image readers.
#include <cstddef>

#include "tex/image_desc.h"

// Bytes per pixel of the formats the readers deliver (GL_ALPHA, GL_RGB,
// GL_RGBA); 0 for any other.
int TEX_reader_pixel_bytes(unsigned format);

// Row stride in bytes of desc with its row_pad.
size_t TEX_row_bytes(const TEX_image_desc& desc, int pixel_bytes);

// Sets desc.row_pad from the stride (pixels per buffer row, 0 for packed
// rows) and, when pixels is null, allocates the buffer with malloc. False
// for an empty image, a stride below the width or a failed allocation.
bool TEX_layout_buffer(TEX_image_desc& desc, unsigned char*& pixels, int stride, int pixel_bytes);
