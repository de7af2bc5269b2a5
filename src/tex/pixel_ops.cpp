/*
 * Shrinks, copies, blends and recolours 8-bit images row by row, plus one slope map for float
 * data. The functions are independent and keep no state between calls; what they share is
 * stride_of, which turns a desc and a pixel size into the distance between rows. Most of the work
 * is done in place, so the order of reads and writes matters: a value must be read before it is
 * overwritten, or come from a channel that is not written.
 */
#include "tex/pixel_ops.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace {

int rgb_or_rgba(uint32_t format) { return format == GL_RGBA ? 4 : 3; }

size_t stride_of(const TEX_image_desc& d, int bpp) { return static_cast<size_t>(d.width) * bpp + d.row_pad; }

int log2_ceil(int v)
{
  int n = 0;
  while ((1 << n) < v) ++n;
  return n;
}

}  // namespace

void TEX_downscale(TEX_image_desc& desc, unsigned char* data, int fx, int fy)
{
  const int bpp = desc.format == GL_RGBA ? 4 : desc.format == GL_RGB ? 3 : 1;
  const int nw = desc.width / fx, nh = desc.height / fy;
  // Dividing by the fx * fy samples of a block is done as a shift: 2 by 2 gives 1 + 1 = 2, so a
  // sum of 10 becomes 10 >> 2 = 2. A factor of 3 would shift by 2 and divide by 4, which is why
  // factors must be powers of two.
  const int shift = log2_ceil(fx) + log2_ceil(fy);
  const size_t in_stride = stride_of(desc, bpp);
  // row_pad keeps its byte count, so the smaller rows are still followed by the same padding and
  // desc needs no new row_pad.
  const size_t out_stride = static_cast<size_t>(nw) * bpp + desc.row_pad;
  // Output pixel (x, y) reads only input rows from y * fy on, and never a
  // byte before the one it writes, so working in place is safe.
  for (int y = 0; y < nh; ++y) {
    for (int x = 0; x < nw; ++x) {
      for (int c = 0; c < bpp; ++c) {
        unsigned sum = 0;
        for (int dy = 0; dy < fy; ++dy) {
          const unsigned char* row = data + (static_cast<size_t>(y) * fy + dy) * in_stride;
          for (int dx = 0; dx < fx; ++dx) sum += row[(static_cast<size_t>(x) * fx + dx) * bpp + c];
        }
        data[y * out_stride + static_cast<size_t>(x) * bpp + c] = static_cast<unsigned char>(sum >> shift);
      }
    }
  }
  desc.width = nw;
  desc.height = nh;
}

void TEX_copy(const TEX_image_desc& src_desc, const TEX_image_desc& dst_desc, const unsigned char* src,
              unsigned char* dst, int x, int y)
{
  const int bpp = rgb_or_rgba(src_desc.format);
  const size_t src_stride = stride_of(src_desc, bpp);
  // The destination stride uses the source's pixel size, so both images must have the same one.
  const size_t dst_stride = stride_of(dst_desc, bpp);
  const size_t row_len = static_cast<size_t>(src_desc.width) * bpp;
  for (int r = 0; r < src_desc.height; ++r)
    std::copy_n(src + r * src_stride, row_len, dst + static_cast<size_t>(y + r) * dst_stride + static_cast<size_t>(x) * bpp);
}

