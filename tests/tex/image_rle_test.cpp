// Packing pictures into run-length streams and decoding tiles of them.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tex/image_rle.h"

namespace {

using words = std::vector<std::uint32_t>;

// The count word of a run, as the stream stores it: neg(4) is 0xFFFFFFFC.
constexpr std::uint32_t neg(int n) { return static_cast<std::uint32_t>(-n); }

// Packs in the constructor and owns the stream, which is released with free. Pass it by reference,
// since a copy would free the same stream again. The length counts 32-bit words, not bytes.
struct packed {
  std::uint32_t* rle = nullptr;
  std::int64_t length = 0;
  packed(const words& px, int w, int h, int canvas_w, int canvas_h, int seg, int row_pad_px = 0)
  {
    TEX_image_desc d;
    d.format = GL_RGBA;
    d.width = w;
    d.height = h;
    d.row_pad = row_pad_px * 4;
    length = TEX_pack_image_rle(d, reinterpret_cast<const unsigned char*>(px.data()), canvas_w, canvas_h, seg, rle);
  }
  ~packed() { std::free(rle); }
  words stream() const { return words(rle, rle + length); }
};

TEST(ImageRle, RecordsOfSegmentsAndRows)
{
  const std::uint32_t A = 0xA, B = 0xB, C = 0xC, D = 0xD;
  struct pack_case {
    const char* name;
    words pixels;
    int w, h, canvas_w, canvas_h, seg;
    words expected;
  };
  // A positive count is followed by that many literal pixels, a negative one by a single pixel to
  // repeat, and 0 ends the picture. In the second case six A on a canvas of 8 fill the first
  // segment as a run of 4; the second holds two literal A and a run of 2 zeros for the missing
  // columns.
  const pack_case cases[] = {
      {"two equal neighbours stay literal", {A, B, B, B, B, C, D, D}, 8, 1, 8, 1, 8, {1, A, neg(4), B, 3, C, D, D}},
      {"runs stop at segment ends", {A, A, A, A, A, A}, 6, 1, 8, 1, 4, {neg(4), A, 2, A, A, neg(2), 0}},
      {"narrow source padded with zero runs", {A, B, C}, 3, 1, 8, 1, 4, {3, A, B, C, neg(1), 0, neg(4), 0}},
      {"zero row is one zero run per segment", {0, 0, 0, 0, 0, 0, 0, 0}, 8, 1, 8, 1, 4, {neg(4), 0, neg(4), 0}},
      {"short source ends with an end record", {A, B}, 2, 1, 2, 3, 2, {2, A, B, 0}},
      {"full height has no end record", {A, B, C, D}, 2, 2, 2, 2, 2, {2, A, B, 2, C, D}},
  };
  for (const pack_case& c : cases) {
    const packed p(c.pixels, c.w, c.h, c.canvas_w, c.canvas_h, c.seg);
    EXPECT_EQ(p.stream(), c.expected) << c.name;
  }
}

TEST(ImageRle, RefusesWhatDoesNotFit)
{
  words px(9);
  TEX_image_desc d;
  d.format = GL_RGBA;
  d.width = 9;
  d.height = 1;
  auto pack = [&](int canvas_w, int seg) {
    // Starts as a non-null pointer, so a null afterwards proves that the refusal cleared it.
    std::uint32_t* rle = reinterpret_cast<std::uint32_t*>(&px);
    const std::int64_t n =
        TEX_pack_image_rle(d, reinterpret_cast<const unsigned char*>(px.data()), canvas_w, 4, seg, rle);
    return n == 0 && rle == nullptr;
  };
  EXPECT_TRUE(pack(8, 4)) << "wider than the canvas";
  // From here the width fits, so the segment length alone is wrong; the last call mends that and
  // changes the format.
  d.width = 4;
  EXPECT_TRUE(pack(8, 3)) << "segment does not divide the canvas";
  d.format = GL_RGB;
  EXPECT_TRUE(pack(8, 4)) << "not RGBA";
}

// A 6 x 3 picture on an 8 x 4 canvas in segments of 4, rows padded in
// memory: literals, a run of 5 on row 1, a transparent pixel on row 0; the
// fourth canvas row lies past the end record.
constexpr int canvas_w = 8, canvas_h = 4, seg = 4, pic_w = 6, pic_h = 3, pad_px = 2;

// The run on row 1 crosses the segment end at 4 and must be split into 4 and 1. The transparent
// pixel keeps a colour, so plain decoding has to return 0x00112233, not 0. Elsewhere the second
// byte depends on x and y, which exposes a pixel read from the wrong place.
std::uint32_t base_pixel(int x, int y)
{
  if (y == 1 && x < 5) return 0xFF070707;
  if (y == 0 && x == 2) return 0x00112233;
  return 0xFF000000u | static_cast<std::uint32_t>(0x10 * (x + 1) + y) << 8 | static_cast<std::uint32_t>(0x20 + x);
}

// The light mask covers only the first two rows; its red byte lights.
constexpr int mix_h = 2;
// The low byte stays in range: at x 2, y 1 it is 128 + 64 + 1 = 193. The other bytes are filled so
// that lighting by the wrong one would show.
std::uint32_t mix_pixel(int x, int y) { return 0x55AA0000u | static_cast<std::uint32_t>(64 * (x % 3) + 64 + y); }

words picture(int w, int h, const std::function<std::uint32_t(int, int)>& f)
{
  // The padding holds a value that no picture pixel has, so a packer that walks into it fails the
  // comparison.
  words px(static_cast<std::size_t>((w + pad_px) * h), 0xDEADBEEF);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * (w + pad_px) + x] = f(x, y);
  return px;
}

