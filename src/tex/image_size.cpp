#include "tex/image_size.h"

#include <iterator>

namespace {

struct format_size {
  uint32_t format;
  int bytes;
};

// Uncompressed formats with their bytes per pixel; the *_INTEGER formats
// count 32-bit components and GL_COMPRESSED_ALPHA is stored as plain alpha.
constexpr format_size pixel_formats[] = {
    {0x1903, 1},  {0x1906, 1},  {0x84E9, 1},                                                       // R, A
    {0x803E, 2},  {0x8227, 2},  {0x822A, 2},  {0x822D, 2},  {0x8233, 2},  {0x881C, 2}, {0x8D8A, 2},  // 16-bit
    {0x1907, 3},  {0x8051, 3},  {0x80E0, 3},                                                       // RGB, BGR
    {0x1908, 4},  {0x8058, 4},  {0x80E1, 4},  {0x822C, 4},  {0x822E, 4},  {0x822F, 4}, {0x8239, 4},
    {0x8816, 4},  {0x8D94, 4},  {0x8D97, 4},                                                       // 32-bit
    {0x8054, 6},  {0x881B, 6},  {0x8D89, 6},                                                       // RGB16
    {0x805B, 8},  {0x8228, 8},  {0x881A, 8},  {0x8D88, 8},  {0x8230, 8},                           // 64-bit
    {0x8815, 12}, {0x8D98, 12},                                                                    // RGB32
    {0x8814, 16}, {0x8D99, 16},                                                                    // RGBA32
};

// Depth formats take no row padding.
constexpr format_size depth_formats[] = {{0x1902, 4}, {0x81A5, 2}, {0x81A6, 3}, {0x81A7, 4}};

// Bytes per 4 x 4 block: DXT1 (and the generic compressed RGB(A), stored
// as DXT1), DXT3, DXT5.
constexpr format_size block_formats[] = {{0x83F0, 8}, {0x83F1, 8}, {0x84ED, 8}, {0x84EE, 8}, {0x83F2, 16}, {0x83F3, 16}};

int lookup(const format_size* table, size_t n, uint32_t format)
{
  for (size_t i = 0; i < n; ++i)
    if (table[i].format == format) return table[i].bytes;
  return 0;
}

}  // namespace

int TEX_bytes_per_pixel(uint32_t format) { return lookup(pixel_formats, std::size(pixel_formats), format); }

int TEX_dxt_block_bytes(uint32_t format) { return lookup(block_formats, std::size(block_formats), format); }

size_t TEX_bytes_needed_for_image(const TEX_image_desc& desc)
{
  const int pixel = TEX_bytes_per_pixel(desc.format);
  const int depth = lookup(depth_formats, std::size(depth_formats), desc.format);
  const int block = TEX_dxt_block_bytes(desc.format);
  if (!pixel && !depth && !block) return 0;
  if (desc.width <= 0 || desc.height <= 0) return 0;

  size_t total = 0;
  size_t w = static_cast<size_t>(desc.width);
  size_t h = static_cast<size_t>(desc.height);
  for (;;) {
    if (pixel) total += h * (w * pixel + static_cast<size_t>(desc.row_pad));
    else if (depth) total += w * h * depth;
    else total += ((w + 3) / 4) * ((h + 3) / 4) * block;
    if ((w == 1 && h == 1) || !desc.mipmapped) return total;
    if (w > 1) w /= 2;
    if (h > 1) h /= 2;
  }
}
