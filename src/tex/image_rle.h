#pragma once
// The run-length form large pictures are kept in while they stay in memory:
// a stream of 32-bit records over a virtual canvas of W x H pixels, row
// after row from the bottom row. Record n > 0: n literal pixel words follow;
// n < 0: one pixel word follows, repeated -n times; n = 0: the end, every
// pixel from there on is 0. Each row is cut into segments of S pixels and
// no record crosses a segment boundary, so a reader skips whole segments by
// skipping whole records. A pixel word is the four RGBA bytes as they lie
// in memory.
#include <cstddef>
#include <cstdint>

#include "tex/image_desc.h"

// Packs an 8-bit RGBA picture (rows of desc.width pixels plus desc.row_pad
// bytes, all desc.height rows) onto a canvas_w-wide canvas cut into
// segments of seg_w pixels; the end record follows when the picture has
// fewer than canvas_h rows. out gets a malloc'd stream the caller frees;
// the result is its length in words. 0 with out null when the picture is
// not RGBA, is wider than the canvas, or seg_w does not divide canvas_w.
std::int64_t TEX_pack_image_rle(const TEX_image_desc& desc, const unsigned char* pixels, int canvas_w, int canvas_h,
                                int seg_w, std::uint32_t*& out);

// The unpackers take canvas pixels to skip first and after each row, the
// row width and the row count; all three amounts are whole segments.

// Decodes rows into out, rows tightly packed; past the end record pixels
// are 0.
void TEX_unpack_image_rle(const std::uint32_t* rle, std::int64_t skip_first, std::int64_t skip_row, int width,
                          int height, std::uint32_t* out);

// Blends the decoded pixels over io with weight 0 to 256: the colour moves
// towards the source by weight x (source alpha + 1) / 256, alphas add up to
// 255, transparent source pixels leave io alone. Stops at the end record.
void TEX_unpack_composite_rle(const std::uint32_t* rle, std::int64_t skip_first, std::int64_t skip_row, int width,
                              int height, std::uint32_t* io, int weight);

// Writes base pixels lit by the mix stream: output byte k is base byte k x
// (mix bytes . (r[k], g[k], b[k], a[k]) / 256 + v[k]) / 256, the factor
// clamped to 0..256. Past the mix stream's end base pixels pass unchanged;
// past the base stream's end pixels are 0.
void TEX_unpack_multi_mix_rle(const std::uint32_t* base, const std::uint32_t* mix, std::int64_t skip_first,
                              std::int64_t skip_row, int width, int height, std::uint32_t* out, const int r[4],
                              const int g[4], const int b[4], const int a[4], const int v[4]);

// Interleaves four channel planes (each may be null, counting as 0) into
// count RGBA pixels at out; returns the byte just past the last one written.
unsigned char* TEX_pack_rgba(const unsigned char* red, const unsigned char* green, const unsigned char* blue,
                             const unsigned char* alpha, std::size_t count, unsigned char* out);
