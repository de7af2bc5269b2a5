// Packing pictures into the run-length canvas and decoding tiles of it.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tex/image_rle.h"

namespace {

// A canvas of 8 x 4 in tiles of 4, holding a 6 x 3 picture with runs and
// literals: pixel value = 1 + x + 10 y, except a run of 7s on row 1.
struct packed_picture {
  std::vector<std::uint32_t> pixels;
  std::uint32_t* rle = nullptr;
  std::int64_t words = 0;
  packed_picture()
  {
    TEX_image_desc desc;
    desc.format = GL_RGBA;
    desc.width = 6;
    desc.height = 3;
    desc.row_pad = 2 * 4;  // rows padded to 8 pixels
    pixels.assign(8 * 3, 0xdeadbeef);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 6; ++x) pixels[y * 8 + x] = y == 1 ? 7u : 1u + x + 10u * y;
    words = TEX_pack_image_rle(desc, reinterpret_cast<const unsigned char*>(pixels.data()), 8, 4, 4, rle);
  }
  ~packed_picture() { std::free(rle); }
  std::uint32_t expected(int x, int y) const
  {
    if (x >= 6 || y >= 3) return 0;  // outside the picture: zeros, not the padding
    return pixels[y * 8 + x];
  }
};

TEST(ImageRle, EveryTileDecodesToTheCanvas)
{
  const packed_picture p;
  ASSERT_GT(p.words, 0);
  for (int ty = 0; ty < 2; ++ty)
    for (int tx = 0; tx < 2; ++tx) {
      std::vector<std::uint32_t> out(4 * 2, 0xffffffff);
      TEX_unpack_image_rle(p.rle, 8 * 2 * ty + 4 * tx, 4, 4, 2, out.data());
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
          EXPECT_EQ(out[y * 4 + x], p.expected(4 * tx + x, 2 * ty + y)) << tx << "," << ty << " " << x << "," << y;
    }
}

TEST(ImageRle, WholeCanvasInOneGo)
{
  const packed_picture p;
  std::vector<std::uint32_t> out(8 * 4);
  TEX_unpack_image_rle(p.rle, 0, 0, 8, 4, out.data());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(out[y * 8 + x], p.expected(x, y)) << x << "," << y;
}

TEST(ImageRle, RefusesWhatDoesNotFit)
{
  TEX_image_desc desc;
  desc.format = GL_RGBA;
  desc.width = 9;
  desc.height = 1;
  std::vector<std::uint32_t> px(9);
  std::uint32_t* rle = reinterpret_cast<std::uint32_t*>(1);
  EXPECT_EQ(TEX_pack_image_rle(desc, reinterpret_cast<const unsigned char*>(px.data()), 8, 4, 4, rle), 0);
  EXPECT_EQ(rle, nullptr);
  desc.width = 4;
  desc.format = GL_RGB;
  EXPECT_EQ(TEX_pack_image_rle(desc, reinterpret_cast<const unsigned char*>(px.data()), 8, 4, 4, rle), 0);
  desc.format = GL_RGBA;
  EXPECT_EQ(TEX_pack_image_rle(desc, reinterpret_cast<const unsigned char*>(px.data()), 8, 4, 3, rle), 0);
}

}  // namespace