std::uint32_t on_canvas(const std::function<std::uint32_t(int, int)>& f, int w, int h, int x, int y)
{
  return x < w && y < h ? f(x, y) : 0;
}

constexpr std::uint32_t under = 0x40302010;  // what the blend starts from

// Scales the three colour bytes by f / 256, rounding down, and keeps the alpha: 0x20 at f 64
// becomes 8.
std::uint32_t scale_colour(std::uint32_t p, int f)
{
  std::uint32_t out = p & 0xFF000000u;
  for (int k = 0; k < 3; ++k) out |= (((p >> (8 * k)) & 0xFF) * static_cast<std::uint32_t>(f) / 256) << (8 * k);
  return out;
}

TEST(ImageRle, TilesRoundTrip)
{
  const packed base(picture(pic_w, pic_h, base_pixel), pic_w, pic_h, canvas_w, canvas_h, seg, pad_px);
  const packed mix(picture(pic_w, mix_h, mix_pixel), pic_w, mix_h, canvas_w, canvas_h, seg, pad_px);
  ASSERT_NE(base.rle, nullptr);
  ASSERT_NE(mix.rle, nullptr);
  // With r the mask's red drives red, green and blue at full weight, and v gives alpha a constant
  // 256, which leaves it unchanged. The zero arrays switch the other three mask channels off.
  const int r[4] = {256, 256, 256, 0}, zero[4] = {0, 0, 0, 0}, v[4] = {0, 0, 0, 256};

  struct mode {
    const char* name;
    std::function<void(std::int64_t, std::uint32_t*)> unpack;  // one 4 x 2 tile from a start pixel
    std::function<std::uint32_t(int, int)> expected;
  };
  const mode modes[] = {
      {"plain", [&](std::int64_t s, std::uint32_t* o) { TEX_unpack_image_rle(base.rle, s, canvas_w - seg, seg, 2, o); },
       [](int x, int y) { return on_canvas(base_pixel, pic_w, pic_h, x, y); }},
      {"blended",
       [&](std::int64_t s, std::uint32_t* o) { TEX_unpack_composite_rle(base.rle, s, canvas_w - seg, seg, 2, o, 256); },
       [](int x, int y) {
         const std::uint32_t p = on_canvas(base_pixel, pic_w, pic_h, x, y);
         return (p >> 24) == 0 ? under : p;  // opaque at full weight replaces exactly
       }},
      {"lit",
       [&](std::int64_t s, std::uint32_t* o) {
         TEX_unpack_multi_mix_rle(base.rle, mix.rle, s, canvas_w - seg, seg, 2, o, r, zero, zero, zero, v);
       },
       [](int x, int y) {
         const std::uint32_t p = on_canvas(base_pixel, pic_w, pic_h, x, y);
         if (y >= mix_h) return p;  // past the mask's end the base passes
         return scale_colour(p, static_cast<int>(on_canvas(mix_pixel, pic_w, mix_h, x, y) & 0xFF));
       }},
  };
  for (const mode& m : modes)
    for (int ty = 0; ty < canvas_h / 2; ++ty)
      for (int tx = 0; tx < canvas_w / seg; ++tx) {
        // Filled beforehand so that a pixel the decoder fails to write shows up in the plain and
        // lit modes.
        words out(seg * 2, under);
        // Tile 1,1 starts at pixel 1 * 2 * 8 + 1 * 4 = 20, on a segment boundary. The lower tiles
        // also reach the canvas row past the end record.
        m.unpack(static_cast<std::int64_t>(ty) * 2 * canvas_w + tx * seg, out.data());
        for (int y = 0; y < 2; ++y)
          for (int x = 0; x < seg; ++x)
            EXPECT_EQ(out[y * seg + x], m.expected(tx * seg + x, ty * 2 + y))
                << m.name << " tile " << tx << "," << ty << " pixel " << x << "," << y;
      }
}

