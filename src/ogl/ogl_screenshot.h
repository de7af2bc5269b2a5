#pragma once
// Screenshots: the window's pixels read back into the shared work buffer
// and written as numbered PNG files in the install folder. Main thread only.
#include <string>

// The largest picture read, per side: 2048 x 2048 RGB pixels fit the work
// buffer whatever the window size.
inline constexpr int screenshot_max_side = 2048;

// Reads the window (a larger one cropped around its centre) into
// scratch_array as tightly packed RGB rows, bottom row first; with write
// nonzero also saves it as the next "shot <aircraft>_<n>.png".
void OGL_screenshot(int write);

// The first name prefix + user's aircraft file name (cut to 25 characters,
// without its extension) + "_" + n + extension, for n = 1, 2, ..., that
// names no existing file in the install folder.
void gimme_png_mov_paths(const std::string& prefix, const std::string& extension, std::string& result);
