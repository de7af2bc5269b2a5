#pragma once
// Work on images in caller-owned memory. Sizes, positions and factors are
// the caller's contract: nothing here checks or clips beyond what is said.
#include "tex/image_desc.h"

// Shrinks in place by power-of-two factors (width a multiple of fx); desc
// gets the new width and height. Each channel is the truncated block mean.
void TEX_downscale(TEX_image_desc& desc, unsigned char* data, int fx, int fy);

// Copies the whole source into the destination, its first pixel at (x, y).
// Bytes per pixel follow the source (4 for GL_RGBA, else 3).
void TEX_copy(const TEX_image_desc& src_desc, const TEX_image_desc& dst_desc, const unsigned char* src,
              unsigned char* dst, int x, int y);

// Resamples the source bilinearly into the rectangle (x1, y1)-(x2, y2) of
// the destination and blends it over.
void TEX_composite(const TEX_image_desc& src_desc, const TEX_image_desc& dst_desc, const unsigned char* src,
                   unsigned char* dst, float x1, float y1, float x2, float y2);

// Slope map of the height in channel 2 into channels 0 and 1, wrapping at
// the edges.
void TEX_make_gradient(float* data, const TEX_image_desc& desc, float scale);
void TEX_make_gradient(unsigned char* data, const TEX_image_desc& desc, float scale);

// RGBA: alpha 0 where the colour distance to key is below tolerance.
void TEX_chroma_key(const TEX_image_desc& desc, unsigned char* data, const unsigned char key[3], int tolerance);

// Packed RGBA: transparent pixels take the mean colour of the opaque ones
// within two pixels, so filtering does not bleed a stray colour at edges.
void TEX_clean_edge(const TEX_image_desc& desc, unsigned char* data);

// RGBA: transparent pixels become black.
void TEX_zap_alpha(const TEX_image_desc& desc, unsigned char* data);
