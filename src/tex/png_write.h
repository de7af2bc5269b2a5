#pragma once
// Writing pixel buffers out as PNG files.
#include <string>

#include "tex/image_desc.h"

// Writes the pixels, laid out as desc says (GL_RGB, GL_RGBA or GL_ALPHA,
// 8 bits per channel, rows bottom first, each followed by row_pad bytes), as
// a PNG at path (made full against the install folder). 1 when the file was
// written; 0 when it cannot be opened or libpng fails (a partly written file
// stays). Any other format is a t_crash alert.
int TEX_save_png(const std::string& path, const TEX_image_desc& desc, const unsigned char* pixels);

// Writes the shared work buffer scratch_array, width x height pixels of
// channels bytes (4: RGBA, else RGB), rows tightly packed and bottom first.
// Main thread only: the buffer is shared. The result is TEX_save_png's.
int write_png_to_disk(std::string path, int width, int height, int channels);
