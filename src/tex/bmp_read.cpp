#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>

#include "tex/image_load.h"
#include "tex/pixel_buffer.h"
#include "utl/xmap.h"

namespace {

// Offsets of the header fields used, from the start of the file.
constexpr long bmp_data_offset_at = 10;
constexpr long bmp_width_at = 18;
constexpr long bmp_height_at = 22;
constexpr long bmp_bit_count_at = 28;
constexpr long bmp_compression_at = 30;

// A little-endian field; bytes beyond the end of the file read as 0.
uint32_t field(const xmap_class& s, long offset, int size)
{
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) {
    const char* p = s.begin + offset + i;
    v = (v << 8) | (p < s.end ? static_cast<unsigned char>(*p) : 0u);
  }
  return v;
}

}  // namespace

int TEX_load_bmp(const std::string&, xmap_class& scanner, unsigned char*& pixels, unsigned format, int stride,
                 TEX_image_desc& desc)
{
  if (!scanner.begin || scanner.begin >= scanner.end) return 0;
  const int pixel_bytes = TEX_reader_pixel_bytes(format);
  // Only uncompressed 24-bit pictures are read; anything else is a picture
  // this reader cannot read.
  if (pixel_bytes == 0 || field(scanner, bmp_bit_count_at, 2) != 24 || field(scanner, bmp_compression_at, 4) != 0)
    return 0;

  desc.format = format;
  desc.width = static_cast<int32_t>(field(scanner, bmp_width_at, 4));
  desc.height = static_cast<int32_t>(field(scanner, bmp_height_at, 4));
  desc.mipmapped = 0;
  const bool allocated = pixels == nullptr;
  if (!TEX_layout_buffer(desc, pixels, stride, pixel_bytes)) {
    if (allocated) pixels = nullptr;
    return 0;
  }

  const int64_t file_size = scanner.end - scanner.begin;
  const int64_t data_at = field(scanner, bmp_data_offset_at, 4);
  const int64_t file_row = (3 * static_cast<int64_t>(desc.width) + 3) / 4 * 4;
  const size_t row_bytes = TEX_row_bytes(desc, pixel_bytes);
  for (int32_t y = 0; y < desc.height; ++y) {
    const int64_t row_at = data_at + y * file_row;
    if (row_at >= file_size) break;
    unsigned char* out = pixels + static_cast<size_t>(y) * row_bytes;
    for (int32_t x = 0; x < desc.width; ++x, out += pixel_bytes) {
      const int64_t at = row_at + 3 * static_cast<int64_t>(x);
      if (at + 3 > file_size) break;
      const auto* bgr = reinterpret_cast<const unsigned char*>(scanner.begin + at);
      if (format == GL_ALPHA) {
        out[0] = static_cast<unsigned char>((bgr[0] + bgr[1] + bgr[2]) / 3);
        continue;
      }
      out[0] = bgr[2];
      out[1] = bgr[1];
      out[2] = bgr[0];
      if (format == GL_RGBA) {
        const bool key = bgr[0] == 255 && bgr[1] == 0 && bgr[2] == 255;
        out[3] = key ? 0 : 255;
        if (key) out[0] = out[1] = out[2] = 0;
      }
    }
  }
  return 1;
}
