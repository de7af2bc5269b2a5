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

// The formats the readers deliver so far: GL_ALPHA (one byte per pixel, the
// grey level), GL_RGB and GL_RGBA. stride: 0 for packed rows, else the row
// length in pixels. With pixels null the reader allocates the buffer with
// malloc; the caller frees it. Nonzero when an image was read.
int TEX_load_any(const std::string& path, unsigned char*& pixels, unsigned format, int stride,
                 png_alpha_mode alpha, TEX_image_desc& desc);

// The path with its extension (four characters ending the path, starting
// with ".") replaced by ".png", and failing that by ".bmp".
bool TEX_load_any_ext(const std::string& path, unsigned char*& pixels, unsigned format, int stride,
                      png_alpha_mode alpha, TEX_image_desc& desc);

// The readers behind TEX_load_any, on a scanner that holds the file.
int TEX_load_png(const std::string& path, xmap_class& scanner, unsigned char*& pixels, unsigned format,
                 int stride, png_alpha_mode alpha, TEX_image_desc& desc);
int TEX_load_bmp(const std::string& path, xmap_class& scanner, unsigned char*& pixels, unsigned format,
                 int stride, TEX_image_desc& desc);
