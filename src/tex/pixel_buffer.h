#pragma once
// Buffer layout shared by the image readers.
#include <cstddef>

#include "tex/image_desc.h"

// Bytes per pixel of the formats the readers deliver (GL_ALPHA, GL_RGB,
// GL_RGBA); 0 for any other.
int TEX_reader_pixel_bytes(unsigned format);

// Row stride in bytes of desc with its row_pad.
size_t TEX_row_bytes(const TEX_image_desc& desc, int pixel_bytes);

// The smallest power of two not below v (v at least 1).
int TEX_next_pow2(int v);

// Lays out the buffer for desc's width and height: row_pad from the stride
// (pixels per buffer row, 0 for packed rows) or, with pow2, from the next
// power of two of the width, which also rounds the row count up. When
// pixels is null the buffer is allocated with malloc. With pow2, a buffer
// with padding or extra rows is zeroed. False for an empty or oversized
// image, a stride below the width or a failed allocation.
bool TEX_layout_buffer(TEX_image_desc& desc, unsigned char*& pixels, int stride, int pow2, int pixel_bytes);
