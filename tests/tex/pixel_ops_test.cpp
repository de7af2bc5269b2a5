/*
 * Feeds small images to the size, flip and pixel routines and compares return values and bytes
 * with results worked out by hand. The descriptor from make tells a routine the format, size and
 * row padding of a raw buffer, and col_block packs a DXT colour block in the same spirit. Flips
 * change their buffer in place, while copying and compositing write into a second one. The last
 * clean-edge test checks pseudo-random pictures against a plain reference loop instead of fixed
 * bytes.
 */
#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "support/alert_catcher.h"
#include "tex/image_flip.h"
#include "tex/image_size.h"
#include "tex/pixel_ops.h"

namespace {

constexpr uint32_t dxt1 = 0x83F0, dxt3 = 0x83F2, dxt5 = 0x83F3;

// The padding is counted in bytes per row, not pixels. A nonzero mip means that the buffer holds
// the whole chain down to 1 x 1, one level straight after the other.
TEX_image_desc make(uint32_t format, int w, int h, int pad = 0, int mip = 0)
{
  TEX_image_desc d;
  d.format = format;
  d.width = w;
  d.height = h;
  d.row_pad = pad;
  d.mipmapped = mip;
  return d;
}

TEST(image_size, bytes_needed)
{
  // Padding is added to the rows of each mip level, so the 2 x 2 RGB chain takes 16 + 5 bytes.
  // DXT1 costs 8 bytes a block and no level takes less than one block: 256 x 128 gives 16384 +
  // 4096 + 1024 + 256 + 64 + 16 + 8 + 8 + 8 = 21864. A format the function does not handle yields
  // 0 rather than an alert.
  struct row {
    TEX_image_desc desc;
    size_t want;
  } rows[] = {
      {make(GL_RGBA, 4, 4, 0, 1), 64 + 16 + 4},
      {make(dxt1, 256, 128, 0, 1), 21864},
      {make(GL_RGB, 2, 2, 2, 1), 2 * (6 + 2) + 1 * (3 + 2)},
      {make(GL_RGB, 3, 5, 1), 5 * 10},
      {make(0x81A5, 3, 3, 7), 18},  // 16-bit depth takes no padding
      {make(dxt5, 5, 3), 2 * 16},   // partial blocks count whole
      {make(0x8814, 2, 1), 32},     // RGBA32F
      {make(GL_LUMINANCE, 4, 4), 0},
  };
  for (const row& r : rows) EXPECT_EQ(TEX_bytes_needed_for_image(r.desc), r.want) << std::hex << r.desc.format;
}

TEST(image_flip, uncompressed_flip_twice_restores_and_keeps_the_middle_row)
{
  // The stride is 2 * 3 + 2 = 8 bytes, so the three rows fill 24 bytes.
  const TEX_image_desc d = make(GL_RGB, 2, 3, 2);
  std::vector<unsigned char> img(TEX_bytes_needed_for_image(d));
  // Each byte holds its own offset, so a byte that ends up in the wrong place shows where it came
  // from.
  for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<unsigned char>(i);
  const std::vector<unsigned char> orig = img;
  EXPECT_EQ(TEX_flip_y(d, img.data(), nullptr), 0);
  // All 8 bytes of the row are compared, so the two padding bytes must travel with their pixels.
  EXPECT_EQ(std::vector<unsigned char>(img.begin(), img.begin() + 8), std::vector<unsigned char>(orig.begin() + 16, orig.end()));
  EXPECT_EQ(std::vector<unsigned char>(img.begin() + 8, img.begin() + 16), std::vector<unsigned char>(orig.begin() + 8, orig.begin() + 16));
  TEX_flip_y(d, img.data(), nullptr);
  EXPECT_EQ(img, orig);
}

TEST(image_flip, gamma_maps_colour_but_not_alpha)
{
  unsigned char table[256];
  // An inverting table changes each value, so a channel that was skipped by mistake cannot pass: 1
  // becomes 254, while the alpha 4 would have become 251.
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(255 - i);
  std::vector<unsigned char> rgba = {1, 2, 3, 4};
  TEX_flip_y(make(GL_RGBA, 1, 1), rgba.data(), table);
  EXPECT_EQ(rgba, (std::vector<unsigned char>{254, 253, 252, 4}));
  // The single channel of GL_ALPHA is alpha too, so the table must leave it alone.
  std::vector<unsigned char> alpha = {1};
  TEX_flip_y(make(GL_ALPHA, 1, 1), alpha.data(), table);
  EXPECT_EQ(alpha[0], 1);
}

TEST(image_flip, mipmapped_levels_flip_each_in_place)
{
  // 2 x 2 then 1 x 1 alpha: the base's rows swap, the last level stays.
  std::vector<unsigned char> img = {1, 2, 3, 4, 5};
  TEX_flip_y(make(GL_ALPHA, 2, 2, 0, 1), img.data(), nullptr);
  EXPECT_EQ(img, (std::vector<unsigned char>{3, 4, 1, 2, 5}));
}

// DXT blocks store their 16-bit colours low byte first, and splitting them by shifts gives that
// layout on any host. Each row byte holds four 2-bit indices with the leftmost pixel in the lowest
// bits.
DXTColBlock col_block(uint16_t c0, uint16_t c1, std::array<uint8_t, 4> rows)
{
  return {{uint8_t(c0), uint8_t(c0 >> 8)}, {uint8_t(c1), uint8_t(c1 >> 8)}, {rows[0], rows[1], rows[2], rows[3]}};
}

TEST(image_flip, dxt1_rows_reverse_and_report_transparency)
{
  // The wanted value is the return of TEX_flip_y, 1 when a DXT1 block has a transparent pixel.
  // That takes both colour 0 <= colour 1, which selects the three-colour mode, and a pixel with
  // index 3. So 0xFF rows are opaque when colour 0 is larger, 0xC0 makes one pixel transparent in
  // the other mode, and 0x80 is merely index 2.
  struct row {
    const char* name;
    DXTColBlock block;
    int want;
  } rows[] = {
      {"four colour", col_block(0xF800, 0x001F, {0xFF, 0xFF, 0xFF, 0xFF}), 0},
      {"three colour with index 3", col_block(0x001F, 0xF800, {0x00, 0x00, 0x00, 0xC0}), 1},
      {"three colour without index 3", col_block(0x001F, 0xF800, {0x10, 0x20, 0x10, 0x80}), 0},
  };
  for (const row& r : rows) {
    // Two equal blocks side by side show that the flip goes on past the first block of a row.
    std::vector<DXTColBlock> level = {r.block, r.block};  // 8 x 4: one block row
    EXPECT_EQ(TEX_flip_y(make(dxt1, 8, 4), reinterpret_cast<unsigned char*>(level.data()), nullptr), r.want) << r.name;
    for (const DXTColBlock& b : level)
      for (int i = 0; i < 4; ++i) EXPECT_EQ(b.row[i], r.block.row[3 - i]) << r.name;
  }
}

TEST(image_flip, dxt_block_rows_swap_and_small_levels_stay)
{
  // 4 x 8 DXT3, mipmapped: two block rows swap; the 2 x 4 and smaller
  // levels hold no whole block column and stay as they are.
  const TEX_image_desc d = make(dxt3, 4, 8, 0, 1);
  std::vector<unsigned char> img(TEX_bytes_needed_for_image(d));
  ASSERT_EQ(img.size(), 32u + 16 + 16 + 16);
  for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<unsigned char>(i);
  const std::vector<unsigned char> orig = img;
  // The flip has to move whole 16-byte blocks and then turn the rows inside each one. The endpoint
  // colours in bytes 24 to 27 are not rows and keep their order.
  TEX_flip_y(d, img.data(), nullptr);
  // Block 1 (bytes 16..31) is now first, its alpha rows and index rows reversed.
  EXPECT_EQ(std::vector<unsigned char>(img.begin(), img.begin() + 16),
            (std::vector<unsigned char>{22, 23, 20, 21, 18, 19, 16, 17, 24, 25, 26, 27, 31, 30, 29, 28}));
  EXPECT_EQ(std::vector<unsigned char>(img.begin() + 32, img.end()), std::vector<unsigned char>(orig.begin() + 32, orig.end()));
}

TEST(image_flip, dxt5_alpha_rows_reverse)
{
  // Rows 0..3 of 12 bits: 0x001, 0x002, 0x003, 0x004.
  const uint64_t bits = 0x001ull | 0x002ull << 12 | 0x003ull << 24 | 0x004ull << 36;
  // The order of the two alphas selects how a DXT5 block interpolates, so the flip must keep both
  // where they are.
  DXT5AlphaBlock b{9, 8, {}};
  for (int i = 0; i < 6; ++i) b.row[i] = static_cast<uint8_t>(bits >> (8 * i));
  nv_flip_dxt5_alpha(&b);
  uint64_t got = 0;
  // Starting with the highest byte rebuilds the 48-bit value from its low-byte-first storage.
  for (int i = 5; i >= 0; --i) got = got << 8 | b.row[i];
  EXPECT_EQ(got, 0x004ull | 0x003ull << 12 | 0x002ull << 24 | 0x001ull << 36);
  EXPECT_EQ(b.alpha0, 9);
  EXPECT_EQ(b.alpha1, 8);
}

TEST(image_flip, gamma_keeps_the_block_mode)
{
  unsigned char flat[256];
  for (int i = 0; i < 256; ++i) flat[i] = 128;  // every colour maps to one value
  unsigned char white[256];
  for (int i = 0; i < 256; ++i) white[i] = 255;
  // 128 reduced to 5, 6 and 5 bits: 128 >> 3 is 16 and 128 >> 2 is 32.
  const uint16_t grey = (16 << 11) | (32 << 5) | 16;
  // Both tables turn the two endpoints into one colour. Equal endpoints would put the block in
  // three-colour mode, where index 3 is no longer a blend, so one of them must move a step to keep
  // colour 0 the larger. Grey has room to raise colour 0; white is already at the top, so colour 1
  // goes down instead.
  struct row {
    const unsigned char* table;
    uint16_t want0, want1;
  } rows[] = {
      {flat, grey + (1 << 5), grey},  // colour 0 one green step above
      {white, 0xFFFF, 0xFFFF - (1 << 5)},
  };
  for (const row& r : rows) {
    DXTColBlock b = col_block(0xF800, 0x001F, {0x1B, 0, 0, 0});  // indices 3, 2, 1, 0
    nv_gamma_correct(&b, r.table);
    EXPECT_EQ(b.col0[0] | b.col0[1] << 8, r.want0);
    EXPECT_EQ(b.col1[0] | b.col1[1] << 8, r.want1);
    // Exchanging the endpoints calls for exchanged indices. Index 2 lies nearer colour 0 and index
    // 3 nearer colour 1, so these two swap as well as 0 and 1.
    EXPECT_EQ(b.row[0], 0x4E);  // 0 <-> 1 and 2 <-> 3: indices 2, 3, 0, 1
  }
}

TEST(image_flip, color565_steps)
{
  // A step changes one channel by one, and the return value tells whether there was room. Green
  // goes first, as its step is the finest: 0x0000 rises to 0x0020. With green full, blue rises
  // (0x07E0 to 0x07E1), and with both full, red does (0x07FF to 0x0FFF). Downwards, 0x0800 has
  // only red left to lower.
  struct row {
    uint16_t in;
    uint16_t up;
    int up_ok;
    uint16_t down;
    int down_ok;
  } rows[] = {
      {0x0000, 0x0020, 1, 0x0000, 0},
      {0x07E0, 0x07E1, 1, 0x07C0, 1},
      {0x07FF, 0x0FFF, 1, 0x07DF, 1},
      {0xFFFF, 0xFFFF, 0, 0xFFDF, 1},
      {0x0800, 0x0820, 1, 0x0000, 1},
  };
  for (const row& r : rows) {
    // Both functions change their argument through a reference, so each direction gets its own
    // copy.
    uint16_t up = r.in, down = r.in;
    EXPECT_EQ(IncColor565(up), r.up_ok) << std::hex << r.in;
    EXPECT_EQ(up, r.up) << std::hex << r.in;
    EXPECT_EQ(DecColor565(down), r.down_ok) << std::hex << r.in;
    EXPECT_EQ(down, r.down) << std::hex << r.in;
  }
}

TEST(image_flip, unknown_format_is_fatal)
{
  // Must be in place before the call, since it turns the fatal alert into an exception that the
  // test can catch and keeps the text for the check below.
  alert_catcher alerts;
  unsigned char px[4] = {};
  EXPECT_THROW(TEX_flip_y(make(GL_LUMINANCE, 1, 1), px, nullptr), alert_catcher::fatal);
  EXPECT_EQ(alerts.alerts().at(0).lines[0], "Illegal format!");
}

TEST(pixel_ops, downscale_truncates_the_block_mean)
{
  // The descriptor is not const because the call rewrites its size. A height of 3 halves to 1, so
  // the 9s of the third row must not reach the result.
  TEX_image_desc d = make(GL_ALPHA, 4, 3, 1);  // stride 5; the last row is dropped
  std::vector<unsigned char> img = {1, 2, 10, 20, 0, 2, 2, 30, 40, 0, 9, 9, 9, 9, 0};
  TEX_downscale(d, img.data(), 2, 2);
  EXPECT_EQ(d.width, 2);
  EXPECT_EQ(d.height, 1);
  EXPECT_EQ(d.row_pad, 1);
  // The block 1, 2, 2, 2 has a mean of 1.75, which rounding to the nearest would turn into 2.
  EXPECT_EQ(img[0], 1);   // 7 >> 2
  EXPECT_EQ(img[1], 25);  // 100 >> 2
}

TEST(pixel_ops, copy_places_the_source_at_x_y)
{
  const TEX_image_desc src = make(GL_RGB, 1, 2, 1);
  const TEX_image_desc dst = make(GL_RGB, 2, 3, 2);
  const std::vector<unsigned char> s = {1, 2, 3, 0, 4, 5, 6, 0};
  std::vector<unsigned char> d(24, 0);
  TEX_copy(src, dst, s.data(), d.data(), 1, 1);
  std::vector<unsigned char> want(24, 0);
  // The target stride is 2 * 3 + 2 = 8 and the source stride 3 + 1 = 4. Column 1 starts 3 bytes
  // into a target row, and the two source pixels go to rows 1 and 2.
  for (int c = 0; c < 3; ++c) want[8 + 3 + c] = s[c], want[16 + 3 + c] = s[4 + c];
  EXPECT_EQ(d, want);
}

TEST(pixel_ops, composite_blends_only_the_covered_pixels)
{
  // Opaque white 2 x 2 RGBA source over a black 4 x 1 RGB row; the
  // rectangle starts left of the image and covers columns 0 and 1. Column 1
  // samples x 1.5, whose right-hand taps lie outside the source.
  const TEX_image_desc src = make(GL_RGBA, 2, 2);
  const TEX_image_desc dst = make(GL_RGB, 4, 1);
  const std::vector<unsigned char> s(16, 255);
  std::vector<unsigned char> d(12, 0);
  // The rectangle is 4 wide for 2 source pixels. Column 0 maps to (0 + 2) / 4 * 2 = 1 and is fully
  // covered. Column 1 maps to 1.5, where half the weight falls outside and adds nothing: 255 / 2
  // is cut to 127.
  TEX_composite(src, dst, s.data(), d.data(), -2, 0, 2, 1);
  EXPECT_EQ(d, (std::vector<unsigned char>{255, 255, 255, 127, 127, 127, 0, 0, 0, 0, 0, 0}));

  // A zero-wide rectangle samples the source's middle (x 1 of 2).
  const TEX_image_desc src2 = make(GL_RGB, 2, 1);
  const std::vector<unsigned char> s2 = {0, 0, 0, 200, 100, 50};
  const TEX_image_desc dst2 = make(GL_RGBA, 1, 1);
  std::vector<unsigned char> d2 = {10, 10, 10, 0};
  // Left and right are equal, so the sample position cannot come from a division by the width. The
  // RGB source counts as opaque, which is why the target's alpha rises from 0 to 255.
  TEX_composite(src2, dst2, s2.data(), d2.data(), 0.5f, 0, 0.5f, 1);
  EXPECT_EQ(d2, (std::vector<unsigned char>{200, 100, 50, 255}));
}

TEST(pixel_ops, gradients)
{
  // Heights in channel 2 of a 2 x 2 image: 0, 255 / 255, 0 (bytes).
  const TEX_image_desc d = make(GL_RGB, 2, 2);
  const std::vector<unsigned char> heights = {0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0};
  std::vector<unsigned char> b = heights;
  // Channels 0 and 1 receive the height differences to the horizontal and vertical neighbour,
  // wrapping at the edges, around a middle of 127.5. At scale 0.5 a difference of 255 adds 63.75,
  // giving 191; the next pixel sees -255 and gets 63. Channel 2 keeps the heights.
  TEX_make_gradient(b.data(), d, 0.5f);
  EXPECT_EQ(std::vector<unsigned char>(b.begin(), b.begin() + 6), (std::vector<unsigned char>{191, 191, 0, 63, 63, 255}));
  std::vector<unsigned char> steep = heights;
  TEX_make_gradient(steep.data(), d, 100.0f);
  // Large slopes stop at 255 and 0 instead of wrapping round in the byte.
  EXPECT_EQ(steep[0], 255);
  EXPECT_EQ(steep[3], 0);

  std::vector<float> f = {0, 0, 0.0f, 0, 0, 0.25f, 0, 0, 0.5f, 0, 0, 0};
  TEX_make_gradient(f.data(), d, 2.0f);
  // Floats are centred on 0.5 and not clamped: 0.5 + 0.25 * 2 is 1, and the vertical difference
  // gives 0.5 + 0.5 * 2 = 1.5.
  EXPECT_FLOAT_EQ(f[0], 1.0f);
  EXPECT_FLOAT_EQ(f[1], 1.5f);
  EXPECT_FLOAT_EQ(f[3], 0.0f);
}

TEST(pixel_ops, chroma_key_zap_and_clean_edge)
{
  const TEX_image_desc d = make(GL_RGBA, 3, 1);
  const unsigned char key[3] = {10, 20, 30};
  std::vector<unsigned char> img = {10, 20, 30, 255, 11, 20, 30, 255, 90, 90, 90, 255};
  // A tolerance of 0 keys nothing, not even the pixel that equals the key.
  TEX_chroma_key(d, img.data(), key, 0);
  EXPECT_EQ(img[3], 255);
  TEX_chroma_key(d, img.data(), key, 2);
  EXPECT_EQ(img[3], 0);
  EXPECT_EQ(img[7], 0);
  EXPECT_EQ(img[11], 255);

  // Works on the alpha the keying has just cleared. The opaque pixel is one and two columns away
  // from the holes, so both take its colour and stay transparent.
  TEX_clean_edge(d, img.data());
  EXPECT_EQ(std::vector<unsigned char>(img.begin(), img.begin() + 8),
            (std::vector<unsigned char>{90, 90, 90, 0, 90, 90, 90, 0}));
  TEX_zap_alpha(d, img.data());
  EXPECT_EQ(img, (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0, 0, 90, 90, 90, 255}));