void TEX_composite(const TEX_image_desc& src_desc, const TEX_image_desc& dst_desc, const unsigned char* src,
                   unsigned char* dst, float x1, float y1, float x2, float y2)
{
  const int sbpp = rgb_or_rgba(src_desc.format), dbpp = rgb_or_rgba(dst_desc.format);
  const bool src_alpha = sbpp == 4, dst_alpha = dbpp == 4;
  const size_t sstride = stride_of(src_desc, sbpp), dstride = stride_of(dst_desc, dbpp);
  // The rectangle is widened to whole pixels and clipped to the destination: x1 = 2.5 and x2 = 5.2
  // cover pixels 2 to 5. Nothing outside the image is written.
  const int x0 = std::max(static_cast<int>(std::floor(x1)), 0);
  const int xe = std::min(static_cast<int>(std::ceil(x2)), dst_desc.width);
  const int y0 = std::max(static_cast<int>(std::floor(y1)), 0);
  const int ye = std::min(static_cast<int>(std::ceil(y2)), dst_desc.height);

  for (int y = y0; y < ye; ++y) {
    // Maps the destination row back into the source; a rectangle without height samples the
    // middle, which also avoids dividing by zero.
    const float sy = y1 == y2 ? src_desc.height * 0.5f : src_desc.height / (y2 - y1) * (y - y1);
    const int iy = static_cast<int>(std::floor(sy));
    const float fy = sy - iy;
    for (int x = x0; x < xe; ++x) {
      const float sx = x1 == x2 ? src_desc.width * 0.5f : src_desc.width / (x2 - x1) * (x - x1);
      const int ix = static_cast<int>(std::floor(sx));
      const float fx = sx - ix;
      // The four source pixels around the sample point, with weights that add up to 1. For fx =
      // 0.25 and fy = 0.5 they are 0.375, 0.125, 0.375 and 0.125.
      struct tap {
        int x, y;
        float w;
      } taps[4] = {{ix, iy, (1 - fx) * (1 - fy)}, {ix + 1, iy, fx * (1 - fy)}, {ix, iy + 1, (1 - fx) * fy}, {ix + 1, iy + 1, fx * fy}};
      const unsigned char* tp[4] = {};
      for (int t = 0; t < 4; ++t) {
        if (taps[t].x < 0 || taps[t].x >= src_desc.width || taps[t].y < 0 || taps[t].y >= src_desc.height) {
          // A neighbour outside the source gets no weight, so its share stays with the destination
          // and the border fades out instead of repeating the edge pixel.
          taps[t].w = 0;
          continue;
        }
        tp[t] = src + taps[t].y * sstride + static_cast<size_t>(taps[t].x) * sbpp;
      }
      unsigned char* d = dst + y * dstride + static_cast<size_t>(x) * dbpp;
      if (src_alpha) {
        if (dst_alpha) {
          float a = 0;
          for (int t = 0; t < 4; ++t)
            if (tp[t]) a += taps[t].w * tp[t][3];
          d[3] = static_cast<unsigned char>(std::clamp(d[3] + static_cast<int>(a), 0, 255));
        }
        // The alpha is worked into the weights after the destination alpha has used the plain
        // ones; the other order would count alpha twice.
        for (int t = 0; t < 4; ++t)
          if (tp[t]) taps[t].w *= tp[t][3] / 255.0f;
      } else if (dst_alpha) {
        float sum = 0;
        for (const tap& t : taps) sum += t.w;
        // A source without alpha counts as opaque, so the covered fraction of the pixel is added
        // to the destination alpha.
        d[3] = static_cast<unsigned char>(std::clamp(static_cast<int>(d[3] + 255 * sum), 0, 255));
      }
      // What the weights leave over belongs to the old colour. An opaque neighbour of weight 0.5
      // and value 200 over a 100 gives 50 + 100 = 150.
      float rest = 1;
      for (const tap& t : taps) rest -= t.w;
      for (int c = 0; c < 3; ++c) {
        float v = d[c] * rest;
        for (int t = 0; t < 4; ++t)
          if (tp[t]) v += taps[t].w * tp[t][c];
        d[c] = static_cast<unsigned char>(std::clamp(static_cast<int>(v), 0, 255));
      }
    }
  }
}

void TEX_make_gradient(float* data, const TEX_image_desc& desc, float scale)
{
  const int n = rgb_or_rgba(desc.format);
  const size_t stride = stride_of(desc, n);
  for (int y = 0; y < desc.height; ++y) {
    float* row = data + y * stride;
    const float* next = data + ((y + 1) % desc.height) * stride;
    for (int x = 0; x < desc.width; ++x) {
      float* p = row + static_cast<size_t>(x) * n;
      // Channel 2 is never written, so neighbours reached by wrapping still hold their original
      // height even when their slopes are already stored.
      const float h = p[2];
      const float hx = row[static_cast<size_t>((x + 1) % desc.width) * n + 2];
      const float hy = next[static_cast<size_t>(x) * n + 2];
      // Level ground gives 0.5. With scale 1, a rise from 0.25 to 0.5 gives 0.75; results are not
      // clamped, unlike in the byte version.
      p[0] = (hx - h) * scale + 0.5f;
      p[1] = (hy - h) * scale + 0.5f;
    }
  }
}

void TEX_make_gradient(unsigned char* data, const TEX_image_desc& desc, float scale)
{
  const int n = rgb_or_rgba(desc.format);
  const size_t stride = stride_of(desc, n);
  auto slope = [scale](unsigned char a, unsigned char b) {
    // Maps slopes from -1 to 1 onto 0 to 255: equal heights give 127.5, stored as 127. Larger
    // scales can leave that range, hence the clamp before the cast.
    const float v = ((a / 255.0f - b / 255.0f) * scale + 1.0f) * 127.5f;
    return static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v));
  };
  for (int y = 0; y < desc.height; ++y) {
    unsigned char* row = data + y * stride;
    const unsigned char* next = data + ((y + 1) % desc.height) * stride;
    for (int x = 0; x < desc.width; ++x) {
      unsigned char* p = row + static_cast<size_t>(x) * n;
      const unsigned char h = p[2];
      p[0] = slope(row[static_cast<size_t>((x + 1) % desc.width) * n + 2], h);
      p[1] = slope(next[static_cast<size_t>(x) * n + 2], h);
    }
  }
}

