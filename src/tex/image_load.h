#pragma once
// Reading image files into pixel buffers.
#include <string>

#include "tex/image_desc.h"

class xmap_class;

// How the requested pixel format follows the file's alpha channel.
enum png_alpha_mode {
  png_alpha_keep = 0,    // the requested format stays
  png_alpha_follow = 1,  // RGB becomes RGBA when the file has alpha, RGBA becomes RGB when not
  png_alpha_choose = 2,  // RGBA with alpha, else RGB for colour and ALPHA for grey files
};

// The normal-map hint a PNG carries in its comment.
enum OGL_normal_mode {
  normal_mode_none = 0,
  normal_mode_alpha = 1,             // the image is a single alpha channel
  normal_mode_default = 2,
  normal_mode_separate_alpha = 3,    // "NORMAL_SEPARATE_ALPHA"
  normal_mode_high_precision = 4,    // "NORMAL_HIGH_PRECISION"
};

// The formats: GL_ALPHA (one byte per pixel, the grey level), GL_RGB and
// GL_RGBA, and GL_RG for PNG (red and green, 2 bytes per pixel). stride: 0
// for packed rows, else the row length in pixels. pow2: lay the buffer out
// for the next powers of two of the width and height (the rest zeroed).
// gamma: map the colours to the display gamma setting. With pixels null the
// reader allocates the buffer with malloc; the caller frees it. Rows come
// bottom row first. Nonzero when an image was read; a damaged file gives 0
// (PNG errors also a warning box), never a partly filled new buffer.
int TEX_load_any(const std::string& path, unsigned char*& pixels, unsigned format, int stride,
                 png_alpha_mode alpha, int gamma, TEX_image_desc& desc);

// The path with its extension (four characters ending the path, starting
// with ".") replaced by ".png", and failing that by ".bmp".
bool TEX_load_any_ext(const std::string& path, unsigned char*& pixels, unsigned format, int stride,
                      png_alpha_mode alpha, int gamma, TEX_image_desc& desc);

// The readers behind TEX_load_any, on a scanner that holds the file (from
// its cursor for PNG). normal, when not null, gets the file's hint.
int TEX_load_png(const std::string& path, xmap_class& scanner, unsigned char*& pixels, unsigned format,
                 int stride, int pow2, png_alpha_mode alpha, int gamma, TEX_image_desc& desc,
                 OGL_normal_mode* normal = nullptr);
// 24-bit uncompressed bitmaps only: another depth or a compressed file is
// logged and gives 0; a format other than GL_ALPHA, GL_RGB and GL_RGBA is a
// quit alert. Missing pixels of a cut file are left as the buffer held them.
int TEX_load_bmp(const std::string& path, xmap_class& scanner, unsigned char*& pixels, unsigned format,
                 int stride, int pow2, TEX_image_desc& desc);
