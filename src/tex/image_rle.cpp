/*
 * Packs RGBA pictures into run-length records and unpacks rectangles of them by copying, blending
 * or lighting. Packing works segment by segment, so records end at segment borders. The three
 * unpackers share one reader: they skip to the first pixel, then take the largest piece that fits
 * both the current record and the row, and skip on to the next row. The lighting one runs two
 * readers in step over streams of the same canvas layout.
 */
#include "tex/image_rle.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int rgba_bytes = 4;
constexpr int min_run = 3;  // two equal neighbours cost no more as literals
constexpr int full_weight = 256;

// Appends the records of one segment's n words.
void pack_segment(const std::uint32_t* px, int n, std::vector<std::uint32_t>& out)
{
  // Each pass writes the literals before the next run of three, then that run. A A B B B C becomes
  // 2 A A, -3 B, 1 C.
  int i = 0;
  while (i < n) {
    int p = i;
    while (p + min_run - 1 < n && !(px[p] == px[p + 1] && px[p] == px[p + 2])) ++p;
    // Fewer than three words are left, too few for a run, so the rest goes out as literals.
    if (p + min_run - 1 >= n) p = n;
    if (p > i) {
      out.push_back(static_cast<std::uint32_t>(p - i));
      out.insert(out.end(), px + i, px + p);
    }
    if (p == n) break;
    int run = min_run;
    while (p + run < n && px[p + run] == px[p]) ++run;
    out.push_back(static_cast<std::uint32_t>(-run));
    out.push_back(px[p]);
    i = p + run;
  }
}

// Walks the records of a stream. The end record is never consumed, so once
// reached every later read sees it again.
class rle_reader {
 public:
  explicit rle_reader(const std::uint32_t* rle) : next_(rle) {}

  // Makes a record current; false at the end record.
  bool load()
  {
    // A partly used record stays current.
    if (left_ > 0) return true;
    if (next_ == nullptr) return false;
    const auto n = static_cast<std::int32_t>(*next_);
    if (n == 0) return false;
    px_ = next_ + 1;
    literal_ = n > 0;
    // Widened before the sign change, so even the lowest 32-bit value can be negated.
    left_ = literal_ ? n : -static_cast<std::int64_t>(n);
    // A literal record is followed by all its words, a run by just one.
    next_ = px_ + (literal_ ? left_ : 1);
    return true;
  }

  std::int64_t left() const { return left_; }
  bool literal() const { return literal_; }
  // i counts from the current position and must stay below left(); every pixel of a run comes from
  // the same word.
  std::uint32_t pixel(std::int64_t i) const { return px_[literal_ ? i : 0]; }

  void advance(std::int64_t k)
  {
    if (literal_) px_ += k;
    left_ -= k;
  }

  void skip(std::int64_t m)
  {
    // May stop inside a record: skipping 5 over 3 literals and a run of 4 leaves 2 of the run. At
    // the end record it simply stops.
    while (m > 0 && load()) {
      const std::int64_t k = std::min(m, left_);
      advance(k);
      m -= k;
    }
  }

 private:
  const std::uint32_t* next_;  // the record after the current one
  const std::uint32_t* px_ = nullptr;
  // Zero at the start, so the first load() reads a record.
  std::int64_t left_ = 0;
  bool literal_ = true;
};

// Copying the memory keeps the RGBA byte order on any host, so byte 3 is always alpha.
void to_bytes(std::uint32_t w, unsigned char (&b)[rgba_bytes]) { std::memcpy(b, &w, rgba_bytes); }

std::uint32_t from_bytes(const unsigned char (&b)[rgba_bytes])
{
  std::uint32_t w;
  std::memcpy(&w, b, rgba_bytes);
  return w;
}

