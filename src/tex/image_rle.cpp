#include "tex/image_rle.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int rgba_bytes = 4;

// Appends one piece of pixels as runs: repeats of two or more pixels become
// repeat runs, everything else literal runs.
void pack_piece(const std::uint32_t* px, int n, std::vector<std::uint32_t>& out)
{
  int i = 0;
  while (i < n) {
    int same = 1;
    while (i + same < n && px[i + same] == px[i]) ++same;
    if (same >= 2) {
      out.push_back(static_cast<std::uint32_t>(-same));
      out.push_back(px[i]);
      i += same;
      continue;
    }
    int lit = 1;
    while (i + lit < n && !(i + lit + 1 < n && px[i + lit] == px[i + lit + 1])) ++lit;
    out.push_back(static_cast<std::uint32_t>(lit));
    out.insert(out.end(), px + i, px + i + lit);
    i += lit;
  }
}

// Walks the runs of a stream: skip passes pixels, copy writes them.
class rle_cursor {
 public:
  explicit rle_cursor(const std::uint32_t* rle) : p_(rle) {}

  void skip(std::int64_t n)
  {
    while (n > 0) {
      if (left_ == 0) next_run();
      const std::int64_t k = std::min<std::int64_t>(n, left_);
      if (literal_) p_ += k;
      left_ -= k;
      n -= k;
    }
  }

  void copy(std::int64_t n, std::uint32_t* out)
  {
    while (n > 0) {
      if (left_ == 0) next_run();
      const std::int64_t k = std::min<std::int64_t>(n, left_);
      if (literal_) {
        std::memcpy(out, p_, static_cast<std::size_t>(k) * sizeof *out);
        p_ += k;
      } else {
        std::fill(out, out + k, *p_);
      }
      out += k;
      left_ -= k;
      n -= k;
    }
  }

 private:
  void next_run()
  {
    if (!literal_ && started_) ++p_;  // past the repeated pixel
    const auto count = static_cast<std::int32_t>(*p_++);
    literal_ = count > 0;
    left_ = literal_ ? count : -static_cast<std::int64_t>(count);
    started_ = true;
  }

  const std::uint32_t* p_;
  std::int64_t left_ = 0;
  bool literal_ = true;
  bool started_ = false;
};

}  // namespace

std::int64_t TEX_pack_image_rle(const TEX_image_desc& desc, const unsigned char* pixels, int canvas_w, int canvas_h,
                                int tile_w, std::uint32_t*& out)
{
  out = nullptr;
  if (desc.format != GL_RGBA || tile_w <= 0 || canvas_w % tile_w != 0 || desc.width > canvas_w ||
      desc.height > canvas_h || desc.width < 0 || desc.height < 0)
    return 0;

  const std::size_t row_bytes = static_cast<std::size_t>(desc.width) * rgba_bytes + desc.row_pad;
  std::vector<std::uint32_t> row(static_cast<std::size_t>(canvas_w));
  std::vector<std::uint32_t> packed;
  for (int y = 0; y < canvas_h; ++y) {
    std::fill(row.begin(), row.end(), 0u);
    if (y < desc.height)
      std::memcpy(row.data(), pixels + row_bytes * static_cast<std::size_t>(y),
                  static_cast<std::size_t>(desc.width) * rgba_bytes);
    for (int x = 0; x < canvas_w; x += tile_w) pack_piece(row.data() + x, tile_w, packed);
  }

  out = static_cast<std::uint32_t*>(std::malloc(packed.size() * sizeof(std::uint32_t)));
  if (out == nullptr) return 0;
  std::memcpy(out, packed.data(), packed.size() * sizeof(std::uint32_t));
  return static_cast<std::int64_t>(packed.size());
}

void TEX_unpack_image_rle(const std::uint32_t* rle, std::int64_t start, std::int64_t skip, int width, int height,
                          std::uint32_t* out)
{
  rle_cursor cur(rle);
  cur.skip(start);
  for (int y = 0; y < height; ++y) {
    cur.copy(width, out + static_cast<std::size_t>(y) * width);
    if (y + 1 < height) cur.skip(skip);
  }
}
