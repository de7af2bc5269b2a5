/*
 * Turns an image and its mipmaps upside down in the caller's buffer and can apply a gamma table in
 * the same pass. TEX_flip_y picks a pixel size or a block function from the format, then walks the
 * levels from largest to smallest. Pixel levels swap whole rows; compressed levels swap rows of
 * blocks, while the block function reverses the pixel rows inside each block without decoding it.
 * A flag for transparent DXT1 texels is handed from block row to block row and merged over the
 * levels.
 */
#include "tex/image_flip.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "shell/alerts.h"
#include "tex/image_size.h"

namespace {

constexpr uint32_t fmt_dxt1_rgb = 0x83F0;
constexpr uint32_t fmt_dxt1_rgba = 0x83F1;
constexpr uint32_t fmt_dxt3 = 0x83F2;
constexpr uint32_t fmt_dxt5 = 0x83F3;

// Put together from single bytes, so neither host byte order nor alignment matters: 1F F8 reads as
// 0xF81F.
uint16_t get565(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void put565(uint8_t* p, uint16_t v)
{
  p[0] = static_cast<uint8_t>(v & 0xFF);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void flip_index_rows(DXTColBlock& b)
{
  std::swap(b.row[0], b.row[3]);
  std::swap(b.row[1], b.row[2]);
}

bool uses_transparent_texel(const DXTColBlock& b)
{
  // The order of the two colours selects the DXT1 mode. With the first one larger, index 3 is a
  // mixed colour; otherwise it means transparent.
  if (get565(b.col0) > get565(b.col1)) return false;
  for (uint8_t r : b.row)
    for (int i = 0; i < 4; ++i)
      if (((r >> (2 * i)) & 3) == 3) return true;
  return false;
}

using block_row_fn = int (*)(DXTColBlock*, int, int, const unsigned char*);

int flip_dxt_level(unsigned char* level, int w, int h, int block_bytes, block_row_fn fn, const unsigned char* gamma)
{
  if (w < 4 || h < 4) return 0;
  const int per_row = w / 4;
  const int rows = h / 4;
  // Block rows are laid out with partial blocks counted whole.
  const size_t row_bytes = static_cast<size_t>((w + 3) / 4) * block_bytes;
  std::vector<unsigned char> tmp(row_bytes);
  int transparent = 0;
  // Both block rows are flipped inside before they trade places. With three block rows, 0 and 2
  // are exchanged here, and the middle one stays where it is and gets only its inside flip below.
  for (int i = 0; i < rows / 2; ++i) {
    auto* a = level + i * row_bytes;
    auto* b = level + (rows - 1 - i) * row_bytes;
    transparent = fn(reinterpret_cast<DXTColBlock*>(a), per_row, transparent, gamma);
    transparent = fn(reinterpret_cast<DXTColBlock*>(b), per_row, transparent, gamma);
    std::memcpy(tmp.data(), a, row_bytes);
    std::memcpy(a, b, row_bytes);
    std::memcpy(b, tmp.data(), row_bytes);
  }
  if (rows % 2) transparent = fn(reinterpret_cast<DXTColBlock*>(level + (rows / 2) * row_bytes), per_row, transparent, gamma);
  return transparent;
}

void flip_pixel_level(unsigned char* level, size_t level_bytes, int w, int h, int pixel_bytes, bool colour,
                      const unsigned char* gamma)
{
  // Recovers the row length with its padding, so the padding moves along with the pixels.
  const size_t stride = level_bytes / static_cast<size_t>(h);
  // The loop below maps three bytes per pixel and leaves a fourth, alpha, alone. One-byte alpha
  // pixels must not enter it, as it would run into their neighbours.
  if (gamma && colour) {
    for (int y = 0; y < h; ++y) {
      unsigned char* p = level + y * stride;
      for (int x = 0; x < w; ++x, p += pixel_bytes)
        for (int c = 0; c < 3; ++c) p[c] = gamma[p[c]];
    }
  }
  std::vector<unsigned char> tmp(stride);
  for (int i = 0; i < h / 2; ++i) {
    unsigned char* a = level + i * stride;
    unsigned char* b = level + (h - 1 - i) * stride;
    std::memcpy(tmp.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, tmp.data(), stride);
  }
}

}  // namespace

int IncColor565(uint16_t& c)
{
  // Each field is tested against its limit first, so a step never carries into the next field.
  // 0x07E0 has full green and becomes 0x07E1; only 0xFFFF cannot go up.
  const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
  if (g < 63) c = static_cast<uint16_t>(c + (1 << 5));
  else if (b < 31) c = static_cast<uint16_t>(c + 1);
  else if (r < 31) c = static_cast<uint16_t>(c + (1 << 11));
  else return 0;
  return 1;
}

int DecColor565(uint16_t& c)
{
  // The mirror of IncColor565: 0xFFFF becomes 0xFFDF, and only 0 cannot go down.
  const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
  if (g > 0) c = static_cast<uint16_t>(c - (1 << 5));
  else if (b > 0) c = static_cast<uint16_t>(c - 1);
  else if (r > 0) c = static_cast<uint16_t>(c - (1 << 11));
  else return 0;
  return 1;
}

void nv_gamma_correct(DXTColBlock* block, const unsigned char* gamma)
{
  const uint16_t c0 = get565(block->col0), c1 = get565(block->col1);
  // Mapping can reverse or level the order of the colours and so switch the block's mode. The rest
  // of the method restores the order and adapts the indices.
  const bool three_colour = c0 <= c1;
  auto map = [gamma](uint16_t c) {
    const int r5 = c >> 11, g6 = (c >> 5) & 63, b5 = c & 31;
    // The top bits are repeated below to widen each field to the full 0..255 table range: 31 gives
    // 248 + 7 = 255, 16 gives 128 + 4 = 132.
    const int r = gamma[r5 * 8 + r5 / 4], g = gamma[g6 * 4 + g6 / 16], b = gamma[b5 * 8 + b5 / 4];
    return static_cast<uint16_t>(((r / 8) << 11) | ((g / 4) << 5) | (b / 8));
  };
  uint16_t n0 = map(c0), n1 = map(c1);
  const bool mode_changes = three_colour ? n0 > n1 : n0 <= n1;
  if (mode_changes) {
    // Equal results get here only from four-colour mode, which needs the first colour strictly
    // larger. One step up does that, or one step down for the second colour when the first is
    // already at the limit.
    if (n0 == n1) {
      if (n0 == 0xFFFF) DecColor565(n1);
      else IncColor565(n0);
    } else {
      std::swap(n0, n1);
    }
    // Exchange indices 0 and 1 (and in four-colour mode 2 and 3) by
    // flipping the low bit of each index, or of those below 2.
    for (uint8_t& r : block->row) {
      uint8_t out = 0;
      for (int i = 0; i < 4; ++i) {
        int idx = (r >> (2 * i)) & 3;
        // In three-colour mode index 2 is the even mix and 3 is transparent, so neither depends on
        // the order. Row byte 0xE4 (0, 1, 2, 3) becomes 0xB1 in four-colour mode and 0xE1 in
        // three-colour mode.
        if (!three_colour || idx < 2) idx ^= 1;
        out = static_cast<uint8_t>(out | (idx << (2 * i)));
      }
      r = out;
    }
  }
  put565(block->col0, n0);
  put565(block->col1, n1);
}

int nv_flip_blocks_dxtc1(DXTColBlock* blocks, int count, int transparent, const unsigned char* gamma)
{
  for (int i = 0; i < count; ++i) {
    DXTColBlock& b = blocks[i];
    flip_index_rows(b);
    // Once a transparent texel is found, the search is skipped for the remaining blocks.
    if (!transparent && uses_transparent_texel(b)) transparent = 1;
    if (gamma) nv_gamma_correct(&b, gamma);
  }
  return transparent;
}

int nv_flip_blocks_dxtc3(DXTColBlock* blocks, int count, int, const unsigned char* gamma)
{
  auto* bytes = reinterpret_cast<uint8_t*>(blocks);
  for (int i = 0; i < count; ++i, bytes += 16) {
    // DXT3 stores 4-bit alphas, two bytes per pixel row, so the rows are reversed by swapping byte
    // pairs. The colour block follows at byte 8.
    std::swap_ranges(bytes, bytes + 2, bytes + 6);
    std::swap_ranges(bytes + 2, bytes + 4, bytes + 4);
    auto* col = reinterpret_cast<DXTColBlock*>(bytes + 8);
    flip_index_rows(*col);
    if (gamma) nv_gamma_correct(col, gamma);
  }
  return 0;
}

void nv_flip_dxt5_alpha(DXT5AlphaBlock* block)
{
  uint64_t bits = 0;
  // A 12-bit index row straddles bytes, so the six bytes are joined into one number, the first
  // byte lowest. If only row[0] is set, to 7, the 7 moves up 36 bits and ends as 0x70 in row[4].
  for (int i = 5; i >= 0; --i) bits = (bits << 8) | block->row[i];
  const uint64_t rows[4] = {bits & 0xFFF, (bits >> 12) & 0xFFF, (bits >> 24) & 0xFFF, (bits >> 36) & 0xFFF};
  const uint64_t flipped = rows[3] | (rows[2] << 12) | (rows[1] << 24) | (rows[0] << 36);
  for (int i = 0; i < 6; ++i) block->row[i] = static_cast<uint8_t>(flipped >> (8 * i));
}

int nv_flip_blocks_dxtc5(DXTColBlock* blocks, int count, int, const unsigned char* gamma)
{
  auto* bytes = reinterpret_cast<uint8_t*>(blocks);
  for (int i = 0; i < count; ++i, bytes += 16) {
    nv_flip_dxt5_alpha(reinterpret_cast<DXT5AlphaBlock*>(bytes));
    auto* col = reinterpret_cast<DXTColBlock*>(bytes + 8);
    flip_index_rows(*col);
    if (gamma) nv_gamma_correct(col, gamma);
  }
  return 0;
}

int TEX_flip_y(const TEX_image_desc& desc, unsigned char* data, const unsigned char* gamma)
{
  int pixel_bytes = 0;
  block_row_fn block_fn = nullptr;
  switch (desc.format) {
    case GL_ALPHA: pixel_bytes = 1; break;
    case GL_RGB:
    case GL_BGR: pixel_bytes = 3; break;
    case GL_RGBA:
    case GL_BGRA: pixel_bytes = 4; break;
    case fmt_dxt1_rgb:
    case fmt_dxt1_rgba: block_fn = nv_flip_blocks_dxtc1; break;
    case fmt_dxt3: block_fn = nv_flip_blocks_dxtc3; break;
    case fmt_dxt5: block_fn = nv_flip_blocks_dxtc5; break;
    default: MACIBM_alert(0, "Illegal format!", "", "", "", t_crash); return 0;
  }

  int transparent = 0;
  TEX_image_desc level = desc;
  unsigned char* at = data;
  for (;;) {
    if (level.width <= 0 || level.height <= 0) return transparent;
    TEX_image_desc one = level;
    // The size must cover this level alone; with the flag left set it would include all smaller
    // levels and the step to the next one would overshoot.
    one.mipmapped = 0;
    const size_t bytes = TEX_bytes_needed_for_image(one);
    if (block_fn) transparent |= flip_dxt_level(at, level.width, level.height, TEX_dxt_block_bytes(desc.format), block_fn, gamma);
    else flip_pixel_level(at, bytes, level.width, level.height, pixel_bytes, desc.format != GL_ALPHA, gamma);
    if ((level.width == 1 && level.height == 1) || !desc.mipmapped) return transparent;
    // Unpadded 8 x 2 RGBA levels start at 0, 64, 80 and 88.
    at += bytes;
    if (level.width > 1) level.width /= 2;
    if (level.height > 1) level.height /= 2;
  }
}
