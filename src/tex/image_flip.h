#pragma once
// Turning images upside down in memory, DXT-compressed ones block by block,
// with an optional gamma table applied on the way.
#include <cstdint>

#include "tex/image_desc.h"

// 8 bytes: two little-endian 5-6-5 colours, then one byte of four 2-bit
// indices per pixel row, the leftmost pixel in the lowest bits.
struct DXTColBlock {
  uint8_t col0[2];
  uint8_t col1[2];
  uint8_t row[4];
};

// 8 bytes: two alpha values, then sixteen 3-bit indices as one 48-bit
// little-endian number, four rows of 12 bits, the first row lowest.
struct DXT5AlphaBlock {
  uint8_t alpha0;
  uint8_t alpha1;
  uint8_t row[6];
};

static_assert(sizeof(DXTColBlock) == 8 && sizeof(DXT5AlphaBlock) == 8);

// Flips every level in place; gamma (256 entries) may be null. Nonzero
// when a DXT1 block uses transparent texels. Other formats than alpha,
// RGB(A), BGR(A) and DXT1/3/5 are a crash alert.
int TEX_flip_y(const TEX_image_desc& desc, unsigned char* data, const unsigned char* gamma);

int nv_flip_blocks_dxtc1(DXTColBlock* blocks, int count, int transparent, const unsigned char* gamma);
// Over 16-byte blocks; return 0.
int nv_flip_blocks_dxtc3(DXTColBlock* blocks, int count, int transparent, const unsigned char* gamma);
int nv_flip_blocks_dxtc5(DXTColBlock* blocks, int count, int transparent, const unsigned char* gamma);
void nv_flip_dxt5_alpha(DXT5AlphaBlock* block);
void nv_gamma_correct(DXTColBlock* block, const unsigned char* gamma);

// One unit up or down (green, then blue, then red); 0 when at the limit.
int IncColor565(uint16_t& c);
int DecColor565(uint16_t& c);