  // With no opaque pixel in reach there is no mean to take, and the colours must stay as they
  // were.
  std::vector<unsigned char> clear = {5, 6, 7, 0, 8, 9, 10, 0, 1, 1, 1, 0};
  const std::vector<unsigned char> before = clear;
  TEX_clean_edge(d, clear.data());
  EXPECT_EQ(clear, before);
}


// Every transparent pixel takes the mean of the opaque ones in the 5 by 5
// square around it, clipped at the picture's edges; opaque pixels and
// alpha keep their values. Pictures thinner than the square, and one with
// a scatter of holes where many squares overlap.
TEST(pixel_ops, clean_edge_takes_the_mean_of_the_opaque_pixels_within_two)
{
  const struct {
    int w, h;
  } sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 4}, {37, 23}};
  for (const auto& sz : sizes) {
    std::vector<unsigned char> img(static_cast<std::size_t>(sz.w) * sz.h * 4);
    // A fixed seed for each size makes a failing picture come back unchanged in the next run.
    std::uint32_t seed = 12345u + static_cast<std::uint32_t>(sz.w * 100 + sz.h);
    for (std::size_t i = 0; i < img.size(); ++i) {
      seed = seed * 1664525u + 1013904223u;
      // The high bits are used because the low bits of this kind of generator repeat after short
      // periods.
      img[i] = static_cast<unsigned char>(seed >> 24);
      // Alpha is either 0 or 255, with about one pixel in three opaque, so most squares mix both
      // kinds.
      if (i % 4 == 3) img[i] = (seed >> 20) % 3 == 0 ? 255 : 0;
    }
    // The reference reads this copy, so colours already filled in must not feed into the mean of
    // later pixels.
    const std::vector<unsigned char> before = img;
    TEX_clean_edge(make(GL_RGBA, sz.w, sz.h), img.data());
    for (int y = 0; y < sz.h; ++y)
      for (int x = 0; x < sz.w; ++x) {
        const unsigned char* was = &before[(static_cast<std::size_t>(y) * sz.w + x) * 4];
        const unsigned char* now = &img[(static_cast<std::size_t>(y) * sz.w + x) * 4];
        int sum[3] = {0, 0, 0}, n = 0;
        for (int yy = y - 2; yy <= y + 2; ++yy)
          for (int xx = x - 2; xx <= x + 2; ++xx) {
            if (xx < 0 || yy < 0 || xx >= sz.w || yy >= sz.h) continue;
            const unsigned char* q = &before[(static_cast<std::size_t>(yy) * sz.w + xx) * 4];
            if (q[3] == 0) continue;
            for (int c = 0; c < 3; ++c) sum[c] += q[c];
            ++n;
          }
        for (int c = 0; c < 3; ++c) {
          // The integer division drops the fraction, and n is tested first so that a square
          // without opaque pixels never divides by zero.
          const int want = was[3] != 0 || n == 0 ? was[c] : sum[c] / n;
          ASSERT_EQ(now[c], want) << sz.w << "x" << sz.h << " at " << x << "," << y << " channel " << c;
        }
        ASSERT_EQ(now[3], was[3]);
      }
  }
}

}  // namespace

