#pragma once
// Writing GL_RGB and GL_RGBA images as mipmapped DXT1 and DXT5 DDS files.
#include <string>

#include "tex/image_desc.h"

// Writes the image (bottom row first, rows with desc.row_pad) with its
// whole mipmap chain down to 1 x 1: DXT5 for GL_RGBA, DXT1 for GL_RGB. Any
// other format is a crash alert. False when the file cannot be written or
// the image is empty.
bool TEX_save_dds(const std::string& path, const unsigned char* data, const TEX_image_desc& in_desc);
