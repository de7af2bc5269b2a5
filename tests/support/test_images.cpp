/*
 * Encodes in-memory pixels as PNG through libpng and as BMP byte by byte, creating the target
 * folder first. GL read-backs are flipped into a top-first image and then take the PNG path. The
 * pixel buffer must hold width * height * channels bytes.
 */
#include "support/test_images.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

void write_test_png(const std::filesystem::path& file, const test_image& image)
{
  std::filesystem::create_directories(file.parent_path());
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + file.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here with a nonzero result; the structs and the file
  // are released before the throw.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("libpng failed");
  }
  png_init_io(png, f);
  // Indexed by channel count, 1 to 4; entry 0 is a filler.
  const int types[] = {0, PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGBA};
  png_set_IHDR(png, info, image.width, image.height, 8, types[image.channels], PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, image.pixels.data() + size_t(y) * image.width * image.channels);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

void write_gl_pixels_png(const std::filesystem::path& file, const std::vector<unsigned char>& rgba, int width,
                         int height)
{
  test_image img(width, height, 4);
  // GL's row 0 is the bottom one, so at height 4 it lands in image row 3. Alpha becomes 255
  // whatever was read.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 4; ++c)
        img.at(x, height - 1 - y)[c] = c == 3 ? 255 : rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c];
  write_test_png(file, img);
}

namespace {

void put_le(std::ofstream& out, uint32_t v, int bytes)
{
  // Lowest byte first: 54 in 4 bytes goes out as hex 36 00 00 00.
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

void write_test_bmp(const std::filesystem::path& file, const test_image& image)
{
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // BMP rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes, so row is 16.
  const uint32_t row = (3 * image.width + 3) / 4 * 4;
  // The 14-byte file header plus the 40-byte info header.
  const uint32_t data_at = 54;
  out << "BM";
  put_le(out, data_at + row * image.height, 4);
  put_le(out, 0, 4);
  put_le(out, data_at, 4);
  put_le(out, 40, 4);
  put_le(out, image.width, 4);
  // A positive height declares the rows bottom-up, as the loop below writes them.
  put_le(out, image.height, 4);
  put_le(out, 1, 2);
  put_le(out, 24, 2);
  put_le(out, 0, 4);
  for (int i = 0; i < 5; ++i) put_le(out, 0, 4);
  // Bottom row first, blue, green, red.
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 3];
      out.put(static_cast<char>(p[2])).put(static_cast<char>(p[1])).put(static_cast<char>(p[0]));
    }
    for (uint32_t pad = 3 * image.width; pad < row; ++pad) out.put(0);
  }
}
