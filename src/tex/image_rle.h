#pragma once
// The run-length form large pictures are kept in: a stream of 32-bit words
// over a canvas in raster order, bottom row first. A positive count is
// followed by that many literal pixels, a negative count by one pixel
// repeated -count times. Runs never cross a tile-width boundary, so tiles
// can be decoded one at a time.
#include <cstdint>

#include "tex/image_desc.h"

// Packs an 8-bit RGBA picture (rows of desc.width pixels plus desc.row_pad
// bytes) into a canvas_w by canvas_h canvas, each row as pieces of tile_w
// pixels; canvas pixels outside the picture are zero. out gets a malloc'd
// stream the caller frees; the result is its length in words, 0 when the
// picture is not RGBA, is larger than the canvas, or the canvas width is
// not a multiple of tile_w (out is then null).
std::int64_t TEX_pack_image_rle(const TEX_image_desc& desc, const unsigned char* pixels, int canvas_w, int canvas_h,
                                int tile_w, std::uint32_t*& out);

// Decodes width x height pixels starting at canvas pixel start into out
// (rows contiguous), passing over skip pixels after each row.
void TEX_unpack_image_rle(const std::uint32_t* rle, std::int64_t start, std::int64_t skip, int width, int height,
                          std::uint32_t* out);