TEST(ImageRle, BlendWeights)
{
  struct blend_case {
    std::uint32_t src, dst;
    int weight;
    std::uint32_t expected;
  };
  // In the first case the green 200 gives 200 * 128 / 256 = 100 (0x64), the red 100 gives 50
  // (0x32), and the alphas 0x7F and 0x80 add up to 0xFF.
  const blend_case cases[] = {
      {0x7F00C800, 0x80000064, 256, 0xFF006432},  // alpha 127: h 128, an even mix; alphas add up to 255
      {0xFF0000FF, 0x10000000, 0, 0x10000000},    // weight 0 does nothing
      {0x00FFFFFF, 0x20102030, 256, 0x20102030},  // transparent source leaves the pixel
  };
  for (const blend_case& c : cases) {
    // Four equal pixels pack into one run, so this covers blending from a run; the tiles above
    // also blend literals.
    const words src(4, c.src);
    const packed p(src, 4, 1, 4, 1, 4);
    words io(4, c.dst);
    TEX_unpack_composite_rle(p.rle, 0, 0, 4, 1, io.data(), c.weight);
    EXPECT_EQ(io, words(4, c.expected)) << std::hex << c.src << " over " << c.dst;
  }
}

TEST(ImageRle, MixOffsetsAloneScaleTheBase)
{
  const packed base(words{0x80604020, 0x11223344, 0x11223344, 0x11223344}, 4, 1, 4, 1, 4);
  const packed mix(words{0, 0, 0xFFFFFFFF, 0}, 4, 1, 4, 1, 4);
  const int zero[4] = {0, 0, 0, 0}, full[4] = {256, 256, 256, 256};
  words out(4);
  // With the four weight arrays at zero the mask has no say, not even its 0xFFFFFFFF pixel.
  // Offsets of 256 then return the base exactly, and offsets of 0 clear it, alpha included.
  TEX_unpack_multi_mix_rle(base.rle, mix.rle, 0, 0, 4, 1, out.data(), zero, zero, zero, zero, full);
  EXPECT_EQ(out, (words{0x80604020, 0x11223344, 0x11223344, 0x11223344}));
  TEX_unpack_multi_mix_rle(base.rle, mix.rle, 0, 0, 4, 1, out.data(), zero, zero, zero, zero, zero);
  EXPECT_EQ(out, words(4, 0));
}

TEST(ImageRle, PackRgbaFillsMissingPlanesWithZero)
{
  const unsigned char red[] = {1, 2}, alpha[] = {9, 8};
  unsigned char out[8];
  EXPECT_EQ(TEX_pack_rgba(red, nullptr, nullptr, alpha, 2, out), out + 8);
  // The escapes are octal, so \11 is 9 and \10 is 8: the pixels are 1, 0, 0, 9 and 2, 0, 0, 8. The
  // length is given because the string holds zero bytes.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 8), std::string("\1\0\0\11\2\0\0\10", 8));
}

}  // namespace
