#pragma once
// Reading DDS files: DXT1, DXT3 and DXT5 blocks or BGR/BGRA pixels, kept as
// they are in the file so compressed textures reach OpenGL undecoded.
#include <string>

#include "tex/image_desc.h"

class xmap_class;

// Describes the DDS image in the scanner's memory: pixels points at the
// first level inside that memory (top row first, valid while the scanner
// stays open; the scanner maps its file read-only, so whoever flips the
// levels works on a copy). file_gamma is the display gamma the colours were
// made for, 1.8 or 2.2. A mipmapped image holds its whole chain down to
// 1 x 1. 1 when read; 0 for a file that is not DDS, of another format, of
// an impossible size, or shorter than the header and levels it describes.
int TEX_load_dds(const std::string& path, const xmap_class& scanner, const unsigned char*& pixels,
                 TEX_image_desc& desc, float& file_gamma);