std::uint32_t blend(std::uint32_t src, std::uint32_t dst, int weight)
{
  unsigned char s[rgba_bytes], d[rgba_bytes];
  to_bytes(src, s);
  to_bytes(dst, d);
  // Without this, the + 1 below would still let a transparent pixel tint the target at full
  // weight.
  if (s[3] == 0) return dst;
  // The + 1 lets alpha 255 at weight 256 reach 256, a full replacement. Weight 128 with alpha 127
  // gives 64, which moves 100 towards 200 as far as 125.
  const int h = weight * (s[3] + 1) / full_weight;
  for (int c = 0; c < 3; ++c) d[c] = static_cast<unsigned char>((d[c] * (full_weight - h) + s[c] * h) / full_weight);
  d[3] = static_cast<unsigned char>(std::min(s[3] + d[3], 255));
  return from_bytes(d);
}

// Only points at the caller's arrays, so it must not outlive the call.
struct mix_weights {
  const int* vec[4];  // weights of mix bytes 0 to 3, one entry per output byte
  const int* offset;
};

std::uint32_t light(std::uint32_t base, std::uint32_t mix, const mix_weights& mw)
{
  unsigned char p[rgba_bytes], m[rgba_bytes];
  to_bytes(base, p);
  to_bytes(mix, m);
  for (int k = 0; k < rgba_bytes; ++k) {
    std::int64_t w = mw.offset[k];
    for (int j = 0; j < rgba_bytes; ++j) w += (static_cast<std::int64_t>(m[j]) * mw.vec[j][k]) >> 8;
    // The clamp keeps the result at or below the base byte, so it fits a byte. One mix byte of 128
    // with weight 256 and offset 64 gives 192, turning base 200 into 150.
    w = std::clamp<std::int64_t>(w, 0, full_weight);
    p[k] = static_cast<unsigned char>(w * p[k] / full_weight);
  }
  return from_bytes(p);
}

}  // namespace

std::int64_t TEX_pack_image_rle(const TEX_image_desc& desc, const unsigned char* pixels, int canvas_w, int canvas_h,
                                int seg_w, std::uint32_t*& out)
{
  // Cleared first, so every failure return leaves it null.
  out = nullptr;
  if (desc.format != GL_RGBA || seg_w <= 0 || canvas_w <= 0 || canvas_w % seg_w != 0 || desc.width < 0 ||
      desc.height < 0 || desc.row_pad < 0 || desc.width > canvas_w || (pixels == nullptr && desc.height > 0))
    return 0;

  const std::size_t row_bytes = static_cast<std::size_t>(desc.width) * rgba_bytes + desc.row_pad;
  std::vector<std::uint32_t> row(static_cast<std::size_t>(desc.width));
  std::vector<std::uint32_t> packed;
  for (int y = 0; y < desc.height; ++y) {
    // The copy into words means the source rows need no 4-byte alignment, which row_pad could
    // break.
    if (!row.empty()) std::memcpy(row.data(), pixels + row_bytes * static_cast<std::size_t>(y), row.size() * rgba_bytes);
    for (int x0 = 0; x0 < canvas_w; x0 += seg_w) {
      // Picture pixels in this segment. Width 10 on a canvas of 16 with segments of 4 gives 4, 4,
      // 2 and 0; the shortfall becomes zero runs.
      const int n = std::clamp(desc.width - x0, 0, seg_w);
      if (n > 0) pack_segment(row.data() + x0, n, packed);
      if (n < seg_w) {
        packed.push_back(static_cast<std::uint32_t>(-(seg_w - n)));
        packed.push_back(0);
      }
    }
  }
  // One end record stands for all the blank rows above the picture.
  if (desc.height < canvas_h) packed.push_back(0);

  if (packed.empty()) packed.push_back(0);  // malloc(0) may give null; an end record reads the same
  out = static_cast<std::uint32_t*>(std::malloc(packed.size() * sizeof(std::uint32_t)));
  if (out == nullptr) return 0;
  std::memcpy(out, packed.data(), packed.size() * sizeof(std::uint32_t));
  return static_cast<std::int64_t>(packed.size());
}

