/*
 * Saves an RGB or RGBA image as a block-compressed file with its full mipmap chain. The pixels are
 * first copied into one RGBA buffer with the rows turned over; then the header goes out, and a
 * loop compresses the buffer, writes the blocks and halves the buffer in place until 1 x 1 is
 * written. The header's level count is worked out apart from that loop, so both must halve sizes
 * by the same rule. A failed write is remembered and reported after the file is closed.
 */
#include "tex/dds_write.h"

#include <GL/gl.h>
#include <squish.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "files/paths.h"
#include "shell/rel_assert.h"
#include "tex/dds_header.h"

namespace {

constexpr int rgba_bytes = 4;

struct file_closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Halves the working image in place, each byte on its own, with truncating
// means: 2 x 2 blocks, or pairs along the one side that is still above 1.
void reduce_level(std::vector<unsigned char>& px, int& w, int& h)
{
  const int nw = w > 1 ? w / 2 : 1;
  const int nh = h > 1 ? h / 2 : 1;
  // Indexes with the old width, so w and h may change only after the loops. Halving in place works
  // because an output pixel never lies beyond the first pixel it is made from. An odd last column
  // or row is left out: 5 x 3 becomes 2 x 1.
  auto at = [&](int x, int y, int c) { return static_cast<int>(px[(static_cast<std::size_t>(y) * w + x) * rgba_bytes + c]); };
  for (int y = 0; y < nh; ++y)
    for (int x = 0; x < nw; ++x)
      for (int c = 0; c < rgba_bytes; ++c) {
        int v;
        if (w > 1 && h > 1)
          v = (at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c)) / 4;
        else if (w == 1)
          v = (at(0, 2 * y, c) + at(0, 2 * y + 1, c)) / 2;
        else
          v = (at(2 * x, 0, c) + at(2 * x + 1, 0, c)) / 2;
        px[(static_cast<std::size_t>(y) * nw + x) * rgba_bytes + c] = static_cast<unsigned char>(v);
      }
  w = nw;
  h = nh;
}

std::uint32_t level_count(int w, int h)
{
  // 8 x 2 gives 4: 8 x 2, 4 x 1, 2 x 1 and 1 x 1.
  std::uint32_t n = 1;
  while (w > 1 || h > 1) {
    if (w > 1) w /= 2;
    if (h > 1) h /= 2;
    ++n;
  }
  return n;
}

// RGBA copy of the image in the file's top-down row order; RGB gets alpha 255.
std::vector<unsigned char> working_copy(const unsigned char* data, const TEX_image_desc& d, int src_bytes)
{
  const std::size_t stride = static_cast<std::size_t>(d.width) * src_bytes + d.row_pad;
  std::vector<unsigned char> px(static_cast<std::size_t>(d.width) * d.height * rgba_bytes);
  for (int y = 0; y < d.height; ++y) {
    const unsigned char* src = data + stride * static_cast<std::size_t>(y);
    unsigned char* dst = px.data() + static_cast<std::size_t>(d.height - 1 - y) * d.width * rgba_bytes;
    for (int x = 0; x < d.width; ++x, src += src_bytes, dst += rgba_bytes) {
      std::memcpy(dst, src, static_cast<std::size_t>(src_bytes));
      if (src_bytes == 3) dst[3] = 255;
    }
  }
  return px;
}

}  // namespace

bool TEX_save_dds(const std::string& path, const unsigned char* data, const TEX_image_desc& in_desc)
{
  rel_assert(in_desc.format == GL_RGBA || in_desc.format == GL_RGB);
  // Tested before fopen, since "wb" would already have emptied an existing file.
  if (in_desc.width <= 0 || in_desc.height <= 0 || data == nullptr) return false;

  std::string full = path;
  set_path_to_full(full);
  std::unique_ptr<std::FILE, file_closer> file(std::fopen(full.c_str(), "wb"));
  if (!file) return false;

  const bool alpha = in_desc.format == GL_RGBA;
  const int flags = (alpha ? squish::kDxt5 : squish::kDxt1) | squish::kColourIterativeClusterFit;
  std::vector<unsigned char> px = working_copy(data, in_desc, alpha ? 4 : 3);
  int w = in_desc.width;
  int h = in_desc.height;

  dds_header hd;
  hd.magic = dds_magic;
  hd.size = dds_described_size;
  hd.flags = dds_write_flags;
  hd.height = static_cast<std::uint32_t>(h);
  hd.width = static_cast<std::uint32_t>(w);
  hd.linear_size = static_cast<std::uint32_t>(squish::GetStorageRequirements(w, h, flags));
  hd.mipmap_count = level_count(w, h);
  hd.pf_size = dds_pixel_format_size;
  hd.pf_flags = dds_pf_fourcc;
  hd.pf_fourcc = alpha ? dds_fourcc("DXT5") : dds_fourcc("DXT1");
  hd.caps1 = dds_write_caps1;
  unsigned char header[dds_header_bytes];
  DDS_write_header(hd, header);
  bool ok = std::fwrite(header, 1, sizeof header, file.get()) == sizeof header;

  std::vector<unsigned char> blocks;
  for (;;) {
    blocks.resize(static_cast<std::size_t>(squish::GetStorageRequirements(w, h, flags)));
    squish::CompressImage(px.data(), w, h, blocks.data(), flags);
    ok = ok && std::fwrite(blocks.data(), 1, blocks.size(), file.get()) == blocks.size();
    // Must come before the halving, which would read a second row that a 1 x 1 image does not
    // have.
    if (w == 1 && h == 1) break;
    reduce_level(px, w, h);
  }
  // release() keeps the deleter from closing the file a second time. fclose stands first so that
  // it runs even when ok is false, and its result counts because buffered data may fail to reach
  // the disk only here.
  return std::fclose(file.release()) == 0 && ok;
}
