#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>

#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "tex/image_load.h"
#include "tex/pixel_buffer.h"
#include "utl/xmap.h"
#include "world/colr.h"

namespace {

// Offsets of the header fields used, from the start of the file.
constexpr long bmp_data_offset_at = 10;
constexpr long bmp_width_at = 18;
constexpr long bmp_height_at = 22;
constexpr long bmp_bit_count_at = 28;
constexpr long bmp_compression_at = 30;
constexpr uint32_t bmp_bits_read = 24;
// The display gamma the colours of a bitmap are made for.
constexpr float bmp_native_gamma = 1.8f;

// A little-endian field; bytes beyond the end of the file read as 0.
uint32_t field(const xmap_class& s, long offset, int size)
{
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) {
    const long at = offset + i;
    v = (v << 8) | (at < s.end - s.begin ? static_cast<unsigned char>(s.begin[at]) : 0u);
  }
  return v;
}

void log_refusal(const char* what, const std::string& path)
{
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  xer << what << " " << path << "\n";
}

}  // namespace

int TEX_load_bmp(const std::string& path, xmap_class& scanner, unsigned char*& pixels, unsigned format, int stride,
                 int pow2, TEX_image_desc& desc)
{
  if (!scanner.begin || scanner.begin >= scanner.end) return 0;
  scanner.swap = 0;
  const int pixel_bytes = TEX_reader_pixel_bytes(format);
  if (pixel_bytes == 0) {
    MACIBM_alert(0, "Illegal desired format for bmp.", path, "", "", t_exit);
    return 0;
  }
  // A bitmap this reader cannot read is one bad file among many (scenery,
  // add-ons): it is logged and not loaded, and the caller falls back.
  if (field(scanner, bmp_bit_count_at, 2) != bmp_bits_read) {
    log_refusal("Wrong bitmap color depth for texture! We need 24-bit color.", path);
    return 0;
  }
  if (field(scanner, bmp_compression_at, 4) != 0) {
    log_refusal("Bitmap is compressed!", path);
    return 0;
  }

  TEX_image_desc got;
  got.format = format;
  got.width = static_cast<int32_t>(field(scanner, bmp_width_at, 4));
  got.height = static_cast<int32_t>(field(scanner, bmp_height_at, 4));
  got.mipmapped = 0;
  // The header's size is only a claim: a bitmap whose last row would start
  // past the end of the file is refused before its buffer is made, so a
  // few bytes cannot ask for a gigabyte. A last row cut short still loads.
  const int64_t file_size = scanner.end - scanner.begin;
  const int64_t data_at = field(scanner, bmp_data_offset_at, 4);
  const int64_t file_row = (3 * static_cast<int64_t>(got.width) + 3) / 4 * 4;
  // In double: a claimed width and height can each be near 2^31, and their
  // product of rows overflows 64-bit integers; any file is far below 2^53.
  const double last_row_at = static_cast<double>(data_at) +
                             (static_cast<double>(got.height) - 1.0) * static_cast<double>(file_row);
  if (got.height > 0 && last_row_at >= static_cast<double>(file_size)) {
    log_refusal("Bitmap is cut short!", path);
    return 0;
  }
  // Top-down bitmaps (negative height) and sizes no card takes are refused
  // like a missing file.
  const bool allocated = pixels == nullptr;
  if (!TEX_layout_buffer(got, pixels, stride, pow2, pixel_bytes)) {
    if (allocated) pixels = nullptr;
    return 0;
  }
  desc = got;

  const unsigned char* ramp = colr.gamma == bmp_native_gamma ? nullptr : colr.ramp18;
  const size_t row_bytes = TEX_row_bytes(desc, pixel_bytes);
  const auto* file = reinterpret_cast<const unsigned char*>(scanner.begin);
  for (int32_t y = 0; y < desc.height; ++y) {
    const int64_t row_at = data_at + y * file_row;
    if (row_at >= file_size) break;
    unsigned char* out = pixels + static_cast<size_t>(y) * row_bytes;
    for (int32_t x = 0; x < desc.width; ++x, out += pixel_bytes) {
      const int64_t at = row_at + 3 * static_cast<int64_t>(x);
      if (at + 3 > file_size) break;
      const unsigned char* bgr = file + at;
      if (format == GL_ALPHA) {
        out[0] = static_cast<unsigned char>((bgr[0] + bgr[1] + bgr[2]) / 3);
        continue;
      }
      out[0] = ramp ? ramp[bgr[2]] : bgr[2];
      out[1] = ramp ? ramp[bgr[1]] : bgr[1];
      out[2] = ramp ? ramp[bgr[0]] : bgr[0];
      if (format == GL_RGBA) {
        const bool key = bgr[0] == 255 && bgr[1] == 0 && bgr[2] == 255;
        out[3] = key ? 0 : 255;
        if (key) out[0] = out[1] = out[2] = 0;
      }
    }
  }
  return 1;
}