// Nothing is skipped after the last row: a stream of exactly the canvas
// height has no end record to stop a skip there.
void TEX_unpack_image_rle(const std::uint32_t* rle, std::int64_t skip_first, std::int64_t skip_row, int width,
                          int height, std::uint32_t* out)
{
  rle_reader in(rle);
  in.skip(skip_first);
  for (int y = 0; y < height; ++y) {
    std::uint32_t* o = out + static_cast<std::size_t>(y) * width;
    std::int64_t i = 0;
    while (i < width && in.load()) {
      const std::int64_t k = std::min<std::int64_t>(width - i, in.left());
      for (std::int64_t j = 0; j < k; ++j) o[i + j] = in.pixel(j);
      in.advance(k);
      i += k;
    }
    // Reached with i below width only at the end record; later rows then see it again and are
    // cleared too.
    std::fill(o + i, o + width, 0u);
    if (y + 1 < height) in.skip(skip_row);
  }
}

void TEX_unpack_composite_rle(const std::uint32_t* rle, std::int64_t skip_first, std::int64_t skip_row, int width,
                              int height, std::uint32_t* io, int weight)
{
  // Blending at weight 0 would keep the colours but still add up the alphas.
  if (weight == 0) return;
  rle_reader in(rle);
  in.skip(skip_first);
  for (int y = 0; y < height; ++y) {
    std::uint32_t* o = io + static_cast<std::size_t>(y) * width;
    for (std::int64_t i = 0; i < width;) {
      if (!in.load()) return;
      const std::int64_t k = std::min<std::int64_t>(width - i, in.left());
      for (std::int64_t j = 0; j < k; ++j) o[i + j] = blend(in.pixel(j), o[i + j], weight);
      in.advance(k);
      i += k;
    }
    if (y + 1 < height) in.skip(skip_row);
  }
}

void TEX_unpack_multi_mix_rle(const std::uint32_t* base, const std::uint32_t* mix, std::int64_t skip_first,
                              std::int64_t skip_row, int width, int height, std::uint32_t* out, const int r[4],
                              const int g[4], const int b[4], const int a[4], const int v[4])
{
  const mix_weights mw{{r, g, b, a}, v};
  rle_reader in(base);
  rle_reader lit(mix);
  in.skip(skip_first);
  lit.skip(skip_first);
  for (int y = 0; y < height; ++y) {
    std::uint32_t* o = out + static_cast<std::size_t>(y) * width;
    std::int64_t i = 0;
    while (i < width && in.load()) {
      std::int64_t k = std::min<std::int64_t>(width - i, in.left());
      if (lit.load()) {
        // The two streams break into records at different places, so a piece ends where the
        // shorter record does.
        k = std::min(k, lit.left());
        // Two runs give one result for the whole piece, so it is computed once.
        if (!in.literal() && !lit.literal()) {
          std::fill(o + i, o + i + k, light(in.pixel(0), lit.pixel(0), mw));
        } else {
          for (std::int64_t j = 0; j < k; ++j) o[i + j] = light(in.pixel(j), lit.pixel(j), mw);
        }
        lit.advance(k);
      } else {
        // The mix stream has ended but the base has not.
        for (std::int64_t j = 0; j < k; ++j) o[i + j] = in.pixel(j);
      }
      in.advance(k);
      i += k;
    }
    std::fill(o + i, o + width, 0u);
    if (y + 1 < height) {
      // Both readers must skip the same amount, or the light would slide against the picture.
      in.skip(skip_row);
      lit.skip(skip_row);
    }
  }
}

unsigned char* TEX_pack_rgba(const unsigned char* red, const unsigned char* green, const unsigned char* blue,
                             const unsigned char* alpha, std::size_t count, unsigned char* out)
{
  const unsigned char* planes[rgba_bytes] = {red, green, blue, alpha};
  // Each plane that is not null must hold count bytes, and out four times as many. The returned
  // pointer lets a next call carry on from there.
  for (std::size_t i = 0; i < count; ++i)
    for (int c = 0; c < rgba_bytes; ++c) *out++ = planes[c] != nullptr ? planes[c][i] : 0;
  return out;
}
