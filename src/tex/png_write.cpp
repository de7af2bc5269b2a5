/*
 * Writes 8-bit pixel buffers as PNG files through libpng. TEX_save_png checks the format, opens
 * the file and builds a list of row pointers, and encode sends the header and rows;
 * write_png_to_disk only describes the shared buffer and passes it on. A libpng error inside
 * encode reaches my_error, which reports it and jumps back, so that encode returns 0 and
 * TEX_save_png can still release libpng's structures and close the file.
 */
#include "tex/png_write.h"

#include <GL/gl.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "files/paths.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "world/colr.h"

namespace {

// The strongest zlib level: smaller files at the cost of time.
constexpr int png_compression_level = 9;
constexpr int png_mem_level = 8;
constexpr int png_window_bits = 15;
constexpr int png_deflate_method = 8;
constexpr size_t png_compression_buffer = 8192;

void my_error(png_structp png, png_const_charp message)
{
  // The error pointer is the path as the caller gave it, not the full one, so alerts show the
  // short form.
  const auto* path = static_cast<const std::string*>(png_get_error_ptr(png));
  MACIBM_alert(0, "PNG error!", message ? message : "", *path, "", t_warn);
  png_longjmp(png, 1);
}

void my_warning(png_structp png, png_const_charp message)
{
  const auto* path = static_cast<const std::string*>(png_get_error_ptr(png));
  std::lock_guard lock(g_log_stream_lock);
  xer << "PNG warning! " << (message ? message : "") << ", " << *path << "\n";
}

int bytes_per_pixel(uint32_t format)
{
  switch (format) {
    case GL_RGB: return 3;
    case GL_RGBA: return 4;
    case GL_ALPHA: return 1;
    default: return 0;
  }
}

int color_type_for(int bpp)
{
  if (bpp == 4) return PNG_COLOR_TYPE_RGB_ALPHA;
  if (bpp == 3) return PNG_COLOR_TYPE_RGB;
  // One byte a pixel is stored as grey, so a GL_ALPHA image comes out as a greyscale picture.
  return PNG_COLOR_TYPE_GRAY;
}

// Kept apart from TEX_save_png so that nothing with a destructor lives in
// the frame that setjmp guards; rows is filled before the jump point.
int encode(png_structp png, png_infop info, std::FILE* file, const TEX_image_desc& desc, int bpp,
           std::vector<png_bytep>& rows)
{
  if (setjmp(png_jmpbuf(png))) return 0;
  png_init_io(png, file);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, png_compression_level);
  png_set_compression_mem_level(png, png_mem_level);
  png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
  png_set_compression_window_bits(png, png_window_bits);
  png_set_compression_method(png, png_deflate_method);
  png_set_compression_buffer_size(png, png_compression_buffer);
  // The chunk holds the inverse of the display gamma: 2.0 is written as 0.5. A reader with the
  // same display gamma then gets a product of 1 and leaves the values unchanged.
  png_set_gAMA(png, info, 1.0 / colr.gamma);
  png_set_IHDR(png, info, static_cast<png_uint_32>(desc.width), static_cast<png_uint_32>(desc.height), 8,
               color_type_for(bpp), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  return 1;
}

}  // namespace

int TEX_save_png(const std::string& path, const TEX_image_desc& desc, const unsigned char* pixels)
{
  const int bpp = bytes_per_pixel(desc.format);
  if (bpp == 0) {
    MACIBM_alert(0, "Illegal pixel format for png-write.", path, "", "", t_crash);
    return 0;
  }

  std::string full = path;
  set_path_to_full(full);
  std::FILE* file = std::fopen(full.c_str(), "wb");
  if (!file) return 0;

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, const_cast<std::string*>(&path), my_error,
                                            my_warning);
  // If either structure cannot be made, ok stays 0 and the clean-up below still runs; the file has
  // been created by then and stays empty.
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  int ok = 0;
  if (png && info) {
    // The file stores the top row first; the buffer holds it last.
    const size_t stride = static_cast<size_t>(desc.width) * bpp + desc.row_pad;
    std::vector<png_bytep> rows(static_cast<size_t>(desc.height));
    for (int i = 0; i < desc.height; ++i) {
      rows[i] = const_cast<png_bytep>(pixels + static_cast<size_t>(desc.height - 1 - i) * stride);
    }
    ok = encode(png, info, file, desc, bpp, rows);
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  std::fclose(file);
  return ok;
}

int write_png_to_disk(std::string path, int width, int height, int channels)
{
  TEX_image_desc desc;
  // Any count other than 4 is taken as 3, so scratch_array must then hold width * height * 3
  // bytes.
  desc.format = channels == 4 ? GL_RGBA : GL_RGB;
  desc.width = width;
  desc.height = height;
  return TEX_save_png(path, desc, scratch_array);
}