void TEX_chroma_key(const TEX_image_desc& desc, unsigned char* data, const unsigned char key[3], int tolerance)
{
  const size_t stride = stride_of(desc, 4);
  for (int y = 0; y < desc.height; ++y) {
    unsigned char* p = data + y * stride;
    for (int x = 0; x < desc.width; ++x, p += 4) {
      // The distance is the sum of the three channel differences, 0 to 765. A tolerance of 1 takes
      // exact matches, and 0 takes nothing because the comparison is strict.
      const int d = std::abs(p[0] - key[0]) + std::abs(p[1] - key[1]) + std::abs(p[2] - key[2]);
      if (d < tolerance) p[3] = 0;
    }
  }
}

namespace {

// For every x of a row, the colours of its opaque pixels x-2 .. x+2 summed
// and their count: four ints a pixel.
void row_sums(const unsigned char* row, int w, int* out)
{
  int r = 0, g = 0, b = 0, n = 0;  // over [lo, hi)
  int lo = 0, hi = 0;
  for (int x = 0; x < w; ++x, out += 4) {
    // The window slides: each pixel is added once and subtracted at most once. In a row of 4, x =
    // 0 adds pixels 0 to 2, x = 1 adds pixel 3, and x = 3 drops pixel 0.
    for (const int end = x + 3 < w ? x + 3 : w; hi < end; ++hi) {
      const unsigned char* p = row + static_cast<size_t>(hi) * 4;
      if (p[3] != 0) r += p[0], g += p[1], b += p[2], ++n;
    }
    for (const int start = x - 2; lo < start; ++lo) {
      const unsigned char* p = row + static_cast<size_t>(lo) * 4;
      if (p[3] != 0) r -= p[0], g -= p[1], b -= p[2], --n;
    }
    out[0] = r, out[1] = g, out[2] = b, out[3] = n;
  }
}

}  // namespace

void TEX_clean_edge(const TEX_image_desc& desc, unsigned char* data)
{
  const int w = desc.width, h = desc.height;
  if (w <= 0 || h <= 0) return;
  // The 5 by 5 windows are summed by rows, then the rows' sums by columns,
  // five rows kept in a ring: each pixel costs a few additions rather than
  // a look at 25. Only transparent pixels change, and they add nothing to
  // any sum, so the sums of the rows read ahead stay those of the original.
  constexpr int ring = 5;
  // Rows are packed, so width * 4 is both the ints in a row of sums and the bytes in a row of
  // pixels; the code below uses it for both.
  const size_t row_ints = static_cast<size_t>(w) * 4;
  std::vector<int> ring_sums(ring * row_ints), column_sums(row_ints);
  int* const column = column_sums.data();
  int added = 0, removed = 0;  // the rows [removed, added) are in column
  for (int y = 0; y < h; ++y) {
    // Old rows must leave before new ones enter, because they share ring slots: at y = 3, row 0 is
    // subtracted from slot 0 and then row 5 is stored there.
    for (; removed < y - 2; ++removed) {
      const int* r = ring_sums.data() + static_cast<size_t>(removed % ring) * row_ints;
      for (size_t i = 0; i < row_ints; ++i) column[i] -= r[i];
    }
    for (const int end = y + 3 < h ? y + 3 : h; added < end; ++added) {
      int* r = ring_sums.data() + static_cast<size_t>(added % ring) * row_ints;
      row_sums(data + static_cast<size_t>(added) * row_ints, w, r);
      for (size_t i = 0; i < row_ints; ++i) column[i] += r[i];
    }
    unsigned char* p = data + static_cast<size_t>(y) * row_ints;
    const int* s = column;
    for (int x = 0; x < w; ++x, p += 4, s += 4) {
      // Without an opaque pixel in the window the colour stays as it is, which also keeps the
      // divisions below from dividing by zero. Alpha is left at 0 in either case.
      if (p[3] != 0 || s[3] == 0) continue;
      p[0] = static_cast<unsigned char>(s[0] / s[3]);
      p[1] = static_cast<unsigned char>(s[1] / s[3]);
      p[2] = static_cast<unsigned char>(s[2] / s[3]);
    }
  }
}

// Only alpha exactly 0 counts; faintly visible pixels keep their colour. Run after TEX_clean_edge,
// this would wipe out the colours filled in there.
void TEX_zap_alpha(const TEX_image_desc& desc, unsigned char* data)
{
  const size_t stride = stride_of(desc, 4);
  for (int y = 0; y < desc.height; ++y) {
    unsigned char* p = data + y * stride;
    for (int x = 0; x < desc.width; ++x, p += 4)
      if (p[3] == 0) p[0] = p[1] = p[2] = 0;
  }
}
