#include <GL/gl.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "tex/image_load.h"
#include "tex/pixel_buffer.h"
#include "utl/xmap.h"

namespace {

constexpr size_t png_signature_size = 8;

struct png_source {
  const std::string* path;
  xmap_class* scanner;
};

void my_readbuf(png_structp png, png_bytep out, png_size_t count)
{
  auto* src = static_cast<png_source*>(png_get_io_ptr(png));
  xmap_class& s = *src->scanner;
  if (s.at_end() || static_cast<size_t>(s.end - s.cur) < count) {
    png_error(png, "PNG Read Error, overran end of buffer!");
  }
  std::memcpy(out, s.cur, count);
  s.cur += count;
}

void my_error(png_structp png, png_const_charp message)
{
  auto* src = static_cast<png_source*>(png_get_error_ptr(png));
  MACIBM_alert(0, "PNG error!", message ? message : "", *src->path, "", t_warn);
  png_longjmp(png, 1);
}

void my_warning(png_structp png, png_const_charp message)
{
  auto* src = static_cast<png_source*>(png_get_error_ptr(png));
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << "PNG warning! " << (message ? message : "") << ", " << *src->path << "\n";
}

// Everything the decoder changes lives here, outside the frame that calls
// setjmp, so nothing is lost when libpng jumps back on an error.
struct png_job {
  unsigned format;
  int stride;
  png_alpha_mode alpha;
  TEX_image_desc* desc;
  unsigned char** pixels;
  bool allocated = false;
  std::vector<png_bytep> rows;
};

bool file_has_alpha(png_structp png, png_infop info)
{
  return (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
}

unsigned apply_alpha_mode(png_alpha_mode mode, unsigned format, bool alpha, bool colour)
{
  switch (mode) {
    case png_alpha_follow:
      if (format == GL_RGB && alpha) return GL_RGBA;
      if (format == GL_RGBA && !alpha) return GL_RGB;
      return format;
    case png_alpha_choose:
      if (alpha) return GL_RGBA;
      return colour ? GL_RGB : GL_ALPHA;
    default:
      return format;
  }
}

int decode(png_structp png, png_infop info, png_job& job)
{
  if (setjmp(png_jmpbuf(png))) return 0;

  png_set_interlace_handling(png);
  png_set_sig_bytes(png, static_cast<int>(png_signature_size));
  png_read_info(png, info);

  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int bit_depth = png_get_bit_depth(png, info);
  const int colour_type = png_get_color_type(png, info);
  const bool alpha = file_has_alpha(png, info);
  const bool colour = (colour_type & (PNG_COLOR_MASK_COLOR | PNG_COLOR_MASK_PALETTE)) != 0;

  TEX_image_desc& desc = *job.desc;
  desc.format = job.format;
  desc.width = static_cast<int32_t>(width);
  desc.height = static_cast<int32_t>(height);
  desc.mipmapped = 0;

  if (colour_type == PNG_COLOR_TYPE_PALETTE && bit_depth <= 8) png_set_palette_to_rgb(png);
  if (colour_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (bit_depth == 16) png_set_strip_16(png);
  if (bit_depth < 8) png_set_packing(png);

  desc.format = apply_alpha_mode(job.alpha, desc.format, alpha, colour);
  if (desc.format == GL_RGBA && !alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  if (alpha && desc.format != GL_RGBA) png_set_strip_alpha(png);
  if (desc.format == GL_ALPHA) {
    if (colour) png_set_rgb_to_gray(png, PNG_ERROR_ACTION_NONE, -1, -1);
  } else if (!colour) {
    png_set_gray_to_rgb(png);
  }

  const int pixel_bytes = TEX_reader_pixel_bytes(desc.format);
  if (pixel_bytes == 0) return 0;
  png_read_update_info(png, info);
  // The transformations must have produced exactly the caller's layout;
  // anything else would write past the rows.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * static_cast<size_t>(pixel_bytes)) return 0;

  job.allocated = *job.pixels == nullptr;
  if (!TEX_layout_buffer(desc, *job.pixels, job.stride, pixel_bytes)) {
    job.allocated = false;
    return 0;
  }
  const size_t row_bytes = TEX_row_bytes(desc, pixel_bytes);
  job.rows.resize(height);
  for (png_uint_32 j = 0; j < height; ++j) job.rows[j] = *job.pixels + (height - 1 - j) * row_bytes;
  png_read_image(png, job.rows.data());
  return 1;
}

}  // namespace

int TEX_load_png(const std::string& path, xmap_class& scanner, unsigned char*& pixels, unsigned format, int stride,
                 png_alpha_mode alpha, TEX_image_desc& desc)
{
  if (scanner.at_end() || static_cast<size_t>(scanner.end - scanner.cur) < png_signature_size) return 0;
  if (png_sig_cmp(reinterpret_cast<png_const_bytep>(scanner.cur), 0, png_signature_size) != 0) return 0;

  png_source source{&path, &scanner};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, my_error, my_warning);
  if (!png) return 0;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return 0;
  }
  png_set_read_fn(png, &source, my_readbuf);
  scanner.cur += png_signature_size;

  png_job job{format, stride, alpha, &desc, &pixels, false, {}};
  const int result = decode(png, info, job);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!result && job.allocated) {
    std::free(pixels);
    pixels = nullptr;
  }
  return result;
}
