#pragma once
// Small image files written for tests, in the layouts the readers take.
#include <cstdint>
#include <filesystem>
#include <vector>

// One pixel per channels bytes, top row first as files store it.
struct test_image {
  int width = 0;
  int height = 0;
  int channels = 1;  // 1 grey, 2 grey + alpha, 3 RGB, 4 RGBA
  std::vector<uint8_t> pixels;

  test_image(int w, int h, int c) : width(w), height(h), channels(c), pixels(size_t(w) * h * c, 0) {}
  uint8_t* at(int x, int top_row) { return &pixels[(size_t(top_row) * width + x) * channels]; }
};

// Writes a PNG of 8-bit channels.
void write_test_png(const std::filesystem::path& file, const test_image& image);
// Writes pixels read back from GL (RGBA, bottom row first) as an opaque
// RGBA PNG, so a test can leave the frame it checked to be looked at.
void write_gl_pixels_png(const std::filesystem::path& file, const std::vector<unsigned char>& rgba, int width,
                         int height);
// Writes an uncompressed 24-bit BMP; image must have 3 channels (R, G, B).
void write_test_bmp(const std::filesystem::path& file, const test_image& image);
