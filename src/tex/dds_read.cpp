/*
 * Reads a DDS image in place. The header is decoded, its format and sides are checked, and the
 * promised levels are measured against the bytes present; only then are the outputs written, so a
 * refused file leaves them untouched.
 */
#include "tex/dds_read.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdint>
#include <limits>

#include "tex/dds_header.h"
#include "tex/image_size.h"
#include "utl/xmap.h"

namespace {

constexpr float gamma_of_complex_files = 1.8f;
constexpr float gamma_of_plain_files = 2.2f;

// 0 for a FourCC this reader does not take.
std::uint32_t format_of_fourcc(std::uint32_t fourcc)
{
  if (fourcc == dds_fourcc("DXT1")) return GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
  if (fourcc == dds_fourcc("DXT3")) return GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
  if (fourcc == dds_fourcc("DXT5")) return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
  return 0;
}

// Whether the levels the descriptor promises fit in the bytes present.
// Sides are below 2^31, so pixel and block counts stay inside 64 bits; the
// byte counts are compared by division so they never overflow.
bool levels_fit(const TEX_image_desc& desc, std::uint64_t available)
{
  const int block = TEX_dxt_block_bytes(desc.format);
  const auto unit = static_cast<std::uint64_t>(block ? block : TEX_bytes_per_pixel(desc.format));
  std::uint64_t w = static_cast<std::uint64_t>(desc.width);
  std::uint64_t h = static_cast<std::uint64_t>(desc.height);
  for (;;) {
    // Compressed levels are stored in 4 by 4 blocks, with sides rounded up. A mipmapped 8 by 8
    // DXT1 image takes 32 bytes, then 8 for each of 4 by 4, 2 by 2 and 1 by 1, 56 in all.
    const std::uint64_t units = block ? ((w + 3) / 4) * ((h + 3) / 4) : w * h;
    if (unit == 0 || units > available / unit) return false;
    available -= units * unit;
    if (!desc.mipmapped || (w == 1 && h == 1)) return true;
    // A side stops at 1 while the other goes on halving, so 4 by 1 is followed by 2 by 1 and 1 by
    // 1.
    if (w > 1) w /= 2;
    if (h > 1) h /= 2;
  }
}

}  // namespace

int TEX_load_dds(const std::string& /*path*/, const xmap_class& scanner, const unsigned char*& pixels,
                 TEX_image_desc& desc, float& file_gamma)
{
  if (scanner.begin == nullptr || scanner.end < scanner.begin) return 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(scanner.begin);
  const auto size = static_cast<std::size_t>(scanner.end - scanner.begin);
  dds_header h;
  if (!DDS_read_header(bytes, size, h) || h.magic != dds_magic) return 0;

  std::uint32_t format = 0;
  if (h.pf_flags & dds_pf_fourcc) {
    format = format_of_fourcc(h.pf_fourcc);
    if (format == 0) return 0;
  }
  // Tested second, so the RGB flag wins when both are set; an unknown FourCC has already been
  // refused.
  if (h.pf_flags & dds_pf_rgb) format = (h.pf_flags & dds_pf_alpha_pixels) ? GL_BGRA : GL_BGR;
  if (format == 0) return 0;

  constexpr auto max_side = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
  // The descriptor holds signed 32-bit sides, and levels_fit relies on this limit.
  if (h.width == 0 || h.height == 0 || h.width > max_side || h.height > max_side) return 0;

  TEX_image_desc d;
  d.format = format;
  d.width = static_cast<std::int32_t>(h.width);
  d.height = static_cast<std::int32_t>(h.height);
  d.row_pad = 0;
  d.mipmapped = (h.flags & dds_flag_mipmap_count) && (h.caps1 & dds_caps1_mipmap) ? 1 : 0;
  // The subtraction cannot wrap, as DDS_read_header has refused anything shorter than the header.
  if (!levels_fit(d, size - dds_header_bytes)) return 0;

  desc = d;
  file_gamma = (h.caps1 & dds_caps1_complex) ? gamma_of_complex_files : gamma_of_plain_files;
  // Points into the scanner's memory without copying, so that memory must outlive the use of
  // pixels.
  pixels = bytes + dds_header_bytes;
  return 1;
}
