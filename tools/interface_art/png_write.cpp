/*
 * Holds the pixel writes of rgba_picture and saves a finished picture through libpng. Rows are
 * stored top first, the order PNG wants, so write_png passes them on as they are.
 */
#include "png_write.h"

#include <png.h>

#include <cstdio>
#include <memory>

void rgba_picture::set(int x, int y, std::uint32_t rgba)
{
  // Points outside are dropped, so shapes may run over the edge.
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  p[0] = static_cast<std::uint8_t>(rgba >> 24);
  p[1] = static_cast<std::uint8_t>(rgba >> 16);
  p[2] = static_cast<std::uint8_t>(rgba >> 8);
  p[3] = static_cast<std::uint8_t>(rgba);
}

void rgba_picture::fill(int x0, int y0, int x1, int y1, std::uint32_t rgba)
{
  // The upper bounds are excluded; an empty or reversed box paints nothing.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) set(x, y, rgba);
}

bool write_png(const std::string& path, const rgba_picture& picture)
{
  // Closes the file on each way out, including the error return below.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back to this setjmp, so a failure in the calls below also
  // ends up in this branch.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fprintf(stderr, "PNG error writing %s\n", path.c_str());
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y)
    png_write_row(png, &picture.pixels[static_cast<std::size_t>(y) * picture.width * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}
