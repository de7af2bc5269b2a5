#pragma once
// Writes 8-bit RGBA pictures as PNG files, rows top first.
#include <cstdint>
#include <string>
#include <vector>

struct rgba_picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4, top row first

  rgba_picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
  void set(int x, int y, std::uint32_t rgba);
  void fill(int x0, int y0, int x1, int y1, std::uint32_t rgba);  // half-open box
};

// False with a message on stderr when the file cannot be written.
bool write_png(const std::string& path, const rgba_picture& picture);
