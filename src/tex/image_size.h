#pragma once
// How many bytes an image described by a TEX_image_desc occupies.
#include <cstddef>
#include <cstdint>

#include "tex/image_desc.h"

// Bytes per pixel of an uncompressed format that takes row padding; 0 for
// depth, compressed and unknown formats.
int TEX_bytes_per_pixel(uint32_t format);

// Bytes of the whole buffer: every mipmap level when desc.mipmapped, each
// row followed by row_pad (not for depth or compressed formats). 0 for a
// format without a size.
size_t TEX_bytes_needed_for_image(const TEX_image_desc& desc);

// Bytes of one 4 x 4 block of a compressed format, 0 when not compressed.
int TEX_dxt_block_bytes(uint32_t format);
